<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AccessibleWords</name>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Add element to graph</source>
        <translation>Ajouter l&apos;élément au graphique</translation>
    </message>
    <message>
        <source>Clear graph</source>
        <translation>Effacer le graphique</translation>
    </message>
    <message>
        <source>Show the element&apos;s page</source>
        <translation>Afficher la page de l&apos;élément</translation>
    </message>
    <message>
        <source>Elements</source>
        <translation>Éléments</translation>
    </message>
    <message>
        <source>Atom A</source>
        <translation>Atome A</translation>
    </message>
    <message>
        <source>Atom B</source>
        <translation>Atome B</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>Résultats de la recherche</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Images</translation>
    </message>
</context>
<context>
    <name>Categories</name>
    <message>
        <source>Transition Metals</source>
        <translation>Métaux de transition</translation>
    </message>
    <message>
        <source>Alkali Earth Metals</source>
        <translation>Alcalino-terreux</translation>
    </message>
    <message>
        <source>Halogens</source>
        <translation>Halogènes</translation>
    </message>
    <message>
        <source>Non Metals</source>
        <translation>Non-métaux</translation>
    </message>
    <message>
        <source>Metalloids</source>
        <translation>Métalloïdes</translation>
    </message>
    <message>
        <source>Noble Gases</source>
        <translation>Gaz nobles</translation>
    </message>
    <message>
        <source>Alkali Metals</source>
        <translation>Métaux alcalins</translation>
    </message>
    <message>
        <source>Metals</source>
        <translation>Métaux</translation>
    </message>
    <message>
        <source>Lanthanides</source>
        <translation>Lanthanoïdes</translation>
    </message>
    <message>
        <source>Actinides</source>
        <translation>Actinoïdes</translation>
    </message>
    <message>
        <source>Transactinides</source>
        <translation>Transactinides</translation>
    </message>
</context>
<context>
    <name>ChartRules</name>
    <message>
        <source>Melting Point (K)</source>
        <translation>Point de fusion (K)</translation>
    </message>
    <message>
        <source>Melting Point (&apos;C)</source>
        <translation>Point de fusion (°C)</translation>
    </message>
    <message>
        <source>Boiling Point (K)</source>
        <translation>Point d&apos;ébullition (K)</translation>
    </message>
    <message>
        <source>Boiling Point (&apos;C)</source>
        <translation>Point d&apos;ébullition (°C)</translation>
    </message>
    <message>
        <source>Atomic Radius (pm)</source>
        <translation>Rayon atomique (pm)</translation>
    </message>
    <message>
        <source>Enthalphy of Fusion (kJ/mol)</source>
        <translation>Enthalpie de fusion (kJ/mol)</translation>
    </message>
    <message>
        <source>Enthalphy of Vaporisation (kJ/mol)</source>
        <translation>Enthalpie de vaporisation (kJ/mol)</translation>
    </message>
    <message>
        <source>Ionisation by Element</source>
        <translation>Ionisation par élément</translation>
    </message>
    <message>
        <source>All (up to 103)</source>
        <translation>Tous (jusqu&apos;à 103)</translation>
    </message>
    <message>
        <source>Transition Metals</source>
        <translation>Métaux de transition</translation>
    </message>
    <message>
        <source>Alkali Earth Metals</source>
        <translation>Alcalino-terreux</translation>
    </message>
    <message>
        <source>Halogens</source>
        <translation>Halogènes</translation>
    </message>
    <message>
        <source>Non-Metals</source>
        <translation>Non-métaux</translation>
    </message>
    <message>
        <source>Metals</source>
        <translation>Métaux</translation>
    </message>
    <message>
        <source>Noble Gases</source>
        <translation>Gaz nobles</translation>
    </message>
    <message>
        <source>Alkali Metals</source>
        <translation>Métaux alcalins</translation>
    </message>
    <message>
        <source>Metalloids</source>
        <translation>Métalloïdes</translation>
    </message>
    <message>
        <source>Lanthanides</source>
        <translation>Lanthanoïdes</translation>
    </message>
    <message>
        <source>Actinides</source>
        <translation>Actinoïdes</translation>
    </message>
    <message>
        <source>* Custom</source>
        <translation>* Personnalisé</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>inconnu</translation>
    </message>
    <message>
        <source>Element - Atomic Number [Symbol]</source>
        <translation>Élément – numéro atomique [symbole]</translation>
    </message>
    <message>
        <source>Ionisation Energy (kJ/mol)</source>
        <translation>Énergie d&apos;ionisation (kJ/mol)</translation>
    </message>
    <message>
        <source>Transition</source>
        <translation>Étape d&apos;ionisation</translation>
    </message>
    <message>
        <source>%1 (%2) %3: %4</source>
        <translation>%1 (%2) %3 : %4</translation>
    </message>
    <message>
        <source>lower</source>
        <comment>&apos;lower&apos; when a property name is written in lower case inside a sentence, &apos;keep&apos; when it keeps its capitals (German nouns)</comment>
        <translation>lower</translation>
    </message>
    <message>
        <source>%1 (%2), %3: %4</source>
        <translation>%1 (%2), %3 : %4</translation>
    </message>
