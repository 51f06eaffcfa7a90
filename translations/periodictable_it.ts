<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AccessibleWords</name>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Add element to graph</source>
        <translation>Aggiungi l&apos;elemento al grafico</translation>
    </message>
    <message>
        <source>Clear graph</source>
        <translation>Svuota il grafico</translation>
    </message>
    <message>
        <source>Show the element&apos;s page</source>
        <translation>Mostra la pagina dell&apos;elemento</translation>
    </message>
    <message>
        <source>Elements</source>
        <translation>Elementi</translation>
    </message>
    <message>
        <source>Atom A</source>
        <translation>Atomo A</translation>
    </message>
    <message>
        <source>Atom B</source>
        <translation>Atomo B</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>Risultati della ricerca</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Immagini</translation>
    </message>
</context>
<context>
    <name>Categories</name>
    <message>
        <source>Transition Metals</source>
        <translation>Metalli di transizione</translation>
    </message>
    <message>
        <source>Alkali Earth Metals</source>
        <translation>Alcalino-terrosi</translation>
    </message>
    <message>
        <source>Halogens</source>
        <translation>Alogeni</translation>
    </message>
    <message>
        <source>Non Metals</source>
        <translation>Non metalli</translation>
    </message>
    <message>
        <source>Metalloids</source>
        <translation>Semimetalli</translation>
    </message>
    <message>
        <source>Noble Gases</source>
        <translation>Gas nobili</translation>
    </message>
    <message>
        <source>Alkali Metals</source>
        <translation>Metalli alcalini</translation>
    </message>
    <message>
        <source>Metals</source>
        <translation>Metalli</translation>
    </message>
    <message>
        <source>Lanthanides</source>
        <translation>Lantanidi</translation>
    </message>
    <message>
        <source>Actinides</source>
        <translation>Attinidi</translation>
    </message>
    <message>
        <source>Transactinides</source>
        <translation>Transattinidi</translation>
    </message>
</context>
<context>
    <name>ChartRules</name>
    <message>
        <source>Melting Point (K)</source>
        <translation>Punto di fusione (K)</translation>
    </message>
    <message>
        <source>Melting Point (&apos;C)</source>
        <translation>Punto di fusione (°C)</translation>
    </message>
    <message>
        <source>Boiling Point (K)</source>
        <translation>Punto di ebollizione (K)</translation>
    </message>
    <message>
        <source>Boiling Point (&apos;C)</source>
        <translation>Punto di ebollizione (°C)</translation>
    </message>
    <message>
        <source>Atomic Radius (pm)</source>
        <translation>Raggio atomico (pm)</translation>
    </message>
    <message>
        <source>Enthalphy of Fusion (kJ/mol)</source>
        <translation>Entalpia di fusione (kJ/mol)</translation>
    </message>
    <message>
        <source>Enthalphy of Vaporisation (kJ/mol)</source>
        <translation>Entalpia di vaporizzazione (kJ/mol)</translation>
    </message>
    <message>
        <source>Ionisation by Element</source>
        <translation>Ionizzazione per elemento</translation>
    </message>
    <message>
        <source>All (up to 103)</source>
        <translation>Tutti (fino a 103)</translation>
    </message>
    <message>
        <source>Transition Metals</source>
        <translation>Metalli di transizione</translation>
    </message>
    <message>
        <source>Alkali Earth Metals</source>
        <translation>Alcalino-terrosi</translation>
    </message>
    <message>
        <source>Halogens</source>
        <translation>Alogeni</translation>
    </message>
    <message>
        <source>Non-Metals</source>
        <translation>Non metalli</translation>
    </message>
    <message>
        <source>Metals</source>
        <translation>Metalli</translation>
    </message>
    <message>
        <source>Noble Gases</source>
        <translation>Gas nobili</translation>
    </message>
    <message>
        <source>Alkali Metals</source>
        <translation>Metalli alcalini</translation>
    </message>
    <message>
        <source>Metalloids</source>
        <translation>Semimetalli</translation>
    </message>
    <message>
        <source>Lanthanides</source>
        <translation>Lantanidi</translation>
    </message>
    <message>
        <source>Actinides</source>
        <translation>Attinidi</translation>
    </message>
    <message>
        <source>* Custom</source>
        <translation>* Personalizzato</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>non noto</translation>
    </message>
    <message>
        <source>Element - Atomic Number [Symbol]</source>
        <translation>Elemento – numero atomico [simbolo]</translation>
    </message>
    <message>
        <source>Ionisation Energy (kJ/mol)</source>
        <translation>Energia di ionizzazione (kJ/mol)</translation>
    </message>
    <message>
        <source>Transition</source>
        <translation>Stadio di ionizzazione</translation>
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
        <translation>---- Vista predefinita ----</translation>
    </message>
    <message>
        <source>atomic weight</source>
        <translation>massa atomica</translation>
    </message>
    <message>
        <source>melting point (K)</source>
        <translation>punto di fusione (K)</translation>
    </message>
    <message>
        <source>boiling point (K)</source>
        <translation>punto di ebollizione (K)</translation>
    </message>
    <message>
        <source>picometres</source>
        <translation>picometri</translation>
    </message>
    <message>
        <source>atomic radius (pm)</source>
        <translation>raggio atomico (pm)</translation>
    </message>
    <message>
        <source>heat of fusion</source>
        <translation>calore di fusione</translation>
    </message>
    <message>
        <source>heat of vap&apos;ion</source>
        <translation>calore di vaporizzazione</translation>
    </message>
    <message>
        <source>heat capacity</source>
        <translation>capacità termica</translation>
    </message>
    <message>
        <source>thermal cond.</source>
        <translation>conducibilità term.</translation>
    </message>
    <message>
        <source>thermal expansion</source>
        <translation>dilatazione termica</translation>
    </message>
    <message>
        <source>kJ/mol</source>
        <translation>kJ/mol</translation>
    </message>
    <message>
        <source>1st ionisation (kJ/mol)</source>
        <translation>1ª ionizz. (kJ/mol)</translation>
    </message>
    <message>
        <source>Pauling scale</source>
        <translation>scala di Pauling</translation>
    </message>
    <message>
        <source>electronegativity</source>
        <translation>elettronegatività</translation>
    </message>
    <message>
        <source>-50 or less</source>
        <translation>-50 o meno</translation>
    </message>
    <message>
        <source>electron affinity</source>
        <translation>affinità elettronica</translation>
    </message>
    <message>
        <source>covalent radius (pm)</source>
        <translation>raggio covalente (pm)</translation>
    </message>
    <message>
        <source>antiquity</source>
        <translation>antichità</translation>
    </message>
    <message>
        <source>year of discovery</source>
        <translation>anno di scoperta</translation>
    </message>
    <message>
        <source>highest common state</source>
        <translation>n.o. massimo usuale</translation>
    </message>
    <message>
        <source>oxidation states</source>
        <translation>numeri di ossidazione</translation>
    </message>
    <message>
        <source>anc.</source>
        <translation>ant.</translation>
    </message>
    <message>
        <source>predicted</source>
        <translation>previsto</translation>
    </message>
    <message>
        <source>estimated</source>
        <translation>stimato</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>non noto</translation>
    </message>
    <message>
        <source>known since antiquity</source>
        <translation>noto fin dall&apos;antichità</translation>
    </message>
    <message>
        <source>density (g/cm³)</source>
        <translation>densità (g/cm³)</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>Periodic Table</source>
        <translation>Tavola periodica</translation>
    </message>
