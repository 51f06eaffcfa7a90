<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AccessibleWords</name>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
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
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Add element to graph</source>
        <translation>Adicionar o elemento ao gráfico</translation>
    </message>
    <message>
        <source>Clear graph</source>
        <translation>Limpar o gráfico</translation>
    </message>
    <message>
        <source>Show the element&apos;s page</source>
        <translation>Mostrar a página do elemento</translation>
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
        <translation>Resultados da pesquisa</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Imagens</translation>
    </message>
</context>
<context>
    <name>Categories</name>
    <message>
        <source>Transition Metals</source>
        <translation>Metais de transição</translation>
    </message>
    <message>
        <source>Alkali Earth Metals</source>
        <translation>Alcalinoterrosos</translation>
    </message>
    <message>
        <source>Halogens</source>
        <translation>Halogéneos</translation>
    </message>
    <message>
        <source>Non Metals</source>
        <translation>Não metais</translation>
    </message>
    <message>
        <source>Metalloids</source>
        <translation>Semimetais</translation>
    </message>
    <message>
        <source>Noble Gases</source>
        <translation>Gases nobres</translation>
    </message>
    <message>
        <source>Alkali Metals</source>
        <translation>Metais alcalinos</translation>
    </message>
    <message>
        <source>Metals</source>
        <translation>Metais</translation>
    </message>
    <message>
        <source>Lanthanides</source>
        <translation>Lantanídeos</translation>
    </message>
    <message>
        <source>Actinides</source>
        <translation>Actinídeos</translation>
    </message>
    <message>
        <source>Transactinides</source>
        <translation>Transactinídeos</translation>
    </message>
</context>
<context>
    <name>ChartRules</name>
    <message>
        <source>Melting Point (K)</source>
        <translation>Ponto de fusão (K)</translation>
    </message>
    <message>
        <source>Melting Point (&apos;C)</source>
        <translation>Ponto de fusão (°C)</translation>
    </message>
    <message>
        <source>Boiling Point (K)</source>
        <translation>Ponto de ebulição (K)</translation>
    </message>
    <message>
        <source>Boiling Point (&apos;C)</source>
        <translation>Ponto de ebulição (°C)</translation>
    </message>
    <message>
        <source>Atomic Radius (pm)</source>
        <translation>Raio atómico (pm)</translation>
    </message>
    <message>
        <source>Enthalphy of Fusion (kJ/mol)</source>
        <translation>Entalpia de fusão (kJ/mol)</translation>
    </message>
    <message>
        <source>Enthalphy of Vaporisation (kJ/mol)</source>
        <translation>Entalpia de vaporização (kJ/mol)</translation>
    </message>
    <message>
        <source>Ionisation by Element</source>
        <translation>Ionização por elemento</translation>
    </message>
    <message>
        <source>All (up to 103)</source>
        <translation>Todos (até 103)</translation>
    </message>
    <message>
        <source>Transition Metals</source>
        <translation>Metais de transição</translation>
    </message>
    <message>
        <source>Alkali Earth Metals</source>
        <translation>Alcalinoterrosos</translation>
    </message>
    <message>
        <source>Halogens</source>
        <translation>Halogéneos</translation>
    </message>
    <message>
        <source>Non-Metals</source>
        <translation>Não metais</translation>
    </message>
    <message>
        <source>Metals</source>
        <translation>Metais</translation>
    </message>
    <message>
        <source>Noble Gases</source>
        <translation>Gases nobres</translation>
    </message>
    <message>
        <source>Alkali Metals</source>
        <translation>Metais alcalinos</translation>
    </message>
    <message>
        <source>Metalloids</source>
        <translation>Semimetais</translation>
    </message>
    <message>
        <source>Lanthanides</source>
        <translation>Lantanídeos</translation>
    </message>
    <message>
        <source>Actinides</source>
        <translation>Actinídeos</translation>
    </message>
    <message>
        <source>* Custom</source>
        <translation>* Personalizado</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconhecido</translation>
    </message>
    <message>
        <source>Element - Atomic Number [Symbol]</source>
        <translation>Elemento – número atómico [símbolo]</translation>
    </message>
    <message>
        <source>Ionisation Energy (kJ/mol)</source>
        <translation>Energia de ionização (kJ/mol)</translation>
    </message>
    <message>
        <source>Transition</source>
        <translation>Etapa de ionização</translation>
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
        <translation>---- Vista padrão ----</translation>
    </message>
    <message>
        <source>atomic weight</source>
        <translation>massa atómica</translation>
    </message>
    <message>
        <source>melting point (K)</source>
        <translation>ponto de fusão (K)</translation>
    </message>
    <message>
        <source>boiling point (K)</source>
        <translation>ponto de ebulição (K)</translation>
    </message>
    <message>
        <source>picometres</source>
        <translation>picómetros</translation>
    </message>
    <message>
        <source>atomic radius (pm)</source>
        <translation>raio atómico (pm)</translation>
    </message>
    <message>
        <source>heat of fusion</source>
        <translation>calor de fusão</translation>
    </message>
    <message>
        <source>heat of vap&apos;ion</source>
        <translation>calor de vaporização</translation>
    </message>
    <message>
        <source>heat capacity</source>
        <translation>capacidade térmica</translation>
    </message>
    <message>
        <source>thermal cond.</source>
        <translation>condutividade térm.</translation>
    </message>
    <message>
        <source>thermal expansion</source>
        <translation>dilatação térmica</translation>
    </message>
    <message>
        <source>kJ/mol</source>
        <translation>kJ/mol</translation>
    </message>
    <message>
        <source>1st ionisation (kJ/mol)</source>
        <translation>1.ª ionização (kJ/mol)</translation>
    </message>
    <message>
        <source>Pauling scale</source>
        <translation>escala de Pauling</translation>
    </message>
    <message>
        <source>electronegativity</source>
        <translation>eletronegatividade</translation>
    </message>
    <message>
        <source>-50 or less</source>
        <translation>-50 ou menos</translation>
    </message>
    <message>
        <source>electron affinity</source>
        <translation>afinidade eletrónica</translation>
    </message>
    <message>
        <source>covalent radius (pm)</source>
        <translation>raio covalente (pm)</translation>
    </message>
    <message>
        <source>antiquity</source>
        <translation>Antiguidade</translation>
    </message>
    <message>
        <source>year of discovery</source>
        <translation>ano da descoberta</translation>
    </message>
    <message>
        <source>highest common state</source>
        <translation>maior n.º de oxidação habitual</translation>
    </message>
    <message>
        <source>oxidation states</source>
        <translation>números de oxidação</translation>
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
        <translation>desconhecido</translation>
    </message>
    <message>
        <source>known since antiquity</source>
        <translation>conhecido desde a Antiguidade</translation>
    </message>
    <message>
        <source>density (g/cm³)</source>
        <translation>densidade (g/cm³)</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>Periodic Table</source>
        <translation>Tabela periódica</translation>
    </message>