</context>
<context>
    <name>DisplayModes</name>
    <message>
        <source>---- Default View ----</source>
        <translation>---- Vue standard ----</translation>
    </message>
    <message>
        <source>atomic weight</source>
        <translation>masse atomique</translation>
    </message>
    <message>
        <source>melting point (K)</source>
        <translation>point de fusion (K)</translation>
    </message>
    <message>
        <source>boiling point (K)</source>
        <translation>point d&apos;ébullition (K)</translation>
    </message>
    <message>
        <source>picometres</source>
        <translation>picomètres</translation>
    </message>
    <message>
        <source>atomic radius (pm)</source>
        <translation>rayon atomique (pm)</translation>
    </message>
    <message>
        <source>heat of fusion</source>
        <translation>chaleur de fusion</translation>
    </message>
    <message>
        <source>heat of vap&apos;ion</source>
        <translation>chaleur de vaporisation</translation>
    </message>
    <message>
        <source>heat capacity</source>
        <translation>capacité thermique</translation>
    </message>
    <message>
        <source>thermal cond.</source>
        <translation>conductivité therm.</translation>
    </message>
    <message>
        <source>thermal expansion</source>
        <translation>dilatation thermique</translation>
    </message>
    <message>
        <source>kJ/mol</source>
        <translation>kJ/mol</translation>
    </message>
    <message>
        <source>1st ionisation (kJ/mol)</source>
        <translation>1re ionisation (kJ/mol)</translation>
    </message>
    <message>
        <source>Pauling scale</source>
        <translation>échelle de Pauling</translation>
    </message>
    <message>
        <source>electronegativity</source>
        <translation>électronégativité</translation>
    </message>
    <message>
        <source>-50 or less</source>
        <translation>-50 ou moins</translation>
    </message>
    <message>
        <source>electron affinity</source>
        <translation>affinité électronique</translation>
    </message>
    <message>
        <source>covalent radius (pm)</source>
        <translation>rayon covalent (pm)</translation>
    </message>
    <message>
        <source>antiquity</source>
        <translation>Antiquité</translation>
    </message>
    <message>
        <source>year of discovery</source>
        <translation>année de découverte</translation>
    </message>
    <message>
        <source>highest common state</source>
        <translation>n.o. maximal usuel</translation>
    </message>
    <message>
        <source>oxidation states</source>
        <translation>nombres d’oxydation</translation>
    </message>
    <message>
        <source>anc.</source>
        <translation>Ant.</translation>
    </message>
    <message>
        <source>predicted</source>
        <translation>prédit</translation>
    </message>
    <message>
        <source>estimated</source>
        <translation>estimé</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>inconnu</translation>
    </message>
    <message>
        <source>known since antiquity</source>
        <translation>connu depuis l’Antiquité</translation>
    </message>
    <message>
        <source>density (g/cm³)</source>
        <translation>masse volumique (g/cm³)</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>Periodic Table</source>
        <translation>Tableau périodique</translation>
    </message>
</context>
<context>
    <name>Formula</name>
    <message>
        <source>%1 has no known atomic weight (at %2)</source>
        <translation>%1 n&apos;a pas de masse atomique connue (en %2)</translation>
    </message>
    <message>
        <source>%1-%2 is not a known isotope (at %3)</source>
        <translation>%1-%2 n&apos;est pas un isotope connu (en %3)</translation>
    </message>
    <message>
        <source>More than 1,000,000,000 atoms (at %1)</source>
        <translation>Plus de 1 000 000 000 atomes (en %1)</translation>
    </message>
    <message>
        <source>A count past 1,000,000,000 (at %1)</source>
        <translation>Un nombre au-delà de 1 000 000 000 (en %1)</translation>
    </message>
    <message>
        <source>A count of 0 (at %1)</source>
        <translation>Un nombre de 0 (en %1)</translation>
    </message>
    <message>
        <source>%1 is not an element (at %2); symbols begin with a capital letter</source>
        <translation>%1 n’est pas un élément (en %2) ; les symboles commencent par une majuscule</translation>
    </message>
    <message>
        <source>%1 is not an element (at %2)</source>
        <translation>%1 n’est pas un élément (en %2)</translation>
    </message>
    <message>
        <source>An isotope is written with its mass number and symbol, as [13C] (at %1)</source>
        <translation>Un isotope s’écrit avec son nombre de masse et son symbole, comme [13C] (en %1)</translation>
    </message>
    <message>
        <source>%1 is not a possible mass number (at %2)</source>
        <translation>%1 n’est pas un nombre de masse possible (en %2)</translation>
    </message>
    <message>
        <source>A charge has one sign (at %1)</source>
        <translation>Une charge n’a qu’un signe (en %1)</translation>
    </message>
    <message>
        <source>A charge ends with + or - (at %1)</source>
        <translation>Une charge se termine par + ou - (en %1)</translation>
    </message>
    <message>
        <source>Nothing may follow the charge (at %1)</source>
        <translation>Rien ne peut suivre la charge (en %1)</translation>
    </message>
    <message>
        <source>A charge is written as 2- or --, not both (at %1)</source>
        <translation>Une charge s’écrit 2- ou --, pas les deux (en %1)</translation>
    </message>
    <message>
        <source>A charge of 1 to 999 (at %1)</source>
        <translation>Une charge de 1 à 999 (en %1)</translation>
    </message>
    <message>
        <source>%1 at %2 has no opening bracket</source>
        <translation>%1 en %2 n’a pas de parenthèse ouvrante</translation>
    </message>
    <message>
        <source>%1 at %2 does not close %3 at %4</source>
        <translation>%1 en %2 ne ferme pas %3 en %4</translation>
    </message>
    <message>
        <source>Empty brackets (at %1)</source>
        <translation>Parenthèses vides (en %1)</translation>
    </message>
    <message>
        <source>A count follows an element or a bracket (at %1)</source>
        <translation>Un nombre suit un élément ou une parenthèse (en %1)</translation>
    </message>
    <message>
        <source>%1 does not belong in a formula (at %2)</source>
        <translation>%1 n’a pas sa place dans une formule (en %2)</translation>
    </message>
    <message>
        <source>%1 at %2 is not closed</source>
        <translation>%1 en %2 n’est pas fermée</translation>
    </message>
    <message>
        <source>A formula is missing (at %1)</source>
        <translation>Il manque une formule (en %1)</translation>
    </message>
    <message>
        <source>A formula of at most 500 characters (at %1)</source>
        <translation>Une formule de 500 caractères au plus (en %1)</translation>
    </message>
