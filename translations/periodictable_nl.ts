<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>AccessibleWords</name>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vooruit</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauze</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Add element to graph</source>
        <translation>Element aan grafiek toevoegen</translation>
    </message>
    <message>
        <source>Clear graph</source>
        <translation>Grafiek wissen</translation>
    </message>
    <message>
        <source>Show the element&apos;s page</source>
        <translation>Pagina van het element tonen</translation>
    </message>
    <message>
        <source>Elements</source>
        <translation>Elementen</translation>
    </message>
    <message>
        <source>Atom A</source>
        <translation>Atoom A</translation>
    </message>
    <message>
        <source>Atom B</source>
        <translation>Atoom B</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>Zoekresultaten</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Afbeeldingen</translation>
    </message>
</context>
<context>
    <name>Categories</name>
    <message>
        <source>Transition Metals</source>
        <translation>Overgangsmetalen</translation>
    </message>
    <message>
        <source>Alkali Earth Metals</source>
        <translation>Aardalkalimetalen</translation>
    </message>
    <message>
        <source>Halogens</source>
        <translation>Halogenen</translation>
    </message>
    <message>
        <source>Non Metals</source>
        <translation>Niet-metalen</translation>
    </message>
    <message>
        <source>Metalloids</source>
        <translation>Metalloïden</translation>
    </message>
    <message>
        <source>Noble Gases</source>
        <translation>Edelgassen</translation>
    </message>
    <message>
        <source>Alkali Metals</source>
        <translation>Alkalimetalen</translation>
    </message>
    <message>
        <source>Metals</source>
        <translation>Metalen</translation>
    </message>
    <message>
        <source>Lanthanides</source>
        <translation>Lanthaniden</translation>
    </message>
    <message>
        <source>Actinides</source>
        <translation>Actiniden</translation>
    </message>
    <message>
        <source>Transactinides</source>
        <translation>Transactiniden</translation>
    </message>
</context>
<context>
    <name>ChartRules</name>
    <message>
        <source>Melting Point (K)</source>
        <translation>Smeltpunt (K)</translation>
    </message>
    <message>
        <source>Melting Point (&apos;C)</source>
        <translation>Smeltpunt (°C)</translation>
    </message>
    <message>
        <source>Boiling Point (K)</source>
        <translation>Kookpunt (K)</translation>
    </message>
    <message>
        <source>Boiling Point (&apos;C)</source>
        <translation>Kookpunt (°C)</translation>
    </message>
    <message>
        <source>Atomic Radius (pm)</source>
        <translation>Atoomstraal (pm)</translation>
    </message>
    <message>
        <source>Enthalphy of Fusion (kJ/mol)</source>
        <translation>Smeltenthalpie (kJ/mol)</translation>
    </message>
    <message>
        <source>Enthalphy of Vaporisation (kJ/mol)</source>
        <translation>Verdampingsenthalpie (kJ/mol)</translation>
    </message>
    <message>
        <source>Ionisation by Element</source>
        <translation>Ionisatie per element</translation>
    </message>
    <message>
        <source>All (up to 103)</source>
        <translation>Alle (t/m 103)</translation>
    </message>
    <message>
        <source>Transition Metals</source>
        <translation>Overgangsmetalen</translation>
    </message>
    <message>
        <source>Alkali Earth Metals</source>
        <translation>Aardalkalimetalen</translation>
    </message>
    <message>
        <source>Halogens</source>
        <translation>Halogenen</translation>
    </message>
    <message>
        <source>Non-Metals</source>
        <translation>Niet-metalen</translation>
    </message>
    <message>
        <source>Metals</source>
        <translation>Metalen</translation>
    </message>
    <message>
        <source>Noble Gases</source>
        <translation>Edelgassen</translation>
    </message>
    <message>
        <source>Alkali Metals</source>
        <translation>Alkalimetalen</translation>
    </message>
    <message>
        <source>Metalloids</source>
        <translation>Metalloïden</translation>
    </message>
    <message>
        <source>Lanthanides</source>
        <translation>Lanthaniden</translation>
    </message>
    <message>
        <source>Actinides</source>
        <translation>Actiniden</translation>
    </message>
    <message>
        <source>* Custom</source>
        <translation>* Eigen keuze</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>onbekend</translation>
    </message>
    <message>
        <source>Element - Atomic Number [Symbol]</source>
        <translation>Element – atoomnummer [symbool]</translation>
    </message>
    <message>
        <source>Ionisation Energy (kJ/mol)</source>
        <translation>Ionisatie-energie (kJ/mol)</translation>
    </message>
    <message>
        <source>Transition</source>
        <translation>Ionisatiestap</translation>
    </message>
    <message>
        <source>%1 (%2) %3: %4</source>
        <translation>%1 (%2) %3: %4</translation>
    </message>
    <message>
        <source>lower</source>
        <comment>&apos;lower&apos; when a property name is written in lower case inside a sentence, &apos;keep&apos; when it keeps its capitals (German nouns)</comment>
        <translation>lower</translation>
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
        <translation>---- Standaardweergave ----</translation>
    </message>
    <message>
        <source>atomic weight</source>
        <translation>atoommassa</translation>
    </message>
    <message>
        <source>melting point (K)</source>
        <translation>smeltpunt (K)</translation>
    </message>
    <message>
        <source>boiling point (K)</source>
        <translation>kookpunt (K)</translation>
    </message>
    <message>
        <source>picometres</source>
        <translation>picometer</translation>
    </message>
    <message>
        <source>atomic radius (pm)</source>
        <translation>atoomstraal (pm)</translation>
    </message>
    <message>
        <source>heat of fusion</source>
        <translation>smeltwarmte</translation>
    </message>
    <message>
        <source>heat of vap&apos;ion</source>
        <translation>verdampingswarmte</translation>
    </message>
    <message>
        <source>heat capacity</source>
        <translation>warmtecapaciteit</translation>
    </message>
    <message>
        <source>thermal cond.</source>
        <translation>warmtegeleiding</translation>
    </message>
    <message>
        <source>thermal expansion</source>
        <translation>thermische uitzetting</translation>
    </message>
    <message>
        <source>kJ/mol</source>
        <translation>kJ/mol</translation>
    </message>
    <message>
        <source>1st ionisation (kJ/mol)</source>
        <translation>1e ionisatie (kJ/mol)</translation>
    </message>
    <message>
        <source>Pauling scale</source>
        <translation>schaal van Pauling</translation>
    </message>
    <message>
        <source>electronegativity</source>
        <translation>elektronegativiteit</translation>
    </message>
    <message>
        <source>-50 or less</source>
        <translation>-50 of lager</translation>
    </message>
    <message>
        <source>electron affinity</source>
        <translation>elektronenaffiniteit</translation>
    </message>
    <message>
        <source>covalent radius (pm)</source>
        <translation>covalente straal (pm)</translation>
    </message>
    <message>
        <source>antiquity</source>
        <translation>oudheid</translation>
    </message>
    <message>
        <source>year of discovery</source>
        <translation>ontdekkingsjaar</translation>
    </message>
    <message>
        <source>highest common state</source>
        <translation>hoogste gangbare waarde</translation>
    </message>
    <message>
        <source>oxidation states</source>
        <translation>oxidatiegetallen</translation>
    </message>
    <message>
        <source>anc.</source>
        <translation>oud.</translation>
    </message>
    <message>
        <source>predicted</source>
        <translation>voorspeld</translation>
    </message>
    <message>
        <source>estimated</source>
        <translation>geschat</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>onbekend</translation>
    </message>
    <message>
        <source>known since antiquity</source>
        <translation>bekend sinds de oudheid</translation>
    </message>
    <message>
        <source>density (g/cm³)</source>
        <translation>dichtheid (g/cm³)</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>Periodic Table</source>
        <translation>Periodiek systeem</translation>
    </message>
