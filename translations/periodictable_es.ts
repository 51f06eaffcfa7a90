<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AccessibleWords</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Adelante</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Add element to graph</source>
        <translation>Añadir el elemento al gráfico</translation>
    </message>
    <message>
        <source>Clear graph</source>
        <translation>Borrar el gráfico</translation>
    </message>
    <message>
        <source>Show the element&apos;s page</source>
        <translation>Mostrar la página del elemento</translation>
    </message>
    <message>
        <source>Elements</source>
        <translation>Elementos</translation>
    </message>
    <message>
        <source>Atom A</source>
        <translation>Átomo A</translation>
    </message>
    <message>
        <source>Atom B</source>
        <translation>Átomo B</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>Resultados de la búsqueda</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Imágenes</translation>
    </message>
</context>
<context>
    <name>Categories</name>
    <message>
        <source>Transition Metals</source>
        <translation>Metales de transición</translation>
    </message>
    <message>
        <source>Alkali Earth Metals</source>
        <translation>Alcalinotérreos</translation>
    </message>
    <message>
        <source>Halogens</source>
        <translation>Halógenos</translation>
    </message>
    <message>
        <source>Non Metals</source>
        <translation>No metales</translation>
    </message>
    <message>
        <source>Metalloids</source>
        <translation>Metaloides</translation>
    </message>
    <message>
        <source>Noble Gases</source>
        <translation>Gases nobles</translation>
    </message>
    <message>
        <source>Alkali Metals</source>
        <translation>Metales alcalinos</translation>
    </message>
    <message>
        <source>Metals</source>
        <translation>Metales</translation>
    </message>
    <message>
        <source>Lanthanides</source>
        <translation>Lantánidos</translation>
    </message>
    <message>
        <source>Actinides</source>
        <translation>Actínidos</translation>
    </message>
    <message>
        <source>Transactinides</source>
        <translation>Transactínidos</translation>
    </message>
</context>
<context>
    <name>ChartRules</name>
    <message>
        <source>Melting Point (K)</source>
        <translation>Punto de fusión (K)</translation>
    </message>
    <message>
        <source>Melting Point (&apos;C)</source>
        <translation>Punto de fusión (°C)</translation>
    </message>
    <message>
        <source>Boiling Point (K)</source>
        <translation>Punto de ebullición (K)</translation>
    </message>
    <message>
        <source>Boiling Point (&apos;C)</source>
        <translation>Punto de ebullición (°C)</translation>
    </message>
    <message>
        <source>Atomic Radius (pm)</source>
        <translation>Radio atómico (pm)</translation>
    </message>
    <message>
        <source>Enthalphy of Fusion (kJ/mol)</source>
        <translation>Entalpía de fusión (kJ/mol)</translation>
    </message>
    <message>
        <source>Enthalphy of Vaporisation (kJ/mol)</source>
        <translation>Entalpía de vaporización (kJ/mol)</translation>
    </message>
    <message>
        <source>Ionisation by Element</source>
        <translation>Ionización por elemento</translation>
    </message>
    <message>
        <source>All (up to 103)</source>
        <translation>Todos (hasta 103)</translation>
    </message>
    <message>
        <source>Transition Metals</source>
        <translation>Metales de transición</translation>
    </message>
    <message>
        <source>Alkali Earth Metals</source>
        <translation>Alcalinotérreos</translation>
    </message>
    <message>
        <source>Halogens</source>
        <translation>Halógenos</translation>
    </message>
    <message>
        <source>Non-Metals</source>
        <translation>No metales</translation>
    </message>
    <message>
        <source>Metals</source>
        <translation>Metales</translation>
    </message>
    <message>
        <source>Noble Gases</source>
        <translation>Gases nobles</translation>
    </message>
    <message>
        <source>Alkali Metals</source>
        <translation>Metales alcalinos</translation>
    </message>
    <message>
        <source>Metalloids</source>
        <translation>Metaloides</translation>
    </message>
    <message>
        <source>Lanthanides</source>
        <translation>Lantánidos</translation>
    </message>
    <message>
        <source>Actinides</source>
        <translation>Actínidos</translation>
    </message>
    <message>
        <source>* Custom</source>
        <translation>* Personalizado</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconocido</translation>
    </message>
    <message>
        <source>Element - Atomic Number [Symbol]</source>
        <translation>Elemento – número atómico [símbolo]</translation>
    </message>
    <message>
        <source>Ionisation Energy (kJ/mol)</source>
        <translation>Energía de ionización (kJ/mol)</translation>
    </message>
    <message>
        <source>Transition</source>
        <translation>Etapa de ionización</translation>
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
        <translation>---- Vista estándar ----</translation>
    </message>
    <message>
        <source>atomic weight</source>
        <translation>masa atómica</translation>
    </message>
    <message>
        <source>melting point (K)</source>
        <translation>punto de fusión (K)</translation>
    </message>
    <message>
        <source>boiling point (K)</source>
        <translation>punto de ebullición (K)</translation>
    </message>
    <message>
        <source>picometres</source>
        <translation>picómetros</translation>
    </message>
    <message>
        <source>atomic radius (pm)</source>
        <translation>radio atómico (pm)</translation>
    </message>
    <message>
        <source>heat of fusion</source>
        <translation>calor de fusión</translation>
    </message>
    <message>
        <source>heat of vap&apos;ion</source>
        <translation>calor de vaporización</translation>
    </message>
    <message>
        <source>heat capacity</source>
        <translation>capacidad calorífica</translation>
    </message>
    <message>
        <source>thermal cond.</source>
        <translation>conductividad térm.</translation>
    </message>
    <message>
        <source>thermal expansion</source>
        <translation>dilatación térmica</translation>
    </message>
    <message>
        <source>kJ/mol</source>
        <translation>kJ/mol</translation>
    </message>
    <message>
        <source>1st ionisation (kJ/mol)</source>
        <translation>1.ª ionización (kJ/mol)</translation>
    </message>
    <message>
        <source>Pauling scale</source>
        <translation>escala de Pauling</translation>
    </message>
    <message>
        <source>electronegativity</source>
        <translation>electronegatividad</translation>
    </message>
    <message>
        <source>-50 or less</source>
        <translation>-50 o menos</translation>
    </message>
    <message>
        <source>electron affinity</source>
        <translation>afinidad electrónica</translation>
    </message>
    <message>
        <source>covalent radius (pm)</source>
        <translation>radio covalente (pm)</translation>
    </message>
    <message>
        <source>antiquity</source>
        <translation>Antigüedad</translation>
    </message>
    <message>
        <source>year of discovery</source>
        <translation>año de descubrimiento</translation>
    </message>
    <message>
        <source>highest common state</source>
        <translation>mayor n.º de oxidación usual</translation>
    </message>
    <message>
        <source>oxidation states</source>
        <translation>números de oxidación</translation>
    </message>
    <message>
        <source>anc.</source>
        <translation>Ant.</translation>
    </message>
    <message>
        <source>predicted</source>
        <translation>previsto</translation>
    </message>
    <message>
        <source>estimated</source>
        <translation>estimado</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconocido</translation>
    </message>
    <message>
        <source>known since antiquity</source>
        <translation>conocido desde la Antigüedad</translation>
    </message>
    <message>
        <source>density (g/cm³)</source>
        <translation>densidad (g/cm³)</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>Periodic Table</source>
        <translation>Tabla periódica</translation>
    </message>