</context>
<context>
    <name>KeywordSearch</name>
    <message>
        <source>No matches found.</source>
        <translation>Aucun résultat.</translation>
    </message>
    <message numerus="yes">
        <source>Found %n matching items.</source>
        <translation>
            <numerusform>%n résultat trouvé.</numerusform>
            <numerusform>%n résultats trouvés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Searching over %n words!</source>
        <translation>
            <numerusform>Recherche parmi plus de %n mot&#xa0;!</numerusform>
            <numerusform>Recherche parmi plus de %n mots&#xa0;!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MediaGallery</name>
    <message>
        <source>Image copyright Orvane Inc.</source>
        <translation>Image © Orvane Inc.</translation>
    </message>
    <message>
        <source>Image copyright Kesterby</source>
        <translation>Image © Kesterby</translation>
    </message>
    <message>
        <source>Image copyright Talmoor</source>
        <translation>Image © Talmoor</translation>
    </message>
    <message>
        <source>Image copyright Brindal</source>
        <translation>Image © Brindal</translation>
    </message>
    <message>
        <source>Image copyright Ashcombe</source>
        <translation>Image © Ashcombe</translation>
    </message>
    <message numerus="yes">
        <source>%n image available.</source>
        <translation>
            <numerusform>%n image disponible.</numerusform>
            <numerusform>%n images disponibles.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n images available.</source>
        <translation>
            <numerusform>%n image disponible.</numerusform>
            <numerusform>%n images disponibles.</numerusform>
        </translation>
    </message>
    <message>
        <source>Pictures of the media gallery drawn by this program&apos;s build from the Blue Obelisk Data Repository (element, isotope and spectral line data, as packaged in kalzium-data) and the libelemental element data (lattice types).</source>
        <translation>Les images de la galerie sont dessinées lors de la compilation du programme à partir du Blue Obelisk Data Repository (données sur les éléments, les isotopes et les raies spectrales, telles que fournies par kalzium-data) et des données de libelemental (types de réseaux cristallins).</translation>
    </message>
</context>
<context>
    <name>Nuclides</name>
    <message>
        <source>The isotope table has no Z or mass_number column</source>
        <translation>La table des isotopes n&apos;a pas de colonne Z ou mass_number</translation>
    </message>
    <message>
        <source>stable</source>
        <translation>stable</translation>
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
        <translation>autre</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>inconnu</translation>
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
        <translation>1 million d’a</translation>
    </message>
    <message>
        <source>1 billion y</source>
        <translation>1 milliard d’a</translation>
    </message>
    <message>
        <source>half-life unknown</source>
        <translation>demi-vie inconnue</translation>
    </message>
    <message>
        <source>half-life %1</source>
        <translation>demi-vie %1</translation>
    </message>
    <message>
        <source>%1 protons, %2 neutrons</source>
        <translation>%1 protons, %2 neutrons</translation>
    </message>
    <message>
        <source>Decay: %1</source>
        <translation>Désintégration : %1</translation>
    </message>
    <message>
        <source>Abundance: %1</source>
        <translation>Abondance : %1</translation>
    </message>
</context>
<context>
    <name>PropertyCatalogue</name>
    <message>
        <source>Melting Point</source>
        <translation>Point de fusion</translation>
    </message>
    <message>
        <source>Boiling Point</source>
        <translation>Point d&apos;ébullition</translation>
    </message>
    <message>
        <source>Atomic Radius</source>
        <translation>Rayon atomique</translation>
    </message>
    <message>
        <source>Atomic Weight</source>
        <translation>Masse atomique</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Masse volumique</translation>
    </message>
    <message>
        <source>Enthalpy of Fusion</source>
        <translation>Enthalpie de fusion</translation>
    </message>
    <message>
        <source>Enthalpy of Vaporisation</source>
        <translation>Enthalpie de vaporisation</translation>
    </message>
    <message>
        <source>Heat Capacity</source>
        <translation>Capacité thermique</translation>
    </message>
    <message>
        <source>Thermal Conductivity</source>
        <translation>Conductivité thermique</translation>
    </message>
    <message>
        <source>Thermal Expansion</source>
        <translation>Dilatation thermique</translation>
    </message>
    <message>
        <source>First Ionisation Energy</source>
        <translation>Première énergie d&apos;ionisation</translation>
    </message>
    <message>
        <source>Electronegativity (Pauling)</source>
        <translation>Électronégativité (Pauling)</translation>
    </message>
    <message>
        <source>Electron Affinity</source>
        <translation>Affinité électronique</translation>
    </message>
    <message>
        <source>Covalent Radius</source>
        <translation>Rayon covalent</translation>
    </message>
    <message>
        <source>Discovery Year</source>
        <translation>Année de découverte</translation>
    </message>
    <message>
        <source>Oxidation States</source>
        <translation>Nombres d&apos;oxydation</translation>
    </message>
</context>
<context>
    <name>PropertySearch</name>
    <message>
        <source>-- choose --</source>
        <translation>-- choisir --</translation>
    </message>
    <message>
        <source>Found no matching elements.</source>
        <translation>Aucun élément ne correspond.</translation>
    </message>
    <message numerus="yes">
        <source>Found %n matching elements.</source>
        <translation>
            <numerusform>%n élément correspond.</numerusform>
            <numerusform>%n éléments correspondent.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RadiusComparison</name>
    <message>
        <source>Atomic Radius</source>
        <translation>Rayon atomique</translation>
    </message>
    <message>
        <source>Atomic Radius (Bohr)</source>
        <translation>Rayon atomique (Bohr)</translation>
    </message>
    <message>
        <source>Covalent Radius</source>
        <translation>Rayon covalent</translation>
    </message>
    <message>
        <source>Van De Waals</source>
        <translation>Rayon de van der Waals</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>inconnu</translation>
    </message>
