<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
<context>
    <name>AccessibleWords</name>
    <message>
        <source>Back</source>
        <translation>Bakåt</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Framåt</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Paus</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Add element to graph</source>
        <translation>Lägg till grundämnet i diagrammet</translation>
    </message>
    <message>
        <source>Clear graph</source>
        <translation>Töm diagrammet</translation>
    </message>
    <message>
        <source>Show the element&apos;s page</source>
        <translation>Visa grundämnets sida</translation>
    </message>
    <message>
        <source>Elements</source>
        <translation>Grundämnen</translation>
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
        <translation>Sökresultat</translation>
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
        <translation>Övergångsmetaller</translation>
    </message>
    <message>
        <source>Alkali Earth Metals</source>
        <translation>Jordalkalimetaller</translation>
    </message>
    <message>
        <source>Halogens</source>
        <translation>Halogener</translation>
    </message>
    <message>
        <source>Non Metals</source>
        <translation>Icke-metaller</translation>
    </message>
    <message>
        <source>Metalloids</source>
        <translation>Halvmetaller</translation>
    </message>
    <message>
        <source>Noble Gases</source>
        <translation>Ädelgaser</translation>
    </message>
    <message>
        <source>Alkali Metals</source>
        <translation>Alkalimetaller</translation>
    </message>
    <message>
        <source>Metals</source>
        <translation>Metaller</translation>
    </message>
    <message>
        <source>Lanthanides</source>
        <translation>Lantanider</translation>
    </message>
    <message>
        <source>Actinides</source>
        <translation>Aktinider</translation>
    </message>
    <message>
        <source>Transactinides</source>
        <translation>Transaktinider</translation>
    </message>
</context>
<context>
    <name>ChartRules</name>
    <message>
        <source>Melting Point (K)</source>
        <translation>Smältpunkt (K)</translation>
    </message>
    <message>
        <source>Melting Point (&apos;C)</source>
        <translation>Smältpunkt (°C)</translation>
    </message>
    <message>
        <source>Boiling Point (K)</source>
        <translation>Kokpunkt (K)</translation>
    </message>
    <message>
        <source>Boiling Point (&apos;C)</source>
        <translation>Kokpunkt (°C)</translation>
    </message>
    <message>
        <source>Atomic Radius (pm)</source>
        <translation>Atomradie (pm)</translation>
    </message>
    <message>
        <source>Enthalphy of Fusion (kJ/mol)</source>
        <translation>Smältentalpi (kJ/mol)</translation>
    </message>
    <message>
        <source>Enthalphy of Vaporisation (kJ/mol)</source>
        <translation>Ångbildningsentalpi (kJ/mol)</translation>
    </message>
    <message>
        <source>Ionisation by Element</source>
        <translation>Jonisering per grundämne</translation>
    </message>
    <message>
        <source>All (up to 103)</source>
        <translation>Alla (till och med 103)</translation>
    </message>
    <message>
        <source>Transition Metals</source>
        <translation>Övergångsmetaller</translation>
    </message>
    <message>
        <source>Alkali Earth Metals</source>
        <translation>Jordalkalimetaller</translation>
    </message>
    <message>
        <source>Halogens</source>
        <translation>Halogener</translation>
    </message>
    <message>
        <source>Non-Metals</source>
        <translation>Icke-metaller</translation>
    </message>
    <message>
        <source>Metals</source>
        <translation>Metaller</translation>
    </message>
    <message>
        <source>Noble Gases</source>
        <translation>Ädelgaser</translation>
    </message>
    <message>
        <source>Alkali Metals</source>
        <translation>Alkalimetaller</translation>
    </message>
    <message>
        <source>Metalloids</source>
        <translation>Halvmetaller</translation>
    </message>
    <message>
        <source>Lanthanides</source>
        <translation>Lantanider</translation>
    </message>
    <message>
        <source>Actinides</source>
        <translation>Aktinider</translation>
    </message>
    <message>
        <source>* Custom</source>
        <translation>* Eget urval</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>okänt</translation>
    </message>
    <message>
        <source>Element - Atomic Number [Symbol]</source>
        <translation>Grundämne – atomnummer [beteckning]</translation>
    </message>
    <message>
        <source>Ionisation Energy (kJ/mol)</source>
        <translation>Joniseringsenergi (kJ/mol)</translation>
    </message>
    <message>
        <source>Transition</source>
        <translation>Joniseringssteg</translation>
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
        <translation>---- Standardvy ----</translation>
    </message>
    <message>
        <source>atomic weight</source>
        <translation>atommassa</translation>
    </message>
    <message>
        <source>melting point (K)</source>
        <translation>smältpunkt (K)</translation>
    </message>
    <message>
        <source>boiling point (K)</source>
        <translation>kokpunkt (K)</translation>
    </message>
    <message>
        <source>picometres</source>
        <translation>pikometer</translation>
    </message>
    <message>
        <source>atomic radius (pm)</source>
        <translation>atomradie (pm)</translation>
    </message>
    <message>
        <source>heat of fusion</source>
        <translation>smältvärme</translation>
    </message>
    <message>
        <source>heat of vap&apos;ion</source>
        <translation>ångbildningsvärme</translation>
    </message>
    <message>
        <source>heat capacity</source>
        <translation>värmekapacitet</translation>
    </message>
    <message>
        <source>thermal cond.</source>
        <translation>värmeledning</translation>
    </message>
    <message>
        <source>thermal expansion</source>
        <translation>värmeutvidgning</translation>
    </message>
    <message>
        <source>kJ/mol</source>
        <translation>kJ/mol</translation>
    </message>
    <message>
        <source>1st ionisation (kJ/mol)</source>
        <translation>1:a jonisering (kJ/mol)</translation>
    </message>
    <message>
        <source>Pauling scale</source>
        <translation>Paulings skala</translation>
    </message>
    <message>
        <source>electronegativity</source>
        <translation>elektronegativitet</translation>
    </message>
    <message>
        <source>-50 or less</source>
        <translation>-50 eller lägre</translation>
    </message>
    <message>
        <source>electron affinity</source>
        <translation>elektronaffinitet</translation>
    </message>
    <message>
        <source>covalent radius (pm)</source>
        <translation>kovalent radie (pm)</translation>
    </message>
    <message>
        <source>antiquity</source>
        <translation>antiken</translation>
    </message>
    <message>
        <source>year of discovery</source>
        <translation>upptäcktsår</translation>
    </message>
    <message>
        <source>highest common state</source>
        <translation>högsta vanliga oxidationstal</translation>
    </message>
    <message>
        <source>oxidation states</source>
        <translation>oxidationstal</translation>
    </message>
    <message>
        <source>anc.</source>
        <translation>ant.</translation>
    </message>
    <message>
        <source>predicted</source>
        <translation>förutsagt</translation>
    </message>
    <message>
        <source>estimated</source>
        <translation>uppskattat</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>okänt</translation>
    </message>
    <message>
        <source>known since antiquity</source>
        <translation>känt sedan antiken</translation>
    </message>
    <message>
        <source>density (g/cm³)</source>
        <translation>densitet (g/cm³)</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>Periodic Table</source>
        <translation>Periodiska systemet</translation>
    </message>
