<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AccessibleWords</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Add element to graph</source>
        <translation>Element zum Diagramm hinzufügen</translation>
    </message>
    <message>
        <source>Clear graph</source>
        <translation>Diagramm leeren</translation>
    </message>
    <message>
        <source>Show the element&apos;s page</source>
        <translation>Seite des Elements zeigen</translation>
    </message>
    <message>
        <source>Elements</source>
        <translation>Elemente</translation>
    </message>
    <message>
        <source>Atom A</source>
        <translation>Atom A</translation>
    </message>
    <message>
        <source>Atom B</source>
        <translation>Atom B</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>Suchergebnisse</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Bilder</translation>
    </message>
</context>
<context>
    <name>Categories</name>
    <message>
        <source>Transition Metals</source>
        <translation>Übergangsmetalle</translation>
    </message>
    <message>
        <source>Alkali Earth Metals</source>
        <translation>Erdalkalimetalle</translation>
    </message>
    <message>
        <source>Halogens</source>
        <translation>Halogene</translation>
    </message>
    <message>
        <source>Non Metals</source>
        <translation>Nichtmetalle</translation>
    </message>
    <message>
        <source>Metalloids</source>
        <translation>Halbmetalle</translation>
    </message>
    <message>
        <source>Noble Gases</source>
        <translation>Edelgase</translation>
    </message>
    <message>
        <source>Alkali Metals</source>
        <translation>Alkalimetalle</translation>
    </message>
    <message>
        <source>Metals</source>
        <translation>Metalle</translation>
    </message>
    <message>
        <source>Lanthanides</source>
        <translation>Lanthanoide</translation>
    </message>
    <message>
        <source>Actinides</source>
        <translation>Actinoide</translation>
    </message>
    <message>
        <source>Transactinides</source>
        <translation>Transactinoide</translation>
    </message>
</context>
<context>
    <name>ChartRules</name>
    <message>
        <source>Melting Point (K)</source>
        <translation>Schmelzpunkt (K)</translation>
    </message>
    <message>
        <source>Melting Point (&apos;C)</source>
        <translation>Schmelzpunkt (°C)</translation>
    </message>
    <message>
        <source>Boiling Point (K)</source>
        <translation>Siedepunkt (K)</translation>
    </message>
    <message>
        <source>Boiling Point (&apos;C)</source>
        <translation>Siedepunkt (°C)</translation>
    </message>
    <message>
        <source>Atomic Radius (pm)</source>
        <translation>Atomradius (pm)</translation>
    </message>
    <message>
        <source>Enthalphy of Fusion (kJ/mol)</source>
        <translation>Schmelzenthalpie (kJ/mol)</translation>
    </message>
    <message>
        <source>Enthalphy of Vaporisation (kJ/mol)</source>
        <translation>Verdampfungsenthalpie (kJ/mol)</translation>
    </message>
    <message>
        <source>Ionisation by Element</source>
        <translation>Ionisierung je Element</translation>
    </message>
    <message>
        <source>All (up to 103)</source>
        <translation>Alle (bis 103)</translation>
    </message>
    <message>
        <source>Transition Metals</source>
        <translation>Übergangsmetalle</translation>
    </message>
    <message>
        <source>Alkali Earth Metals</source>
        <translation>Erdalkalimetalle</translation>
    </message>
    <message>
        <source>Halogens</source>
        <translation>Halogene</translation>
    </message>
    <message>
        <source>Non-Metals</source>
        <translation>Nichtmetalle</translation>
    </message>
    <message>
        <source>Metals</source>
        <translation>Metalle</translation>
    </message>
    <message>
        <source>Noble Gases</source>
        <translation>Edelgase</translation>
    </message>
    <message>
        <source>Alkali Metals</source>
        <translation>Alkalimetalle</translation>
    </message>
    <message>
        <source>Metalloids</source>
        <translation>Halbmetalle</translation>
    </message>
    <message>
        <source>Lanthanides</source>
        <translation>Lanthanoide</translation>
    </message>
    <message>
        <source>Actinides</source>
        <translation>Actinoide</translation>
    </message>
    <message>
        <source>* Custom</source>
        <translation>* Eigene Auswahl</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>Element - Atomic Number [Symbol]</source>
        <translation>Element – Ordnungszahl [Symbol]</translation>
    </message>
    <message>
        <source>Ionisation Energy (kJ/mol)</source>
        <translation>Ionisierungsenergie (kJ/mol)</translation>
    </message>
    <message>
        <source>Transition</source>
        <translation>Ionisierungsstufe</translation>
    </message>
    <message>
        <source>%1 (%2) %3: %4</source>
        <translation>%1 (%2) %3: %4</translation>
    </message>
    <message>
        <source>lower</source>
        <comment>&apos;lower&apos; when a property name is written in lower case inside a sentence, &apos;keep&apos; when it keeps its capitals (German nouns)</comment>
        <translation>keep</translation>
    </message>
    <message>
        <source>%1 (%2), %3: %4</source>
        <translation>%1 (%2), %3: %4</translation>
    </message>