</context>
<context>
    <name>Formula</name>
    <message>
        <source>%1 has no known atomic weight (at %2)</source>
        <translation>%1 no tiene masa atómica conocida (en la posición %2)</translation>
    </message>
    <message>
        <source>%1-%2 is not a known isotope (at %3)</source>
        <translation>%1-%2 no es un isótopo conocido (en la posición %3)</translation>
    </message>
    <message>
        <source>More than 1,000,000,000 atoms (at %1)</source>
        <translation>Más de 1.000.000.000 de átomos (en la posición %1)</translation>
    </message>
    <message>
        <source>A count past 1,000,000,000 (at %1)</source>
        <translation>Un número por encima de 1.000.000.000 (en la posición %1)</translation>
    </message>
    <message>
        <source>A count of 0 (at %1)</source>
        <translation>Un número igual a 0 (en la posición %1)</translation>
    </message>
    <message>
        <source>%1 is not an element (at %2); symbols begin with a capital letter</source>
        <translation>%1 no es un elemento (en la posición %2); los símbolos empiezan por mayúscula</translation>
    </message>
    <message>
        <source>%1 is not an element (at %2)</source>
        <translation>%1 no es un elemento (en la posición %2)</translation>
    </message>
    <message>
        <source>An isotope is written with its mass number and symbol, as [13C] (at %1)</source>
        <translation>Un isótopo se escribe con su número másico y su símbolo, como [13C] (en la posición %1)</translation>
    </message>
    <message>
        <source>%1 is not a possible mass number (at %2)</source>
        <translation>%1 no es un número másico posible (en la posición %2)</translation>
    </message>
    <message>
        <source>A charge has one sign (at %1)</source>
        <translation>Una carga tiene un solo signo (en la posición %1)</translation>
    </message>
    <message>
        <source>A charge ends with + or - (at %1)</source>
        <translation>Una carga termina en + o - (en la posición %1)</translation>
    </message>
    <message>
        <source>Nothing may follow the charge (at %1)</source>
        <translation>Nada puede seguir a la carga (en la posición %1)</translation>
    </message>
    <message>
        <source>A charge is written as 2- or --, not both (at %1)</source>
        <translation>Una carga se escribe 2- o --, no ambas cosas (en la posición %1)</translation>
    </message>
    <message>
        <source>A charge of 1 to 999 (at %1)</source>
        <translation>Una carga de 1 a 999 (en la posición %1)</translation>
    </message>
    <message>
        <source>%1 at %2 has no opening bracket</source>
        <translation>%1 en la posición %2 no tiene paréntesis de apertura</translation>
    </message>
    <message>
        <source>%1 at %2 does not close %3 at %4</source>
        <translation>%1 en la posición %2 no cierra %3 de la posición %4</translation>
    </message>
    <message>
        <source>Empty brackets (at %1)</source>
        <translation>Paréntesis vacíos (en la posición %1)</translation>
    </message>
    <message>
        <source>A count follows an element or a bracket (at %1)</source>
        <translation>Un número sigue a un elemento o a un paréntesis (en la posición %1)</translation>
    </message>
    <message>
        <source>%1 does not belong in a formula (at %2)</source>
        <translation>%1 no cabe en una fórmula (en la posición %2)</translation>
    </message>
    <message>
        <source>%1 at %2 is not closed</source>
        <translation>%1 en la posición %2 no se cierra</translation>
    </message>
    <message>
        <source>A formula is missing (at %1)</source>
        <translation>Falta una fórmula (en la posición %1)</translation>
    </message>
    <message>
        <source>A formula of at most 500 characters (at %1)</source>
        <translation>Una fórmula de 500 caracteres como máximo (en la posición %1)</translation>
    </message>