</context>
<context>
    <name>Formula</name>
    <message>
        <source>%1 has no known atomic weight (at %2)</source>
        <translation>%1 har ingen känd atommassa (vid %2)</translation>
    </message>
    <message>
        <source>%1-%2 is not a known isotope (at %3)</source>
        <translation>%1-%2 är ingen känd isotop (vid %3)</translation>
    </message>
    <message>
        <source>More than 1,000,000,000 atoms (at %1)</source>
        <translation>Fler än 1 000 000 000 atomer (vid %1)</translation>
    </message>
    <message>
        <source>A count past 1,000,000,000 (at %1)</source>
        <translation>Ett antal över 1 000 000 000 (vid %1)</translation>
    </message>
    <message>
        <source>A count of 0 (at %1)</source>
        <translation>Ett antal på 0 (vid %1)</translation>
    </message>
    <message>
        <source>%1 is not an element (at %2); symbols begin with a capital letter</source>
        <translation>%1 är inget grundämne (vid %2); beteckningar börjar med stor bokstav</translation>
    </message>
    <message>
        <source>%1 is not an element (at %2)</source>
        <translation>%1 är inget grundämne (vid %2)</translation>
    </message>
    <message>
        <source>An isotope is written with its mass number and symbol, as [13C] (at %1)</source>
        <translation>En isotop skrivs med masstal och beteckning, som [13C] (vid %1)</translation>
    </message>
    <message>
        <source>%1 is not a possible mass number (at %2)</source>
        <translation>%1 är inget möjligt masstal (vid %2)</translation>
    </message>
    <message>
        <source>A charge has one sign (at %1)</source>
        <translation>En laddning har ett tecken (vid %1)</translation>
    </message>
    <message>
        <source>A charge ends with + or - (at %1)</source>
        <translation>En laddning slutar med + eller - (vid %1)</translation>
    </message>
    <message>
        <source>Nothing may follow the charge (at %1)</source>
        <translation>Inget får följa efter laddningen (vid %1)</translation>
    </message>
    <message>
        <source>A charge is written as 2- or --, not both (at %1)</source>
        <translation>En laddning skrivs 2- eller --, inte båda (vid %1)</translation>
    </message>
    <message>
        <source>A charge of 1 to 999 (at %1)</source>
        <translation>En laddning från 1 till 999 (vid %1)</translation>
    </message>
    <message>
        <source>%1 at %2 has no opening bracket</source>
        <translation>%1 vid %2 saknar en inledande parentes</translation>
    </message>
    <message>
        <source>%1 at %2 does not close %3 at %4</source>
        <translation>%1 vid %2 stänger inte %3 vid %4</translation>
    </message>
    <message>
        <source>Empty brackets (at %1)</source>
        <translation>Tomma parenteser (vid %1)</translation>
    </message>
    <message>
        <source>A count follows an element or a bracket (at %1)</source>
        <translation>Ett antal följer efter ett grundämne eller en parentes (vid %1)</translation>
    </message>
    <message>
        <source>%1 does not belong in a formula (at %2)</source>
        <translation>%1 hör inte hemma i en formel (vid %2)</translation>
    </message>
    <message>
        <source>%1 at %2 is not closed</source>
        <translation>%1 vid %2 stängs inte</translation>
    </message>
    <message>
        <source>A formula is missing (at %1)</source>
        <translation>En formel saknas (vid %1)</translation>
    </message>
    <message>
        <source>A formula of at most 500 characters (at %1)</source>
        <translation>En formel på högst 500 tecken (vid %1)</translation>
    </message>