</context>
<context>
    <name>DisplayModes</name>
    <message>
        <source>---- Default View ----</source>
        <translation>---- Standardansicht ----</translation>
    </message>
    <message>
        <source>atomic weight</source>
        <translation>Atommasse</translation>
    </message>
    <message>
        <source>melting point (K)</source>
        <translation>Schmelzpunkt (K)</translation>
    </message>
    <message>
        <source>boiling point (K)</source>
        <translation>Siedepunkt (K)</translation>
    </message>
    <message>
        <source>picometres</source>
        <translation>Pikometer</translation>
    </message>
    <message>
        <source>atomic radius (pm)</source>
        <translation>Atomradius (pm)</translation>
    </message>
    <message>
        <source>heat of fusion</source>
        <translation>Schmelzwärme</translation>
    </message>
    <message>
        <source>heat of vap&apos;ion</source>
        <translation>Verdampfungswärme</translation>
    </message>
    <message>
        <source>heat capacity</source>
        <translation>Wärmekapazität</translation>
    </message>
    <message>
        <source>thermal cond.</source>
        <translation>Wärmeleitfähigkeit</translation>
    </message>
    <message>
        <source>thermal expansion</source>
        <translation>Wärmeausdehnung</translation>
    </message>
    <message>
        <source>kJ/mol</source>
        <translation>kJ/mol</translation>
    </message>
    <message>
        <source>1st ionisation (kJ/mol)</source>
        <translation>1. Ionisierung (kJ/mol)</translation>
    </message>
    <message>
        <source>Pauling scale</source>
        <translation>Pauling-Skala</translation>
    </message>
    <message>
        <source>electronegativity</source>
        <translation>Elektronegativität</translation>
    </message>
    <message>
        <source>-50 or less</source>
        <translation>≤ -50</translation>
    </message>
    <message>
        <source>electron affinity</source>
        <translation>Elektronenaffinität</translation>
    </message>
    <message>
        <source>covalent radius (pm)</source>
        <translation>Kovalenzradius (pm)</translation>
    </message>
    <message>
        <source>antiquity</source>
        <translation>Antike</translation>
    </message>
    <message>
        <source>year of discovery</source>
        <translation>Entdeckungsjahr</translation>
    </message>
    <message>
        <source>highest common state</source>
        <translation>max. übliche Oxidationszahl</translation>
    </message>
    <message>
        <source>oxidation states</source>
        <translation>Oxidationszahlen</translation>
    </message>
    <message>
        <source>anc.</source>
        <translation>Ant.</translation>
    </message>
    <message>
        <source>predicted</source>
        <translation>vorhergesagt</translation>
    </message>
    <message>
        <source>estimated</source>
        <translation>geschätzt</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>known since antiquity</source>
        <translation>seit der Antike bekannt</translation>
    </message>
    <message>
        <source>density (g/cm³)</source>
        <translation>Dichte (g/cm³)</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>Periodic Table</source>
        <translation>Periodensystem</translation>
    </message>
</context>
<context>
    <name>Formula</name>
    <message>
        <source>%1 has no known atomic weight (at %2)</source>
        <translation>%1 hat keine bekannte Atommasse (an Stelle %2)</translation>
    </message>
    <message>
        <source>%1-%2 is not a known isotope (at %3)</source>
        <translation>%1-%2 ist kein bekanntes Isotop (an Stelle %3)</translation>
    </message>
    <message>
        <source>More than 1,000,000,000 atoms (at %1)</source>
        <translation>Mehr als 1.000.000.000 Atome (an Stelle %1)</translation>
    </message>
    <message>
        <source>A count past 1,000,000,000 (at %1)</source>
        <translation>Eine Anzahl über 1.000.000.000 (an Stelle %1)</translation>
    </message>
    <message>
        <source>A count of 0 (at %1)</source>
        <translation>Eine Anzahl von 0 (an Stelle %1)</translation>
    </message>
    <message>
        <source>%1 is not an element (at %2); symbols begin with a capital letter</source>
        <translation>%1 ist kein Element (an Stelle %2); Symbole beginnen mit einem Großbuchstaben</translation>
    </message>
    <message>
        <source>%1 is not an element (at %2)</source>
        <translation>%1 ist kein Element (an Stelle %2)</translation>
    </message>
    <message>
        <source>An isotope is written with its mass number and symbol, as [13C] (at %1)</source>
        <translation>Ein Isotop schreibt man mit Massenzahl und Symbol, etwa [13C] (an Stelle %1)</translation>
    </message>
    <message>
        <source>%1 is not a possible mass number (at %2)</source>
        <translation>%1 ist keine mögliche Massenzahl (an Stelle %2)</translation>
    </message>
    <message>
        <source>A charge has one sign (at %1)</source>
        <translation>Eine Ladung hat ein Vorzeichen (an Stelle %1)</translation>
    </message>
    <message>
        <source>A charge ends with + or - (at %1)</source>
        <translation>Eine Ladung endet mit + oder - (an Stelle %1)</translation>
    </message>
    <message>
        <source>Nothing may follow the charge (at %1)</source>
        <translation>Nach der Ladung darf nichts mehr folgen (an Stelle %1)</translation>
    </message>
    <message>
        <source>A charge is written as 2- or --, not both (at %1)</source>
        <translation>Eine Ladung schreibt man 2- oder --, nicht beides (an Stelle %1)</translation>
    </message>
    <message>
        <source>A charge of 1 to 999 (at %1)</source>
        <translation>Eine Ladung von 1 bis 999 (an Stelle %1)</translation>
    </message>
    <message>
        <source>%1 at %2 has no opening bracket</source>
        <translation>%1 an Stelle %2 fehlt die öffnende Klammer</translation>
    </message>
    <message>
        <source>%1 at %2 does not close %3 at %4</source>
        <translation>%1 an Stelle %2 schließt nicht %3 an Stelle %4</translation>
    </message>
    <message>
        <source>Empty brackets (at %1)</source>
        <translation>Leere Klammern (an Stelle %1)</translation>
    </message>
    <message>
        <source>A count follows an element or a bracket (at %1)</source>
        <translation>Eine Anzahl folgt auf ein Element oder eine Klammer (an Stelle %1)</translation>
    </message>
    <message>
        <source>%1 does not belong in a formula (at %2)</source>
        <translation>%1 gehört nicht in eine Formel (an Stelle %2)</translation>
    </message>
    <message>
        <source>%1 at %2 is not closed</source>
        <translation>%1 an Stelle %2 wird nicht geschlossen</translation>
    </message>
    <message>
        <source>A formula is missing (at %1)</source>
        <translation>Es fehlt eine Formel (an Stelle %1)</translation>
    </message>
    <message>
        <source>A formula of at most 500 characters (at %1)</source>
        <translation>Eine Formel von höchstens 500 Zeichen (an Stelle %1)</translation>
    </message>