</context>
<context>
    <name>Formula</name>
    <message>
        <source>%1 has no known atomic weight (at %2)</source>
        <translation>%1 heeft geen bekende atoommassa (op %2)</translation>
    </message>
    <message>
        <source>%1-%2 is not a known isotope (at %3)</source>
        <translation>%1-%2 is geen bekende isotoop (op %3)</translation>
    </message>
    <message>
        <source>More than 1,000,000,000 atoms (at %1)</source>
        <translation>Meer dan 1.000.000.000 atomen (op %1)</translation>
    </message>
    <message>
        <source>A count past 1,000,000,000 (at %1)</source>
        <translation>Een aantal boven 1.000.000.000 (op %1)</translation>
    </message>
    <message>
        <source>A count of 0 (at %1)</source>
        <translation>Een aantal van 0 (op %1)</translation>
    </message>
    <message>
        <source>%1 is not an element (at %2); symbols begin with a capital letter</source>
        <translation>%1 is geen element (op %2); symbolen beginnen met een hoofdletter</translation>
    </message>
    <message>
        <source>%1 is not an element (at %2)</source>
        <translation>%1 is geen element (op %2)</translation>
    </message>
    <message>
        <source>An isotope is written with its mass number and symbol, as [13C] (at %1)</source>
        <translation>Een isotoop schrijf je met massagetal en symbool, zoals [13C] (op %1)</translation>
    </message>
    <message>
        <source>%1 is not a possible mass number (at %2)</source>
        <translation>%1 is geen mogelijk massagetal (op %2)</translation>
    </message>
    <message>
        <source>A charge has one sign (at %1)</source>
        <translation>Een lading heeft één teken (op %1)</translation>
    </message>
    <message>
        <source>A charge ends with + or - (at %1)</source>
        <translation>Een lading eindigt op + of - (op %1)</translation>
    </message>
    <message>
        <source>Nothing may follow the charge (at %1)</source>
        <translation>Na de lading mag niets meer komen (op %1)</translation>
    </message>
    <message>
        <source>A charge is written as 2- or --, not both (at %1)</source>
        <translation>Een lading schrijf je als 2- of --, niet allebei (op %1)</translation>
    </message>
    <message>
        <source>A charge of 1 to 999 (at %1)</source>
        <translation>Een lading van 1 tot 999 (op %1)</translation>
    </message>
    <message>
        <source>%1 at %2 has no opening bracket</source>
        <translation>%1 op %2 heeft geen openingshaakje</translation>
    </message>
    <message>
        <source>%1 at %2 does not close %3 at %4</source>
        <translation>%1 op %2 sluit %3 op %4 niet af</translation>
    </message>
    <message>
        <source>Empty brackets (at %1)</source>
        <translation>Lege haakjes (op %1)</translation>
    </message>
    <message>
        <source>A count follows an element or a bracket (at %1)</source>
        <translation>Een aantal volgt op een element of een haakje (op %1)</translation>
    </message>
    <message>
        <source>%1 does not belong in a formula (at %2)</source>
        <translation>%1 hoort niet in een formule (op %2)</translation>
    </message>
    <message>
        <source>%1 at %2 is not closed</source>
        <translation>%1 op %2 wordt niet gesloten</translation>
    </message>
    <message>
        <source>A formula is missing (at %1)</source>
        <translation>Er ontbreekt een formule (op %1)</translation>
    </message>
    <message>
        <source>A formula of at most 500 characters (at %1)</source>
        <translation>Een formule van hoogstens 500 tekens (op %1)</translation>
    </message>