</context>
<context>
    <name>KeywordSearch</name>
    <message>
        <source>No matches found.</source>
        <translation>Inga träffar hittades.</translation>
    </message>
    <message numerus="yes">
        <source>Found %n matching items.</source>
        <translation>
            <numerusform>%n träff hittades.</numerusform>
            <numerusform>%n träffar hittades.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Searching over %n words!</source>
        <translation>
            <numerusform>Söker bland över %n ord!</numerusform>
            <numerusform>Söker bland över %n ord!</numerusform>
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
            <numerusform>%n bild tillgänglig.</numerusform>
            <numerusform>%n bilder tillgängliga.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n images available.</source>
        <translation>
            <numerusform>%n bild tillgänglig.</numerusform>
            <numerusform>%n bilder tillgängliga.</numerusform>
        </translation>
    </message>
    <message>
        <source>Pictures of the media gallery drawn by this program&apos;s build from the Blue Obelisk Data Repository (element, isotope and spectral line data, as packaged in kalzium-data) and the libelemental element data (lattice types).</source>
        <translation>Bilderna i mediegalleriet ritas när programmet byggs, utifrån Blue Obelisk Data Repository (data om grundämnen, isotoper och spektrallinjer, så som de finns i kalzium-data) och grundämnesdata från libelemental (gittertyper).</translation>
    </message>
</context>
<context>
    <name>Nuclides</name>
    <message>
        <source>The isotope table has no Z or mass_number column</source>
        <translation>Isotoptabellen saknar kolumnen Z eller mass_number</translation>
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
        <translation>β+ / EI</translation>
    </message>
    <message>
        <source>α</source>
        <translation>α</translation>
    </message>
    <message>
        <source>fission</source>
        <translation>fission</translation>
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
        <translation>annat</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>okänt</translation>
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
        <translation>1 år</translation>
    </message>
    <message>
        <source>1000 y</source>
        <translation>1000 år</translation>
    </message>
    <message>
        <source>1 million y</source>
        <translation>1 miljon år</translation>
    </message>
    <message>
        <source>1 billion y</source>
        <translation>1 miljard år</translation>
    </message>
    <message>
        <source>half-life unknown</source>
        <translation>halveringstid okänd</translation>
    </message>
    <message>
        <source>half-life %1</source>
        <translation>halveringstid %1</translation>
    </message>
    <message>
        <source>%1 protons, %2 neutrons</source>
        <translation>%1 protoner, %2 neutroner</translation>
    </message>
    <message>
        <source>Decay: %1</source>
        <translation>Sönderfall: %1</translation>
    </message>
    <message>
        <source>Abundance: %1</source>
        <translation>Förekomst: %1</translation>
    </message>
</context>
<context>
    <name>PropertyCatalogue</name>
    <message>
        <source>Melting Point</source>
        <translation>Smältpunkt</translation>
    </message>
    <message>
        <source>Boiling Point</source>
        <translation>Kokpunkt</translation>
    </message>
    <message>
        <source>Atomic Radius</source>
        <translation>Atomradie</translation>
    </message>
    <message>
        <source>Atomic Weight</source>
        <translation>Atommassa</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densitet</translation>
    </message>
    <message>
        <source>Enthalpy of Fusion</source>
        <translation>Smältentalpi</translation>
    </message>
    <message>
        <source>Enthalpy of Vaporisation</source>
        <translation>Ångbildningsentalpi</translation>
    </message>
    <message>
        <source>Heat Capacity</source>
        <translation>Värmekapacitet</translation>
    </message>
    <message>
        <source>Thermal Conductivity</source>
        <translation>Värmeledningsförmåga</translation>
    </message>
    <message>
        <source>Thermal Expansion</source>
        <translation>Värmeutvidgning</translation>
    </message>
    <message>
        <source>First Ionisation Energy</source>
        <translation>Första joniseringsenergi</translation>
    </message>
    <message>
        <source>Electronegativity (Pauling)</source>
        <translation>Elektronegativitet (Pauling)</translation>
    </message>
    <message>
        <source>Electron Affinity</source>
        <translation>Elektronaffinitet</translation>
    </message>
    <message>
        <source>Covalent Radius</source>
        <translation>Kovalent radie</translation>
    </message>
    <message>
        <source>Discovery Year</source>
        <translation>Upptäcktsår</translation>
    </message>
    <message>
        <source>Oxidation States</source>
        <translation>Oxidationstal</translation>
    </message>
</context>
<context>
    <name>PropertySearch</name>
    <message>
        <source>-- choose --</source>
        <translation>-- välj --</translation>
    </message>
    <message>
        <source>Found no matching elements.</source>
        <translation>Inga grundämnen matchar.</translation>
    </message>
    <message numerus="yes">
        <source>Found %n matching elements.</source>
        <translation>
            <numerusform>%n grundämne matchar.</numerusform>
            <numerusform>%n grundämnen matchar.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RadiusComparison</name>
    <message>
        <source>Atomic Radius</source>
        <translation>Atomradie</translation>
    </message>
    <message>
        <source>Atomic Radius (Bohr)</source>
        <translation>Atomradie (Bohr)</translation>
    </message>
    <message>
        <source>Covalent Radius</source>
        <translation>Kovalent radie</translation>
    </message>
    <message>
        <source>Van De Waals</source>
        <translation>Van der Waals-radie</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>okänd</translation>
    </message>
</context>
<context>
    <name>RunError</name>
    <message>
        <source>Cannot show the picture %1: %2</source>
        <translation>Kan inte visa bilden %1: %2</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Listindex utanför gränserna (%1)</translation>
    </message>
    <message>
        <source>File holds no element data</source>
        <translation>Filen innehåller inga grundämnesdata</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>”%1” är inte ett giltigt heltal</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>”%1” är inte ett giltigt decimaltal</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Filen hittades inte</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Åtkomst nekad</translation>
    </message>
    <message>
        <source>File is larger than %1</source>
        <translation>Filen är större än %1</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Inte en vanlig fil</translation>
    </message>
    <message>
        <source>Disk read error</source>
        <translation>Läsfel på disken</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Sökvägen hittades inte</translation>
    </message>
    <message>
        <source>Disk write error</source>
        <translation>Skrivfel på disken</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>Bitmappsbilden är ogiltig</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Slut på minne</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Oväntat fel</translation>
    </message>