</context>
<context>
    <name>RunError</name>
    <message>
        <source>Cannot show the picture %1: %2</source>
        <translation>Impossible d’afficher l’image %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Indice de liste hors limites (%1)</translation>
    </message>
    <message>
        <source>File holds no element data</source>
        <translation>Le fichier ne contient aucune donnée sur les éléments</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un nombre entier valide</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un nombre décimal valide</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Accès refusé</translation>
    </message>
    <message>
        <source>File is larger than %1</source>
        <translation>Le fichier dépasse %1</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Disk read error</source>
        <translation>Erreur de lecture du disque</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Chemin introuvable</translation>
    </message>
    <message>
        <source>Disk write error</source>
        <translation>Erreur d’écriture sur le disque</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>L’image bitmap n’est pas valide</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Erreur inattendue</translation>
    </message>
</context>
<context>
    <name>SearchGroups</name>
    <message>
        <source>Glossary</source>
        <translation>Glossaire</translation>
    </message>
    <message>
        <source>Biography</source>
        <translation>Biographies</translation>
    </message>
    <message>
        <source>Isotopes</source>
        <translation>Isotopes</translation>
    </message>
    <message>
        <source>Compounds</source>
        <translation>Composés</translation>
    </message>
    <message>
        <source>Allotrope</source>
        <translation>Allotropes</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Éléments</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documents</translation>
    </message>
    <message>
        <source>No matches found</source>
        <translation>Aucun résultat</translation>
    </message>
</context>
<context>
    <name>TChartValues</name>
    <message>
        <source>Atomic number</source>
        <translation>Numéro atomique</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbole</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Transition</source>
        <translation>Étape d&apos;ionisation</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
</context>
<context>
    <name>TExportFile</name>
    <message>
        <source>The file &quot;%1&quot; could not be saved: %2</source>
        <translation>Impossible d&apos;enregistrer le fichier « %1 » : %2</translation>
    </message>
    <message>
        <source>no file name was given.</source>
        <translation>aucun nom de fichier n&apos;a été indiqué.</translation>
    </message>
    <message>
        <source>a folder of that name exists.</source>
        <translation>un dossier porte déjà ce nom.</translation>
    </message>
    <message>
        <source>the content could not be written.</source>
        <translation>le contenu n&apos;a pas pu être écrit.</translation>
    </message>
</context>
<context>
    <name>TPictureExport</name>
    <message>
        <source>The picture of %1 x %2 pixels is too large to be made.</source>
        <translation>Une image de %1 × %2 pixels est trop grande pour être créée.</translation>
    </message>
</context>
<context>
    <name>TableAccessible</name>
    <message>
        <source>Group %1</source>
        <translation>Groupe %1</translation>
    </message>
    <message>
        <source>Period %1</source>
        <translation>Période %1</translation>
    </message>
</context>
<context>
    <name>TableDrawing</name>
    <message>
        <source>Lanthanide Series</source>
        <translation>Lanthanoïdes</translation>
    </message>
    <message>
        <source>Actinide Series</source>
        <translation>Actinoïdes</translation>
    </message>
</context>
<context>
    <name>TableTrends</name>
    <message>
        <source>Across a period the atoms get smaller: more protons pull the shells in.</source>
        <translation>Dans une période, les atomes rapetissent&#xa0;: plus de protons resserrent les couches.</translation>
    </message>
    <message>
        <source>Down a group the atoms get larger: each period adds a shell.</source>
        <translation>En descendant un groupe, les atomes grossissent&#xa0;: chaque période ajoute une couche.</translation>
    </message>
    <message>
        <source>Atomic radius</source>
        <translation>Rayon atomique</translation>
    </message>
    <message>
        <source>Across a period it rises: more protons pull harder on the electrons of a bond.</source>
        <translation>Dans une période, elle croît&#xa0;: plus de protons attirent plus fort les électrons de liaison.</translation>
    </message>
    <message>
        <source>Down a group it falls: the bonding electrons lie further from the nucleus.</source>
        <translation>Dans un groupe, elle baisse&#xa0;: les électrons de liaison sont plus loin du noyau.</translation>
    </message>
    <message>
        <source>Electronegativity</source>
        <translation>Électronégativité</translation>
    </message>
    <message>
        <source>Across a period it rises: the nucleus holds its outer electrons more tightly.</source>
        <translation>Dans une période, elle croît&#xa0;: le noyau retient mieux ses électrons externes.</translation>
    </message>
    <message>
        <source>Down a group it falls: the outer electron is further out and shielded by inner shells.</source>
        <translation>Dans un groupe, elle baisse&#xa0;: l’électron externe est plus éloigné et plus écranté.</translation>
    </message>
    <message>
        <source>Ionisation energy</source>
        <translation>Énergie d’ionisation</translation>
    </message>
    <message>
        <source>Across a period it mostly rises, up to the halogens; noble gases take no extra electron.</source>
        <translation>Dans une période, elle croît surtout jusqu’aux halogènes&#xa0;; un gaz noble ne capte rien.</translation>
    </message>
    <message>
        <source>Down a group it mostly falls, though the second period is an exception.</source>
        <translation>Dans un groupe, elle baisse en général, mais la deuxième période fait exception.</translation>
    </message>
    <message>
        <source>Electron affinity</source>
        <translation>Affinité électronique</translation>
    </message>
    <message>
        <source>Covalent radius</source>
        <translation>Rayon covalent</translation>
    </message>
    <message>
        <source>Across a period the highest state rises with the group: +1, +2, +3 … up to +7 or +8.</source>
        <translation>Dans une période, le n.o. maximal suit le groupe&#xa0;: +1, +2, +3 … jusqu’à +7 ou +8.</translation>
    </message>
    <message>
        <source>Down a group the highest state stays; lower ones grow common at the foot of groups 13 to 16.</source>
        <translation>Dans un groupe, le maximum reste&#xa0;; en bas des groupes 13 à 16, les plus bas sont usuels.</translation>
    </message>
    <message>
        <source>Oxidation states</source>
        <translation>Nombres d’oxydation</translation>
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
        <translation>Aucune nouvelle version n&apos;est disponible.</translation>
    </message>
    <message>
        <source>A new version is available!</source>
        <translation>Une nouvelle version est disponible !</translation>
    </message>
    <message>
        <source>Unable to connect to %1!</source>
        <translation>Impossible de se connecter à %1.</translation>
    </message>