</context>
<context>
    <name>KeywordSearch</name>
    <message>
        <source>No matches found.</source>
        <translation>Geen resultaten gevonden.</translation>
    </message>
    <message numerus="yes">
        <source>Found %n matching items.</source>
        <translation>
            <numerusform>%n resultaat gevonden.</numerusform>
            <numerusform>%n resultaten gevonden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Searching over %n words!</source>
        <translation>
            <numerusform>Zoekt in meer dan %n woord!</numerusform>
            <numerusform>Zoekt in meer dan %n woorden!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MediaGallery</name>
    <message>
        <source>Image copyright Orvane Inc.</source>
        <translation>Afbeelding © Orvane Inc.</translation>
    </message>
    <message>
        <source>Image copyright Kesterby</source>
        <translation>Afbeelding © Kesterby</translation>
    </message>
    <message>
        <source>Image copyright Talmoor</source>
        <translation>Afbeelding © Talmoor</translation>
    </message>
    <message>
        <source>Image copyright Brindal</source>
        <translation>Afbeelding © Brindal</translation>
    </message>
    <message>
        <source>Image copyright Ashcombe</source>
        <translation>Afbeelding © Ashcombe</translation>
    </message>
    <message numerus="yes">
        <source>%n image available.</source>
        <translation>
            <numerusform>%n afbeelding beschikbaar.</numerusform>
            <numerusform>%n afbeeldingen beschikbaar.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n images available.</source>
        <translation>
            <numerusform>%n afbeelding beschikbaar.</numerusform>
            <numerusform>%n afbeeldingen beschikbaar.</numerusform>
        </translation>
    </message>
    <message>
        <source>Pictures of the media gallery drawn by this program&apos;s build from the Blue Obelisk Data Repository (element, isotope and spectral line data, as packaged in kalzium-data) and the libelemental element data (lattice types).</source>
        <translation>De afbeeldingen van de mediagalerij worden bij het bouwen van dit programma getekend uit de Blue Obelisk Data Repository (gegevens over elementen, isotopen en spectraallijnen, zoals verpakt in kalzium-data) en de elementgegevens van libelemental (roostertypen).</translation>
    </message>
</context>
<context>
    <name>Nuclides</name>
    <message>
        <source>The isotope table has no Z or mass_number column</source>
        <translation>De isotopentabel heeft geen kolom Z of mass_number</translation>
    </message>
    <message>
        <source>stable</source>
        <translation>stabiel</translation>
    </message>
    <message>
        <source>β−</source>
        <translation>β−</translation>
    </message>
    <message>
        <source>β+ / EC</source>
        <translation>β+ / EV</translation>
    </message>
    <message>
        <source>α</source>
        <translation>α</translation>
    </message>
    <message>
        <source>fission</source>
        <translation>splijting</translation>
    </message>
    <message>
        <source>proton</source>
        <translation>proton</translation>
    </message>
    <message>
        <source>neutron</source>
        <translation>neutron</translation>
    </message>
    <message>
        <source>other</source>
        <translation>overig</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>onbekend</translation>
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
        <translation>1 u</translation>
    </message>
    <message>
        <source>1 y</source>
        <translation>1 j</translation>
    </message>
    <message>
        <source>1000 y</source>
        <translation>1000 j</translation>
    </message>
    <message>
        <source>1 million y</source>
        <translation>1 miljoen j</translation>
    </message>
    <message>
        <source>1 billion y</source>
        <translation>1 miljard j</translation>
    </message>
    <message>
        <source>half-life unknown</source>
        <translation>halveringstijd onbekend</translation>
    </message>
    <message>
        <source>half-life %1</source>
        <translation>halveringstijd %1</translation>
    </message>
    <message>
        <source>%1 protons, %2 neutrons</source>
        <translation>%1 protonen, %2 neutronen</translation>
    </message>
    <message>
        <source>Decay: %1</source>
        <translation>Verval: %1</translation>
    </message>
    <message>
        <source>Abundance: %1</source>
        <translation>Voorkomen: %1</translation>
    </message>
</context>
<context>
    <name>PropertyCatalogue</name>
    <message>
        <source>Melting Point</source>
        <translation>Smeltpunt</translation>
    </message>
    <message>
        <source>Boiling Point</source>
        <translation>Kookpunt</translation>
    </message>
    <message>
        <source>Atomic Radius</source>
        <translation>Atoomstraal</translation>
    </message>
    <message>
        <source>Atomic Weight</source>
        <translation>Atoommassa</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Dichtheid</translation>
    </message>
    <message>
        <source>Enthalpy of Fusion</source>
        <translation>Smeltenthalpie</translation>
    </message>
    <message>
        <source>Enthalpy of Vaporisation</source>
        <translation>Verdampingsenthalpie</translation>
    </message>
    <message>
        <source>Heat Capacity</source>
        <translation>Warmtecapaciteit</translation>
    </message>
    <message>
        <source>Thermal Conductivity</source>
        <translation>Warmtegeleiding</translation>
    </message>
    <message>
        <source>Thermal Expansion</source>
        <translation>Thermische uitzetting</translation>
    </message>
    <message>
        <source>First Ionisation Energy</source>
        <translation>Eerste ionisatie-energie</translation>
    </message>
    <message>
        <source>Electronegativity (Pauling)</source>
        <translation>Elektronegativiteit (Pauling)</translation>
    </message>
    <message>
        <source>Electron Affinity</source>
        <translation>Elektronenaffiniteit</translation>
    </message>
    <message>
        <source>Covalent Radius</source>
        <translation>Covalente straal</translation>
    </message>
    <message>
        <source>Discovery Year</source>
        <translation>Ontdekkingsjaar</translation>
    </message>
    <message>
        <source>Oxidation States</source>
        <translation>Oxidatiegetallen</translation>
    </message>