</context>
<context>
    <name>Formula</name>
    <message>
        <source>%1 has no known atomic weight (at %2)</source>
        <translation>%1 não tem massa atómica conhecida (na posição %2)</translation>
    </message>
    <message>
        <source>%1-%2 is not a known isotope (at %3)</source>
        <translation>%1-%2 não é um isótopo conhecido (na posição %3)</translation>
    </message>
    <message>
        <source>More than 1,000,000,000 atoms (at %1)</source>
        <translation>Mais de 1 000 000 000 átomos (na posição %1)</translation>
    </message>
    <message>
        <source>A count past 1,000,000,000 (at %1)</source>
        <translation>Um número acima de 1 000 000 000 (na posição %1)</translation>
    </message>
    <message>
        <source>A count of 0 (at %1)</source>
        <translation>Um número igual a 0 (na posição %1)</translation>
    </message>
    <message>
        <source>%1 is not an element (at %2); symbols begin with a capital letter</source>
        <translation>%1 não é um elemento (na posição %2); os símbolos começam por maiúscula</translation>
    </message>
    <message>
        <source>%1 is not an element (at %2)</source>
        <translation>%1 não é um elemento (na posição %2)</translation>
    </message>
    <message>
        <source>An isotope is written with its mass number and symbol, as [13C] (at %1)</source>
        <translation>Um isótopo escreve-se com o número de massa e o símbolo, como [13C] (na posição %1)</translation>
    </message>
    <message>
        <source>%1 is not a possible mass number (at %2)</source>
        <translation>%1 não é um número de massa possível (na posição %2)</translation>
    </message>
    <message>
        <source>A charge has one sign (at %1)</source>
        <translation>Uma carga tem um só sinal (na posição %1)</translation>
    </message>
    <message>
        <source>A charge ends with + or - (at %1)</source>
        <translation>Uma carga termina com + ou - (na posição %1)</translation>
    </message>
    <message>
        <source>Nothing may follow the charge (at %1)</source>
        <translation>Nada pode seguir a carga (na posição %1)</translation>
    </message>
    <message>
        <source>A charge is written as 2- or --, not both (at %1)</source>
        <translation>Uma carga escreve-se 2- ou --, não ambos (na posição %1)</translation>
    </message>
    <message>
        <source>A charge of 1 to 999 (at %1)</source>
        <translation>Uma carga de 1 a 999 (na posição %1)</translation>
    </message>
    <message>
        <source>%1 at %2 has no opening bracket</source>
        <translation>%1 na posição %2 não tem parêntese de abertura</translation>
    </message>
    <message>
        <source>%1 at %2 does not close %3 at %4</source>
        <translation>%1 na posição %2 não fecha %3 na posição %4</translation>
    </message>
    <message>
        <source>Empty brackets (at %1)</source>
        <translation>Parênteses vazios (na posição %1)</translation>
    </message>
    <message>
        <source>A count follows an element or a bracket (at %1)</source>
        <translation>Um número segue um elemento ou um parêntese (na posição %1)</translation>
    </message>
    <message>
        <source>%1 does not belong in a formula (at %2)</source>
        <translation>%1 não pertence a uma fórmula (na posição %2)</translation>
    </message>
    <message>
        <source>%1 at %2 is not closed</source>
        <translation>%1 na posição %2 não é fechado</translation>
    </message>
    <message>
        <source>A formula is missing (at %1)</source>
        <translation>Falta uma fórmula (na posição %1)</translation>
    </message>
    <message>
        <source>A formula of at most 500 characters (at %1)</source>
        <translation>Uma fórmula de no máximo 500 caracteres (na posição %1)</translation>
    </message>