</context>
<context>
    <name>pt::CommandLine</name>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option inconnue « %1 »</translation>
    </message>
    <message>
        <source>one element at a time: &apos;%1&apos; and &apos;%2&apos;</source>
        <translation>un seul élément à la fois : « %1 » et « %2 »</translation>
    </message>
    <message>
        <source>Usage: periodictable [ELEMENT]
An interactive periodic table of the elements.

ELEMENT opens that element&apos;s page at start: its name, its symbol
or its atomic number (iron, Fe or 26).

  -h, --help     show this help and exit
  -v, --version  show the version and exit
</source>
        <translation>Utilisation : periodictable [ÉLÉMENT]
Un tableau périodique des éléments interactif.

ÉLÉMENT ouvre la page de cet élément au démarrage : son nom, son symbole
ou son numéro atomique (fer, Fe ou 26).

  -h, --help     affiche cette aide et quitte
  -v, --version  affiche la version et quitte
</translation>
    </message>
    <message>
        <source>Try &apos;periodictable --help&apos; for more information.
</source>
        <translation>Essayez « periodictable --help » pour en savoir plus.
</translation>
    </message>
    <message>
        <source>no element is called &apos;%1&apos;</source>
        <translation>aucun élément ne s&apos;appelle « %1 »</translation>
    </message>
</context>
<context>
    <name>pt::TASLink</name>
    <message>
        <source>This desktop has no program that opens the address
%1</source>
        <translation>Aucun programme de ce bureau ne sait ouvrir l&apos;adresse
%1</translation>
    </message>
</context>
<context>
    <name>pt::TChartTab</name>
    <message>
        <source>X-Axis label</source>
        <translation>Axe X</translation>
    </message>
    <message>
        <source>Atomic Number</source>
        <translation>Numéro atomique</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbole</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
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
        <translation>ajouter l&apos;élément au graphique</translation>
    </message>
    <message>
        <source>clear graph</source>
        <translation>effacer le graphique</translation>
    </message>
    <message>
        <source>show</source>
        <translation>afficher la page</translation>
    </message>
    <message>
        <source>Graph Display </source>
        <translation>Type de graphique</translation>
    </message>
    <message>
        <source>bar</source>
        <translation>barres</translation>
    </message>
    <message>
        <source>line</source>
        <translation>courbe</translation>
    </message>
    <message>
        <source>area</source>
        <translation>aire</translation>
    </message>
    <message>
        <source>&amp;Save Chart As...</source>
        <translation>&amp;Enregistrer le graphique sous...</translation>
    </message>
    <message>
        <source>&amp;Copy Values</source>
        <translation>&amp;Copier les valeurs</translation>
    </message>
    <message>
        <source>&amp;Print Chart...</source>
        <translation>&amp;Imprimer le graphique...</translation>
    </message>
    <message>
        <source>PNG picture</source>
        <translation>Image PNG</translation>
    </message>
    <message>
        <source>SVG drawing</source>
        <translation>Dessin SVG</translation>
    </message>
    <message>
        <source>Values, comma-separated</source>
        <translation>Valeurs séparées par des virgules</translation>
    </message>
    <message>
        <source>Save the Chart</source>
        <translation>Enregistrer le graphique</translation>
    </message>
    <message>
        <source>chart</source>
        <translation>graphique</translation>
    </message>
    <message>
        <source>The chart could not be printed.</source>
        <translation>Le graphique n&apos;a pas pu être imprimé.</translation>
    </message>
    <message>
        <source>Save or print</source>
        <translation>Enregistrer/imprimer</translation>
    </message>
    <message>
        <source>Your own chart is empty: choose an element in the list below and press &quot;add element to graph&quot; (+), once for each element you want.</source>
        <translation>Votre graphique personnalisé est encore vide&#xa0;: choisissez un élément dans la liste ci-dessous, puis cliquez sur «&#xa0;ajouter l&apos;élément au graphique&#xa0;» (+). Recommencez pour chaque élément souhaité.</translation>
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
        <translation>Documents</translation>
    </message>
</context>
<context>
    <name>pt::TEnergyLevelsPage</name>
    <message>
        <source>&amp;close</source>
        <translation>&amp;fermer</translation>
    </message>
    <message>
        <source>Energy Levels</source>
        <translation>Niveaux d&apos;énergie</translation>
    </message>
</context>
<context>
    <name>pt::TMediaTab</name>
    <message>
        <source>Images by Element</source>
        <translation>Images par élément</translation>
    </message>
    <message>
        <source>show</source>
        <translation>afficher la page</translation>
    </message>
    <message>
        <source>Available Image</source>
        <translation>Images disponibles</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Médias</translation>
    </message>