</context>
<context>
    <name>PropertySearch</name>
    <message>
        <source>-- choose --</source>
        <translation>-- kies --</translation>
    </message>
    <message>
        <source>Found no matching elements.</source>
        <translation>Geen passende elementen gevonden.</translation>
    </message>
    <message numerus="yes">
        <source>Found %n matching elements.</source>
        <translation>
            <numerusform>%n passend element gevonden.</numerusform>
            <numerusform>%n passende elementen gevonden.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RadiusComparison</name>
    <message>
        <source>Atomic Radius</source>
        <translation>Atoomstraal</translation>
    </message>
    <message>
        <source>Atomic Radius (Bohr)</source>
        <translation>Atoomstraal (Bohr)</translation>
    </message>
    <message>
        <source>Covalent Radius</source>
        <translation>Covalente straal</translation>
    </message>
    <message>
        <source>Van De Waals</source>
        <translation>Vanderwaalsstraal</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>onbekend</translation>
    </message>
</context>
<context>
    <name>RunError</name>
    <message>
        <source>Cannot show the picture %1: %2</source>
        <translation>Kan de afbeelding %1 niet tonen: %2</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Lijstindex buiten bereik (%1)</translation>
    </message>
    <message>
        <source>File holds no element data</source>
        <translation>Bestand bevat geen elementgegevens</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; is geen geldig geheel getal</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>&apos;%1&apos; is geen geldig kommagetal</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Bestand niet gevonden</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Toegang geweigerd</translation>
    </message>
    <message>
        <source>File is larger than %1</source>
        <translation>Bestand is groter dan %1</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Geen gewoon bestand</translation>
    </message>
    <message>
        <source>Disk read error</source>
        <translation>Leesfout op schijf</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Pad niet gevonden</translation>
    </message>
    <message>
        <source>Disk write error</source>
        <translation>Schrijffout op schijf</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>Bitmapafbeelding is ongeldig</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Onvoldoende geheugen</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Onverwachte fout</translation>
    </message>
</context>
<context>
    <name>SearchGroups</name>
    <message>
        <source>Glossary</source>
        <translation>Woordenlijst</translation>
    </message>
    <message>
        <source>Biography</source>
        <translation>Biografieën</translation>
    </message>
    <message>
        <source>Isotopes</source>
        <translation>Isotopen</translation>
    </message>
    <message>
        <source>Compounds</source>
        <translation>Verbindingen</translation>
    </message>
    <message>
        <source>Allotrope</source>
        <translation>Allotropen</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Elementen</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documenten</translation>
    </message>
    <message>
        <source>No matches found</source>
        <translation>Geen resultaten</translation>
    </message>
</context>
<context>
    <name>TChartValues</name>
    <message>
        <source>Atomic number</source>
        <translation>Atoomnummer</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbool</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Transition</source>
        <translation>Ionisatiestap</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Waarde</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Eenheid</translation>
    </message>
</context>
<context>
    <name>TExportFile</name>
    <message>
        <source>The file &quot;%1&quot; could not be saved: %2</source>
        <translation>Het bestand &quot;%1&quot; kon niet worden opgeslagen: %2</translation>
    </message>
    <message>
        <source>no file name was given.</source>
        <translation>er is geen bestandsnaam opgegeven.</translation>
    </message>
    <message>
        <source>a folder of that name exists.</source>
        <translation>er bestaat al een map met die naam.</translation>
    </message>
    <message>
        <source>the content could not be written.</source>
        <translation>de inhoud kon niet worden weggeschreven.</translation>
    </message>
</context>
<context>
    <name>TPictureExport</name>
    <message>
        <source>The picture of %1 x %2 pixels is too large to be made.</source>
        <translation>Een afbeelding van %1 × %2 pixels is te groot om te maken.</translation>
    </message>
</context>
<context>
    <name>TableAccessible</name>
    <message>
        <source>Group %1</source>
        <translation>Groep %1</translation>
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
        <translation>Lanthaniden</translation>
    </message>
    <message>
        <source>Actinide Series</source>
        <translation>Actiniden</translation>
    </message>
</context>
<context>
    <name>TableTrends</name>
    <message>
        <source>Across a period the atoms get smaller: more protons pull the shells in.</source>
        <translation>In een periode krimpen de atomen: meer protonen trekken de schillen dichterbij.</translation>
    </message>
    <message>
        <source>Down a group the atoms get larger: each period adds a shell.</source>
        <translation>In een groep worden atomen naar onderen groter: elke periode voegt een schil toe.</translation>
    </message>
    <message>
        <source>Atomic radius</source>
        <translation>Atoomstraal</translation>
    </message>
    <message>
        <source>Across a period it rises: more protons pull harder on the electrons of a bond.</source>
        <translation>In een periode stijgt ze: meer protonen trekken harder aan de bindingselektronen.</translation>
    </message>
    <message>
        <source>Down a group it falls: the bonding electrons lie further from the nucleus.</source>
        <translation>In een groep daalt ze: de bindingselektronen liggen verder van de kern.</translation>
    </message>
    <message>
        <source>Electronegativity</source>
        <translation>Elektronegativiteit</translation>
    </message>
    <message>
        <source>Across a period it rises: the nucleus holds its outer electrons more tightly.</source>
        <translation>In een periode stijgt ze: de kern houdt zijn buitenste elektronen steviger vast.</translation>
    </message>
    <message>
        <source>Down a group it falls: the outer electron is further out and shielded by inner shells.</source>
        <translation>In een groep daalt ze: het buitenste elektron zit verder weg, achter meer schillen.</translation>
    </message>
    <message>
        <source>Ionisation energy</source>
        <translation>Ionisatie-energie</translation>
    </message>
    <message>
        <source>Across a period it mostly rises, up to the halogens; noble gases take no extra electron.</source>
        <translation>Per periode stijgt ze meestal tot de halogenen; edelgassen nemen geen elektron op.</translation>
    </message>
    <message>
        <source>Down a group it mostly falls, though the second period is an exception.</source>
        <translation>In een groep daalt ze meestal, maar de tweede periode is een uitzondering.</translation>
    </message>
    <message>
        <source>Electron affinity</source>
        <translation>Elektronenaffiniteit</translation>
    </message>
    <message>
        <source>Covalent radius</source>
        <translation>Covalente straal</translation>
    </message>
    <message>
        <source>Across a period the highest state rises with the group: +1, +2, +3 … up to +7 or +8.</source>
        <translation>In een periode stijgt het hoogste oxidatiegetal: +1, +2, +3 … tot +7 of +8.</translation>
    </message>
    <message>
        <source>Down a group the highest state stays; lower ones grow common at the foot of groups 13 to 16.</source>
        <translation>In een groep blijft het hoogste gelijk; onder in groep 13–16 zijn lagere gangbaar.</translation>
    </message>
    <message>
        <source>Oxidation states</source>
        <translation>Oxidatiegetallen</translation>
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
        <translation>Er is geen nieuwe versie.</translation>
    </message>
    <message>
        <source>A new version is available!</source>
        <translation>Er is een nieuwe versie beschikbaar!</translation>
    </message>
    <message>
        <source>Unable to connect to %1!</source>
        <translation>Kan geen verbinding maken met %1.</translation>
    </message>