</context>
<context>
    <name>SearchGroups</name>
    <message>
        <source>Glossary</source>
        <translation>Ordlista</translation>
    </message>
    <message>
        <source>Biography</source>
        <translation>Biografier</translation>
    </message>
    <message>
        <source>Isotopes</source>
        <translation>Isotoper</translation>
    </message>
    <message>
        <source>Compounds</source>
        <translation>Föreningar</translation>
    </message>
    <message>
        <source>Allotrope</source>
        <translation>Allotroper</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Grundämnen</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>No matches found</source>
        <translation>Inga träffar</translation>
    </message>
</context>
<context>
    <name>TChartValues</name>
    <message>
        <source>Atomic number</source>
        <translation>Atomnummer</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Beteckning</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Transition</source>
        <translation>Joniseringssteg</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Värde</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Enhet</translation>
    </message>
</context>
<context>
    <name>TExportFile</name>
    <message>
        <source>The file &quot;%1&quot; could not be saved: %2</source>
        <translation>Filen &quot;%1&quot; kunde inte sparas: %2</translation>
    </message>
    <message>
        <source>no file name was given.</source>
        <translation>inget filnamn angavs.</translation>
    </message>
    <message>
        <source>a folder of that name exists.</source>
        <translation>det finns redan en mapp med det namnet.</translation>
    </message>
    <message>
        <source>the content could not be written.</source>
        <translation>innehållet kunde inte skrivas.</translation>
    </message>
</context>
<context>
    <name>TPictureExport</name>
    <message>
        <source>The picture of %1 x %2 pixels is too large to be made.</source>
        <translation>En bild på %1 × %2 pixlar är för stor för att skapas.</translation>
    </message>
</context>
<context>
    <name>TableAccessible</name>
    <message>
        <source>Group %1</source>
        <translation>Grupp %1</translation>
    </message>
    <message>
        <source>Period %1</source>
        <translation>Period %1</translation>
    </message>
</context>
<context>
    <name>TableDrawing</name>
    <message>
        <source>Lanthanide Series</source>
        <translation>Lantanider</translation>
    </message>
    <message>
        <source>Actinide Series</source>
        <translation>Aktinider</translation>
    </message>
</context>
<context>
    <name>TableTrends</name>
    <message>
        <source>Across a period the atoms get smaller: more protons pull the shells in.</source>
        <translation>Längs en period blir atomerna mindre: fler protoner drar skalen närmare kärnan.</translation>
    </message>
    <message>
        <source>Down a group the atoms get larger: each period adds a shell.</source>
        <translation>Nedåt i en grupp blir atomerna större: varje period lägger till ett skal.</translation>
    </message>
    <message>
        <source>Atomic radius</source>
        <translation>Atomradie</translation>
    </message>
    <message>
        <source>Across a period it rises: more protons pull harder on the electrons of a bond.</source>
        <translation>Längs en period ökar den: fler protoner drar hårdare i bindningens elektroner.</translation>
    </message>
    <message>
        <source>Down a group it falls: the bonding electrons lie further from the nucleus.</source>
        <translation>Nedåt i en grupp minskar den: bindningselektronerna ligger längre från kärnan.</translation>
    </message>
    <message>
        <source>Electronegativity</source>
        <translation>Elektronegativitet</translation>
    </message>
    <message>
        <source>Across a period it rises: the nucleus holds its outer electrons more tightly.</source>
        <translation>Längs en period ökar den: kärnan håller hårdare i sina ytterelektroner.</translation>
    </message>
    <message>
        <source>Down a group it falls: the outer electron is further out and shielded by inner shells.</source>
        <translation>Nedåt i en grupp minskar den: ytterelektronen sitter längre ut och skärmas av inre skal.</translation>
    </message>
    <message>
        <source>Ionisation energy</source>
        <translation>Joniseringsenergi</translation>
    </message>
    <message>
        <source>Across a period it mostly rises, up to the halogens; noble gases take no extra electron.</source>
        <translation>Längs en period ökar den oftast fram till halogenerna; ädelgaser tar inga elektroner.</translation>
    </message>
    <message>
        <source>Down a group it mostly falls, though the second period is an exception.</source>
        <translation>Nedåt i en grupp minskar den oftast, men period 2 är ett undantag.</translation>
    </message>
    <message>
        <source>Electron affinity</source>
        <translation>Elektronaffinitet</translation>
    </message>
    <message>
        <source>Covalent radius</source>
        <translation>Kovalent radie</translation>
    </message>
    <message>
        <source>Across a period the highest state rises with the group: +1, +2, +3 … up to +7 or +8.</source>
        <translation>Längs en period stiger högsta oxidationstalet med gruppen: +1, +2, +3 … till +7 eller +8.</translation>
    </message>
    <message>
        <source>Down a group the highest state stays; lower ones grow common at the foot of groups 13 to 16.</source>
        <translation>Nedåt i en grupp ändras inte det högsta; längst ner i grupp 13–16 blir lägre tal vanliga.</translation>
    </message>
    <message>
        <source>Oxidation states</source>
        <translation>Oxidationstal</translation>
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
        <translation>Det finns ingen ny version.</translation>
    </message>
    <message>
        <source>A new version is available!</source>
        <translation>En ny version finns!</translation>
    </message>
    <message>
        <source>Unable to connect to %1!</source>
        <translation>Kunde inte ansluta till %1.</translation>
    </message>