</context>
<context>
    <name>Formula</name>
    <message>
        <source>%1 has no known atomic weight (at %2)</source>
        <translation>%1 non ha una massa atomica nota (alla posizione %2)</translation>
    </message>
    <message>
        <source>%1-%2 is not a known isotope (at %3)</source>
        <translation>%1-%2 non è un isotopo noto (alla posizione %3)</translation>
    </message>
    <message>
        <source>More than 1,000,000,000 atoms (at %1)</source>
        <translation>Più di 1.000.000.000 di atomi (alla posizione %1)</translation>
    </message>
    <message>
        <source>A count past 1,000,000,000 (at %1)</source>
        <translation>Un numero oltre 1.000.000.000 (alla posizione %1)</translation>
    </message>
    <message>
        <source>A count of 0 (at %1)</source>
        <translation>Un numero pari a 0 (alla posizione %1)</translation>
    </message>
    <message>
        <source>%1 is not an element (at %2); symbols begin with a capital letter</source>
        <translation>%1 non è un elemento (alla posizione %2); i simboli iniziano con una maiuscola</translation>
    </message>
    <message>
        <source>%1 is not an element (at %2)</source>
        <translation>%1 non è un elemento (alla posizione %2)</translation>
    </message>
    <message>
        <source>An isotope is written with its mass number and symbol, as [13C] (at %1)</source>
        <translation>Un isotopo si scrive con numero di massa e simbolo, come [13C] (alla posizione %1)</translation>
    </message>
    <message>
        <source>%1 is not a possible mass number (at %2)</source>
        <translation>%1 non è un numero di massa possibile (alla posizione %2)</translation>
    </message>
    <message>
        <source>A charge has one sign (at %1)</source>
        <translation>Una carica ha un solo segno (alla posizione %1)</translation>
    </message>
    <message>
        <source>A charge ends with + or - (at %1)</source>
        <translation>Una carica termina con + o - (alla posizione %1)</translation>
    </message>
    <message>
        <source>Nothing may follow the charge (at %1)</source>
        <translation>Dopo la carica non può seguire nulla (alla posizione %1)</translation>
    </message>
    <message>
        <source>A charge is written as 2- or --, not both (at %1)</source>
        <translation>Una carica si scrive 2- o --, non entrambi (alla posizione %1)</translation>
    </message>
    <message>
        <source>A charge of 1 to 999 (at %1)</source>
        <translation>Una carica da 1 a 999 (alla posizione %1)</translation>
    </message>
    <message>
        <source>%1 at %2 has no opening bracket</source>
        <translation>%1 alla posizione %2 non ha una parentesi di apertura</translation>
    </message>
    <message>
        <source>%1 at %2 does not close %3 at %4</source>
        <translation>%1 alla posizione %2 non chiude %3 alla posizione %4</translation>
    </message>
    <message>
        <source>Empty brackets (at %1)</source>
        <translation>Parentesi vuote (alla posizione %1)</translation>
    </message>
    <message>
        <source>A count follows an element or a bracket (at %1)</source>
        <translation>Un numero segue un elemento o una parentesi (alla posizione %1)</translation>
    </message>
    <message>
        <source>%1 does not belong in a formula (at %2)</source>
        <translation>%1 non può stare in una formula (alla posizione %2)</translation>
    </message>
    <message>
        <source>%1 at %2 is not closed</source>
        <translation>%1 alla posizione %2 non è chiusa</translation>
    </message>
    <message>
        <source>A formula is missing (at %1)</source>
        <translation>Manca una formula (alla posizione %1)</translation>
    </message>
    <message>
        <source>A formula of at most 500 characters (at %1)</source>
        <translation>Una formula di al massimo 500 caratteri (alla posizione %1)</translation>
    </message>