</context>
<context>
    <name>pt::CommandLine</name>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>onbekende optie &apos;%1&apos;</translation>
    </message>
    <message>
        <source>one element at a time: &apos;%1&apos; and &apos;%2&apos;</source>
        <translation>één element tegelijk: &apos;%1&apos; en &apos;%2&apos;</translation>
    </message>
    <message>
        <source>Usage: periodictable [ELEMENT]
An interactive periodic table of the elements.

ELEMENT opens that element&apos;s page at start: its name, its symbol
or its atomic number (iron, Fe or 26).

  -h, --help     show this help and exit
  -v, --version  show the version and exit
</source>
        <translation>Gebruik: periodictable [ELEMENT]
Een interactief periodiek systeem der elementen.

ELEMENT opent bij het starten de pagina van dat element: de naam, het
symbool of het atoomnummer (ijzer, Fe of 26).

  -h, --help     deze hulp tonen en afsluiten
  -v, --version  de versie tonen en afsluiten
</translation>
    </message>
    <message>
        <source>Try &apos;periodictable --help&apos; for more information.
</source>
        <translation>Probeer &apos;periodictable --help&apos; voor meer informatie.
</translation>
    </message>
    <message>
        <source>no element is called &apos;%1&apos;</source>
        <translation>geen element heet &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>pt::TASLink</name>
    <message>
        <source>This desktop has no program that opens the address
%1</source>
        <translation>Op deze computer is geen programma dat dit adres opent:
%1</translation>
    </message>
</context>
<context>
    <name>pt::TChartTab</name>
    <message>
        <source>X-Axis label</source>
        <translation>x-as</translation>
    </message>
    <message>
        <source>Atomic Number</source>
        <translation>Atoomnummer</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbool</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatuur</translation>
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
        <translation>element aan grafiek toevoegen</translation>
    </message>
    <message>
        <source>clear graph</source>
        <translation>grafiek wissen</translation>
    </message>
    <message>
        <source>show</source>
        <translation>pagina tonen</translation>
    </message>
    <message>
        <source>Graph Display </source>
        <translation>Grafiektype</translation>
    </message>
    <message>
        <source>bar</source>
        <translation>staven</translation>
    </message>
    <message>
        <source>line</source>
        <translation>lijn</translation>
    </message>
    <message>
        <source>area</source>
        <translation>vlak</translation>
    </message>
    <message>
        <source>&amp;Save Chart As...</source>
        <translation>Grafiek op&amp;slaan als...</translation>
    </message>
    <message>
        <source>&amp;Copy Values</source>
        <translation>Waarden &amp;kopiëren</translation>
    </message>
    <message>
        <source>&amp;Print Chart...</source>
        <translation>Grafiek af&amp;drukken...</translation>
    </message>
    <message>
        <source>PNG picture</source>
        <translation>PNG-afbeelding</translation>
    </message>
    <message>
        <source>SVG drawing</source>
        <translation>SVG-tekening</translation>
    </message>
    <message>
        <source>Values, comma-separated</source>
        <translation>Waarden, door komma&apos;s gescheiden</translation>
    </message>
    <message>
        <source>Save the Chart</source>
        <translation>Grafiek opslaan</translation>
    </message>
    <message>
        <source>chart</source>
        <translation>grafiek</translation>
    </message>
    <message>
        <source>The chart could not be printed.</source>
        <translation>De grafiek kon niet worden afgedrukt.</translation>
    </message>
    <message>
        <source>Save or print</source>
        <translation>Opslaan of afdrukken</translation>
    </message>
    <message>
        <source>Your own chart is empty: choose an element in the list below and press &quot;add element to graph&quot; (+), once for each element you want.</source>
        <translation>Je eigen grafiek is nog leeg: kies in de lijst hieronder een element en klik op “element aan grafiek toevoegen” (+). Herhaal dit voor elk element dat je wilt toevoegen.</translation>
    </message>
</context>
<context>
    <name>pt::TDocumentsTab</name>
    <message>
        <source>Document Title</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Docs</source>
        <translation>Documenten</translation>
    </message>
</context>
<context>
    <name>pt::TEnergyLevelsPage</name>
    <message>
        <source>&amp;close</source>
        <translation>&amp;sluiten</translation>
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
        <translation>Afbeeldingen per element</translation>
    </message>
    <message>
        <source>show</source>
        <translation>pagina tonen</translation>
    </message>
    <message>
        <source>Available Image</source>
        <translation>Beschikbare afbeeldingen</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Beelden</translation>
    </message>