</context>
<context>
    <name>KeywordSearch</name>
    <message>
        <source>No matches found.</source>
        <translation>Keine Treffer gefunden.</translation>
    </message>
    <message numerus="yes">
        <source>Found %n matching items.</source>
        <translation>
            <numerusform>%n Treffer gefunden.</numerusform>
            <numerusform>%n Treffer gefunden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Searching over %n words!</source>
        <translation>
            <numerusform>Durchsucht über %n Wort!</numerusform>
            <numerusform>Durchsucht über %n Wörter!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MediaGallery</name>
    <message>
        <source>Image copyright Orvane Inc.</source>
        <translation>Bild © Orvane Inc.</translation>
    </message>
    <message>
        <source>Image copyright Kesterby</source>
        <translation>Bild © Kesterby</translation>
    </message>
    <message>
        <source>Image copyright Talmoor</source>
        <translation>Bild © Talmoor</translation>
    </message>
    <message>
        <source>Image copyright Brindal</source>
        <translation>Bild © Brindal</translation>
    </message>
    <message>
        <source>Image copyright Ashcombe</source>
        <translation>Bild © Ashcombe</translation>
    </message>
    <message numerus="yes">
        <source>%n image available.</source>
        <translation>
            <numerusform>%n Bild verfügbar.</numerusform>
            <numerusform>%n Bilder verfügbar.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n images available.</source>
        <translation>
            <numerusform>%n Bild verfügbar.</numerusform>
            <numerusform>%n Bilder verfügbar.</numerusform>
        </translation>
    </message>
    <message>
        <source>Pictures of the media gallery drawn by this program&apos;s build from the Blue Obelisk Data Repository (element, isotope and spectral line data, as packaged in kalzium-data) and the libelemental element data (lattice types).</source>
        <translation>Die Bilder der Mediengalerie zeichnet der Build dieses Programms aus dem Blue Obelisk Data Repository (Daten zu Elementen, Isotopen und Spektrallinien, wie in kalzium-data enthalten) und den Elementdaten von libelemental (Gittertypen).</translation>
    </message>
</context>
<context>
    <name>Nuclides</name>
    <message>
        <source>The isotope table has no Z or mass_number column</source>
        <translation>Der Isotopentabelle fehlt die Spalte Z oder mass_number</translation>
    </message>
    <message>
        <source>stable</source>
        <translation>stabil</translation>
    </message>
    <message>
        <source>β−</source>
        <translation>β−</translation>
    </message>
    <message>
        <source>β+ / EC</source>
        <translation>β+ / EC</translation>
    </message>
    <message>
        <source>α</source>
        <translation>α</translation>
    </message>
    <message>
        <source>fission</source>
        <translation>Spaltung</translation>
    </message>
    <message>
        <source>proton</source>
        <translation>Proton</translation>
    </message>
    <message>
        <source>neutron</source>
        <translation>Neutron</translation>
    </message>
    <message>
        <source>other</source>
        <translation>andere</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>1 ns</source>
        <translation>1 ns</translation>
    </message>
    <message>
        <source>1 µs</source>
        <translation>1 µs</translation>
    </message>
    <message>
        <source>1 ms</source>
        <translation>1 ms</translation>
    </message>
    <message>
        <source>1 s</source>
        <translation>1 s</translation>
    </message>
    <message>
        <source>1 h</source>
        <translation>1 h</translation>
    </message>
    <message>
        <source>1 y</source>
        <translation>1 a</translation>
    </message>
    <message>
        <source>1000 y</source>
        <translation>1000 a</translation>
    </message>
    <message>
        <source>1 million y</source>
        <translation>1 Mio. a</translation>
    </message>
    <message>
        <source>1 billion y</source>
        <translation>1 Mrd. a</translation>
    </message>
    <message>
        <source>half-life unknown</source>
        <translation>Halbwertszeit unbekannt</translation>
    </message>
    <message>
        <source>half-life %1</source>
        <translation>Halbwertszeit %1</translation>
    </message>
    <message>
        <source>%1 protons, %2 neutrons</source>
        <translation>%1 Protonen, %2 Neutronen</translation>
    </message>
    <message>
        <source>Decay: %1</source>
        <translation>Zerfall: %1</translation>
    </message>
    <message>
        <source>Abundance: %1</source>
        <translation>Häufigkeit: %1</translation>
    </message>
</context>
<context>
    <name>PropertyCatalogue</name>
    <message>
        <source>Melting Point</source>
        <translation>Schmelzpunkt</translation>
    </message>
    <message>
        <source>Boiling Point</source>
        <translation>Siedepunkt</translation>
    </message>
    <message>
        <source>Atomic Radius</source>
        <translation>Atomradius</translation>
    </message>
    <message>
        <source>Atomic Weight</source>
        <translation>Atommasse</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Dichte</translation>
    </message>
    <message>
        <source>Enthalpy of Fusion</source>
        <translation>Schmelzenthalpie</translation>
    </message>
    <message>
        <source>Enthalpy of Vaporisation</source>
        <translation>Verdampfungsenthalpie</translation>
    </message>
    <message>
        <source>Heat Capacity</source>
        <translation>Wärmekapazität</translation>
    </message>
    <message>
        <source>Thermal Conductivity</source>
        <translation>Wärmeleitfähigkeit</translation>
    </message>
    <message>
        <source>Thermal Expansion</source>
        <translation>Wärmeausdehnung</translation>
    </message>
    <message>
        <source>First Ionisation Energy</source>
        <translation>Erste Ionisierungsenergie</translation>
    </message>
    <message>
        <source>Electronegativity (Pauling)</source>
        <translation>Elektronegativität (Pauling)</translation>
    </message>
    <message>
        <source>Electron Affinity</source>
        <translation>Elektronenaffinität</translation>
    </message>
    <message>
        <source>Covalent Radius</source>
        <translation>Kovalenzradius</translation>
    </message>
    <message>
        <source>Discovery Year</source>
        <translation>Entdeckungsjahr</translation>
    </message>
    <message>
        <source>Oxidation States</source>
        <translation>Oxidationszahlen</translation>
    </message>