</context>
<context>
    <name>KeywordSearch</name>
    <message>
        <source>No matches found.</source>
        <translation>Nessun risultato trovato.</translation>
    </message>
    <message numerus="yes">
        <source>Found %n matching items.</source>
        <translation>
            <numerusform>Trovato %n risultato.</numerusform>
            <numerusform>Trovati %n risultati.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Searching over %n words!</source>
        <translation>
            <numerusform>Ricerca tra oltre %n parola!</numerusform>
            <numerusform>Ricerca tra oltre %n parole!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MediaGallery</name>
    <message>
        <source>Image copyright Orvane Inc.</source>
        <translation>Immagine © Orvane Inc.</translation>
    </message>
    <message>
        <source>Image copyright Kesterby</source>
        <translation>Immagine © Kesterby</translation>
    </message>
    <message>
        <source>Image copyright Talmoor</source>
        <translation>Immagine © Talmoor</translation>
    </message>
    <message>
        <source>Image copyright Brindal</source>
        <translation>Immagine © Brindal</translation>
    </message>
    <message>
        <source>Image copyright Ashcombe</source>
        <translation>Immagine © Ashcombe</translation>
    </message>
    <message numerus="yes">
        <source>%n image available.</source>
        <translation>
            <numerusform>%n immagine disponibile.</numerusform>
            <numerusform>%n immagini disponibili.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n images available.</source>
        <translation>
            <numerusform>%n immagine disponibile.</numerusform>
            <numerusform>%n immagini disponibili.</numerusform>
        </translation>
    </message>
    <message>
        <source>Pictures of the media gallery drawn by this program&apos;s build from the Blue Obelisk Data Repository (element, isotope and spectral line data, as packaged in kalzium-data) and the libelemental element data (lattice types).</source>
        <translation>Le immagini della galleria sono disegnate durante la compilazione del programma a partire dal Blue Obelisk Data Repository (dati su elementi, isotopi e righe spettrali, come distribuiti in kalzium-data) e dai dati di libelemental (tipi di reticolo).</translation>
    </message>
</context>
<context>
    <name>Nuclides</name>
    <message>
        <source>The isotope table has no Z or mass_number column</source>
        <translation>Nella tabella degli isotopi manca la colonna Z o mass_number</translation>
    </message>
    <message>
        <source>stable</source>
        <translation>stabile</translation>
    </message>
    <message>
        <source>β−</source>
        <translation>β−</translation>
    </message>
    <message>
        <source>β+ / EC</source>
        <translation>β+ / CE</translation>
    </message>
    <message>
        <source>α</source>
        <translation>α</translation>
    </message>
    <message>
        <source>fission</source>
        <translation>fissione</translation>
    </message>
    <message>
        <source>proton</source>
        <translation>protone</translation>
    </message>
    <message>
        <source>neutron</source>
        <translation>neutrone</translation>
    </message>
    <message>
        <source>other</source>
        <translation>altro</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>non noto</translation>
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
        <translation>1 milione di a</translation>
    </message>
    <message>
        <source>1 billion y</source>
        <translation>1 miliardo di a</translation>
    </message>
    <message>
        <source>half-life unknown</source>
        <translation>emivita non nota</translation>
    </message>
    <message>
        <source>half-life %1</source>
        <translation>emivita %1</translation>
    </message>
    <message>
        <source>%1 protons, %2 neutrons</source>
        <translation>%1 protoni, %2 neutroni</translation>
    </message>
    <message>
        <source>Decay: %1</source>
        <translation>Decadimento: %1</translation>
    </message>
    <message>
        <source>Abundance: %1</source>
        <translation>Abbondanza: %1</translation>
    </message>
</context>
<context>
    <name>PropertyCatalogue</name>
    <message>
        <source>Melting Point</source>
        <translation>Punto di fusione</translation>
    </message>
    <message>
        <source>Boiling Point</source>
        <translation>Punto di ebollizione</translation>
    </message>
    <message>
        <source>Atomic Radius</source>
        <translation>Raggio atomico</translation>
    </message>
    <message>
        <source>Atomic Weight</source>
        <translation>Massa atomica</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densità</translation>
    </message>
    <message>
        <source>Enthalpy of Fusion</source>
        <translation>Entalpia di fusione</translation>
    </message>
    <message>
        <source>Enthalpy of Vaporisation</source>
        <translation>Entalpia di vaporizzazione</translation>
    </message>
    <message>
        <source>Heat Capacity</source>
        <translation>Capacità termica</translation>
    </message>
    <message>
        <source>Thermal Conductivity</source>
        <translation>Conducibilità termica</translation>
    </message>
    <message>
        <source>Thermal Expansion</source>
        <translation>Dilatazione termica</translation>
    </message>
    <message>
        <source>First Ionisation Energy</source>
        <translation>Prima energia di ionizzazione</translation>
    </message>
    <message>
        <source>Electronegativity (Pauling)</source>
        <translation>Elettronegatività (Pauling)</translation>
    </message>
    <message>
        <source>Electron Affinity</source>
        <translation>Affinità elettronica</translation>
    </message>
    <message>
        <source>Covalent Radius</source>
        <translation>Raggio covalente</translation>
    </message>
    <message>
        <source>Discovery Year</source>
        <translation>Anno di scoperta</translation>
    </message>
    <message>
        <source>Oxidation States</source>
        <translation>Numeri di ossidazione</translation>
    </message>
</context>
<context>
    <name>PropertySearch</name>
    <message>
        <source>-- choose --</source>
        <translation>-- scegli --</translation>
    </message>
    <message>
        <source>Found no matching elements.</source>
        <translation>Nessun elemento corrispondente.</translation>
    </message>
    <message numerus="yes">
        <source>Found %n matching elements.</source>
        <translation>
            <numerusform>Trovato %n elemento.</numerusform>
            <numerusform>Trovati %n elementi.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RadiusComparison</name>
    <message>
        <source>Atomic Radius</source>
        <translation>Raggio atomico</translation>
    </message>
    <message>
        <source>Atomic Radius (Bohr)</source>
        <translation>Raggio atomico (Bohr)</translation>
    </message>
    <message>
        <source>Covalent Radius</source>
        <translation>Raggio covalente</translation>
    </message>
    <message>
        <source>Van De Waals</source>
        <translation>Raggio di van der Waals</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>non noto</translation>
    </message>