</context>
<context>
    <name>KeywordSearch</name>
    <message>
        <source>No matches found.</source>
        <translation>Nenhum resultado encontrado.</translation>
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
            <numerusform>Pesquisa em mais de %n palavra!</numerusform>
            <numerusform>Pesquisa em mais de %n palavras!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MediaGallery</name>
    <message>
        <source>Image copyright Orvane Inc.</source>
        <translation>Imagem © Orvane Inc.</translation>
    </message>
    <message>
        <source>Image copyright Kesterby</source>
        <translation>Imagem © Kesterby</translation>
    </message>
    <message>
        <source>Image copyright Talmoor</source>
        <translation>Imagem © Talmoor</translation>
    </message>
    <message>
        <source>Image copyright Brindal</source>
        <translation>Imagem © Brindal</translation>
    </message>
    <message>
        <source>Image copyright Ashcombe</source>
        <translation>Imagem © Ashcombe</translation>
    </message>
    <message numerus="yes">
        <source>%n image available.</source>
        <translation>
            <numerusform>%n imagem disponível.</numerusform>
            <numerusform>%n imagens disponíveis.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n images available.</source>
        <translation>
            <numerusform>%n imagem disponível.</numerusform>
            <numerusform>%n imagens disponíveis.</numerusform>
        </translation>
    </message>
    <message>
        <source>Pictures of the media gallery drawn by this program&apos;s build from the Blue Obelisk Data Repository (element, isotope and spectral line data, as packaged in kalzium-data) and the libelemental element data (lattice types).</source>
        <translation>As imagens da galeria são desenhadas na compilação do programa a partir do Blue Obelisk Data Repository (dados de elementos, isótopos e riscas espetrais, tal como incluídos no kalzium-data) e dos dados do libelemental (tipos de rede cristalina).</translation>
    </message>
</context>
<context>
    <name>Nuclides</name>
    <message>
        <source>The isotope table has no Z or mass_number column</source>
        <translation>A tabela de isótopos não tem a coluna Z ou mass_number</translation>
    </message>
    <message>
        <source>stable</source>
        <translation>estável</translation>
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
        <translation>fissão</translation>
    </message>
    <message>
        <source>proton</source>
        <translation>protão</translation>
    </message>
    <message>
        <source>neutron</source>
        <translation>neutrão</translation>
    </message>
    <message>
        <source>other</source>
        <translation>outro</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconhecido</translation>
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
        <translation>1 milhão de a</translation>
    </message>
    <message>
        <source>1 billion y</source>
        <translation>1 mil milhões de a</translation>
    </message>
    <message>
        <source>half-life unknown</source>
        <translation>meia-vida desconhecida</translation>
    </message>
    <message>
        <source>half-life %1</source>
        <translation>meia-vida %1</translation>
    </message>
    <message>
        <source>%1 protons, %2 neutrons</source>
        <translation>%1 protões, %2 neutrões</translation>
    </message>
    <message>
        <source>Decay: %1</source>
        <translation>Decaimento: %1</translation>
    </message>
    <message>
        <source>Abundance: %1</source>
        <translation>Abundância: %1</translation>
    </message>
</context>
<context>
    <name>PropertyCatalogue</name>
    <message>
        <source>Melting Point</source>
        <translation>Ponto de fusão</translation>
    </message>
    <message>
        <source>Boiling Point</source>
        <translation>Ponto de ebulição</translation>
    </message>
    <message>
        <source>Atomic Radius</source>
        <translation>Raio atómico</translation>
    </message>
    <message>
        <source>Atomic Weight</source>
        <translation>Massa atómica</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densidade</translation>
    </message>
    <message>
        <source>Enthalpy of Fusion</source>
        <translation>Entalpia de fusão</translation>
    </message>
    <message>
        <source>Enthalpy of Vaporisation</source>
        <translation>Entalpia de vaporização</translation>
    </message>
    <message>
        <source>Heat Capacity</source>
        <translation>Capacidade térmica</translation>
    </message>
    <message>
        <source>Thermal Conductivity</source>
        <translation>Condutividade térmica</translation>
    </message>
    <message>
        <source>Thermal Expansion</source>
        <translation>Dilatação térmica</translation>
    </message>
    <message>
        <source>First Ionisation Energy</source>
        <translation>Primeira energia de ionização</translation>
    </message>
    <message>
        <source>Electronegativity (Pauling)</source>
        <translation>Eletronegatividade (Pauling)</translation>
    </message>
    <message>
        <source>Electron Affinity</source>
        <translation>Afinidade eletrónica</translation>
    </message>
    <message>
        <source>Covalent Radius</source>
        <translation>Raio covalente</translation>
    </message>
    <message>
        <source>Discovery Year</source>
        <translation>Ano da descoberta</translation>
    </message>
    <message>
        <source>Oxidation States</source>
        <translation>Números de oxidação</translation>
    </message>