</context>
<context>
    <name>PropertySearch</name>
    <message>
        <source>-- choose --</source>
        <translation>-- auswählen --</translation>
    </message>
    <message>
        <source>Found no matching elements.</source>
        <translation>Keine passenden Elemente gefunden.</translation>
    </message>
    <message numerus="yes">
        <source>Found %n matching elements.</source>
        <translation>
            <numerusform>%n passendes Element gefunden.</numerusform>
            <numerusform>%n passende Elemente gefunden.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RadiusComparison</name>
    <message>
        <source>Atomic Radius</source>
        <translation>Atomradius</translation>
    </message>
    <message>
        <source>Atomic Radius (Bohr)</source>
        <translation>Atomradius (Bohr)</translation>
    </message>
    <message>
        <source>Covalent Radius</source>
        <translation>Kovalenzradius</translation>
    </message>
    <message>
        <source>Van De Waals</source>
        <translation>Van-der-Waals-Radius</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
</context>
<context>
    <name>RunError</name>
    <message>
        <source>Cannot show the picture %1: %2</source>
        <translation>Das Bild %1 kann nicht angezeigt werden: %2</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Listenindex außerhalb des gültigen Bereichs (%1)</translation>
    </message>
    <message>
        <source>File holds no element data</source>
        <translation>Die Datei enthält keine Elementdaten</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1“ ist keine gültige ganze Zahl</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>„%1“ ist keine gültige Gleitkommazahl</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>File is larger than %1</source>
        <translation>Die Datei ist größer als %1</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Keine reguläre Datei</translation>
    </message>
    <message>
        <source>Disk read error</source>
        <translation>Lesefehler auf dem Datenträger</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Pfad nicht gefunden</translation>
    </message>
    <message>
        <source>Disk write error</source>
        <translation>Schreibfehler auf dem Datenträger</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>Die Bitmap-Grafik ist ungültig</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Nicht genügend Arbeitsspeicher</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Unerwarteter Fehler</translation>
    </message>
</context>
<context>
    <name>SearchGroups</name>
    <message>
        <source>Glossary</source>
        <translation>Glossar</translation>
    </message>
    <message>
        <source>Biography</source>
        <translation>Biografien</translation>
    </message>
    <message>
        <source>Isotopes</source>
        <translation>Isotope</translation>
    </message>
    <message>
        <source>Compounds</source>
        <translation>Verbindungen</translation>
    </message>
    <message>
        <source>Allotrope</source>
        <translation>Modifikationen</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Elemente</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Dokumente</translation>
    </message>
    <message>
        <source>No matches found</source>
        <translation>Keine Treffer</translation>
    </message>
</context>
<context>
    <name>TChartValues</name>
    <message>
        <source>Atomic number</source>
        <translation>Ordnungszahl</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Elementsymbol</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Transition</source>
        <translation>Ionisierungsstufe</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
</context>
<context>
    <name>TExportFile</name>
    <message>
        <source>The file &quot;%1&quot; could not be saved: %2</source>
        <translation>Die Datei „%1“ konnte nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>no file name was given.</source>
        <translation>es wurde kein Dateiname angegeben.</translation>
    </message>
    <message>
        <source>a folder of that name exists.</source>
        <translation>es gibt bereits einen Ordner dieses Namens.</translation>
    </message>
    <message>
        <source>the content could not be written.</source>
        <translation>der Inhalt konnte nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>TPictureExport</name>
    <message>
        <source>The picture of %1 x %2 pixels is too large to be made.</source>
        <translation>Ein Bild mit %1 × %2 Pixeln ist zu groß, um erstellt zu werden.</translation>
    </message>
</context>
<context>
    <name>TableAccessible</name>
    <message>
        <source>Group %1</source>
        <translation>Gruppe %1</translation>
    </message>
    <message>
        <source>Period %1</source>
        <translation>Periode %1</translation>
    </message>
</context>
<context>
    <name>TableDrawing</name>
    <message>
        <source>Lanthanide Series</source>
        <translation>Lanthanoide</translation>
    </message>
    <message>
        <source>Actinide Series</source>
        <translation>Actinoide</translation>
    </message>
</context>
<context>
    <name>TableTrends</name>
    <message>
        <source>Across a period the atoms get smaller: more protons pull the shells in.</source>
        <translation>In einer Periode werden die Atome kleiner: Mehr Protonen ziehen die Schalen heran.</translation>
    </message>
    <message>
        <source>Down a group the atoms get larger: each period adds a shell.</source>
        <translation>In einer Gruppe werden die Atome größer: Jede Periode fügt eine Schale hinzu.</translation>
    </message>
    <message>
        <source>Atomic radius</source>
        <translation>Atomradius</translation>
    </message>
    <message>
        <source>Across a period it rises: more protons pull harder on the electrons of a bond.</source>
        <translation>In einer Periode steigt sie: Mehr Protonen ziehen stärker an den Bindungselektronen.</translation>
    </message>
    <message>
        <source>Down a group it falls: the bonding electrons lie further from the nucleus.</source>
        <translation>In einer Gruppe sinkt sie: Die Bindungselektronen sind weiter vom Kern entfernt.</translation>
    </message>
    <message>
        <source>Electronegativity</source>
        <translation>Elektronegativität</translation>
    </message>
    <message>
        <source>Across a period it rises: the nucleus holds its outer electrons more tightly.</source>
        <translation>In einer Periode steigt sie: Der Kern hält seine Außenelektronen fester.</translation>
    </message>
    <message>
        <source>Down a group it falls: the outer electron is further out and shielded by inner shells.</source>
        <translation>In einer Gruppe sinkt sie: Das Außenelektron ist weiter weg, hinter mehr Schalen.</translation>
    </message>
    <message>
        <source>Ionisation energy</source>
        <translation>Ionisierungsenergie</translation>
    </message>
    <message>
        <source>Across a period it mostly rises, up to the halogens; noble gases take no extra electron.</source>
        <translation>In einer Periode steigt sie meist bis zu den Halogenen; Edelgase nehmen nichts auf.</translation>
    </message>
    <message>
        <source>Down a group it mostly falls, though the second period is an exception.</source>
        <translation>In einer Gruppe sinkt sie meist, doch die zweite Periode ist eine Ausnahme.</translation>
    </message>
    <message>
        <source>Electron affinity</source>
        <translation>Elektronenaffinität</translation>
    </message>
    <message>
        <source>Covalent radius</source>
        <translation>Kovalenzradius</translation>
    </message>
    <message>
        <source>Across a period the highest state rises with the group: +1, +2, +3 … up to +7 or +8.</source>
        <translation>In einer Periode steigt die höchste Oxidationszahl: +1, +2, +3 … bis +7 oder +8.</translation>
    </message>
    <message>
        <source>Down a group the highest state stays; lower ones grow common at the foot of groups 13 to 16.</source>
        <translation>In einer Gruppe bleibt sie gleich; unten in den Gruppen 13–16 sind niedrigere häufig.</translation>
    </message>
    <message>
        <source>Oxidation states</source>
        <translation>Oxidationszahlen</translation>
    </message>