</context>
<context>
    <name>RunError</name>
    <message>
        <source>Cannot show the picture %1: %2</source>
        <translation>Impossibile mostrare l’immagine %1: %2</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Indice di lista fuori dai limiti (%1)</translation>
    </message>
    <message>
        <source>File holds no element data</source>
        <translation>Il file non contiene dati sugli elementi</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» non è un numero intero valido</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>«%1» non è un numero decimale valido</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>File non trovato</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Accesso negato</translation>
    </message>
    <message>
        <source>File is larger than %1</source>
        <translation>Il file supera %1</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Non è un file regolare</translation>
    </message>
    <message>
        <source>Disk read error</source>
        <translation>Errore di lettura del disco</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Percorso non trovato</translation>
    </message>
    <message>
        <source>Disk write error</source>
        <translation>Errore di scrittura sul disco</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>L’immagine bitmap non è valida</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Memoria insufficiente</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Errore imprevisto</translation>
    </message>
</context>
<context>
    <name>SearchGroups</name>
    <message>
        <source>Glossary</source>
        <translation>Glossario</translation>
    </message>
    <message>
        <source>Biography</source>
        <translation>Biografie</translation>
    </message>
    <message>
        <source>Isotopes</source>
        <translation>Isotopi</translation>
    </message>
    <message>
        <source>Compounds</source>
        <translation>Composti</translation>
    </message>
    <message>
        <source>Allotrope</source>
        <translation>Allotropi</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Elementi</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documenti</translation>
    </message>
    <message>
        <source>No matches found</source>
        <translation>Nessun risultato</translation>
    </message>
</context>
<context>
    <name>TChartValues</name>
    <message>
        <source>Atomic number</source>
        <translation>Numero atomico</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Simbolo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Transition</source>
        <translation>Stadio di ionizzazione</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unità</translation>
    </message>
</context>
<context>
    <name>TExportFile</name>
    <message>
        <source>The file &quot;%1&quot; could not be saved: %2</source>
        <translation>Impossibile salvare il file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>no file name was given.</source>
        <translation>non è stato indicato alcun nome di file.</translation>
    </message>
    <message>
        <source>a folder of that name exists.</source>
        <translation>esiste già una cartella con questo nome.</translation>
    </message>
    <message>
        <source>the content could not be written.</source>
        <translation>non è stato possibile scrivere il contenuto.</translation>
    </message>
</context>
<context>
    <name>TPictureExport</name>
    <message>
        <source>The picture of %1 x %2 pixels is too large to be made.</source>
        <translation>Un&apos;immagine di %1 × %2 pixel è troppo grande per essere creata.</translation>
    </message>
</context>
<context>
    <name>TableAccessible</name>
    <message>
        <source>Group %1</source>
        <translation>Gruppo %1</translation>
    </message>
    <message>
        <source>Period %1</source>
        <translation>Periodo %1</translation>
    </message>
</context>
<context>
    <name>TableDrawing</name>
    <message>
        <source>Lanthanide Series</source>
        <translation>Lantanidi</translation>
    </message>
    <message>
        <source>Actinide Series</source>
        <translation>Attinidi</translation>
    </message>
</context>
<context>
    <name>TableTrends</name>
    <message>
        <source>Across a period the atoms get smaller: more protons pull the shells in.</source>
        <translation>Lungo un periodo gli atomi rimpiccioliscono: più protoni attirano di più i gusci.</translation>
    </message>
    <message>
        <source>Down a group the atoms get larger: each period adds a shell.</source>
        <translation>Scendendo in un gruppo gli atomi si ingrandiscono: ogni periodo aggiunge un guscio.</translation>
    </message>
    <message>
        <source>Atomic radius</source>
        <translation>Raggio atomico</translation>
    </message>
    <message>
        <source>Across a period it rises: more protons pull harder on the electrons of a bond.</source>
        <translation>Lungo un periodo cresce: più protoni attirano con più forza gli elettroni di legame.</translation>
    </message>
    <message>
        <source>Down a group it falls: the bonding electrons lie further from the nucleus.</source>
        <translation>Scendendo in un gruppo cala: gli elettroni di legame sono più lontani dal nucleo.</translation>
    </message>
    <message>
        <source>Electronegativity</source>
        <translation>Elettronegatività</translation>
    </message>
    <message>
        <source>Across a period it rises: the nucleus holds its outer electrons more tightly.</source>
        <translation>Lungo un periodo cresce: il nucleo trattiene con più forza gli elettroni esterni.</translation>
    </message>
    <message>
        <source>Down a group it falls: the outer electron is further out and shielded by inner shells.</source>
        <translation>Scendendo in un gruppo cala: l&apos;elettrone esterno è più lontano, dietro più gusci.</translation>
    </message>
    <message>
        <source>Ionisation energy</source>
        <translation>Energia di ionizzazione</translation>
    </message>
    <message>
        <source>Across a period it mostly rises, up to the halogens; noble gases take no extra electron.</source>
        <translation>Lungo un periodo di solito cresce fino agli alogeni; i gas nobili non accettano elettroni.</translation>
    </message>
    <message>
        <source>Down a group it mostly falls, though the second period is an exception.</source>
        <translation>Scendendo in un gruppo di solito cala, ma il secondo periodo fa eccezione.</translation>
    </message>
    <message>
        <source>Electron affinity</source>
        <translation>Affinità elettronica</translation>
    </message>
    <message>
        <source>Covalent radius</source>
        <translation>Raggio covalente</translation>
    </message>
    <message>
        <source>Across a period the highest state rises with the group: +1, +2, +3 … up to +7 or +8.</source>
        <translation>Lungo un periodo il n.o. massimo sale con il gruppo: +1, +2, +3 … fino a +7 o +8.</translation>
    </message>
    <message>
        <source>Down a group the highest state stays; lower ones grow common at the foot of groups 13 to 16.</source>
        <translation>Scendendo, il massimo resta tale; in fondo ai gruppi 13–16 sono comuni i più bassi.</translation>
    </message>
    <message>
        <source>Oxidation states</source>
        <translation>Numeri di ossidazione</translation>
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
        <translation>Nessuna nuova versione disponibile.</translation>
    </message>
    <message>
        <source>A new version is available!</source>
        <translation>È disponibile una nuova versione!</translation>
    </message>
    <message>
        <source>Unable to connect to %1!</source>
        <translation>Impossibile connettersi a %1.</translation>
    </message>