</context>
<context>
    <name>PropertySearch</name>
    <message>
        <source>-- choose --</source>
        <translation>-- escolher --</translation>
    </message>
    <message>
        <source>Found no matching elements.</source>
        <translation>Nenhum elemento corresponde.</translation>
    </message>
    <message numerus="yes">
        <source>Found %n matching elements.</source>
        <translation>
            <numerusform>%n elemento corresponde.</numerusform>
            <numerusform>%n elementos correspondem.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RadiusComparison</name>
    <message>
        <source>Atomic Radius</source>
        <translation>Raio atómico</translation>
    </message>
    <message>
        <source>Atomic Radius (Bohr)</source>
        <translation>Raio atómico (Bohr)</translation>
    </message>
    <message>
        <source>Covalent Radius</source>
        <translation>Raio covalente</translation>
    </message>
    <message>
        <source>Van De Waals</source>
        <translation>Raio de van der Waals</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconhecido</translation>
    </message>
</context>
<context>
    <name>RunError</name>
    <message>
        <source>Cannot show the picture %1: %2</source>
        <translation>Não é possível mostrar a imagem %1: %2</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Índice de lista fora dos limites (%1)</translation>
    </message>
    <message>
        <source>File holds no element data</source>
        <translation>O ficheiro não contém dados de elementos</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» não é um número inteiro válido</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>«%1» não é um número decimal válido</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Ficheiro não encontrado</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Acesso negado</translation>
    </message>
    <message>
        <source>File is larger than %1</source>
        <translation>O ficheiro é maior do que %1</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Não é um ficheiro normal</translation>
    </message>
    <message>
        <source>Disk read error</source>
        <translation>Erro de leitura do disco</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Caminho não encontrado</translation>
    </message>
    <message>
        <source>Disk write error</source>
        <translation>Erro de escrita no disco</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>A imagem bitmap não é válida</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Memória insuficiente</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Erro inesperado</translation>
    </message>
</context>
<context>
    <name>SearchGroups</name>
    <message>
        <source>Glossary</source>
        <translation>Glossário</translation>
    </message>
    <message>
        <source>Biography</source>
        <translation>Biografias</translation>
    </message>
    <message>
        <source>Isotopes</source>
        <translation>Isótopos</translation>
    </message>
    <message>
        <source>Compounds</source>
        <translation>Compostos</translation>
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
        <translation>Nenhum resultado</translation>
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
        <translation>Nome</translation>
    </message>
    <message>
        <source>Transition</source>
        <translation>Etapa de ionização</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidade</translation>
    </message>
</context>
<context>
    <name>TExportFile</name>
    <message>
        <source>The file &quot;%1&quot; could not be saved: %2</source>
        <translation>Não foi possível guardar o ficheiro &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>no file name was given.</source>
        <translation>não foi indicado nenhum nome de ficheiro.</translation>
    </message>
    <message>
        <source>a folder of that name exists.</source>
        <translation>já existe uma pasta com esse nome.</translation>
    </message>
    <message>
        <source>the content could not be written.</source>
        <translation>não foi possível escrever o conteúdo.</translation>
    </message>
</context>
<context>
    <name>TPictureExport</name>
    <message>
        <source>The picture of %1 x %2 pixels is too large to be made.</source>
        <translation>Uma imagem de %1 × %2 píxeis é demasiado grande para ser criada.</translation>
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
        <translation>Período %1</translation>
    </message>
</context>
<context>
    <name>TableDrawing</name>
    <message>
        <source>Lanthanide Series</source>
        <translation>Lantanídeos</translation>
    </message>
    <message>
        <source>Actinide Series</source>
        <translation>Actinídeos</translation>
    </message>
</context>
<context>
    <name>TableTrends</name>
    <message>
        <source>Across a period the atoms get smaller: more protons pull the shells in.</source>
        <translation>Num período, os átomos ficam menores: mais protões atraem mais as camadas.</translation>
    </message>
    <message>
        <source>Down a group the atoms get larger: each period adds a shell.</source>
        <translation>Ao descer no grupo, os átomos ficam maiores: cada período junta uma camada.</translation>
    </message>
    <message>
        <source>Atomic radius</source>
        <translation>Raio atómico</translation>
    </message>
    <message>
        <source>Across a period it rises: more protons pull harder on the electrons of a bond.</source>
        <translation>Num período, aumenta: mais protões atraem com mais força os eletrões da ligação.</translation>
    </message>
    <message>
        <source>Down a group it falls: the bonding electrons lie further from the nucleus.</source>
        <translation>Ao descer no grupo, diminui: os eletrões da ligação ficam mais longe do núcleo.</translation>
    </message>
    <message>
        <source>Electronegativity</source>
        <translation>Eletronegatividade</translation>
    </message>
    <message>
        <source>Across a period it rises: the nucleus holds its outer electrons more tightly.</source>
        <translation>Num período, aumenta: o núcleo prende com mais força os eletrões exteriores.</translation>
    </message>
    <message>
        <source>Down a group it falls: the outer electron is further out and shielded by inner shells.</source>
        <translation>Ao descer no grupo, diminui: o eletrão exterior está mais longe e mais blindado.</translation>
    </message>
    <message>
        <source>Ionisation energy</source>
        <translation>Energia de ionização</translation>
    </message>
    <message>
        <source>Across a period it mostly rises, up to the halogens; noble gases take no extra electron.</source>
        <translation>Num período, em geral sobe até aos halogéneos; os gases nobres não captam eletrões.</translation>
    </message>
    <message>
        <source>Down a group it mostly falls, though the second period is an exception.</source>
        <translation>Ao descer no grupo, em geral diminui, mas o 2.º período é uma exceção.</translation>
    </message>
    <message>
        <source>Electron affinity</source>
        <translation>Afinidade eletrónica</translation>
    </message>
    <message>
        <source>Covalent radius</source>
        <translation>Raio covalente</translation>
    </message>
    <message>
        <source>Across a period the highest state rises with the group: +1, +2, +3 … up to +7 or +8.</source>
        <translation>Num período, o n.º de oxidação máximo sobe: +1, +2, +3 … até +7 ou +8.</translation>
    </message>
    <message>
        <source>Down a group the highest state stays; lower ones grow common at the foot of groups 13 to 16.</source>
        <translation>Ao descer, o máximo não varia; no fundo dos grupos 13 a 16 são comuns os menores.</translation>
    </message>
    <message>
        <source>Oxidation states</source>
        <translation>Números de oxidação</translation>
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
        <translation>Não há nenhuma versão nova.</translation>
    </message>
    <message>
        <source>A new version is available!</source>
        <translation>Está disponível uma nova versão!</translation>
    </message>
    <message>
        <source>Unable to connect to %1!</source>
        <translation>Não foi possível ligar a %1.</translation>
    </message>