</context>
<context>
    <name>Temperature</name>
    <message>
        <source>%1 K</source>
        <translation>%1 K</translation>
    </message>
    <message>
        <source>%1 C</source>
        <translation>%1 °C</translation>
    </message>
    <message>
        <source>%1 F</source>
        <translation>%1 °F</translation>
    </message>
</context>
<context>
    <name>VersionFile</name>
    <message>
        <source>No new version is available!</source>
        <translation>Es gibt keine neue Version.</translation>
    </message>
    <message>
        <source>A new version is available!</source>
        <translation>Eine neue Version ist verfügbar!</translation>
    </message>
    <message>
        <source>Unable to connect to %1!</source>
        <translation>Keine Verbindung zu %1 möglich.</translation>
    </message>
</context>
<context>
    <name>pt::CommandLine</name>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>one element at a time: &apos;%1&apos; and &apos;%2&apos;</source>
        <translation>nur ein Element auf einmal: „%1“ und „%2“</translation>
    </message>
    <message>
        <source>Usage: periodictable [ELEMENT]
An interactive periodic table of the elements.

ELEMENT opens that element&apos;s page at start: its name, its symbol
or its atomic number (iron, Fe or 26).

  -h, --help     show this help and exit
  -v, --version  show the version and exit
</source>
        <translation>Aufruf: periodictable [ELEMENT]
Ein interaktives Periodensystem der Elemente.

ELEMENT öffnet beim Start die Seite dieses Elements: sein Name, sein Symbol
oder seine Ordnungszahl (Eisen, Fe oder 26).

  -h, --help     diese Hilfe zeigen und beenden
  -v, --version  die Version zeigen und beenden
</translation>
    </message>
    <message>
        <source>Try &apos;periodictable --help&apos; for more information.
</source>
        <translation>Mehr Informationen mit „periodictable --help“.
</translation>
    </message>
    <message>
        <source>no element is called &apos;%1&apos;</source>
        <translation>kein Element heißt „%1“</translation>
    </message>
</context>
<context>
    <name>pt::TASLink</name>
    <message>
        <source>This desktop has no program that opens the address
%1</source>
        <translation>Auf diesem Desktop gibt es kein Programm, das die Adresse öffnet:
%1</translation>
    </message>
</context>
<context>
    <name>pt::TChartTab</name>
    <message>
        <source>X-Axis label</source>
        <translation>x-Achse</translation>
    </message>
    <message>
        <source>Atomic Number</source>
        <translation>Ordnungszahl</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Elementsymbol</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>Celsius</translation>
    </message>
    <message>
        <source>Kelvin</source>
        <translation>Kelvin</translation>
    </message>
    <message>
        <source>add element to graph</source>
        <translation>Element zum Diagramm hinzufügen</translation>
    </message>
    <message>
        <source>clear graph</source>
        <translation>Diagramm leeren</translation>
    </message>
    <message>
        <source>show</source>
        <translation>Seite zeigen</translation>
    </message>
    <message>
        <source>Graph Display </source>
        <translation>Diagrammart</translation>
    </message>
    <message>
        <source>bar</source>
        <translation>Balken</translation>
    </message>
    <message>
        <source>line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>area</source>
        <translation>Fläche</translation>
    </message>
    <message>
        <source>&amp;Save Chart As...</source>
        <translation>Diagramm &amp;speichern unter...</translation>
    </message>
    <message>
        <source>&amp;Copy Values</source>
        <translation>Werte &amp;kopieren</translation>
    </message>
    <message>
        <source>&amp;Print Chart...</source>
        <translation>Diagramm &amp;drucken...</translation>
    </message>
    <message>
        <source>PNG picture</source>
        <translation>PNG-Bild</translation>
    </message>
    <message>
        <source>SVG drawing</source>
        <translation>SVG-Zeichnung</translation>
    </message>
    <message>
        <source>Values, comma-separated</source>
        <translation>Werte, durch Kommas getrennt</translation>
    </message>
    <message>
        <source>Save the Chart</source>
        <translation>Diagramm speichern</translation>
    </message>
    <message>
        <source>chart</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>The chart could not be printed.</source>
        <translation>Das Diagramm konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>Save or print</source>
        <translation>Speichern/Drucken</translation>
    </message>
    <message>
        <source>Your own chart is empty: choose an element in the list below and press &quot;add element to graph&quot; (+), once for each element you want.</source>
        <translation>Dein eigenes Diagramm ist noch leer: Wähle in der Liste unten ein Element aus und klicke auf „Element zum Diagramm hinzufügen“ (+) – einmal für jedes Element, das du darstellen möchtest.</translation>
    </message>
</context>
<context>
    <name>pt::TDocumentsTab</name>
    <message>
        <source>Document Title</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>Docs</source>
        <translation>Dokumente</translation>
    </message>