</context>
<context>
    <name>pt::TMolarMassPage</name>
    <message>
        <source>Molar Mass</source>
        <translation>Molaire massa</translation>
    </message>
    <message>
        <source>Place of the fault</source>
        <translation>Plaats van de fout</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Rijen</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Kolommen</translation>
    </message>
    <message>
        <source>&amp;Formula:</source>
        <translation>&amp;Formule:</translation>
    </message>
    <message>
        <source>for example CuSO4·5H2O</source>
        <translation>bijvoorbeeld CuSO4·5H2O</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Formule</translation>
    </message>
    <message>
        <source>Symbols are case-sensitive (Co is cobalt, CO carbon monoxide). Write groups in brackets, as in Ca(OH)2 or K4[Fe(CN)6]; hydrates with ·, * or . as in CuSO4·5H2O; a coefficient in front, as in 2H2O; isotopes as [13C] or D; a charge at the end, as in SO4^2- or NH4+.</source>
        <translation>Hoofdletters tellen (Co is kobalt, CO koolmonoxide). Zet groepen tussen haakjes, zoals Ca(OH)2 of K4[Fe(CN)6]; hydraten met ·, * of . zoals CuSO4·5H2O; een coëfficiënt vooraan, zoals 2H2O; isotopen als [13C] of D; een lading aan het eind, zoals SO4^2- of NH4+.</translation>
    </message>
    <message>
        <source>Molar mass</source>
        <translation>Molaire massa</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Elementen</translation>
    </message>
    <message>
        <source>Atoms</source>
        <translation>Atomen</translation>
    </message>
    <message>
        <source>Atomic weight</source>
        <translation>Atoommassa</translation>
    </message>
    <message>
        <source>Mass (g/mol)</source>
        <translation>Massa (g/mol)</translation>
    </message>
    <message>
        <source>Mass %</source>
        <translation>Massa-%</translation>
    </message>
    <message>
        <source>Composition</source>
        <translation>Samenstelling</translation>
    </message>
    <message>
        <source>%1 g/mol</source>
        <translation>%1 g/mol</translation>
    </message>
    <message>
        <source>Charge %1 (the electrons&apos; mass is left out)</source>
        <translation>Lading %1 (de massa van de elektronen is weggelaten)</translation>
    </message>
    <message>
        <source>Open the page of %1</source>
        <translation>Pagina van %1 openen</translation>
    </message>
    <message>
        <source>* No standard atomic weight: the mass number of the element&apos;s longest-lived isotope is used, shown in brackets.</source>
        <translation>* Geen standaardatoommassa: het massagetal van de langstlevende isotoop van het element wordt gebruikt, tussen haakjes.</translation>
    </message>
    <message>
        <source>Molar mass: %1</source>
        <translation>Molaire massa: %1</translation>
    </message>
</context>
<context>
    <name>pt::TNavigationStrip</name>
    <message>
        <source>help</source>
        <translation>help</translation>
    </message>
</context>
<context>
    <name>pt::TNuclideChart</name>
    <message>
        <source>Chart of the nuclides</source>
        <translation>Nuclidenkaart</translation>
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
        <translation>Legenda</translation>
    </message>
    <message>
        <source>half-life unknown</source>
        <translation>halveringstijd onbekend</translation>
    </message>
</context>
<context>
    <name>pt::TNuclidePage</name>
    <message>
        <source>Nuclides</source>
        <translation>Nucliden</translation>
    </message>
    <message>
        <source>&amp;Colour by:</source>
        <translation>&amp;Kleur naar:</translation>
    </message>
    <message>
        <source>main decay mode</source>
        <translation>belangrijkste vervalwijze</translation>
    </message>
    <message>
        <source>half-life</source>
        <translation>halveringstijd</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Zoom in (+)</source>
        <translation>Inzoomen (+)</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Inzoomen</translation>
    </message>
    <message>
        <source>−</source>
        <translation>−</translation>
    </message>
    <message>
        <source>Zoom out (-)</source>
        <translation>Uitzoomen (-)</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Uitzoomen</translation>
    </message>
    <message>
        <source>Whole chart</source>
        <translation>Hele kaart</translation>
    </message>
    <message>
        <source>Show the whole chart (0)</source>
        <translation>Hele kaart tonen (0)</translation>
    </message>
    <message>
        <source>Neutrons across, protons up; lines mark the magic numbers. Wheel or + and - zoom, drag or Ctrl+arrows pan, arrows move between nuclides, Enter or a click opens the isotopes.</source>
        <translation>Neutronen horizontaal, protonen verticaal; lijnen tonen de magische getallen. Wiel of + en - zoomt, slepen of Ctrl+pijlen verschuift, pijlen gaan van nuclide naar nuclide, Enter of een klik opent de isotopen.</translation>
    </message>
    <message>
        <source>Chart of the nuclides</source>
        <translation>Nuclidenkaart</translation>
    </message>
    <message>
        <source>The isotope table cannot be read: %1 %2</source>
        <translation>De isotopentabel kan niet worden gelezen: %1 %2</translation>
    </message>
</context>
<context>
    <name>pt::TPageView</name>
    <message>
        <source>&amp;Print Page...</source>
        <translation>Pagina af&amp;drukken...</translation>
    </message>
    <message>
        <source>Save Page as P&amp;DF...</source>
        <translation>Pagina als P&amp;DF opslaan...</translation>
    </message>
    <message>
        <source>page</source>
        <translation>pagina</translation>
    </message>
    <message>
        <source>Save the Page as PDF</source>
        <translation>Pagina als PDF opslaan</translation>
    </message>
    <message>
        <source>PDF document</source>
        <translation>PDF-document</translation>
    </message>
    <message>
        <source>The page could not be printed.</source>
        <translation>De pagina kon niet worden afgedrukt.</translation>
    </message>
    <message>
        <source>The file %1 nests its tags too deeply or holds too many elements to be shown.</source>
        <translation>Het bestand %1 nest zijn tags te diep of bevat te veel elementen om te tonen.</translation>
    </message>
    <message>
        <source>The file %1 was not found or could not be read.</source>
        <translation>Het bestand %1 is niet gevonden of kon niet worden gelezen.</translation>
    </message>
    <message>
        <source>This page cannot be shown</source>
        <translation>Deze pagina kan niet worden getoond</translation>
    </message>