</context>
<context>
    <name>pt::CommandLine</name>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opzione sconosciuta &apos;%1&apos;</translation>
    </message>
    <message>
        <source>one element at a time: &apos;%1&apos; and &apos;%2&apos;</source>
        <translation>un elemento alla volta: &apos;%1&apos; e &apos;%2&apos;</translation>
    </message>
    <message>
        <source>Usage: periodictable [ELEMENT]
An interactive periodic table of the elements.

ELEMENT opens that element&apos;s page at start: its name, its symbol
or its atomic number (iron, Fe or 26).

  -h, --help     show this help and exit
  -v, --version  show the version and exit
</source>
        <translation>Uso: periodictable [ELEMENTO]
Una tavola periodica degli elementi interattiva.

ELEMENTO apre all&apos;avvio la pagina di quell&apos;elemento: il nome, il simbolo
o il numero atomico (ferro, Fe o 26).

  -h, --help     mostra questo aiuto ed esce
  -v, --version  mostra la versione ed esce
</translation>
    </message>
    <message>
        <source>Try &apos;periodictable --help&apos; for more information.
</source>
        <translation>Provare &apos;periodictable --help&apos; per maggiori informazioni.
</translation>
    </message>
    <message>
        <source>no element is called &apos;%1&apos;</source>
        <translation>nessun elemento si chiama &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>pt::TASLink</name>
    <message>
        <source>This desktop has no program that opens the address
%1</source>
        <translation>Su questo desktop nessun programma apre l&apos;indirizzo
%1</translation>
    </message>
</context>
<context>
    <name>pt::TChartTab</name>
    <message>
        <source>X-Axis label</source>
        <translation>Asse X</translation>
    </message>
    <message>
        <source>Atomic Number</source>
        <translation>Numero atomico</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Simbolo</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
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
        <translation>aggiungi l&apos;elemento al grafico</translation>
    </message>
    <message>
        <source>clear graph</source>
        <translation>svuota il grafico</translation>
    </message>
    <message>
        <source>show</source>
        <translation>mostra la pagina</translation>
    </message>
    <message>
        <source>Graph Display </source>
        <translation>Tipo di grafico</translation>
    </message>
    <message>
        <source>bar</source>
        <translation>a barre</translation>
    </message>
    <message>
        <source>line</source>
        <translation>a linee</translation>
    </message>
    <message>
        <source>area</source>
        <translation>ad area</translation>
    </message>
    <message>
        <source>&amp;Save Chart As...</source>
        <translation>&amp;Salva il grafico come...</translation>
    </message>
    <message>
        <source>&amp;Copy Values</source>
        <translation>&amp;Copia i valori</translation>
    </message>
    <message>
        <source>&amp;Print Chart...</source>
        <translation>S&amp;tampa il grafico...</translation>
    </message>
    <message>
        <source>PNG picture</source>
        <translation>Immagine PNG</translation>
    </message>
    <message>
        <source>SVG drawing</source>
        <translation>Disegno SVG</translation>
    </message>
    <message>
        <source>Values, comma-separated</source>
        <translation>Valori separati da virgole</translation>
    </message>
    <message>
        <source>Save the Chart</source>
        <translation>Salva il grafico</translation>
    </message>
    <message>
        <source>chart</source>
        <translation>grafico</translation>
    </message>
    <message>
        <source>The chart could not be printed.</source>
        <translation>Non è stato possibile stampare il grafico.</translation>
    </message>
    <message>
        <source>Save or print</source>
        <translation>Salva o stampa</translation>
    </message>
    <message>
        <source>Your own chart is empty: choose an element in the list below and press &quot;add element to graph&quot; (+), once for each element you want.</source>
        <translation>Il tuo grafico personalizzato è ancora vuoto: scegli un elemento dall&apos;elenco qui sotto e fai clic su «aggiungi l&apos;elemento al grafico» (+). Ripeti l&apos;operazione per ogni elemento che vuoi inserire.</translation>
    </message>
</context>
<context>
    <name>pt::TDocumentsTab</name>
    <message>
        <source>Document Title</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Docs</source>
        <translation>Documenti</translation>
    </message>
</context>
<context>
    <name>pt::TEnergyLevelsPage</name>
    <message>
        <source>&amp;close</source>
        <translation>&amp;chiudi</translation>
    </message>
    <message>
        <source>Energy Levels</source>
        <translation>Livelli energetici</translation>
    </message>
</context>
<context>
    <name>pt::TMediaTab</name>
    <message>
        <source>Images by Element</source>
        <translation>Immagini per elemento</translation>
    </message>
    <message>
        <source>show</source>
        <translation>mostra la pagina</translation>
    </message>
    <message>
        <source>Available Image</source>
        <translation>Immagini disponibili</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Immagini</translation>
    </message>