</context>
<context>
    <name>pt::TEnergyLevelsPage</name>
    <message>
        <source>&amp;close</source>
        <translation>&amp;schließen</translation>
    </message>
    <message>
        <source>Energy Levels</source>
        <translation>Energieniveaus</translation>
    </message>
</context>
<context>
    <name>pt::TMediaTab</name>
    <message>
        <source>Images by Element</source>
        <translation>Bilder nach Element</translation>
    </message>
    <message>
        <source>show</source>
        <translation>Seite zeigen</translation>
    </message>
    <message>
        <source>Available Image</source>
        <translation>Verfügbare Bilder</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Medien</translation>
    </message>
</context>
<context>
    <name>pt::TMolarMassPage</name>
    <message>
        <source>Molar Mass</source>
        <translation>Molare Masse</translation>
    </message>
    <message>
        <source>Place of the fault</source>
        <translation>Stelle des Fehlers</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Spalten</translation>
    </message>
    <message>
        <source>&amp;Formula:</source>
        <translation>&amp;Formel:</translation>
    </message>
    <message>
        <source>for example CuSO4·5H2O</source>
        <translation>zum Beispiel CuSO4·5H2O</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Formel</translation>
    </message>
    <message>
        <source>Symbols are case-sensitive (Co is cobalt, CO carbon monoxide). Write groups in brackets, as in Ca(OH)2 or K4[Fe(CN)6]; hydrates with ·, * or . as in CuSO4·5H2O; a coefficient in front, as in 2H2O; isotopes as [13C] or D; a charge at the end, as in SO4^2- or NH4+.</source>
        <translation>Groß- und Kleinschreibung zählt (Co ist Cobalt, CO Kohlenmonoxid). Gruppen in Klammern, etwa Ca(OH)2 oder K4[Fe(CN)6]; Hydrate mit ·, * oder ., etwa CuSO4·5H2O; ein Faktor vorn, etwa 2H2O; Isotope als [13C] oder D; eine Ladung am Ende, etwa SO4^2- oder NH4+.</translation>
    </message>
    <message>
        <source>Molar mass</source>
        <translation>Molare Masse</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Elemente</translation>
    </message>
    <message>
        <source>Atoms</source>
        <translation>Atome</translation>
    </message>
    <message>
        <source>Atomic weight</source>
        <translation>Atommasse</translation>
    </message>
    <message>
        <source>Mass (g/mol)</source>
        <translation>Masse (g/mol)</translation>
    </message>
    <message>
        <source>Mass %</source>
        <translation>Massen-%</translation>
    </message>
    <message>
        <source>Composition</source>
        <translation>Zusammensetzung</translation>
    </message>
    <message>
        <source>%1 g/mol</source>
        <translation>%1 g/mol</translation>
    </message>
    <message>
        <source>Charge %1 (the electrons&apos; mass is left out)</source>
        <translation>Ladung %1 (die Masse der Elektronen bleibt unberücksichtigt)</translation>
    </message>
    <message>
        <source>Open the page of %1</source>
        <translation>Seite von %1 öffnen</translation>
    </message>
    <message>
        <source>* No standard atomic weight: the mass number of the element&apos;s longest-lived isotope is used, shown in brackets.</source>
        <translation>* Keine Standard-Atommasse: Verwendet wird die Massenzahl des langlebigsten Isotops des Elements, in Klammern angegeben.</translation>
    </message>
    <message>
        <source>Molar mass: %1</source>
        <translation>Molare Masse: %1</translation>
    </message>
</context>
<context>
    <name>pt::TNavigationStrip</name>
    <message>
        <source>help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>pt::TNuclideChart</name>
    <message>
        <source>Chart of the nuclides</source>
        <translation>Nuklidkarte</translation>
    </message>
    <message>
        <source>Neutron</source>
        <translation>Neutron</translation>
    </message>
</context>
<context>
    <name>pt::TNuclideLegend</name>
    <message>
        <source>Legend</source>
        <translation>Legende</translation>
    </message>
    <message>
        <source>half-life unknown</source>
        <translation>Halbwertszeit unbekannt</translation>
    </message>
</context>
<context>
    <name>pt::TNuclidePage</name>
    <message>
        <source>Nuclides</source>
        <translation>Nuklide</translation>
    </message>
    <message>
        <source>&amp;Colour by:</source>
        <translation>&amp;Farbe nach:</translation>
    </message>
    <message>
        <source>main decay mode</source>
        <translation>Hauptzerfallsart</translation>
    </message>
    <message>
        <source>half-life</source>
        <translation>Halbwertszeit</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Zoom in (+)</source>
        <translation>Vergrößern (+)</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>−</source>
        <translation>−</translation>
    </message>
    <message>
        <source>Zoom out (-)</source>
        <translation>Verkleinern (-)</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Whole chart</source>
        <translation>Ganze Karte</translation>
    </message>
    <message>
        <source>Show the whole chart (0)</source>
        <translation>Ganze Karte zeigen (0)</translation>
    </message>
    <message>
        <source>Neutrons across, protons up; lines mark the magic numbers. Wheel or + and - zoom, drag or Ctrl+arrows pan, arrows move between nuclides, Enter or a click opens the isotopes.</source>
        <translation>Neutronen nach rechts, Protonen nach oben; Linien markieren die magischen Zahlen. Mausrad oder + und - zoomen, Ziehen oder Strg+Pfeile verschieben, Pfeile wandern von Nuklid zu Nuklid, Eingabe oder ein Klick öffnet die Isotope.</translation>
    </message>
    <message>
        <source>Chart of the nuclides</source>
        <translation>Nuklidkarte</translation>
    </message>
    <message>
        <source>The isotope table cannot be read: %1 %2</source>
        <translation>Die Isotopentabelle kann nicht gelesen werden: %1 %2</translation>
    </message>