</context>
<context>
    <name>pt::CommandLine</name>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>okänd flagga &apos;%1&apos;</translation>
    </message>
    <message>
        <source>one element at a time: &apos;%1&apos; and &apos;%2&apos;</source>
        <translation>ett grundämne i taget: &apos;%1&apos; och &apos;%2&apos;</translation>
    </message>
    <message>
        <source>Usage: periodictable [ELEMENT]
An interactive periodic table of the elements.

ELEMENT opens that element&apos;s page at start: its name, its symbol
or its atomic number (iron, Fe or 26).

  -h, --help     show this help and exit
  -v, --version  show the version and exit
</source>
        <translation>Användning: periodictable [GRUNDÄMNE]
Ett interaktivt periodiskt system.

GRUNDÄMNE öppnar grundämnets sida vid start: namnet, den kemiska
beteckningen eller atomnumret (järn, Fe eller 26).

  -h, --help     visa den här hjälpen och avsluta
  -v, --version  visa versionen och avsluta
</translation>
    </message>
    <message>
        <source>Try &apos;periodictable --help&apos; for more information.
</source>
        <translation>Prova &apos;periodictable --help&apos; för mer information.
</translation>
    </message>
    <message>
        <source>no element is called &apos;%1&apos;</source>
        <translation>inget grundämne heter &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>pt::TASLink</name>
    <message>
        <source>This desktop has no program that opens the address
%1</source>
        <translation>Det finns inget program på skrivbordet som öppnar adressen
%1</translation>
    </message>
</context>
<context>
    <name>pt::TChartTab</name>
    <message>
        <source>X-Axis label</source>
        <translation>x-axel</translation>
    </message>
    <message>
        <source>Atomic Number</source>
        <translation>Atomnummer</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Beteckning</translation>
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
        <translation>lägg till grundämnet i diagrammet</translation>
    </message>
    <message>
        <source>clear graph</source>
        <translation>töm diagrammet</translation>
    </message>
    <message>
        <source>show</source>
        <translation>visa sidan</translation>
    </message>
    <message>
        <source>Graph Display </source>
        <translation>Diagramtyp</translation>
    </message>
    <message>
        <source>bar</source>
        <translation>stapel</translation>
    </message>
    <message>
        <source>line</source>
        <translation>linje</translation>
    </message>
    <message>
        <source>area</source>
        <translation>yta</translation>
    </message>
    <message>
        <source>&amp;Save Chart As...</source>
        <translation>S&amp;para diagrammet som...</translation>
    </message>
    <message>
        <source>&amp;Copy Values</source>
        <translation>&amp;Kopiera värdena</translation>
    </message>
    <message>
        <source>&amp;Print Chart...</source>
        <translation>&amp;Skriv ut diagrammet...</translation>
    </message>
    <message>
        <source>PNG picture</source>
        <translation>PNG-bild</translation>
    </message>
    <message>
        <source>SVG drawing</source>
        <translation>SVG-teckning</translation>
    </message>
    <message>
        <source>Values, comma-separated</source>
        <translation>Värden, kommaseparerade</translation>
    </message>
    <message>
        <source>Save the Chart</source>
        <translation>Spara diagrammet</translation>
    </message>
    <message>
        <source>chart</source>
        <translation>diagram</translation>
    </message>
    <message>
        <source>The chart could not be printed.</source>
        <translation>Diagrammet kunde inte skrivas ut.</translation>
    </message>
    <message>
        <source>Save or print</source>
        <translation>Spara eller skriv ut</translation>
    </message>
    <message>
        <source>Your own chart is empty: choose an element in the list below and press &quot;add element to graph&quot; (+), once for each element you want.</source>
        <translation>Ditt eget diagram är tomt: välj ett grundämne i listan nedan och klicka på ”lägg till grundämnet i diagrammet” (+), en gång för varje grundämne du vill ha med.</translation>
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
        <translation>Dokument</translation>
    </message>
</context>
<context>
    <name>pt::TEnergyLevelsPage</name>
    <message>
        <source>&amp;close</source>
        <translation>&amp;stäng</translation>
    </message>
    <message>
        <source>Energy Levels</source>
        <translation>Energinivåer</translation>
    </message>
</context>
<context>
    <name>pt::TMediaTab</name>
    <message>
        <source>Images by Element</source>
        <translation>Bilder per grundämne</translation>
    </message>
    <message>
        <source>show</source>
        <translation>visa sidan</translation>
    </message>
    <message>
        <source>Available Image</source>
        <translation>Tillgängliga bilder</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Bilder</translation>
    </message>