</context>
<context>
    <name>pt::TMolarMassPage</name>
    <message>
        <source>Molar Mass</source>
        <translation>Massa molare</translation>
    </message>
    <message>
        <source>Place of the fault</source>
        <translation>Posizione dell&apos;errore</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Righe</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colonne</translation>
    </message>
    <message>
        <source>&amp;Formula:</source>
        <translation>&amp;Formula:</translation>
    </message>
    <message>
        <source>for example CuSO4·5H2O</source>
        <translation>per esempio CuSO4·5H2O</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>Symbols are case-sensitive (Co is cobalt, CO carbon monoxide). Write groups in brackets, as in Ca(OH)2 or K4[Fe(CN)6]; hydrates with ·, * or . as in CuSO4·5H2O; a coefficient in front, as in 2H2O; isotopes as [13C] or D; a charge at the end, as in SO4^2- or NH4+.</source>
        <translation>Maiuscole e minuscole contano (Co è il cobalto, CO il monossido di carbonio). Scrivete i gruppi tra parentesi, come Ca(OH)2 o K4[Fe(CN)6]; gli idrati con ·, * o ., come CuSO4·5H2O; un coefficiente davanti, come 2H2O; gli isotopi come [13C] o D; una carica alla fine, come SO4^2- o NH4+.</translation>
    </message>
    <message>
        <source>Molar mass</source>
        <translation>Massa molare</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Elementi</translation>
    </message>
    <message>
        <source>Atoms</source>
        <translation>Atomi</translation>
    </message>
    <message>
        <source>Atomic weight</source>
        <translation>Massa atomica</translation>
    </message>
    <message>
        <source>Mass (g/mol)</source>
        <translation>Massa (g/mol)</translation>
    </message>
    <message>
        <source>Mass %</source>
        <translation>% in massa</translation>
    </message>
    <message>
        <source>Composition</source>
        <translation>Composizione</translation>
    </message>
    <message>
        <source>%1 g/mol</source>
        <translation>%1 g/mol</translation>
    </message>
    <message>
        <source>Charge %1 (the electrons&apos; mass is left out)</source>
        <translation>Carica %1 (la massa degli elettroni è trascurata)</translation>
    </message>
    <message>
        <source>Open the page of %1</source>
        <translation>Apri la pagina di %1</translation>
    </message>
    <message>
        <source>* No standard atomic weight: the mass number of the element&apos;s longest-lived isotope is used, shown in brackets.</source>
        <translation>* Nessuna massa atomica standard: si usa il numero di massa dell&apos;isotopo più longevo dell&apos;elemento, indicato tra parentesi.</translation>
    </message>
    <message>
        <source>Molar mass: %1</source>
        <translation>Massa molare: %1</translation>
    </message>
</context>
<context>
    <name>pt::TNavigationStrip</name>
    <message>
        <source>help</source>
        <translation>aiuto</translation>
    </message>
</context>
<context>
    <name>pt::TNuclideChart</name>
    <message>
        <source>Chart of the nuclides</source>
        <translation>Carta dei nuclidi</translation>
    </message>
    <message>
        <source>Neutron</source>
        <translation>Neutrone</translation>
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
        <translation>emivita non nota</translation>
    </message>
</context>
<context>
    <name>pt::TNuclidePage</name>
    <message>
        <source>Nuclides</source>
        <translation>Nuclidi</translation>
    </message>
    <message>
        <source>&amp;Colour by:</source>
        <translation>&amp;Colore per:</translation>
    </message>
    <message>
        <source>main decay mode</source>
        <translation>modo di decadimento principale</translation>
    </message>
    <message>
        <source>half-life</source>
        <translation>emivita</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Zoom in (+)</source>
        <translation>Ingrandisci (+)</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>−</source>
        <translation>−</translation>
    </message>
    <message>
        <source>Zoom out (-)</source>
        <translation>Riduci (-)</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>Whole chart</source>
        <translation>Tutta la carta</translation>
    </message>
    <message>
        <source>Show the whole chart (0)</source>
        <translation>Mostra tutta la carta (0)</translation>
    </message>
    <message>
        <source>Neutrons across, protons up; lines mark the magic numbers. Wheel or + and - zoom, drag or Ctrl+arrows pan, arrows move between nuclides, Enter or a click opens the isotopes.</source>
        <translation>Neutroni in orizzontale, protoni in verticale; le linee segnano i numeri magici. Rotellina o + e - per lo zoom, trascinamento o Ctrl+frecce per spostarsi, frecce per passare da un nuclide all’altro, Invio o un clic apre gli isotopi.</translation>
    </message>
    <message>
        <source>Chart of the nuclides</source>
        <translation>Carta dei nuclidi</translation>
    </message>
    <message>
        <source>The isotope table cannot be read: %1 %2</source>
        <translation>Impossibile leggere la tabella degli isotopi: %1 %2</translation>
    </message>
</context>
<context>
    <name>pt::TPageView</name>
    <message>
        <source>&amp;Print Page...</source>
        <translation>S&amp;tampa la pagina...</translation>
    </message>
    <message>
        <source>Save Page as P&amp;DF...</source>
        <translation>Salva la pagina come P&amp;DF...</translation>
    </message>
    <message>
        <source>page</source>
        <translation>pagina</translation>
    </message>
    <message>
        <source>Save the Page as PDF</source>
        <translation>Salva la pagina come PDF</translation>
    </message>
    <message>
        <source>PDF document</source>
        <translation>Documento PDF</translation>
    </message>
    <message>
        <source>The page could not be printed.</source>
        <translation>Non è stato possibile stampare la pagina.</translation>
    </message>
    <message>
        <source>The file %1 nests its tags too deeply or holds too many elements to be shown.</source>
        <translation>Il file %1 annida i suoi tag troppo in profondità o contiene troppi elementi per essere mostrato.</translation>
    </message>
    <message>
        <source>The file %1 was not found or could not be read.</source>
        <translation>Il file %1 non è stato trovato o non è stato possibile leggerlo.</translation>
    </message>
    <message>
        <source>This page cannot be shown</source>
        <translation>Impossibile mostrare questa pagina</translation>
    </message>