</context>
<context>
    <name>pt::TPageView</name>
    <message>
        <source>&amp;Print Page...</source>
        <translation>Seite &amp;drucken...</translation>
    </message>
    <message>
        <source>Save Page as P&amp;DF...</source>
        <translation>Seite als P&amp;DF speichern...</translation>
    </message>
    <message>
        <source>page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Save the Page as PDF</source>
        <translation>Seite als PDF speichern</translation>
    </message>
    <message>
        <source>PDF document</source>
        <translation>PDF-Dokument</translation>
    </message>
    <message>
        <source>The page could not be printed.</source>
        <translation>Die Seite konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>The file %1 nests its tags too deeply or holds too many elements to be shown.</source>
        <translation>Die Datei %1 verschachtelt ihre Tags zu tief oder enthält zu viele Elemente, um angezeigt zu werden.</translation>
    </message>
    <message>
        <source>The file %1 was not found or could not be read.</source>
        <translation>Die Datei %1 wurde nicht gefunden oder konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>This page cannot be shown</source>
        <translation>Diese Seite kann nicht angezeigt werden</translation>
    </message>
</context>
<context>
    <name>pt::TPictureSizeDialog</name>
    <message>
        <source>Picture size</source>
        <translation>Bildgröße</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Breite:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Höhe:</translation>
    </message>
    <message>
        <source>Paper size</source>
        <translation>Papierformat</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Querformat</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Hochformat</translation>
    </message>
    <message>
        <source>&amp;Paper:</source>
        <translation>&amp;Papier:</translation>
    </message>
    <message>
        <source>&amp;Orientation:</source>
        <translation>&amp;Ausrichtung:</translation>
    </message>
</context>
<context>
    <name>pt::TRadiusTab</name>
    <message>
        <source>Display Type</source>
        <translation>Radiusart</translation>
    </message>
</context>
<context>
    <name>pt::TSearchTab</name>
    <message>
        <source>Expand all</source>
        <translation>Alle aufklappen</translation>
    </message>
    <message>
        <source>Collapse all</source>
        <translation>Alle zuklappen</translation>
    </message>
    <message>
        <source> Keyword Search </source>
        <translation> Stichwortsuche </translation>
    </message>
    <message>
        <source> Element Property Search </source>
        <translation> Suche nach Eigenschaften </translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Eigenschaft</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Bedingung</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Elements</source>
        <translation>Elemente</translation>
    </message>
    <message>
        <source>Show on the table</source>
        <translation>Im Periodensystem zeigen</translation>
    </message>
    <message>
        <source>Light the elements found on the periodic table</source>
        <translation>Die gefundenen Elemente im Periodensystem aufleuchten lassen</translation>
    </message>
    <message>
        <source>search for “%1”</source>
        <translation>Suche nach „%1“</translation>
    </message>
</context>
<context>
    <name>pt::TShellTab</name>
    <message>
        <source>shell structure</source>
        <translation>Schalenaufbau</translation>
    </message>
</context>
<context>
    <name>pt::TTableSurface</name>
    <message>
        <source>Periodic table</source>
        <translation>Periodensystem</translation>
    </message>
</context>
<context>
    <name>pt::TTableTab</name>
    <message>
        <source>no state data</source>
        <translation>Aggregatzustand unbekannt</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 bei %2</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>%1, atomic weight %2</source>
        <translation>%1, Atommasse %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Element:</source>
        <translation>Element:</translation>
    </message>
    <message>
        <source>atomic number</source>
        <translation>Ordnungszahl</translation>
    </message>
    <message>
        <source>symbol</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>more charts</source>
        <translation>Diagramme</translation>
    </message>
    <message>
        <source>standard refers to a temperature of 298K at 1 atmosphere pressure</source>
        <translation>Standardbedingungen: 298 K bei einem Druck von 1 Atmosphäre</translation>
    </message>
    <message>
        <source>drag this slider to see how the state of the elements changes with temperature</source>
        <translation>Schieberegler ziehen, um zu sehen, wie sich der Zustand der Elemente mit der Temperatur ändert</translation>
    </message>
    <message>
        <source>&amp;Save Table As...</source>
        <translation>Tabelle &amp;speichern unter...</translation>
    </message>
    <message>
        <source>&amp;Print Table...</source>
        <translation>Tabelle &amp;drucken...</translation>
    </message>
    <message>
        <source>&amp;Copy Table as Picture</source>
        <translation>Tabelle als Bild &amp;kopieren</translation>
    </message>
    <message>
        <source>Periodic Table of the Elements: states of matter at %1 (%2, %3)</source>
        <translation>Periodensystem der Elemente: Aggregatzustände bei %1 (%2, %3)</translation>
    </message>
    <message>
        <source>Periodic Table of the Elements</source>
        <translation>Periodensystem der Elemente</translation>
    </message>
    <message>
        <source>Periodic Table of the Elements: %1</source>
        <translation>Periodensystem der Elemente: %1</translation>
    </message>
    <message>
        <source>PDF document</source>
        <translation>PDF-Dokument</translation>
    </message>
    <message>
        <source>SVG drawing</source>
        <translation>SVG-Zeichnung</translation>
    </message>
    <message>
        <source>PNG picture</source>
        <translation>PNG-Bild</translation>
    </message>
    <message>
        <source>Save the Periodic Table</source>
        <translation>Periodensystem speichern</translation>
    </message>
    <message>
        <source>periodic-table</source>
        <translation>Periodensystem</translation>
    </message>
    <message>
        <source>The table could not be printed.</source>
        <translation>Die Tabelle konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>grey: no value    * estimated or predicted</source>
        <translation>grau: kein Wert    * geschätzt oder vorhergesagt</translation>
    </message>
    <message>
        <source>Show all (Esc)</source>
        <translation>Alle zeigen (Esc)</translation>
    </message>
    <message>
        <source>Light every tile again</source>
        <translation>Alle Felder wieder aufleuchten lassen</translation>
    </message>
    <message>
        <source>not yet discovered</source>
        <translation>noch nicht entdeckt</translation>
    </message>
    <message>
        <source>found</source>
        <translation>gefunden</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>nicht gefunden</translation>
    </message>
    <message>
        <source>Known since antiquity: %1</source>
        <translation>Seit der Antike bekannt: %1</translation>
    </message>
    <message>
        <source>Discovered in %1: %2</source>
        <translation>Im Jahr %1 entdeckt: %2</translation>
    </message>
    <message>
        <source>No element was discovered in %1.</source>
        <translation>Im Jahr %1 wurde kein Element entdeckt.</translation>
    </message>
    <message>
        <source>No element was discovered in %1. The last before it: %2 (%3).</source>
        <translation>Im Jahr %1 wurde kein Element entdeckt. Zuletzt davor entdeckt: %2 (%3).</translation>
    </message>
    <message>
        <source>Antiquity</source>
        <translation>Antike</translation>
    </message>
    <message numerus="yes">
        <source>%n known</source>
        <translation>
            <numerusform>%n bekannt</numerusform>
            <numerusform>%n bekannt</numerusform>
        </translation>
    </message>
    <message>
        <source>Year of the timeline</source>
        <translation>Jahr der Zeitleiste</translation>
    </message>
    <message>
        <source>drag this slider to see which elements were known in each year</source>
        <translation>Schieberegler ziehen, um zu sehen, welche Elemente in jedem Jahr bekannt waren</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>back</source>
        <translation>zurück</translation>
    </message>
    <message>
        <source>Show trend arrows</source>
        <translation>Trendpfeile zeigen</translation>
    </message>
    <message>
        <source>How the property shown changes across a period and down a group</source>
        <translation>Wie sich die gezeigte Eigenschaft in einer Periode und in einer Gruppe nach unten ändert</translation>
    </message>
    <message>
        <source>This property has no simple trend: its values rise and fall across a period.</source>
        <translation>Diese Eigenschaft hat keinen einfachen Trend: Die Werte schwanken in einer Periode.</translation>
    </message>
    <message>
        <source>Why? Read: %1</source>
        <translation>Warum? Lies: %1</translation>
    </message>
    <message>
        <source>Periodic Table of the Elements: the elements known in %1</source>
        <translation>Periodensystem der Elemente: bekannte Elemente (%1)</translation>
    </message>
    <message>
        <source>1 element found</source>
        <translation>1 Element gefunden</translation>
    </message>
    <message numerus="yes">
        <source>%n elements found</source>
        <translation>
            <numerusform>%n Element gefunden</numerusform>
            <numerusform>%n Elemente gefunden</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: 1 element</source>
        <translation>%1: 1 Element</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n elements</source>
        <translation>
            <numerusform>%1: %n Element</numerusform>
            <numerusform>%1: %n Elemente</numerusform>
        </translation>
    </message>
    <message>
        <source>Periodic Table of the Elements: categories, with %1</source>
        <translation>Periodensystem der Elemente: %1, Farben nach Kategorie</translation>
    </message>
    <message>
        <source>Save or print</source>
        <translation>Speichern/Drucken</translation>
    </message>
    <message>
        <source>Open the page of %1</source>
        <translation>Seite zu %1 öffnen</translation>
    </message>