</context>
<context>
    <name>KeywordSearch</name>
    <message>
        <source>No matches found.</source>
        <translation>No se encontraron resultados.</translation>
    </message>
    <message numerus="yes">
        <source>Found %n matching items.</source>
        <translation>
            <numerusform>%n resultado encontrado.</numerusform>
            <numerusform>%n resultados encontrados.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Searching over %n words!</source>
        <translation>
            <numerusform>¡Búsqueda entre más de %n palabra!</numerusform>
            <numerusform>¡Búsqueda entre más de %n palabras!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MediaGallery</name>
    <message>
        <source>Image copyright Orvane Inc.</source>
        <translation>Imagen © Orvane Inc.</translation>
    </message>
    <message>
        <source>Image copyright Kesterby</source>
        <translation>Imagen © Kesterby</translation>
    </message>
    <message>
        <source>Image copyright Talmoor</source>
        <translation>Imagen © Talmoor</translation>
    </message>
    <message>
        <source>Image copyright Brindal</source>
        <translation>Imagen © Brindal</translation>
    </message>
    <message>
        <source>Image copyright Ashcombe</source>
        <translation>Imagen © Ashcombe</translation>
    </message>
    <message numerus="yes">
        <source>%n image available.</source>
        <translation>
            <numerusform>%n imagen disponible.</numerusform>
            <numerusform>%n imágenes disponibles.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n images available.</source>
        <translation>
            <numerusform>%n imagen disponible.</numerusform>
            <numerusform>%n imágenes disponibles.</numerusform>
        </translation>
    </message>
    <message>
        <source>Pictures of the media gallery drawn by this program&apos;s build from the Blue Obelisk Data Repository (element, isotope and spectral line data, as packaged in kalzium-data) and the libelemental element data (lattice types).</source>
        <translation>Las imágenes de la galería se dibujan al compilar el programa a partir del Blue Obelisk Data Repository (datos de elementos, isótopos y líneas espectrales, tal como se distribuyen en kalzium-data) y de los datos de libelemental (tipos de red cristalina).</translation>
    </message>
</context>
<context>
    <name>Nuclides</name>
    <message>
        <source>The isotope table has no Z or mass_number column</source>
        <translation>A la tabla de isótopos le falta la columna Z o mass_number</translation>
    </message>
    <message>
        <source>stable</source>
        <translation>estable</translation>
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
        <translation>fisión</translation>
    </message>
    <message>
        <source>proton</source>
        <translation>protón</translation>
    </message>
    <message>
        <source>neutron</source>
        <translation>neutrón</translation>
    </message>
    <message>
        <source>other</source>
        <translation>otro</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconocido</translation>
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
        <translation>1 millón de a</translation>
    </message>
    <message>
        <source>1 billion y</source>
        <translation>1000 millones de a</translation>
    </message>
    <message>
        <source>half-life unknown</source>
        <translation>semivida desconocida</translation>
    </message>
    <message>
        <source>half-life %1</source>
        <translation>semivida %1</translation>
    </message>
    <message>
        <source>%1 protons, %2 neutrons</source>
        <translation>%1 protones, %2 neutrones</translation>
    </message>
    <message>
        <source>Decay: %1</source>
        <translation>Desintegración: %1</translation>
    </message>
    <message>
        <source>Abundance: %1</source>
        <translation>Abundancia: %1</translation>
    </message>
</context>
<context>
    <name>PropertyCatalogue</name>
    <message>
        <source>Melting Point</source>
        <translation>Punto de fusión</translation>
    </message>
    <message>
        <source>Boiling Point</source>
        <translation>Punto de ebullición</translation>
    </message>
    <message>
        <source>Atomic Radius</source>
        <translation>Radio atómico</translation>
    </message>
    <message>
        <source>Atomic Weight</source>
        <translation>Masa atómica</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densidad</translation>
    </message>
    <message>
        <source>Enthalpy of Fusion</source>
        <translation>Entalpía de fusión</translation>
    </message>
    <message>
        <source>Enthalpy of Vaporisation</source>
        <translation>Entalpía de vaporización</translation>
    </message>
    <message>
        <source>Heat Capacity</source>
        <translation>Capacidad calorífica</translation>
    </message>
    <message>
        <source>Thermal Conductivity</source>
        <translation>Conductividad térmica</translation>
    </message>
    <message>
        <source>Thermal Expansion</source>
        <translation>Dilatación térmica</translation>
    </message>
    <message>
        <source>First Ionisation Energy</source>
        <translation>Primera energía de ionización</translation>
    </message>
    <message>
        <source>Electronegativity (Pauling)</source>
        <translation>Electronegatividad (Pauling)</translation>
    </message>
    <message>
        <source>Electron Affinity</source>
        <translation>Afinidad electrónica</translation>
    </message>
    <message>
        <source>Covalent Radius</source>
        <translation>Radio covalente</translation>
    </message>
    <message>
        <source>Discovery Year</source>
        <translation>Año del descubrimiento</translation>
    </message>
    <message>
        <source>Oxidation States</source>
        <translation>Números de oxidación</translation>
    </message>