</context>
<context>
    <name>pt::TMolarMassPage</name>
    <message>
        <source>Molar Mass</source>
        <translation>Molmassa</translation>
    </message>
    <message>
        <source>Place of the fault</source>
        <translation>Felets plats</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Rader</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Kolumner</translation>
    </message>
    <message>
        <source>&amp;Formula:</source>
        <translation>&amp;Formel:</translation>
    </message>
    <message>
        <source>for example CuSO4·5H2O</source>
        <translation>till exempel CuSO4·5H2O</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Formel</translation>
    </message>
    <message>
        <source>Symbols are case-sensitive (Co is cobalt, CO carbon monoxide). Write groups in brackets, as in Ca(OH)2 or K4[Fe(CN)6]; hydrates with ·, * or . as in CuSO4·5H2O; a coefficient in front, as in 2H2O; isotopes as [13C] or D; a charge at the end, as in SO4^2- or NH4+.</source>
        <translation>Stora och små bokstäver spelar roll (Co är kobolt, CO kolmonoxid). Skriv grupper inom parentes, som Ca(OH)2 eller K4[Fe(CN)6]; hydrat med ·, * eller ., som CuSO4·5H2O; en koefficient först, som 2H2O; isotoper som [13C] eller D; en laddning sist, som SO4^2- eller NH4+.</translation>
    </message>
    <message>
        <source>Molar mass</source>
        <translation>Molmassa</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Grundämnen</translation>
    </message>
    <message>
        <source>Atoms</source>
        <translation>Atomer</translation>
    </message>
    <message>
        <source>Atomic weight</source>
        <translation>Atommassa</translation>
    </message>
    <message>
        <source>Mass (g/mol)</source>
        <translation>Massa (g/mol)</translation>
    </message>
    <message>
        <source>Mass %</source>
        <translation>Mass-%</translation>
    </message>
    <message>
        <source>Composition</source>
        <translation>Sammansättning</translation>
    </message>
    <message>
        <source>%1 g/mol</source>
        <translation>%1 g/mol</translation>
    </message>
    <message>
        <source>Charge %1 (the electrons&apos; mass is left out)</source>
        <translation>Laddning %1 (elektronernas massa räknas inte)</translation>
    </message>
    <message>
        <source>Open the page of %1</source>
        <translation>Öppna sidan om %1</translation>
    </message>
    <message>
        <source>* No standard atomic weight: the mass number of the element&apos;s longest-lived isotope is used, shown in brackets.</source>
        <translation>* Ingen standardatommassa: masstalet för grundämnets mest långlivade isotop används och visas inom hakparentes.</translation>
    </message>
    <message>
        <source>Molar mass: %1</source>
        <translation>Molmassa: %1</translation>
    </message>
</context>
<context>
    <name>pt::TNavigationStrip</name>
    <message>
        <source>help</source>
        <translation>hjälp</translation>
    </message>
</context>
<context>
    <name>pt::TNuclideChart</name>
    <message>
        <source>Chart of the nuclides</source>
        <translation>Nuklidkarta</translation>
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
        <translation>Teckenförklaring</translation>
    </message>
    <message>
        <source>half-life unknown</source>
        <translation>halveringstid okänd</translation>
    </message>
</context>
<context>
    <name>pt::TNuclidePage</name>
    <message>
        <source>Nuclides</source>
        <translation>Nuklider</translation>
    </message>
    <message>
        <source>&amp;Colour by:</source>
        <translation>&amp;Färg efter:</translation>
    </message>
    <message>
        <source>main decay mode</source>
        <translation>huvudsakligt sönderfall</translation>
    </message>
    <message>
        <source>half-life</source>
        <translation>halveringstid</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Zoom in (+)</source>
        <translation>Zooma in (+)</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zooma in</translation>
    </message>
    <message>
        <source>−</source>
        <translation>−</translation>
    </message>
    <message>
        <source>Zoom out (-)</source>
        <translation>Zooma ut (-)</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zooma ut</translation>
    </message>
    <message>
        <source>Whole chart</source>
        <translation>Hela kartan</translation>
    </message>
    <message>
        <source>Show the whole chart (0)</source>
        <translation>Visa hela kartan (0)</translation>
    </message>
    <message>
        <source>Neutrons across, protons up; lines mark the magic numbers. Wheel or + and - zoom, drag or Ctrl+arrows pan, arrows move between nuclides, Enter or a click opens the isotopes.</source>
        <translation>Neutroner åt höger, protoner uppåt; linjerna markerar de magiska talen. Hjulet eller + och - zoomar, dra eller Ctrl+pilar flyttar, pilarna går mellan nukliderna, Retur eller ett klick öppnar isotoperna.</translation>
    </message>
    <message>
        <source>Chart of the nuclides</source>
        <translation>Nuklidkarta</translation>
    </message>
    <message>
        <source>The isotope table cannot be read: %1 %2</source>
        <translation>Isotoptabellen kan inte läsas: %1 %2</translation>
    </message>
</context>
<context>
    <name>pt::TPageView</name>
    <message>
        <source>&amp;Print Page...</source>
        <translation>&amp;Skriv ut sidan...</translation>
    </message>
    <message>
        <source>Save Page as P&amp;DF...</source>
        <translation>Spara sidan som P&amp;DF...</translation>
    </message>
    <message>
        <source>page</source>
        <translation>sida</translation>
    </message>
    <message>
        <source>Save the Page as PDF</source>
        <translation>Spara sidan som PDF</translation>
    </message>
    <message>
        <source>PDF document</source>
        <translation>PDF-dokument</translation>
    </message>
    <message>
        <source>The page could not be printed.</source>
        <translation>Sidan kunde inte skrivas ut.</translation>
    </message>
    <message>
        <source>The file %1 nests its tags too deeply or holds too many elements to be shown.</source>
        <translation>Filen %1 har för djupt nästlade taggar eller för många element för att kunna visas.</translation>
    </message>
    <message>
        <source>The file %1 was not found or could not be read.</source>
        <translation>Filen %1 hittades inte eller kunde inte läsas.</translation>
    </message>
    <message>
        <source>This page cannot be shown</source>
        <translation>Sidan kan inte visas</translation>
    </message>