</context>
<context>
    <name>pt::TPictureSizeDialog</name>
    <message>
        <source>Picture size</source>
        <translation>Dimensioni dell&apos;immagine</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Larghezza:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Altezza:</translation>
    </message>
    <message>
        <source>Paper size</source>
        <translation>Formato della carta</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Orizzontale</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Verticale</translation>
    </message>
    <message>
        <source>&amp;Paper:</source>
        <translation>&amp;Carta:</translation>
    </message>
    <message>
        <source>&amp;Orientation:</source>
        <translation>&amp;Orientamento:</translation>
    </message>
</context>
<context>
    <name>pt::TRadiusTab</name>
    <message>
        <source>Display Type</source>
        <translation>Tipo di raggio</translation>
    </message>
</context>
<context>
    <name>pt::TSearchTab</name>
    <message>
        <source>Expand all</source>
        <translation>Espandi tutto</translation>
    </message>
    <message>
        <source>Collapse all</source>
        <translation>Comprimi tutto</translation>
    </message>
    <message>
        <source> Keyword Search </source>
        <translation> Ricerca per parole chiave </translation>
    </message>
    <message>
        <source> Element Property Search </source>
        <translation> Ricerca per proprietà </translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Proprietà</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Condizione</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Elements</source>
        <translation>Elementi</translation>
    </message>
    <message>
        <source>Show on the table</source>
        <translation>Mostra sulla tavola</translation>
    </message>
    <message>
        <source>Light the elements found on the periodic table</source>
        <translation>Illumina sulla tavola periodica gli elementi trovati</translation>
    </message>
    <message>
        <source>search for “%1”</source>
        <translation>ricerca di «%1»</translation>
    </message>
</context>
<context>
    <name>pt::TShellTab</name>
    <message>
        <source>shell structure</source>
        <translation>struttura dei gusci</translation>
    </message>
</context>
<context>
    <name>pt::TTableSurface</name>
    <message>
        <source>Periodic table</source>
        <translation>Tavola periodica</translation>
    </message>
</context>
<context>
    <name>pt::TTableTab</name>
    <message>
        <source>no state data</source>
        <translation>stato non noto</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>non noto</translation>
    </message>
    <message>
        <source>%1, atomic weight %2</source>
        <translation>%1, massa atomica %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Element:</source>
        <translation>Elemento:</translation>
    </message>
    <message>
        <source>atomic number</source>
        <translation>numero atomico</translation>
    </message>
    <message>
        <source>symbol</source>
        <translation>simbolo</translation>
    </message>
    <message>
        <source>more charts</source>
        <translation>altri grafici</translation>
    </message>
    <message>
        <source>standard refers to a temperature of 298K at 1 atmosphere pressure</source>
        <translation>condizioni standard: temperatura di 298 K alla pressione di 1 atmosfera</translation>
    </message>
    <message>
        <source>drag this slider to see how the state of the elements changes with temperature</source>
        <translation>trascina il cursore per vedere come cambia lo stato degli elementi con la temperatura</translation>
    </message>
    <message>
        <source>&amp;Save Table As...</source>
        <translation>&amp;Salva la tavola come...</translation>
    </message>
    <message>
        <source>&amp;Print Table...</source>
        <translation>S&amp;tampa la tavola...</translation>
    </message>
    <message>
        <source>&amp;Copy Table as Picture</source>
        <translation>&amp;Copia la tavola come immagine</translation>
    </message>
    <message>
        <source>Periodic Table of the Elements: states of matter at %1 (%2, %3)</source>
        <translation>Tavola periodica degli elementi: stati della materia a %1 (%2, %3)</translation>
    </message>
    <message>
        <source>Periodic Table of the Elements</source>
        <translation>Tavola periodica degli elementi</translation>
    </message>
    <message>
        <source>Periodic Table of the Elements: %1</source>
        <translation>Tavola periodica degli elementi: %1</translation>
    </message>
    <message>
        <source>PDF document</source>
        <translation>Documento PDF</translation>
    </message>
    <message>
        <source>SVG drawing</source>
        <translation>Disegno SVG</translation>
    </message>
    <message>
        <source>PNG picture</source>
        <translation>Immagine PNG</translation>
    </message>
    <message>
        <source>Save the Periodic Table</source>
        <translation>Salva la tavola periodica</translation>
    </message>
    <message>
        <source>periodic-table</source>
        <translation>tavola-periodica</translation>
    </message>
    <message>
        <source>The table could not be printed.</source>
        <translation>Non è stato possibile stampare la tavola.</translation>
    </message>
    <message>
        <source>grey: no value    * estimated or predicted</source>
        <translation>grigio: nessun valore    * stimato o previsto</translation>
    </message>
    <message>
        <source>Show all (Esc)</source>
        <translation>Mostra tutti (Esc)</translation>
    </message>
    <message>
        <source>Light every tile again</source>
        <translation>Illumina di nuovo tutte le caselle</translation>
    </message>
    <message>
        <source>not yet discovered</source>
        <translation>non ancora scoperto</translation>
    </message>
    <message>
        <source>found</source>
        <translation>trovato</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>non trovato</translation>
    </message>
    <message>
        <source>Known since antiquity: %1</source>
        <translation>Elementi noti fin dall&apos;antichità: %1</translation>
    </message>
    <message>
        <source>Discovered in %1: %2</source>
        <translation>Elementi scoperti nel %1: %2</translation>
    </message>
    <message>
        <source>No element was discovered in %1.</source>
        <translation>Nel %1 non è stato scoperto alcun elemento.</translation>
    </message>
    <message>
        <source>No element was discovered in %1. The last before it: %2 (%3).</source>
        <translation>Nel %1 non è stato scoperto alcun elemento. L&apos;ultima scoperta precedente: %2 (%3).</translation>
    </message>
    <message>
        <source>Antiquity</source>
        <translation>Antichità</translation>
    </message>
    <message numerus="yes">
        <source>%n known</source>
        <translation>
            <numerusform>%n noto</numerusform>
            <numerusform>%n noti</numerusform>
        </translation>
    </message>
    <message>
        <source>Year of the timeline</source>
        <translation>Anno della linea del tempo</translation>
    </message>
    <message>
        <source>drag this slider to see which elements were known in each year</source>
        <translation>trascina il cursore per vedere quali elementi erano noti in ogni anno</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>back</source>
        <translation>indietro</translation>
    </message>
    <message>
        <source>Show trend arrows</source>
        <translation>Mostra le frecce dell&apos;andamento</translation>
    </message>
    <message>
        <source>How the property shown changes across a period and down a group</source>
        <translation>Come cambia la proprietà mostrata lungo un periodo e scendendo in un gruppo</translation>
    </message>
    <message>
        <source>This property has no simple trend: its values rise and fall across a period.</source>
        <translation>Nessun andamento semplice: lungo un periodo i valori salgono e scendono.</translation>
    </message>
    <message>
        <source>Why? Read: %1</source>
        <translation>%1: perché?</translation>
    </message>
    <message>
        <source>Periodic Table of the Elements: the elements known in %1</source>
        <translation>Tavola periodica degli elementi: elementi noti (%1)</translation>
    </message>
    <message>
        <source>1 element found</source>
        <translation>1 elemento trovato</translation>
    </message>
    <message numerus="yes">
        <source>%n elements found</source>
        <translation>
            <numerusform>%n elemento trovato</numerusform>
            <numerusform>%n elementi trovati</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: 1 element</source>
        <translation>%1: 1 elemento</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n elements</source>
        <translation>
            <numerusform>%1: %n elemento</numerusform>
            <numerusform>%1: %n elementi</numerusform>
        </translation>
    </message>
    <message>
        <source>Periodic Table of the Elements: categories, with %1</source>
        <translation>Tavola periodica degli elementi: %1, colori per categoria</translation>
    </message>
    <message>
        <source>Save or print</source>
        <translation>Salva o stampa</translation>
    </message>
    <message>
        <source>Open the page of %1</source>
        <translation>Apri la pagina dell&apos;elemento %1</translation>
    </message>