</context>
<context>
    <name>PropertySearch</name>
    <message>
        <source>-- choose --</source>
        <translation>-- elegir --</translation>
    </message>
    <message>
        <source>Found no matching elements.</source>
        <translation>Ningún elemento coincide.</translation>
    </message>
    <message numerus="yes">
        <source>Found %n matching elements.</source>
        <translation>
            <numerusform>%n elemento coincide.</numerusform>
            <numerusform>%n elementos coinciden.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RadiusComparison</name>
    <message>
        <source>Atomic Radius</source>
        <translation>Radio atómico</translation>
    </message>
    <message>
        <source>Atomic Radius (Bohr)</source>
        <translation>Radio atómico (Bohr)</translation>
    </message>
    <message>
        <source>Covalent Radius</source>
        <translation>Radio covalente</translation>
    </message>
    <message>
        <source>Van De Waals</source>
        <translation>Radio de van der Waals</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconocido</translation>
    </message>
</context>
<context>
    <name>RunError</name>
    <message>
        <source>Cannot show the picture %1: %2</source>
        <translation>No se puede mostrar la imagen %1: %2</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Índice de lista fuera de los límites (%1)</translation>
    </message>
    <message>
        <source>File holds no element data</source>
        <translation>El archivo no contiene datos de elementos</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» no es un número entero válido</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>«%1» no es un número decimal válido</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Archivo no encontrado</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Acceso denegado</translation>
    </message>
    <message>
        <source>File is larger than %1</source>
        <translation>El archivo supera %1</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>No es un archivo normal</translation>
    </message>
    <message>
        <source>Disk read error</source>
        <translation>Error de lectura del disco</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Ruta no encontrada</translation>
    </message>
    <message>
        <source>Disk write error</source>
        <translation>Error de escritura en el disco</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>La imagen de mapa de bits no es válida</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Memoria insuficiente</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Error inesperado</translation>
    </message>
</context>
<context>
    <name>SearchGroups</name>
    <message>
        <source>Glossary</source>
        <translation>Glosario</translation>
    </message>
    <message>
        <source>Biography</source>
        <translation>Biografías</translation>
    </message>
    <message>
        <source>Isotopes</source>
        <translation>Isótopos</translation>
    </message>
    <message>
        <source>Compounds</source>
        <translation>Compuestos</translation>
    </message>
    <message>
        <source>Allotrope</source>
        <translation>Alótropos</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Elementos</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documentos</translation>
    </message>
    <message>
        <source>No matches found</source>
        <translation>Sin resultados</translation>
    </message>
</context>
<context>
    <name>TChartValues</name>
    <message>
        <source>Atomic number</source>
        <translation>Número atómico</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Símbolo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Transition</source>
        <translation>Etapa de ionización</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
</context>
<context>
    <name>TExportFile</name>
    <message>
        <source>The file &quot;%1&quot; could not be saved: %2</source>
        <translation>No se pudo guardar el archivo &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>no file name was given.</source>
        <translation>no se indicó ningún nombre de archivo.</translation>
    </message>
    <message>
        <source>a folder of that name exists.</source>
        <translation>ya existe una carpeta con ese nombre.</translation>
    </message>
    <message>
        <source>the content could not be written.</source>
        <translation>no se pudo escribir el contenido.</translation>
    </message>
</context>
<context>
    <name>TPictureExport</name>
    <message>
        <source>The picture of %1 x %2 pixels is too large to be made.</source>
        <translation>Una imagen de %1 × %2 píxeles es demasiado grande para crearla.</translation>
    </message>
</context>
<context>
    <name>TableAccessible</name>
    <message>
        <source>Group %1</source>
        <translation>Grupo %1</translation>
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
        <translation>Lantánidos</translation>
    </message>
    <message>
        <source>Actinide Series</source>
        <translation>Actínidos</translation>
    </message>
</context>
<context>
    <name>TableTrends</name>
    <message>
        <source>Across a period the atoms get smaller: more protons pull the shells in.</source>
        <translation>En un periodo, los átomos se hacen más pequeños: más protones atraen las capas.</translation>
    </message>
    <message>
        <source>Down a group the atoms get larger: each period adds a shell.</source>
        <translation>Al bajar en el grupo, los átomos crecen: cada periodo añade una capa.</translation>
    </message>
    <message>
        <source>Atomic radius</source>
        <translation>Radio atómico</translation>
    </message>
    <message>
        <source>Across a period it rises: more protons pull harder on the electrons of a bond.</source>
        <translation>En un periodo, aumenta: más protones atraen más los electrones del enlace.</translation>
    </message>
    <message>
        <source>Down a group it falls: the bonding electrons lie further from the nucleus.</source>
        <translation>Al bajar, disminuye: los electrones del enlace están más lejos del núcleo.</translation>
    </message>
    <message>
        <source>Electronegativity</source>
        <translation>Electronegatividad</translation>
    </message>
    <message>
        <source>Across a period it rises: the nucleus holds its outer electrons more tightly.</source>
        <translation>En un periodo, aumenta: el núcleo retiene con más fuerza sus electrones externos.</translation>
    </message>
    <message>
        <source>Down a group it falls: the outer electron is further out and shielded by inner shells.</source>
        <translation>Al bajar, disminuye: el electrón externo está más lejos y más apantallado.</translation>
    </message>
    <message>
        <source>Ionisation energy</source>
        <translation>Energía de ionización</translation>
    </message>
    <message>
        <source>Across a period it mostly rises, up to the halogens; noble gases take no extra electron.</source>
        <translation>En un periodo, suele aumentar hasta los halógenos; los gases nobles no captan electrones.</translation>
    </message>
    <message>
        <source>Down a group it mostly falls, though the second period is an exception.</source>
        <translation>Al bajar en el grupo, suele disminuir, aunque el segundo periodo es una excepción.</translation>
    </message>
    <message>
        <source>Electron affinity</source>
        <translation>Afinidad electrónica</translation>
    </message>
    <message>
        <source>Covalent radius</source>
        <translation>Radio covalente</translation>
    </message>
    <message>
        <source>Across a period the highest state rises with the group: +1, +2, +3 … up to +7 or +8.</source>
        <translation>En un periodo, el n.º de oxidación máximo sube: +1, +2, +3 … hasta +7 o +8.</translation>
    </message>
    <message>
        <source>Down a group the highest state stays; lower ones grow common at the foot of groups 13 to 16.</source>
        <translation>Al bajar, el máximo no varía; en la parte baja de los grupos 13 a 16 abundan los menores.</translation>
    </message>
    <message>
        <source>Oxidation states</source>
        <translation>Números de oxidación</translation>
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
        <translation>No hay ninguna versión nueva.</translation>
    </message>
    <message>
        <source>A new version is available!</source>
        <translation>¡Hay una nueva versión disponible!</translation>
    </message>
    <message>
        <source>Unable to connect to %1!</source>
        <translation>No se puede conectar con %1.</translation>
    </message>