</context>
<context>
    <name>pt::TPictureSizeDialog</name>
    <message>
        <source>Picture size</source>
        <translation>Bildstorlek</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Bredd:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Höjd:</translation>
    </message>
    <message>
        <source>Paper size</source>
        <translation>Pappersstorlek</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Liggande</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Stående</translation>
    </message>
    <message>
        <source>&amp;Paper:</source>
        <translation>&amp;Papper:</translation>
    </message>
    <message>
        <source>&amp;Orientation:</source>
        <translation>&amp;Orientering:</translation>
    </message>
</context>
<context>
    <name>pt::TRadiusTab</name>
    <message>
        <source>Display Type</source>
        <translation>Typ av radie</translation>
    </message>
</context>
<context>
    <name>pt::TSearchTab</name>
    <message>
        <source>Expand all</source>
        <translation>Fäll ut alla</translation>
    </message>
    <message>
        <source>Collapse all</source>
        <translation>Fäll ihop alla</translation>
    </message>
    <message>
        <source> Keyword Search </source>
        <translation> Sökning på nyckelord </translation>
    </message>
    <message>
        <source> Element Property Search </source>
        <translation> Sökning på egenskaper </translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Egenskap</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Villkor</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Värde</translation>
    </message>
    <message>
        <source>Elements</source>
        <translation>Grundämnen</translation>
    </message>
    <message>
        <source>Show on the table</source>
        <translation>Visa i tabellen</translation>
    </message>
    <message>
        <source>Light the elements found on the periodic table</source>
        <translation>Tänd de hittade grundämnena i periodiska systemet</translation>
    </message>
    <message>
        <source>search for “%1”</source>
        <translation>sökning på ”%1”</translation>
    </message>
</context>
<context>
    <name>pt::TShellTab</name>
    <message>
        <source>shell structure</source>
        <translation>skalstruktur</translation>
    </message>
</context>
<context>
    <name>pt::TTableSurface</name>
    <message>
        <source>Periodic table</source>
        <translation>Periodiska systemet</translation>
    </message>
</context>
<context>
    <name>pt::TTableTab</name>
    <message>
        <source>no state data</source>
        <translation>aggregationstillstånd okänt</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 vid %2</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>okänt</translation>
    </message>
    <message>
        <source>%1, atomic weight %2</source>
        <translation>%1, atommassa %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Element:</source>
        <translation>Namn:</translation>
    </message>
    <message>
        <source>atomic number</source>
        <translation>atomnummer</translation>
    </message>
    <message>
        <source>symbol</source>
        <translation>beteckning</translation>
    </message>
    <message>
        <source>more charts</source>
        <translation>fler diagram</translation>
    </message>
    <message>
        <source>standard refers to a temperature of 298K at 1 atmosphere pressure</source>
        <translation>standardförhållanden: 298 K vid trycket 1 atmosfär</translation>
    </message>
    <message>
        <source>drag this slider to see how the state of the elements changes with temperature</source>
        <translation>dra i reglaget för att se hur grundämnenas aggregationstillstånd ändras med temperaturen</translation>
    </message>
    <message>
        <source>&amp;Save Table As...</source>
        <translation>S&amp;para tabellen som...</translation>
    </message>
    <message>
        <source>&amp;Print Table...</source>
        <translation>&amp;Skriv ut tabellen...</translation>
    </message>
    <message>
        <source>&amp;Copy Table as Picture</source>
        <translation>&amp;Kopiera tabellen som bild</translation>
    </message>
    <message>
        <source>Periodic Table of the Elements: states of matter at %1 (%2, %3)</source>
        <translation>Periodiska systemet: aggregationstillstånd vid %1 (%2, %3)</translation>
    </message>
    <message>
        <source>Periodic Table of the Elements</source>
        <translation>Periodiska systemet</translation>
    </message>
    <message>
        <source>Periodic Table of the Elements: %1</source>
        <translation>Periodiska systemet: %1</translation>
    </message>
    <message>
        <source>PDF document</source>
        <translation>PDF-dokument</translation>
    </message>
    <message>
        <source>SVG drawing</source>
        <translation>SVG-teckning</translation>
    </message>
    <message>
        <source>PNG picture</source>
        <translation>PNG-bild</translation>
    </message>
    <message>
        <source>Save the Periodic Table</source>
        <translation>Spara det periodiska systemet</translation>
    </message>
    <message>
        <source>periodic-table</source>
        <translation>periodiska-systemet</translation>
    </message>
    <message>
        <source>The table could not be printed.</source>
        <translation>Tabellen kunde inte skrivas ut.</translation>
    </message>
    <message>
        <source>grey: no value    * estimated or predicted</source>
        <translation>grått: inget värde    * uppskattat eller förutsagt</translation>
    </message>
    <message>
        <source>Show all (Esc)</source>
        <translation>Visa alla (Esc)</translation>
    </message>
    <message>
        <source>Light every tile again</source>
        <translation>Tänd alla rutor igen</translation>
    </message>
    <message>
        <source>not yet discovered</source>
        <translation>ännu inte upptäckt</translation>
    </message>
    <message>
        <source>found</source>
        <translation>hittat</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>inte hittat</translation>
    </message>
    <message>
        <source>Known since antiquity: %1</source>
        <translation>Kända sedan antiken: %1</translation>
    </message>
    <message>
        <source>Discovered in %1: %2</source>
        <translation>Upptäckter år %1: %2</translation>
    </message>
    <message>
        <source>No element was discovered in %1.</source>
        <translation>Inget grundämne upptäcktes år %1.</translation>
    </message>
    <message>
        <source>No element was discovered in %1. The last before it: %2 (%3).</source>
        <translation>Inget grundämne upptäcktes år %1. Närmast före: %2 (%3).</translation>
    </message>
    <message>
        <source>Antiquity</source>
        <translation>Antiken</translation>
    </message>
    <message numerus="yes">
        <source>%n known</source>
        <translation>
            <numerusform>%n känt</numerusform>
            <numerusform>%n kända</numerusform>
        </translation>
    </message>
    <message>
        <source>Year of the timeline</source>
        <translation>Tidslinjens år</translation>
    </message>
    <message>
        <source>drag this slider to see which elements were known in each year</source>
        <translation>dra i reglaget för att se vilka grundämnen som var kända varje år</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Spela upp</translation>
    </message>
    <message>
        <source>back</source>
        <translation>tillbaka</translation>
    </message>
    <message>
        <source>Show trend arrows</source>
        <translation>Visa trendpilar</translation>
    </message>
    <message>
        <source>How the property shown changes across a period and down a group</source>
        <translation>Hur den visade egenskapen ändras längs en period och nedåt i en grupp</translation>
    </message>
    <message>
        <source>This property has no simple trend: its values rise and fall across a period.</source>
        <translation>Egenskapen har ingen enkel trend: värdena stiger och sjunker längs en period.</translation>
    </message>
    <message>
        <source>Why? Read: %1</source>
        <translation>Varför? Läs: %1</translation>
    </message>
    <message>
        <source>Periodic Table of the Elements: the elements known in %1</source>
        <translation>Periodiska systemet: kända grundämnen (%1)</translation>
    </message>
    <message>
        <source>1 element found</source>
        <translation>1 grundämne hittades</translation>
    </message>
    <message numerus="yes">
        <source>%n elements found</source>
        <translation>
            <numerusform>%n grundämne hittades</numerusform>
            <numerusform>%n grundämnen hittades</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: 1 element</source>
        <translation>%1: 1 grundämne</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n elements</source>
        <translation>
            <numerusform>%1: %n grundämne</numerusform>
            <numerusform>%1: %n grundämnen</numerusform>
        </translation>
    </message>
    <message>
        <source>Periodic Table of the Elements: categories, with %1</source>
        <translation>Periodiska systemet: %1, färger efter kategori</translation>
    </message>
    <message>
        <source>Save or print</source>
        <translation>Spara eller skriv ut</translation>
    </message>
    <message>
        <source>Open the page of %1</source>
        <translation>Öppna sidan om %1</translation>
    </message>