</context>
<context>
    <name>pt::TPictureSizeDialog</name>
    <message>
        <source>Picture size</source>
        <translation>Afbeeldingsgrootte</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Breedte:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Hoogte:</translation>
    </message>
    <message>
        <source>Paper size</source>
        <translation>Papierformaat</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Liggend</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Staand</translation>
    </message>
    <message>
        <source>&amp;Paper:</source>
        <translation>&amp;Papier:</translation>
    </message>
    <message>
        <source>&amp;Orientation:</source>
        <translation>&amp;Stand:</translation>
    </message>
</context>
<context>
    <name>pt::TRadiusTab</name>
    <message>
        <source>Display Type</source>
        <translation>Soort straal</translation>
    </message>
</context>
<context>
    <name>pt::TSearchTab</name>
    <message>
        <source>Expand all</source>
        <translation>Alles uitvouwen</translation>
    </message>
    <message>
        <source>Collapse all</source>
        <translation>Alles samenvouwen</translation>
    </message>
    <message>
        <source> Keyword Search </source>
        <translation> Zoeken op trefwoord </translation>
    </message>
    <message>
        <source> Element Property Search </source>
        <translation> Zoeken op eigenschappen </translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Eigenschap</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Voorwaarde</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Waarde</translation>
    </message>
    <message>
        <source>Elements</source>
        <translation>Elementen</translation>
    </message>
    <message>
        <source>Show on the table</source>
        <translation>In de tabel tonen</translation>
    </message>
    <message>
        <source>Light the elements found on the periodic table</source>
        <translation>De gevonden elementen in het periodiek systeem laten oplichten</translation>
    </message>
    <message>
        <source>search for “%1”</source>
        <translation>zoeken op “%1”</translation>
    </message>
</context>
<context>
    <name>pt::TShellTab</name>
    <message>
        <source>shell structure</source>
        <translation>schillenstructuur</translation>
    </message>
</context>
<context>
    <name>pt::TTableSurface</name>
    <message>
        <source>Periodic table</source>
        <translation>Periodiek systeem</translation>
    </message>
</context>
<context>
    <name>pt::TTableTab</name>
    <message>
        <source>no state data</source>
        <translation>aggregatietoestand onbekend</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 bij %2</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>onbekend</translation>
    </message>
    <message>
        <source>%1, atomic weight %2</source>
        <translation>%1, atoommassa %2</translation>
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
        <translation>atoomnummer</translation>
    </message>
    <message>
        <source>symbol</source>
        <translation>symbool</translation>
    </message>
    <message>
        <source>more charts</source>
        <translation>grafieken</translation>
    </message>
    <message>
        <source>standard refers to a temperature of 298K at 1 atmosphere pressure</source>
        <translation>standaardomstandigheden: een temperatuur van 298 K bij een druk van 1 atmosfeer</translation>
    </message>
    <message>
        <source>drag this slider to see how the state of the elements changes with temperature</source>
        <translation>versleep de schuifregelaar om te zien hoe de toestand van de elementen met de temperatuur verandert</translation>
    </message>
    <message>
        <source>&amp;Save Table As...</source>
        <translation>Tabel op&amp;slaan als...</translation>
    </message>
    <message>
        <source>&amp;Print Table...</source>
        <translation>Tabel af&amp;drukken...</translation>
    </message>
    <message>
        <source>&amp;Copy Table as Picture</source>
        <translation>Tabel als afbeelding &amp;kopiëren</translation>
    </message>
    <message>
        <source>Periodic Table of the Elements: states of matter at %1 (%2, %3)</source>
        <translation>Periodiek systeem der elementen: aggregatietoestanden bij %1 (%2, %3)</translation>
    </message>
    <message>
        <source>Periodic Table of the Elements</source>
        <translation>Periodiek systeem der elementen</translation>
    </message>
    <message>
        <source>Periodic Table of the Elements: %1</source>
        <translation>Periodiek systeem der elementen: %1</translation>
    </message>
    <message>
        <source>PDF document</source>
        <translation>PDF-document</translation>
    </message>
    <message>
        <source>SVG drawing</source>
        <translation>SVG-tekening</translation>
    </message>
    <message>
        <source>PNG picture</source>
        <translation>PNG-afbeelding</translation>
    </message>
    <message>
        <source>Save the Periodic Table</source>
        <translation>Periodiek systeem opslaan</translation>
    </message>
    <message>
        <source>periodic-table</source>
        <translation>periodiek-systeem</translation>
    </message>
    <message>
        <source>The table could not be printed.</source>
        <translation>De tabel kon niet worden afgedrukt.</translation>
    </message>
    <message>
        <source>grey: no value    * estimated or predicted</source>
        <translation>grijs: geen waarde    * geschat of voorspeld</translation>
    </message>
    <message>
        <source>Show all (Esc)</source>
        <translation>Alles tonen (Esc)</translation>
    </message>
    <message>
        <source>Light every tile again</source>
        <translation>Alle vakjes weer laten oplichten</translation>
    </message>
    <message>
        <source>not yet discovered</source>
        <translation>nog niet ontdekt</translation>
    </message>
    <message>
        <source>found</source>
        <translation>gevonden</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>niet gevonden</translation>
    </message>
    <message>
        <source>Known since antiquity: %1</source>
        <translation>Bekend sinds de oudheid: %1</translation>
    </message>
    <message>
        <source>Discovered in %1: %2</source>
        <translation>Ontdekt in %1: %2</translation>
    </message>
    <message>
        <source>No element was discovered in %1.</source>
        <translation>In %1 werd geen element ontdekt.</translation>
    </message>
    <message>
        <source>No element was discovered in %1. The last before it: %2 (%3).</source>
        <translation>In %1 werd geen element ontdekt. Laatste ontdekking daarvoor: %2 (%3).</translation>
    </message>
    <message>
        <source>Antiquity</source>
        <translation>Oudheid</translation>
    </message>
    <message numerus="yes">
        <source>%n known</source>
        <translation>
            <numerusform>%n bekend</numerusform>
            <numerusform>%n bekend</numerusform>
        </translation>
    </message>
    <message>
        <source>Year of the timeline</source>
        <translation>Jaar op de tijdlijn</translation>
    </message>
    <message>
        <source>drag this slider to see which elements were known in each year</source>
        <translation>versleep de schuifregelaar om te zien welke elementen in elk jaar bekend waren</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauze</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>back</source>
        <translation>terug</translation>
    </message>
    <message>
        <source>Show trend arrows</source>
        <translation>Trendpijlen tonen</translation>
    </message>
    <message>
        <source>How the property shown changes across a period and down a group</source>
        <translation>Hoe de getoonde eigenschap verandert in een periode en omlaag in een groep</translation>
    </message>
    <message>
        <source>This property has no simple trend: its values rise and fall across a period.</source>
        <translation>Deze eigenschap heeft geen simpele trend: in een periode gaan de waarden op en neer.</translation>
    </message>
    <message>
        <source>Why? Read: %1</source>
        <translation>Waarom? Zie %1</translation>
    </message>
    <message>
        <source>Periodic Table of the Elements: the elements known in %1</source>
        <translation>Periodiek systeem der elementen: bekende elementen (%1)</translation>
    </message>
    <message>
        <source>1 element found</source>
        <translation>1 element gevonden</translation>
    </message>
    <message numerus="yes">
        <source>%n elements found</source>
        <translation>
            <numerusform>%n element gevonden</numerusform>
            <numerusform>%n elementen gevonden</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: 1 element</source>
        <translation>%1: 1 element</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n elements</source>
        <translation>
            <numerusform>%1: %n element</numerusform>
            <numerusform>%1: %n elementen</numerusform>
        </translation>
    </message>
    <message>
        <source>Periodic Table of the Elements: categories, with %1</source>
        <translation>Periodiek systeem der elementen: %1, kleuren per categorie</translation>
    </message>
    <message>
        <source>Save or print</source>
        <translation>Opslaan of afdrukken</translation>
    </message>
    <message>
        <source>Open the page of %1</source>
        <translation>Pagina van %1 openen</translation>
    </message>