</context>
<context>
    <name>pt::CommandLine</name>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opción desconocida &apos;%1&apos;</translation>
    </message>
    <message>
        <source>one element at a time: &apos;%1&apos; and &apos;%2&apos;</source>
        <translation>un elemento cada vez: &apos;%1&apos; y &apos;%2&apos;</translation>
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
Una tabla periódica de los elementos interactiva.

ELEMENTO abre al iniciar la página de ese elemento: su nombre, su símbolo
o su número atómico (hierro, Fe o 26).

  -h, --help     muestra esta ayuda y sale
  -v, --version  muestra la versión y sale
</translation>
    </message>
    <message>
        <source>Try &apos;periodictable --help&apos; for more information.
</source>
        <translation>Pruebe &apos;periodictable --help&apos; para más información.
</translation>
    </message>
    <message>
        <source>no element is called &apos;%1&apos;</source>
        <translation>ningún elemento se llama &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>pt::TASLink</name>
    <message>
        <source>This desktop has no program that opens the address
%1</source>
        <translation>Este escritorio no tiene ningún programa que abra la dirección
%1</translation>
    </message>
</context>
<context>
    <name>pt::TChartTab</name>
    <message>
        <source>X-Axis label</source>
        <translation>Eje X</translation>
    </message>
    <message>
        <source>Atomic Number</source>
        <translation>Número atómico</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Símbolo</translation>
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
        <translation>añadir el elemento al gráfico</translation>
    </message>
    <message>
        <source>clear graph</source>
        <translation>borrar el gráfico</translation>
    </message>
    <message>
        <source>show</source>
        <translation>mostrar la página</translation>
    </message>
    <message>
        <source>Graph Display </source>
        <translation>Tipo de gráfico</translation>
    </message>
    <message>
        <source>bar</source>
        <translation>barras</translation>
    </message>
    <message>
        <source>line</source>
        <translation>línea</translation>
    </message>
    <message>
        <source>area</source>
        <translation>área</translation>
    </message>
    <message>
        <source>&amp;Save Chart As...</source>
        <translation>&amp;Guardar el gráfico como...</translation>
    </message>
    <message>
        <source>&amp;Copy Values</source>
        <translation>&amp;Copiar los valores</translation>
    </message>
    <message>
        <source>&amp;Print Chart...</source>
        <translation>&amp;Imprimir el gráfico...</translation>
    </message>
    <message>
        <source>PNG picture</source>
        <translation>Imagen PNG</translation>
    </message>
    <message>
        <source>SVG drawing</source>
        <translation>Dibujo SVG</translation>
    </message>
    <message>
        <source>Values, comma-separated</source>
        <translation>Valores separados por comas</translation>
    </message>
    <message>
        <source>Save the Chart</source>
        <translation>Guardar el gráfico</translation>
    </message>
    <message>
        <source>chart</source>
        <translation>grafico</translation>
    </message>
    <message>
        <source>The chart could not be printed.</source>
        <translation>No se pudo imprimir el gráfico.</translation>
    </message>
    <message>
        <source>Save or print</source>
        <translation>Guardar o imprimir</translation>
    </message>
    <message>
        <source>Your own chart is empty: choose an element in the list below and press &quot;add element to graph&quot; (+), once for each element you want.</source>
        <translation>Su gráfico personalizado aún está vacío: elija un elemento en la lista de abajo y haga clic en «añadir el elemento al gráfico» (+). Repita la operación con cada elemento que quiera incluir.</translation>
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
        <translation>Documentos</translation>
    </message>
</context>
<context>
    <name>pt::TEnergyLevelsPage</name>
    <message>
        <source>&amp;close</source>
        <translation>&amp;cerrar</translation>
    </message>
    <message>
        <source>Energy Levels</source>
        <translation>Niveles de energía</translation>
    </message>
</context>
<context>
    <name>pt::TMediaTab</name>
    <message>
        <source>Images by Element</source>
        <translation>Imágenes por elemento</translation>
    </message>
    <message>
        <source>show</source>
        <translation>mostrar la página</translation>
    </message>
    <message>
        <source>Available Image</source>
        <translation>Imágenes disponibles</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Multimedia</translation>
    </message>