</context>
<context>
    <name>pt::TTableViewPage</name>
    <message>
        <source>Table View</source>
        <translation>Tabellvy</translation>
    </message>
    <message>
        <source>back</source>
        <translation>tillbaka</translation>
    </message>
    <message>
        <source>table page</source>
        <translation>tabellsidan</translation>
    </message>
    <message>
        <source>close</source>
        <translation>stäng</translation>
    </message>
</context>
<context>
    <name>pt::TfrmAbout</name>
    <message>
        <source>contact:</source>
        <translation>kontakt:</translation>
    </message>
    <message>
        <source>web:</source>
        <translation>webb:</translation>
    </message>
    <message>
        <source>&amp;ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Image Credits</source>
        <translation>Källor</translation>
    </message>
    <message>
        <source>Without the permission of these fine fellows and companies this software would be severely lacking. Many thanks to you all.</source>
        <translation>Utan tillstånd från dessa personer och organisationer vore programmet mycket fattigare. Stort tack!</translation>
    </message>
    <message>
        <source>Free software (GPL 3 or later) from</source>
        <translation>Fri programvara (GPL 3 eller senare) från</translation>
    </message>
    <message>
        <source>Elements and isotopes: Blue Obelisk Data Repository</source>
        <translation>Grundämnen och isotoper: Blue Obelisk Data Repository</translation>
    </message>
    <message>
        <source>Element data files as shipped with KDE&apos;s Kalzium</source>
        <translation>Datafiler om grundämnen från KDE:s Kalzium</translation>
    </message>
    <message>
        <source>Covalent radii: periodictable for Python</source>
        <translation>Kovalenta radier: periodictable för Python</translation>
    </message>
    <message>
        <source>Element properties and compounds: pymatgen</source>
        <translation>Egenskaper och föreningar: pymatgen</translation>
    </message>
    <message>
        <source>Periodic Table</source>
        <translation>Periodiska systemet</translation>
    </message>
</context>
<context>
    <name>pt::TfrmCheckVersion</name>
    <message>
        <source>New version check</source>
        <translation>Sök efter ny version</translation>
    </message>
    <message>
        <source>Installed Version</source>
        <translation>Installerad</translation>
    </message>
    <message>
        <source>Latest Available</source>
        <translation>Senaste</translation>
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
        <translation>&amp;Stäng</translation>
    </message>
    <message>
        <source>&amp;History &gt;&gt;</source>
        <translation>&amp;Historik &gt;&gt;</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>History &lt;&lt;</source>
        <translation>Historik &lt;&lt;</translation>
    </message>
    <message>
        <source>History &gt;&gt;</source>
        <translation>Historik &gt;&gt;</translation>
    </message>
    <message>
        <source>The program&apos;s network part is missing!</source>
        <translation>Programmets nätverksdel saknas.</translation>
    </message>
</context>
<context>
    <name>pt::TfrmMain</name>
    <message>
        <source>Cannot find language file!</source>
        <translation>Språkfilen hittades inte!</translation>
    </message>
</context>
</TS>