</context>
<context>
    <name>pt::TTableViewPage</name>
    <message>
        <source>Table View</source>
        <translation>Tabelweergave</translation>
    </message>
    <message>
        <source>back</source>
        <translation>terug</translation>
    </message>
    <message>
        <source>table page</source>
        <translation>tabelpagina</translation>
    </message>
    <message>
        <source>close</source>
        <translation>sluiten</translation>
    </message>
</context>
<context>
    <name>pt::TfrmAbout</name>
    <message>
        <source>contact:</source>
        <translation>contact:</translation>
    </message>
    <message>
        <source>web:</source>
        <translation>website:</translation>
    </message>
    <message>
        <source>&amp;ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Image Credits</source>
        <translation>Bronnen</translation>
    </message>
    <message>
        <source>Without the permission of these fine fellows and companies this software would be severely lacking. Many thanks to you all.</source>
        <translation>Zonder de toestemming van deze mensen en organisaties zou dit programma veel armer zijn. Hartelijk dank!</translation>
    </message>
    <message>
        <source>Free software (GPL 3 or later) from</source>
        <translation>Vrije software (GPL 3 of later) van</translation>
    </message>
    <message>
        <source>Elements and isotopes: Blue Obelisk Data Repository</source>
        <translation>Elementen en isotopen: Blue Obelisk Data Repository</translation>
    </message>
    <message>
        <source>Element data files as shipped with KDE&apos;s Kalzium</source>
        <translation>Elementgegevens zoals meegeleverd met Kalzium van KDE</translation>
    </message>
    <message>
        <source>Covalent radii: periodictable for Python</source>
        <translation>Covalente stralen: periodictable voor Python</translation>
    </message>
    <message>
        <source>Element properties and compounds: pymatgen</source>
        <translation>Eigenschappen en verbindingen: pymatgen</translation>
    </message>
    <message>
        <source>Periodic Table</source>
        <translation>Periodiek systeem</translation>
    </message>
</context>
<context>
    <name>pt::TfrmCheckVersion</name>
    <message>
        <source>New version check</source>
        <translation>Controleren op een nieuwe versie</translation>
    </message>
    <message>
        <source>Installed Version</source>
        <translation>Geïnstalleerd</translation>
    </message>
    <message>
        <source>Latest Available</source>
        <translation>Nieuwste</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versie</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>&amp;History &gt;&gt;</source>
        <translation>&amp;Versies &gt;&gt;</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>History &lt;&lt;</source>
        <translation>Versies &lt;&lt;</translation>
    </message>
    <message>
        <source>History &gt;&gt;</source>
        <translation>Versies &gt;&gt;</translation>
    </message>
    <message>
        <source>The program&apos;s network part is missing!</source>
        <translation>Het netwerkdeel van het programma ontbreekt.</translation>
    </message>
</context>
<context>
    <name>pt::TfrmMain</name>
    <message>
        <source>Cannot find language file!</source>
        <translation>Taalbestand niet gevonden!</translation>
    </message>
</context>
</TS>