</context>
<context>
    <name>pt::TMolarMassPage</name>
    <message>
        <source>Molar Mass</source>
        <translation>Masa molar</translation>
    </message>
    <message>
        <source>Place of the fault</source>
        <translation>Lugar del error</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Filas</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Columnas</translation>
    </message>
    <message>
        <source>&amp;Formula:</source>
        <translation>&amp;Fórmula:</translation>
    </message>
    <message>
        <source>for example CuSO4·5H2O</source>
        <translation>por ejemplo CuSO4·5H2O</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Fórmula</translation>
    </message>
    <message>
        <source>Symbols are case-sensitive (Co is cobalt, CO carbon monoxide). Write groups in brackets, as in Ca(OH)2 or K4[Fe(CN)6]; hydrates with ·, * or . as in CuSO4·5H2O; a coefficient in front, as in 2H2O; isotopes as [13C] or D; a charge at the end, as in SO4^2- or NH4+.</source>
        <translation>Mayúsculas y minúsculas cuentan (Co es el cobalto, CO el monóxido de carbono). Escriba los grupos entre paréntesis, como Ca(OH)2 o K4[Fe(CN)6]; los hidratos con ·, * o ., como CuSO4·5H2O; un coeficiente delante, como 2H2O; los isótopos como [13C] o D; una carga al final, como SO4^2- o NH4+.</translation>
    </message>
    <message>
        <source>Molar mass</source>
        <translation>Masa molar</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Elementos</translation>
    </message>
    <message>
        <source>Atoms</source>
        <translation>Átomos</translation>
    </message>
    <message>
        <source>Atomic weight</source>
        <translation>Masa atómica</translation>
    </message>
    <message>
        <source>Mass (g/mol)</source>
        <translation>Masa (g/mol)</translation>
    </message>
    <message>
        <source>Mass %</source>
        <translation>% en masa</translation>
    </message>
    <message>
        <source>Composition</source>
        <translation>Composición</translation>
    </message>
    <message>
        <source>%1 g/mol</source>
        <translation>%1 g/mol</translation>
    </message>
    <message>
        <source>Charge %1 (the electrons&apos; mass is left out)</source>
        <translation>Carga %1 (no se cuenta la masa de los electrones)</translation>
    </message>
    <message>
        <source>Open the page of %1</source>
        <translation>Abrir la página de %1</translation>
    </message>
    <message>
        <source>* No standard atomic weight: the mass number of the element&apos;s longest-lived isotope is used, shown in brackets.</source>
        <translation>* Sin masa atómica estándar: se usa el número másico del isótopo más longevo del elemento, indicado entre corchetes.</translation>
    </message>
    <message>
        <source>Molar mass: %1</source>
        <translation>Masa molar: %1</translation>
    </message>
</context>
<context>
    <name>pt::TNavigationStrip</name>
    <message>
        <source>help</source>
        <translation>ayuda</translation>
    </message>
</context>
<context>
    <name>pt::TNuclideChart</name>
    <message>
        <source>Chart of the nuclides</source>
        <translation>Tabla de nucleidos</translation>
    </message>
    <message>
        <source>Neutron</source>
        <translation>Neutrón</translation>
    </message>
</context>
<context>
    <name>pt::TNuclideLegend</name>
    <message>
        <source>Legend</source>
        <translation>Leyenda</translation>
    </message>
    <message>
        <source>half-life unknown</source>
        <translation>semivida desconocida</translation>
    </message>
</context>
<context>
    <name>pt::TNuclidePage</name>
    <message>
        <source>Nuclides</source>
        <translation>Nucleidos</translation>
    </message>
    <message>
        <source>&amp;Colour by:</source>
        <translation>&amp;Color según:</translation>
    </message>
    <message>
        <source>main decay mode</source>
        <translation>modo de desintegración principal</translation>
    </message>
    <message>
        <source>half-life</source>
        <translation>semivida</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Zoom in (+)</source>
        <translation>Ampliar (+)</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>−</source>
        <translation>−</translation>
    </message>
    <message>
        <source>Zoom out (-)</source>
        <translation>Reducir (-)</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Reducir</translation>
    </message>
    <message>
        <source>Whole chart</source>
        <translation>Tabla completa</translation>
    </message>
    <message>
        <source>Show the whole chart (0)</source>
        <translation>Mostrar toda la tabla (0)</translation>
    </message>
    <message>
        <source>Neutrons across, protons up; lines mark the magic numbers. Wheel or + and - zoom, drag or Ctrl+arrows pan, arrows move between nuclides, Enter or a click opens the isotopes.</source>
        <translation>Neutrones en horizontal, protones en vertical; las líneas marcan los números mágicos. Rueda o + y - para ampliar, arrastrar o Ctrl+flechas para desplazar, flechas para pasar de un nucleido a otro, Intro o un clic abre los isótopos.</translation>
    </message>
    <message>
        <source>Chart of the nuclides</source>
        <translation>Tabla de nucleidos</translation>
    </message>
    <message>
        <source>The isotope table cannot be read: %1 %2</source>
        <translation>No se puede leer la tabla de isótopos: %1 %2</translation>
    </message>
</context>
<context>
    <name>pt::TPageView</name>
    <message>
        <source>&amp;Print Page...</source>
        <translation>&amp;Imprimir la página...</translation>
    </message>
    <message>
        <source>Save Page as P&amp;DF...</source>
        <translation>Guardar la página como P&amp;DF...</translation>
    </message>
    <message>
        <source>page</source>
        <translation>pagina</translation>
    </message>
    <message>
        <source>Save the Page as PDF</source>
        <translation>Guardar la página como PDF</translation>
    </message>
    <message>
        <source>PDF document</source>
        <translation>Documento PDF</translation>
    </message>
    <message>
        <source>The page could not be printed.</source>
        <translation>No se pudo imprimir la página.</translation>
    </message>
    <message>
        <source>The file %1 nests its tags too deeply or holds too many elements to be shown.</source>
        <translation>El archivo %1 anida sus etiquetas a demasiada profundidad o contiene demasiados elementos para mostrarse.</translation>
    </message>
    <message>
        <source>The file %1 was not found or could not be read.</source>
        <translation>El archivo %1 no se encontró o no se pudo leer.</translation>
    </message>
    <message>
        <source>This page cannot be shown</source>
        <translation>No se puede mostrar esta página</translation>
    </message>