</context>
<context>
    <name>pt::TMolarMassPage</name>
    <message>
        <source>Molar Mass</source>
        <translation>Masse molaire</translation>
    </message>
    <message>
        <source>Place of the fault</source>
        <translation>Endroit de l&apos;erreur</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colonnes</translation>
    </message>
    <message>
        <source>&amp;Formula:</source>
        <translation>&amp;Formule :</translation>
    </message>
    <message>
        <source>for example CuSO4·5H2O</source>
        <translation>par exemple CuSO4·5H2O</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Formule</translation>
    </message>
    <message>
        <source>Symbols are case-sensitive (Co is cobalt, CO carbon monoxide). Write groups in brackets, as in Ca(OH)2 or K4[Fe(CN)6]; hydrates with ·, * or . as in CuSO4·5H2O; a coefficient in front, as in 2H2O; isotopes as [13C] or D; a charge at the end, as in SO4^2- or NH4+.</source>
        <translation>Les majuscules comptent (Co est le cobalt, CO le monoxyde de carbone). Mettez les groupes entre parenthèses, comme Ca(OH)2 ou K4[Fe(CN)6] ; les hydrates avec ·, * ou ., comme CuSO4·5H2O ; un coefficient devant, comme 2H2O ; les isotopes sous la forme [13C] ou D ; une charge à la fin, comme SO4^2- ou NH4+.</translation>
    </message>
    <message>
        <source>Molar mass</source>
        <translation>Masse molaire</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Éléments</translation>
    </message>
    <message>
        <source>Atoms</source>
        <translation>Atomes</translation>
    </message>
    <message>
        <source>Atomic weight</source>
        <translation>Masse atomique</translation>
    </message>
    <message>
        <source>Mass (g/mol)</source>
        <translation>Masse (g/mol)</translation>
    </message>
    <message>
        <source>Mass %</source>
        <translation>% en masse</translation>
    </message>
    <message>
        <source>Composition</source>
        <translation>Composition</translation>
    </message>
    <message>
        <source>%1 g/mol</source>
        <translation>%1 g/mol</translation>
    </message>
    <message>
        <source>Charge %1 (the electrons&apos; mass is left out)</source>
        <translation>Charge %1 (la masse des électrons est négligée)</translation>
    </message>
    <message>
        <source>Open the page of %1</source>
        <translation>Ouvrir la page de %1</translation>
    </message>
    <message>
        <source>* No standard atomic weight: the mass number of the element&apos;s longest-lived isotope is used, shown in brackets.</source>
        <translation>* Pas de masse atomique standard : on prend le nombre de masse de l’isotope le plus stable de l’élément, indiqué entre crochets.</translation>
    </message>
    <message>
        <source>Molar mass: %1</source>
        <translation>Masse molaire&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>pt::TNavigationStrip</name>
    <message>
        <source>help</source>
        <translation>aide</translation>
    </message>
</context>
<context>
    <name>pt::TNuclideChart</name>
    <message>
        <source>Chart of the nuclides</source>
        <translation>Carte des nucléides</translation>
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
        <translation>Légende</translation>
    </message>
    <message>
        <source>half-life unknown</source>
        <translation>demi-vie inconnue</translation>
    </message>
</context>
<context>
    <name>pt::TNuclidePage</name>
    <message>
        <source>Nuclides</source>
        <translation>Nucléides</translation>
    </message>
    <message>
        <source>&amp;Colour by:</source>
        <translation>&amp;Couleur selon :</translation>
    </message>
    <message>
        <source>main decay mode</source>
        <translation>mode de désintégration principal</translation>
    </message>
    <message>
        <source>half-life</source>
        <translation>demi-vie</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Zoom in (+)</source>
        <translation>Zoom avant (+)</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>−</source>
        <translation>−</translation>
    </message>
    <message>
        <source>Zoom out (-)</source>
        <translation>Zoom arrière (-)</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Whole chart</source>
        <translation>Toute la carte</translation>
    </message>
    <message>
        <source>Show the whole chart (0)</source>
        <translation>Afficher toute la carte (0)</translation>
    </message>
    <message>
        <source>Neutrons across, protons up; lines mark the magic numbers. Wheel or + and - zoom, drag or Ctrl+arrows pan, arrows move between nuclides, Enter or a click opens the isotopes.</source>
        <translation>Neutrons en abscisse, protons en ordonnée ; les lignes marquent les nombres magiques. Molette ou + et - pour zoomer, glisser ou Ctrl+flèches pour déplacer, flèches pour passer d’un nucléide à l’autre, Entrée ou un clic pour ouvrir les isotopes.</translation>
    </message>
    <message>
        <source>Chart of the nuclides</source>
        <translation>Carte des nucléides</translation>
    </message>
    <message>
        <source>The isotope table cannot be read: %1 %2</source>
        <translation>Impossible de lire la table des isotopes : %1 %2</translation>
    </message>
</context>
<context>
    <name>pt::TPageView</name>
    <message>
        <source>&amp;Print Page...</source>
        <translation>&amp;Imprimer la page...</translation>
    </message>
    <message>
        <source>Save Page as P&amp;DF...</source>
        <translation>Enregistrer la page en P&amp;DF...</translation>
    </message>
    <message>
        <source>page</source>
        <translation>page</translation>
    </message>
    <message>
        <source>Save the Page as PDF</source>
        <translation>Enregistrer la page en PDF</translation>
    </message>
    <message>
        <source>PDF document</source>
        <translation>Document PDF</translation>
    </message>
    <message>
        <source>The page could not be printed.</source>
        <translation>La page n&apos;a pas pu être imprimée.</translation>
    </message>
    <message>
        <source>The file %1 nests its tags too deeply or holds too many elements to be shown.</source>
        <translation>Le fichier %1 imbrique ses balises trop profondément ou contient trop d’éléments pour être affiché.</translation>
    </message>
    <message>
        <source>The file %1 was not found or could not be read.</source>
        <translation>Le fichier %1 est introuvable ou n’a pas pu être lu.</translation>
    </message>
    <message>
        <source>This page cannot be shown</source>
        <translation>Impossible d’afficher cette page</translation>
    </message>