</context>
<context>
    <name>pt::CommandLine</name>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opção desconhecida &apos;%1&apos;</translation>
    </message>
    <message>
        <source>one element at a time: &apos;%1&apos; and &apos;%2&apos;</source>
        <translation>um elemento de cada vez: &apos;%1&apos; e &apos;%2&apos;</translation>
    </message>
    <message>
        <source>Usage: periodictable [ELEMENT]
An interactive periodic table of the elements.

ELEMENT opens that element&apos;s page at start: its name, its symbol
or its atomic number (iron, Fe or 26).

  -h, --help     show this help and exit
  -v, --version  show the version and exit
</source>
        <translation>Utilização: periodictable [ELEMENTO]
Uma tabela periódica dos elementos interativa.

ELEMENTO abre no arranque a página desse elemento: o nome, o símbolo
ou o número atómico (ferro, Fe ou 26).

  -h, --help     mostra esta ajuda e sai
  -v, --version  mostra a versão e sai
</translation>
    </message>
    <message>
        <source>Try &apos;periodictable --help&apos; for more information.
</source>
        <translation>Experimente &apos;periodictable --help&apos; para mais informações.
</translation>
    </message>
    <message>
        <source>no element is called &apos;%1&apos;</source>
        <translation>nenhum elemento se chama &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>pt::TASLink</name>
    <message>
        <source>This desktop has no program that opens the address
%1</source>
        <translation>Este ambiente de trabalho não tem nenhum programa que abra o endereço
%1</translation>
    </message>
</context>
<context>
    <name>pt::TChartTab</name>
    <message>
        <source>X-Axis label</source>
        <translation>Eixo X</translation>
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
        <translation>adicionar o elemento ao gráfico</translation>
    </message>
    <message>
        <source>clear graph</source>
        <translation>limpar o gráfico</translation>
    </message>
    <message>
        <source>show</source>
        <translation>mostrar a página</translation>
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
        <translation>linha</translation>
    </message>
    <message>
        <source>area</source>
        <translation>área</translation>
    </message>
    <message>
        <source>&amp;Save Chart As...</source>
        <translation>&amp;Guardar o gráfico como...</translation>
    </message>
    <message>
        <source>&amp;Copy Values</source>
        <translation>&amp;Copiar os valores</translation>
    </message>
    <message>
        <source>&amp;Print Chart...</source>
        <translation>&amp;Imprimir o gráfico...</translation>
    </message>
    <message>
        <source>PNG picture</source>
        <translation>Imagem PNG</translation>
    </message>
    <message>
        <source>SVG drawing</source>
        <translation>Desenho SVG</translation>
    </message>
    <message>
        <source>Values, comma-separated</source>
        <translation>Valores separados por vírgulas</translation>
    </message>
    <message>
        <source>Save the Chart</source>
        <translation>Guardar o gráfico</translation>
    </message>
    <message>
        <source>chart</source>
        <translation>grafico</translation>
    </message>
    <message>
        <source>The chart could not be printed.</source>
        <translation>Não foi possível imprimir o gráfico.</translation>
    </message>
    <message>
        <source>Save or print</source>
        <translation>Guardar ou imprimir</translation>
    </message>
    <message>
        <source>Your own chart is empty: choose an element in the list below and press &quot;add element to graph&quot; (+), once for each element you want.</source>
        <translation>O seu gráfico personalizado ainda está vazio: escolha um elemento na lista abaixo e clique em «adicionar o elemento ao gráfico» (+). Repita o procedimento para cada elemento que queira incluir.</translation>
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
        <translation>&amp;fechar</translation>
    </message>
    <message>
        <source>Energy Levels</source>
        <translation>Níveis de energia</translation>
    </message>