</context>
<context>
    <name>pt::TTableViewPage</name>
    <message>
        <source>Table View</source>
        <translation>Vista tabella</translation>
    </message>
    <message>
        <source>back</source>
        <translation>indietro</translation>
    </message>
    <message>
        <source>table page</source>
        <translation>pagina della tavola</translation>
    </message>
    <message>
        <source>close</source>
        <translation>chiudi</translation>
    </message>
</context>
<context>
    <name>pt::TfrmAbout</name>
    <message>
        <source>contact:</source>
        <translation>contatti:</translation>
    </message>
    <message>
        <source>web:</source>
        <translation>sito:</translation>
    </message>
    <message>
        <source>&amp;ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Image Credits</source>
        <translation>Crediti</translation>
    </message>
    <message>
        <source>Without the permission of these fine fellows and companies this software would be severely lacking. Many thanks to you all.</source>
        <translation>Senza il permesso di queste persone e organizzazioni il programma sarebbe molto più povero. Grazie a tutti!</translation>
    </message>
    <message>
        <source>Free software (GPL 3 or later) from</source>
        <translation>Software libero (GPL 3 o successiva) di</translation>
    </message>
    <message>
        <source>Elements and isotopes: Blue Obelisk Data Repository</source>
        <translation>Elementi e isotopi: Blue Obelisk Data Repository</translation>
    </message>
    <message>
        <source>Element data files as shipped with KDE&apos;s Kalzium</source>
        <translation>File di dati degli elementi distribuiti con Kalzium di KDE</translation>
    </message>
    <message>
        <source>Covalent radii: periodictable for Python</source>
        <translation>Raggi covalenti: periodictable per Python</translation>
    </message>
    <message>
        <source>Element properties and compounds: pymatgen</source>
        <translation>Proprietà degli elementi e composti: pymatgen</translation>
    </message>
    <message>
        <source>Periodic Table</source>
        <translation>Tavola periodica</translation>
    </message>
</context>
<context>
    <name>pt::TfrmCheckVersion</name>
    <message>
        <source>New version check</source>
        <translation>Verifica di una nuova versione</translation>
    </message>
    <message>
        <source>Installed Version</source>
        <translation>Installata</translation>
    </message>
    <message>
        <source>Latest Available</source>
        <translation>Più recente</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>&amp;History &gt;&gt;</source>
        <translation>&amp;Versioni &gt;&gt;</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>History &lt;&lt;</source>
        <translation>Versioni &lt;&lt;</translation>
    </message>
    <message>
        <source>History &gt;&gt;</source>
        <translation>Versioni &gt;&gt;</translation>
    </message>
    <message>
        <source>The program&apos;s network part is missing!</source>
        <translation>Manca la parte di rete del programma.</translation>
    </message>
</context>
<context>
    <name>pt::TfrmMain</name>
    <message>
        <source>Cannot find language file!</source>
        <translation>Impossibile trovare il file della lingua!</translation>
    </message>
</context>
</TS>