</context>
<context>
    <name>pt::TTableViewPage</name>
    <message>
        <source>Table View</source>
        <translation>Tabellenansicht</translation>
    </message>
    <message>
        <source>back</source>
        <translation>zurück</translation>
    </message>
    <message>
        <source>table page</source>
        <translation>Tabellenseite</translation>
    </message>
    <message>
        <source>close</source>
        <translation>schließen</translation>
    </message>
</context>
<context>
    <name>pt::TfrmAbout</name>
    <message>
        <source>contact:</source>
        <translation>Kontakt:</translation>
    </message>
    <message>
        <source>web:</source>
        <translation>Website:</translation>
    </message>
    <message>
        <source>&amp;ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Image Credits</source>
        <translation>Quellen</translation>
    </message>
    <message>
        <source>Without the permission of these fine fellows and companies this software would be severely lacking. Many thanks to you all.</source>
        <translation>Ohne die Erlaubnis dieser Menschen und Organisationen wäre dieses Programm sehr viel ärmer. Vielen Dank!</translation>
    </message>
    <message>
        <source>Free software (GPL 3 or later) from</source>
        <translation>Freie Software (GPL 3 oder neuer) von</translation>
    </message>
    <message>
        <source>Elements and isotopes: Blue Obelisk Data Repository</source>
        <translation>Elemente und Isotope: Blue Obelisk Data Repository</translation>
    </message>
    <message>
        <source>Element data files as shipped with KDE&apos;s Kalzium</source>
        <translation>Elementdaten aus dem Lieferumfang von KDEs Kalzium</translation>
    </message>
    <message>
        <source>Covalent radii: periodictable for Python</source>
        <translation>Kovalenzradien: periodictable für Python</translation>
    </message>
    <message>
        <source>Element properties and compounds: pymatgen</source>
        <translation>Elementeigenschaften und Verbindungen: pymatgen</translation>
    </message>
    <message>
        <source>Periodic Table</source>
        <translation>Periodensystem</translation>
    </message>
</context>
<context>
    <name>pt::TfrmCheckVersion</name>
    <message>
        <source>New version check</source>
        <translation>Nach neuer Version suchen</translation>
    </message>
    <message>
        <source>Installed Version</source>
        <translation>Installiert</translation>
    </message>
    <message>
        <source>Latest Available</source>
        <translation>Neueste</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>&amp;History &gt;&gt;</source>
        <translation>&amp;Versionen &gt;&gt;</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>History &lt;&lt;</source>
        <translation>Versionen &lt;&lt;</translation>
    </message>
    <message>
        <source>History &gt;&gt;</source>
        <translation>Versionen &gt;&gt;</translation>
    </message>
    <message>
        <source>The program&apos;s network part is missing!</source>
        <translation>Der Netzwerkteil des Programms fehlt.</translation>
    </message>
</context>
<context>
    <name>pt::TfrmMain</name>
    <message>
        <source>Cannot find language file!</source>
        <translation>Sprachdatei nicht gefunden!</translation>
    </message>
</context>
</TS>