</context>
<context>
    <name>pt::TMediaTab</name>
    <message>
        <source>Images by Element</source>
        <translation>Imagens por elemento</translation>
    </message>
    <message>
        <source>show</source>
        <translation>mostrar a página</translation>
    </message>
    <message>
        <source>Available Image</source>
        <translation>Imagens disponíveis</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Multimédia</translation>
    </message>
</context>
<context>
    <name>pt::TMolarMassPage</name>
    <message>
        <source>Molar Mass</source>
        <translation>Massa molar</translation>
    </message>
    <message>
        <source>Place of the fault</source>
        <translation>Local do erro</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Linhas</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colunas</translation>
    </message>
    <message>
        <source>&amp;Formula:</source>
        <translation>&amp;Fórmula:</translation>
    </message>
    <message>
        <source>for example CuSO4·5H2O</source>
        <translation>por exemplo CuSO4·5H2O</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Fórmula</translation>
    </message>
    <message>
        <source>Symbols are case-sensitive (Co is cobalt, CO carbon monoxide). Write groups in brackets, as in Ca(OH)2 or K4[Fe(CN)6]; hydrates with ·, * or . as in CuSO4·5H2O; a coefficient in front, as in 2H2O; isotopes as [13C] or D; a charge at the end, as in SO4^2- or NH4+.</source>
        <translation>Maiúsculas e minúsculas contam (Co é o cobalto, CO o monóxido de carbono). Escreva os grupos entre parênteses, como Ca(OH)2 ou K4[Fe(CN)6]; os hidratos com ·, * ou ., como CuSO4·5H2O; um coeficiente à frente, como 2H2O; os isótopos como [13C] ou D; uma carga no fim, como SO4^2- ou NH4+.</translation>
    </message>
    <message>
        <source>Molar mass</source>
        <translation>Massa molar</translation>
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
        <translation>Massa atómica</translation>
    </message>
    <message>
        <source>Mass (g/mol)</source>
        <translation>Massa (g/mol)</translation>
    </message>
    <message>
        <source>Mass %</source>
        <translation>% em massa</translation>
    </message>
    <message>
        <source>Composition</source>
        <translation>Composição</translation>
    </message>
    <message>
        <source>%1 g/mol</source>
        <translation>%1 g/mol</translation>
    </message>
    <message>
        <source>Charge %1 (the electrons&apos; mass is left out)</source>
        <translation>Carga %1 (a massa dos eletrões não é contada)</translation>
    </message>
    <message>
        <source>Open the page of %1</source>
        <translation>Abrir a página de %1</translation>
    </message>
    <message>
        <source>* No standard atomic weight: the mass number of the element&apos;s longest-lived isotope is used, shown in brackets.</source>
        <translation>* Sem massa atómica padrão: usa-se o número de massa do isótopo de vida mais longa do elemento, indicado entre parênteses.</translation>
    </message>
    <message>
        <source>Molar mass: %1</source>
        <translation>Massa molar: %1</translation>
    </message>
</context>
<context>
    <name>pt::TNavigationStrip</name>
    <message>
        <source>help</source>
        <translation>ajuda</translation>
    </message>
</context>
<context>
    <name>pt::TNuclideChart</name>
    <message>
        <source>Chart of the nuclides</source>
        <translation>Carta de nuclídeos</translation>
    </message>
    <message>
        <source>Neutron</source>
        <translation>Neutrão</translation>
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
        <translation>meia-vida desconhecida</translation>
    </message>
</context>
<context>
    <name>pt::TNuclidePage</name>
    <message>
        <source>Nuclides</source>
        <translation>Nuclídeos</translation>
    </message>
    <message>
        <source>&amp;Colour by:</source>
        <translation>&amp;Cor por:</translation>
    </message>
    <message>
        <source>main decay mode</source>
        <translation>modo de decaimento principal</translation>
    </message>
    <message>
        <source>half-life</source>
        <translation>meia-vida</translation>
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
        <translation>Reduzir (-)</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Reduzir</translation>
    </message>
    <message>
        <source>Whole chart</source>
        <translation>Carta inteira</translation>
    </message>
    <message>
        <source>Show the whole chart (0)</source>
        <translation>Mostrar a carta inteira (0)</translation>
    </message>
    <message>
        <source>Neutrons across, protons up; lines mark the magic numbers. Wheel or + and - zoom, drag or Ctrl+arrows pan, arrows move between nuclides, Enter or a click opens the isotopes.</source>
        <translation>Neutrões na horizontal, protões na vertical; as linhas marcam os números mágicos. Roda ou + e - para ampliar, arrastar ou Ctrl+setas para deslocar, setas para passar de nuclídeo em nuclídeo, Enter ou um clique abre os isótopos.</translation>
    </message>
    <message>
        <source>Chart of the nuclides</source>
        <translation>Carta de nuclídeos</translation>
    </message>
    <message>
        <source>The isotope table cannot be read: %1 %2</source>
        <translation>Não é possível ler a tabela de isótopos: %1 %2</translation>
    </message>