</context>
<context>
    <name>pt::TPictureSizeDialog</name>
    <message>
        <source>Picture size</source>
        <translation>Taille de l&apos;image</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Largeur :</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Hauteur :</translation>
    </message>
    <message>
        <source>Paper size</source>
        <translation>Format du papier</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>&amp;Paper:</source>
        <translation>&amp;Papier :</translation>
    </message>
    <message>
        <source>&amp;Orientation:</source>
        <translation>&amp;Orientation :</translation>
    </message>
</context>
<context>
    <name>pt::TRadiusTab</name>
    <message>
        <source>Display Type</source>
        <translation>Type de rayon</translation>
    </message>
</context>
<context>
    <name>pt::TSearchTab</name>
    <message>
        <source>Expand all</source>
        <translation>Tout déplier</translation>
    </message>
    <message>
        <source>Collapse all</source>
        <translation>Tout replier</translation>
    </message>
    <message>
        <source> Keyword Search </source>
        <translation> Recherche par mots-clés </translation>
    </message>
    <message>
        <source> Element Property Search </source>
        <translation> Recherche par propriétés </translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Propriété</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Condition</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Elements</source>
        <translation>Éléments</translation>
    </message>
    <message>
        <source>Show on the table</source>
        <translation>Afficher dans le tableau</translation>
    </message>
    <message>
        <source>Light the elements found on the periodic table</source>
        <translation>Mettre en lumière les éléments trouvés dans le tableau périodique</translation>
    </message>
    <message>
        <source>search for “%1”</source>
        <translation>recherche de «&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>pt::TShellTab</name>
    <message>
        <source>shell structure</source>
        <translation>structure électronique</translation>
    </message>
</context>
<context>
    <name>pt::TTableSurface</name>
    <message>
        <source>Periodic table</source>
        <translation>Tableau périodique</translation>
    </message>
</context>
<context>
    <name>pt::TTableTab</name>
    <message>
        <source>no state data</source>
        <translation>état inconnu</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>inconnu</translation>
    </message>
    <message>
        <source>%1, atomic weight %2</source>
        <translation>%1, masse atomique %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Element:</source>
        <translation>Élément :</translation>
    </message>
    <message>
        <source>atomic number</source>
        <translation>numéro atomique</translation>
    </message>
    <message>
        <source>symbol</source>
        <translation>symbole</translation>
    </message>
    <message>
        <source>more charts</source>
        <translation>graphiques</translation>
    </message>
    <message>
        <source>standard refers to a temperature of 298K at 1 atmosphere pressure</source>
        <translation>les conditions standard correspondent à 298 K sous une pression de 1 atmosphère</translation>
    </message>
    <message>
        <source>drag this slider to see how the state of the elements changes with temperature</source>
        <translation>faites glisser le curseur pour voir comment l&apos;état des éléments change avec la température</translation>
    </message>
    <message>
        <source>&amp;Save Table As...</source>
        <translation>&amp;Enregistrer le tableau sous...</translation>
    </message>
    <message>
        <source>&amp;Print Table...</source>
        <translation>&amp;Imprimer le tableau...</translation>
    </message>
    <message>
        <source>&amp;Copy Table as Picture</source>
        <translation>&amp;Copier le tableau comme image</translation>
    </message>
    <message>
        <source>Periodic Table of the Elements: states of matter at %1 (%2, %3)</source>
        <translation>Tableau périodique des éléments : états de la matière à %1 (%2, %3)</translation>
    </message>
    <message>
        <source>Periodic Table of the Elements</source>
        <translation>Tableau périodique des éléments</translation>
    </message>
    <message>
        <source>Periodic Table of the Elements: %1</source>
        <translation>Tableau périodique des éléments : %1</translation>
    </message>
    <message>
        <source>PDF document</source>
        <translation>Document PDF</translation>
    </message>
    <message>
        <source>SVG drawing</source>
        <translation>Dessin SVG</translation>
    </message>
    <message>
        <source>PNG picture</source>
        <translation>Image PNG</translation>
    </message>
    <message>
        <source>Save the Periodic Table</source>
        <translation>Enregistrer le tableau périodique</translation>
    </message>
    <message>
        <source>periodic-table</source>
        <translation>tableau-periodique</translation>
    </message>
    <message>
        <source>The table could not be printed.</source>
        <translation>Le tableau n&apos;a pas pu être imprimé.</translation>
    </message>
    <message>
        <source>grey: no value    * estimated or predicted</source>
        <translation>gris&#xa0;: pas de valeur    * estimé ou prédit</translation>
    </message>
    <message>
        <source>Show all (Esc)</source>
        <translation>Tout afficher (Échap)</translation>
    </message>
    <message>
        <source>Light every tile again</source>
        <translation>Rallumer toutes les cases</translation>
    </message>
    <message>
        <source>not yet discovered</source>
        <translation>pas encore découvert</translation>
    </message>
    <message>
        <source>found</source>
        <translation>trouvé</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>non trouvé</translation>
    </message>
    <message>
        <source>Known since antiquity: %1</source>
        <translation>Éléments connus depuis l’Antiquité&#xa0;: %1</translation>
    </message>
    <message>
        <source>Discovered in %1: %2</source>
        <translation>Éléments découverts en %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>No element was discovered in %1.</source>
        <translation>Aucun élément n’a été découvert en %1.</translation>
    </message>
    <message>
        <source>No element was discovered in %1. The last before it: %2 (%3).</source>
        <translation>Aucun élément n’a été découvert en %1. Découverte précédente&#xa0;: %2 (%3).</translation>
    </message>
    <message>
        <source>Antiquity</source>
        <translation>Antiquité</translation>
    </message>
    <message numerus="yes">
        <source>%n known</source>
        <translation>
            <numerusform>%n connu</numerusform>
            <numerusform>%n connus</numerusform>
        </translation>
    </message>
    <message>
        <source>Year of the timeline</source>
        <translation>Année de la frise chronologique</translation>
    </message>
    <message>
        <source>drag this slider to see which elements were known in each year</source>
        <translation>faites glisser le curseur pour voir quels éléments étaient connus chaque année</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>back</source>
        <translation>retour</translation>
    </message>
    <message>
        <source>Show trend arrows</source>
        <translation>Afficher les flèches de tendance</translation>
    </message>
    <message>
        <source>How the property shown changes across a period and down a group</source>
        <translation>Comment la propriété affichée varie dans une période et en descendant un groupe</translation>
    </message>
    <message>
        <source>This property has no simple trend: its values rise and fall across a period.</source>
        <translation>Pas de tendance simple&#xa0;: dans une période, les valeurs montent et descendent.</translation>
    </message>
    <message>
        <source>Why? Read: %1</source>
        <translation>%1&#xa0;: pourquoi&#xa0;?</translation>
    </message>
    <message>
        <source>Periodic Table of the Elements: the elements known in %1</source>
        <translation>Tableau périodique des éléments&#xa0;: éléments connus (%1)</translation>
    </message>
    <message>
        <source>1 element found</source>
        <translation>1 élément trouvé</translation>
    </message>
    <message numerus="yes">
        <source>%n elements found</source>
        <translation>
            <numerusform>%n élément trouvé</numerusform>
            <numerusform>%n éléments trouvés</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: 1 element</source>
        <translation>%1&#xa0;: 1 élément</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n elements</source>
        <translation>
            <numerusform>%1&#xa0;: %n élément</numerusform>
            <numerusform>%1&#xa0;: %n éléments</numerusform>
        </translation>
    </message>
    <message>
        <source>Periodic Table of the Elements: categories, with %1</source>
        <translation>Tableau périodique des éléments&#xa0;: %1, couleurs par catégorie</translation>
    </message>
    <message>
        <source>Save or print</source>
        <translation>Enregistrer/imprimer</translation>
    </message>
    <message>
        <source>Open the page of %1</source>
        <translation>Ouvrir la page de l’élément %1</translation>
    </message>