</context>
<context>
    <name>pt::TPictureSizeDialog</name>
    <message>
        <source>Picture size</source>
        <translation>Tamaño de la imagen</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Ancho:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Alto:</translation>
    </message>
    <message>
        <source>Paper size</source>
        <translation>Tamaño del papel</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>&amp;Paper:</source>
        <translation>&amp;Papel:</translation>
    </message>
    <message>
        <source>&amp;Orientation:</source>
        <translation>&amp;Orientación:</translation>
    </message>
</context>
<context>
    <name>pt::TRadiusTab</name>
    <message>
        <source>Display Type</source>
        <translation>Tipo de radio</translation>
    </message>
</context>
<context>
    <name>pt::TSearchTab</name>
    <message>
        <source>Expand all</source>
        <translation>Expandir todo</translation>
    </message>
    <message>
        <source>Collapse all</source>
        <translation>Contraer todo</translation>
    </message>
    <message>
        <source> Keyword Search </source>
        <translation> Búsqueda por palabras clave </translation>
    </message>
    <message>
        <source> Element Property Search </source>
        <translation> Búsqueda por propiedades </translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Propiedad</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Condición</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Elements</source>
        <translation>Elementos</translation>
    </message>
    <message>
        <source>Show on the table</source>
        <translation>Mostrar en la tabla</translation>
    </message>
    <message>
        <source>Light the elements found on the periodic table</source>
        <translation>Iluminar en la tabla periódica los elementos encontrados</translation>
    </message>
    <message>
        <source>search for “%1”</source>
        <translation>búsqueda de «%1»</translation>
    </message>
</context>
<context>
    <name>pt::TShellTab</name>
    <message>
        <source>shell structure</source>
        <translation>estructura de capas</translation>
    </message>
</context>
<context>
    <name>pt::TTableSurface</name>
    <message>
        <source>Periodic table</source>
        <translation>Tabla periódica</translation>
    </message>
</context>
<context>
    <name>pt::TTableTab</name>
    <message>
        <source>no state data</source>
        <translation>estado desconocido</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconocido</translation>
    </message>
    <message>
        <source>%1, atomic weight %2</source>
        <translation>%1, masa atómica %2</translation>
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
        <translation>número atómico</translation>
    </message>
    <message>
        <source>symbol</source>
        <translation>símbolo</translation>
    </message>
    <message>
        <source>more charts</source>
        <translation>más gráficos</translation>
    </message>
    <message>
        <source>standard refers to a temperature of 298K at 1 atmosphere pressure</source>
        <translation>condiciones estándar: 298 K a una presión de 1 atmósfera</translation>
    </message>
    <message>
        <source>drag this slider to see how the state of the elements changes with temperature</source>
        <translation>arrastre el control deslizante para ver cómo cambia el estado de los elementos con la temperatura</translation>
    </message>
    <message>
        <source>&amp;Save Table As...</source>
        <translation>&amp;Guardar la tabla como...</translation>
    </message>
    <message>
        <source>&amp;Print Table...</source>
        <translation>&amp;Imprimir la tabla...</translation>
    </message>
    <message>
        <source>&amp;Copy Table as Picture</source>
        <translation>&amp;Copiar la tabla como imagen</translation>
    </message>
    <message>
        <source>Periodic Table of the Elements: states of matter at %1 (%2, %3)</source>
        <translation>Tabla periódica de los elementos: estados de la materia a %1 (%2, %3)</translation>
    </message>
    <message>
        <source>Periodic Table of the Elements</source>
        <translation>Tabla periódica de los elementos</translation>
    </message>
    <message>
        <source>Periodic Table of the Elements: %1</source>
        <translation>Tabla periódica de los elementos: %1</translation>
    </message>
    <message>
        <source>PDF document</source>
        <translation>Documento PDF</translation>
    </message>
    <message>
        <source>SVG drawing</source>
        <translation>Dibujo SVG</translation>
    </message>
    <message>
        <source>PNG picture</source>
        <translation>Imagen PNG</translation>
    </message>
    <message>
        <source>Save the Periodic Table</source>
        <translation>Guardar la tabla periódica</translation>
    </message>
    <message>
        <source>periodic-table</source>
        <translation>tabla-periodica</translation>
    </message>
    <message>
        <source>The table could not be printed.</source>
        <translation>No se pudo imprimir la tabla.</translation>
    </message>
    <message>
        <source>grey: no value    * estimated or predicted</source>
        <translation>gris: sin valor    * estimado o previsto</translation>
    </message>
    <message>
        <source>Show all (Esc)</source>
        <translation>Mostrar todos (Esc)</translation>
    </message>
    <message>
        <source>Light every tile again</source>
        <translation>Volver a iluminar todas las casillas</translation>
    </message>
    <message>
        <source>not yet discovered</source>
        <translation>todavía no descubierto</translation>
    </message>
    <message>
        <source>found</source>
        <translation>encontrado</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>no encontrado</translation>
    </message>
    <message>
        <source>Known since antiquity: %1</source>
        <translation>Conocidos desde la Antigüedad: %1</translation>
    </message>
    <message>
        <source>Discovered in %1: %2</source>
        <translation>Descubrimientos de %1: %2</translation>
    </message>
    <message>
        <source>No element was discovered in %1.</source>
        <translation>En %1 no se descubrió ningún elemento.</translation>
    </message>
    <message>
        <source>No element was discovered in %1. The last before it: %2 (%3).</source>
        <translation>En %1 no se descubrió ningún elemento. Descubrimiento anterior: %2 (%3).</translation>
    </message>
    <message>
        <source>Antiquity</source>
        <translation>Antigüedad</translation>
    </message>
    <message numerus="yes">
        <source>%n known</source>
        <translation>
            <numerusform>%n conocido</numerusform>
            <numerusform>%n conocidos</numerusform>
        </translation>
    </message>
    <message>
        <source>Year of the timeline</source>
        <translation>Año de la línea del tiempo</translation>
    </message>
    <message>
        <source>drag this slider to see which elements were known in each year</source>
        <translation>arrastre el control deslizante para ver qué elementos se conocían cada año</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>back</source>
        <translation>volver</translation>
    </message>
    <message>
        <source>Show trend arrows</source>
        <translation>Mostrar flechas de tendencia</translation>
    </message>
    <message>
        <source>How the property shown changes across a period and down a group</source>
        <translation>Cómo varía la propiedad mostrada a lo largo de un periodo y de un grupo</translation>
    </message>
    <message>
        <source>This property has no simple trend: its values rise and fall across a period.</source>
        <translation>No sigue una tendencia simple: en un periodo, sus valores suben y bajan.</translation>
    </message>
    <message>
        <source>Why? Read: %1</source>
        <translation>¿Por qué? %1</translation>
    </message>
    <message>
        <source>Periodic Table of the Elements: the elements known in %1</source>
        <translation>Tabla periódica de los elementos: elementos conocidos (%1)</translation>
    </message>
    <message>
        <source>1 element found</source>
        <translation>1 elemento encontrado</translation>
    </message>
    <message numerus="yes">
        <source>%n elements found</source>
        <translation>
            <numerusform>%n elemento encontrado</numerusform>
            <numerusform>%n elementos encontrados</numerusform>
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
            <numerusform>%1: %n elementos</numerusform>
        </translation>
    </message>
    <message>
        <source>Periodic Table of the Elements: categories, with %1</source>
        <translation>Tabla periódica de los elementos: %1, colores por categoría</translation>
    </message>
    <message>
        <source>Save or print</source>
        <translation>Guardar o imprimir</translation>
    </message>
    <message>
        <source>Open the page of %1</source>
        <translation>Abrir la página del elemento %1</translation>
    </message>