</context>
<context>
    <name>pt::TPageView</name>
    <message>
        <source>&amp;Print Page...</source>
        <translation>&amp;Imprimir a página...</translation>
    </message>
    <message>
        <source>Save Page as P&amp;DF...</source>
        <translation>Guardar a página como P&amp;DF...</translation>
    </message>
    <message>
        <source>page</source>
        <translation>pagina</translation>
    </message>
    <message>
        <source>Save the Page as PDF</source>
        <translation>Guardar a página como PDF</translation>
    </message>
    <message>
        <source>PDF document</source>
        <translation>Documento PDF</translation>
    </message>
    <message>
        <source>The page could not be printed.</source>
        <translation>Não foi possível imprimir a página.</translation>
    </message>
    <message>
        <source>The file %1 nests its tags too deeply or holds too many elements to be shown.</source>
        <translation>O ficheiro %1 aninha as suas etiquetas demasiado fundo ou contém demasiados elementos para ser mostrado.</translation>
    </message>
    <message>
        <source>The file %1 was not found or could not be read.</source>
        <translation>O ficheiro %1 não foi encontrado ou não pôde ser lido.</translation>
    </message>
    <message>
        <source>This page cannot be shown</source>
        <translation>Não é possível mostrar esta página</translation>
    </message>
</context>
<context>
    <name>pt::TPictureSizeDialog</name>
    <message>
        <source>Picture size</source>
        <translation>Tamanho da imagem</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Largura:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Altura:</translation>
    </message>
    <message>
        <source>Paper size</source>
        <translation>Tamanho do papel</translation>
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
        <translation>&amp;Orientação:</translation>
    </message>
</context>
<context>
    <name>pt::TRadiusTab</name>
    <message>
        <source>Display Type</source>
        <translation>Tipo de raio</translation>
    </message>
</context>
<context>
    <name>pt::TSearchTab</name>
    <message>
        <source>Expand all</source>
        <translation>Expandir tudo</translation>
    </message>
    <message>
        <source>Collapse all</source>
        <translation>Recolher tudo</translation>
    </message>
    <message>
        <source> Keyword Search </source>
        <translation> Pesquisa por palavras-chave </translation>
    </message>
    <message>
        <source> Element Property Search </source>
        <translation> Pesquisa por propriedades </translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Propriedade</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Condição</translation>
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
        <translation>Mostrar na tabela</translation>
    </message>
    <message>
        <source>Light the elements found on the periodic table</source>
        <translation>Iluminar na tabela periódica os elementos encontrados</translation>
    </message>
    <message>
        <source>search for “%1”</source>
        <translation>pesquisa de «%1»</translation>
    </message>
</context>
<context>
    <name>pt::TShellTab</name>
    <message>
        <source>shell structure</source>
        <translation>estrutura das camadas</translation>
    </message>
</context>
<context>
    <name>pt::TTableSurface</name>
    <message>
        <source>Periodic table</source>
        <translation>Tabela periódica</translation>
    </message>