</context>
<context>
    <name>pt::TTableViewPage</name>
    <message>
        <source>Table View</source>
        <translation>Vue tableau</translation>
    </message>
    <message>
        <source>back</source>
        <translation>retour</translation>
    </message>
    <message>
        <source>table page</source>
        <translation>page du tableau</translation>
    </message>
    <message>
        <source>close</source>
        <translation>fermer</translation>
    </message>
</context>
<context>
    <name>pt::TfrmAbout</name>
    <message>
        <source>contact:</source>
        <translation>contact :</translation>
    </message>
    <message>
        <source>web:</source>
        <translation>site :</translation>
    </message>
    <message>
        <source>&amp;ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Image Credits</source>
        <translation>Crédits</translation>
    </message>
    <message>
        <source>Without the permission of these fine fellows and companies this software would be severely lacking. Many thanks to you all.</source>
        <translation>Sans l&apos;accord de ces personnes et organisations, ce logiciel serait bien pauvre. Un grand merci à tous.</translation>
    </message>
    <message>
        <source>Free software (GPL 3 or later) from</source>
        <translation>Logiciel libre (GPL 3 ou ultérieure) de</translation>
    </message>
    <message>
        <source>Elements and isotopes: Blue Obelisk Data Repository</source>
        <translation>Éléments et isotopes : Blue Obelisk Data Repository</translation>
    </message>
    <message>
        <source>Element data files as shipped with KDE&apos;s Kalzium</source>
        <translation>Fichiers de données des éléments fournis avec Kalzium (KDE)</translation>
    </message>
    <message>
        <source>Covalent radii: periodictable for Python</source>
        <translation>Rayons covalents : periodictable pour Python</translation>
    </message>
    <message>
        <source>Element properties and compounds: pymatgen</source>
        <translation>Propriétés des éléments et composés : pymatgen</translation>
    </message>
    <message>
        <source>Periodic Table</source>
        <translation>Tableau périodique</translation>
    </message>
</context>
<context>
    <name>pt::TfrmCheckVersion</name>
    <message>
        <source>New version check</source>
        <translation>Recherche de mise à jour</translation>
    </message>
    <message>
        <source>Installed Version</source>
        <translation>Installée</translation>
    </message>
    <message>
        <source>Latest Available</source>
        <translation>Dernière</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;History &gt;&gt;</source>
        <translation>&amp;Historique &gt;&gt;</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>History &lt;&lt;</source>
        <translation>Historique &lt;&lt;</translation>
    </message>
    <message>
        <source>History &gt;&gt;</source>
        <translation>Historique &gt;&gt;</translation>
    </message>
    <message>
        <source>The program&apos;s network part is missing!</source>
        <translation>La partie réseau du programme est absente.</translation>
    </message>
</context>
<context>
    <name>pt::TfrmMain</name>
    <message>
        <source>Cannot find language file!</source>
        <translation>Fichier de langue introuvable&#xa0;!</translation>
    </message>
</context>
</TS>