</context>
<context>
    <name>pt::TTableViewPage</name>
    <message>
        <source>Table View</source>
        <translation>Vista de tabla</translation>
    </message>
    <message>
        <source>back</source>
        <translation>volver</translation>
    </message>
    <message>
        <source>table page</source>
        <translation>página de la tabla</translation>
    </message>
    <message>
        <source>close</source>
        <translation>cerrar</translation>
    </message>
</context>
<context>
    <name>pt::TfrmAbout</name>
    <message>
        <source>contact:</source>
        <translation>contacto:</translation>
    </message>
    <message>
        <source>web:</source>
        <translation>sitio web:</translation>
    </message>
    <message>
        <source>&amp;ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Image Credits</source>
        <translation>Créditos</translation>
    </message>
    <message>
        <source>Without the permission of these fine fellows and companies this software would be severely lacking. Many thanks to you all.</source>
        <translation>Sin el permiso de estas personas y organizaciones, este programa sería mucho más pobre. ¡Muchas gracias!</translation>
    </message>
    <message>
        <source>Free software (GPL 3 or later) from</source>
        <translation>Software libre (GPL 3 o posterior) de</translation>
    </message>
    <message>
        <source>Elements and isotopes: Blue Obelisk Data Repository</source>
        <translation>Elementos e isótopos: Blue Obelisk Data Repository</translation>
    </message>
    <message>
        <source>Element data files as shipped with KDE&apos;s Kalzium</source>
        <translation>Archivos de datos de elementos incluidos en Kalzium de KDE</translation>
    </message>
    <message>
        <source>Covalent radii: periodictable for Python</source>
        <translation>Radios covalentes: periodictable para Python</translation>
    </message>
    <message>
        <source>Element properties and compounds: pymatgen</source>
        <translation>Propiedades de los elementos y compuestos: pymatgen</translation>
    </message>
    <message>
        <source>Periodic Table</source>
        <translation>Tabla periódica</translation>
    </message>
</context>
<context>
    <name>pt::TfrmCheckVersion</name>
    <message>
        <source>New version check</source>
        <translation>Buscar una nueva versión</translation>
    </message>
    <message>
        <source>Installed Version</source>
        <translation>Instalada</translation>
    </message>
    <message>
        <source>Latest Available</source>
        <translation>Más reciente</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;History &gt;&gt;</source>
        <translation>&amp;Historial &gt;&gt;</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>History &lt;&lt;</source>
        <translation>Historial &lt;&lt;</translation>
    </message>
    <message>
        <source>History &gt;&gt;</source>
        <translation>Historial &gt;&gt;</translation>
    </message>
    <message>
        <source>The program&apos;s network part is missing!</source>
        <translation>Falta la parte de red del programa.</translation>
    </message>
</context>
<context>
    <name>pt::TfrmMain</name>
    <message>
        <source>Cannot find language file!</source>
        <translation>¡No se encuentra el archivo de idioma!</translation>
    </message>
</context>
</TS>