</context>
<context>
    <name>pt::TTableTab</name>
    <message>
        <source>no state data</source>
        <translation>estado desconhecido</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconhecido</translation>
    </message>
    <message>
        <source>%1, atomic weight %2</source>
        <translation>%1, massa atómica %2</translation>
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
        <translation>mais gráficos</translation>
    </message>
    <message>
        <source>standard refers to a temperature of 298K at 1 atmosphere pressure</source>
        <translation>condições padrão: temperatura de 298 K à pressão de 1 atmosfera</translation>
    </message>
    <message>
        <source>drag this slider to see how the state of the elements changes with temperature</source>
        <translation>arraste o cursor para ver como o estado dos elementos muda com a temperatura</translation>
    </message>
    <message>
        <source>&amp;Save Table As...</source>
        <translation>&amp;Guardar a tabela como...</translation>
    </message>
    <message>
        <source>&amp;Print Table...</source>
        <translation>&amp;Imprimir a tabela...</translation>
    </message>
    <message>
        <source>&amp;Copy Table as Picture</source>
        <translation>&amp;Copiar a tabela como imagem</translation>
    </message>
    <message>
        <source>Periodic Table of the Elements: states of matter at %1 (%2, %3)</source>
        <translation>Tabela periódica dos elementos: estados físicos a %1 (%2, %3)</translation>
    </message>
    <message>
        <source>Periodic Table of the Elements</source>
        <translation>Tabela periódica dos elementos</translation>
    </message>
    <message>
        <source>Periodic Table of the Elements: %1</source>
        <translation>Tabela periódica dos elementos: %1</translation>
    </message>
    <message>
        <source>PDF document</source>
        <translation>Documento PDF</translation>
    </message>
    <message>
        <source>SVG drawing</source>
        <translation>Desenho SVG</translation>
    </message>
    <message>
        <source>PNG picture</source>
        <translation>Imagem PNG</translation>
    </message>
    <message>
        <source>Save the Periodic Table</source>
        <translation>Guardar a tabela periódica</translation>
    </message>
    <message>
        <source>periodic-table</source>
        <translation>tabela-periodica</translation>
    </message>
    <message>
        <source>The table could not be printed.</source>
        <translation>Não foi possível imprimir a tabela.</translation>
    </message>
    <message>
        <source>grey: no value    * estimated or predicted</source>
        <translation>cinzento: sem valor    * estimado ou previsto</translation>
    </message>
    <message>
        <source>Show all (Esc)</source>
        <translation>Mostrar todos (Esc)</translation>
    </message>
    <message>
        <source>Light every tile again</source>
        <translation>Voltar a iluminar todos os elementos</translation>
    </message>
    <message>
        <source>not yet discovered</source>
        <translation>ainda não descoberto</translation>
    </message>
    <message>
        <source>found</source>
        <translation>encontrado</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>não encontrado</translation>
    </message>
    <message>
        <source>Known since antiquity: %1</source>
        <translation>Conhecidos desde a Antiguidade: %1</translation>
    </message>
    <message>
        <source>Discovered in %1: %2</source>
        <translation>Descobertas de %1: %2</translation>
    </message>
    <message>
        <source>No element was discovered in %1.</source>
        <translation>Nenhum elemento foi descoberto em %1.</translation>
    </message>
    <message>
        <source>No element was discovered in %1. The last before it: %2 (%3).</source>
        <translation>Nenhum elemento foi descoberto em %1. Descoberta anterior: %2 (%3).</translation>
    </message>
    <message>
        <source>Antiquity</source>
        <translation>Antiguidade</translation>
    </message>
    <message numerus="yes">
        <source>%n known</source>
        <translation>
            <numerusform>%n conhecido</numerusform>
            <numerusform>%n conhecidos</numerusform>
        </translation>
    </message>
    <message>
        <source>Year of the timeline</source>
        <translation>Ano no friso cronológico</translation>
    </message>
    <message>
        <source>drag this slider to see which elements were known in each year</source>
        <translation>arraste o cursor para ver que elementos eram conhecidos em cada ano</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>back</source>
        <translation>voltar</translation>
    </message>
    <message>
        <source>Show trend arrows</source>
        <translation>Mostrar as setas de tendência</translation>
    </message>
    <message>
        <source>How the property shown changes across a period and down a group</source>
        <translation>Como a propriedade mostrada varia ao longo de um período e de um grupo</translation>
    </message>
    <message>
        <source>This property has no simple trend: its values rise and fall across a period.</source>
        <translation>Não há uma tendência simples: num período, os valores sobem e descem.</translation>
    </message>
    <message>
        <source>Why? Read: %1</source>
        <translation>Porquê? %1</translation>
    </message>
    <message>
        <source>Periodic Table of the Elements: the elements known in %1</source>
        <translation>Tabela periódica dos elementos: elementos conhecidos (%1)</translation>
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
        <translation>Tabela periódica dos elementos: %1, cores por categoria</translation>
    </message>
    <message>
        <source>Save or print</source>
        <translation>Guardar ou imprimir</translation>
    </message>
    <message>
        <source>Open the page of %1</source>
        <translation>Abrir a página do elemento %1</translation>
    </message>
</context>
<context>
    <name>pt::TTableViewPage</name>
    <message>
        <source>Table View</source>
        <translation>Vista de tabela</translation>
    </message>
    <message>
        <source>back</source>
        <translation>voltar</translation>
    </message>
    <message>
        <source>table page</source>
        <translation>página da tabela</translation>
    </message>
    <message>
        <source>close</source>
        <translation>fechar</translation>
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
        <translation>sítio:</translation>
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
        <translation>Sem a autorização destas pessoas e organizações, este programa seria muito mais pobre. Muito obrigado!</translation>
    </message>
    <message>
        <source>Free software (GPL 3 or later) from</source>
        <translation>Software livre (GPL 3 ou posterior) de</translation>
    </message>
    <message>
        <source>Elements and isotopes: Blue Obelisk Data Repository</source>
        <translation>Elementos e isótopos: Blue Obelisk Data Repository</translation>
    </message>
    <message>
        <source>Element data files as shipped with KDE&apos;s Kalzium</source>
        <translation>Ficheiros de dados dos elementos incluídos no Kalzium do KDE</translation>
    </message>
    <message>
        <source>Covalent radii: periodictable for Python</source>
        <translation>Raios covalentes: periodictable para Python</translation>
    </message>
    <message>
        <source>Element properties and compounds: pymatgen</source>
        <translation>Propriedades dos elementos e compostos: pymatgen</translation>
    </message>
    <message>
        <source>Periodic Table</source>
        <translation>Tabela periódica</translation>
    </message>
</context>
<context>
    <name>pt::TfrmCheckVersion</name>
    <message>
        <source>New version check</source>
        <translation>Verificar se há uma nova versão</translation>
    </message>
    <message>
        <source>Installed Version</source>
        <translation>Instalada</translation>
    </message>
    <message>
        <source>Latest Available</source>
        <translation>Mais recente</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>&amp;History &gt;&gt;</source>
        <translation>&amp;Histórico &gt;&gt;</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>History &lt;&lt;</source>
        <translation>Histórico &lt;&lt;</translation>
    </message>
    <message>
        <source>History &gt;&gt;</source>
        <translation>Histórico &gt;&gt;</translation>
    </message>
    <message>
        <source>The program&apos;s network part is missing!</source>
        <translation>Falta a parte de rede do programa.</translation>
    </message>
</context>
<context>
    <name>pt::TfrmMain</name>
    <message>
        <source>Cannot find language file!</source>
        <translation>Não foi possível encontrar o ficheiro de idioma!</translation>
    </message>
</context>
</TS>
