<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>AccessibleWords</name>
    <message>
        <source>Back</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vpřed</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pozastavit</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Add element to graph</source>
        <translation>Přidat prvek do grafu</translation>
    </message>
    <message>
        <source>Clear graph</source>
        <translation>Vymazat graf</translation>
    </message>
    <message>
        <source>Show the element&apos;s page</source>
        <translation>Zobrazit stránku prvku</translation>
    </message>
    <message>
        <source>Elements</source>
        <translation>Prvky</translation>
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
        <translation>Výsledky hledání</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Obrázky</translation>
    </message>
</context>
<context>
    <name>Categories</name>
    <message>
        <source>Transition Metals</source>
        <translation>Přechodné kovy</translation>
    </message>
    <message>
        <source>Alkali Earth Metals</source>
        <translation>Kovy alk. zemin</translation>
    </message>
    <message>
        <source>Halogens</source>
        <translation>Halogeny</translation>
    </message>
    <message>
        <source>Non Metals</source>
        <translation>Nekovy</translation>
    </message>
    <message>
        <source>Metalloids</source>
        <translation>Polokovy</translation>
    </message>
    <message>
        <source>Noble Gases</source>
        <translation>Vzácné plyny</translation>
    </message>
    <message>
        <source>Alkali Metals</source>
        <translation>Alkalické kovy</translation>
    </message>
    <message>
        <source>Metals</source>
        <translation>Kovy</translation>
    </message>
    <message>
        <source>Lanthanides</source>
        <translation>Lanthanoidy</translation>
    </message>
    <message>
        <source>Actinides</source>
        <translation>Aktinoidy</translation>
    </message>
    <message>
        <source>Transactinides</source>
        <translation>Transaktinoidy</translation>
    </message>
</context>
<context>
    <name>ChartRules</name>
    <message>
        <source>Melting Point (K)</source>
        <translation>Teplota tání (K)</translation>
    </message>
    <message>
        <source>Melting Point (&apos;C)</source>
        <translation>Teplota tání (°C)</translation>
    </message>
    <message>
        <source>Boiling Point (K)</source>
        <translation>Teplota varu (K)</translation>
    </message>
    <message>
        <source>Boiling Point (&apos;C)</source>
        <translation>Teplota varu (°C)</translation>
    </message>
    <message>
        <source>Atomic Radius (pm)</source>
        <translation>Poloměr atomu (pm)</translation>
    </message>
    <message>
        <source>Enthalphy of Fusion (kJ/mol)</source>
        <translation>Entalpie tání (kJ/mol)</translation>
    </message>
    <message>
        <source>Enthalphy of Vaporisation (kJ/mol)</source>
        <translation>Entalpie vypařování (kJ/mol)</translation>
    </message>
    <message>
        <source>Ionisation by Element</source>
        <translation>Ionizace podle prvku</translation>
    </message>
    <message>
        <source>All (up to 103)</source>
        <translation>Všechny (do 103)</translation>
    </message>
    <message>
        <source>Transition Metals</source>
        <translation>Přechodné kovy</translation>
    </message>
    <message>
        <source>Alkali Earth Metals</source>
        <translation>Kovy alk. zemin</translation>
    </message>
    <message>
        <source>Halogens</source>
        <translation>Halogeny</translation>
    </message>
    <message>
        <source>Non-Metals</source>
        <translation>Nekovy</translation>
    </message>
    <message>
        <source>Metals</source>
        <translation>Kovy</translation>
    </message>
    <message>
        <source>Noble Gases</source>
        <translation>Vzácné plyny</translation>
    </message>
    <message>
        <source>Alkali Metals</source>
        <translation>Alkalické kovy</translation>
    </message>
    <message>
        <source>Metalloids</source>
        <translation>Polokovy</translation>
    </message>
    <message>
        <source>Lanthanides</source>
        <translation>Lanthanoidy</translation>
    </message>
    <message>
        <source>Actinides</source>
        <translation>Aktinoidy</translation>
    </message>
    <message>
        <source>* Custom</source>
        <translation>* Vlastní výběr</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>neznámá</translation>
    </message>
    <message>
        <source>Element - Atomic Number [Symbol]</source>
        <translation>Prvek – protonové číslo [značka]</translation>
    </message>
    <message>
        <source>Ionisation Energy (kJ/mol)</source>
        <translation>Ionizační energie (kJ/mol)</translation>
    </message>
    <message>
        <source>Transition</source>
        <translation>Stupeň ionizace</translation>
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
        <translation>---- Výchozí zobrazení ----</translation>
    </message>
    <message>
        <source>atomic weight</source>
        <translation>atomová hmotnost</translation>
    </message>
    <message>
        <source>melting point (K)</source>
        <translation>teplota tání (K)</translation>
    </message>
    <message>
        <source>boiling point (K)</source>
        <translation>teplota varu (K)</translation>
    </message>
    <message>
        <source>picometres</source>
        <translation>pikometry</translation>
    </message>
    <message>
        <source>atomic radius (pm)</source>
        <translation>poloměr atomu (pm)</translation>
    </message>
    <message>
        <source>heat of fusion</source>
        <translation>teplo tání</translation>
    </message>
    <message>
        <source>heat of vap&apos;ion</source>
        <translation>výparné teplo</translation>
    </message>
    <message>
        <source>heat capacity</source>
        <translation>tepelná kapacita</translation>
    </message>
    <message>
        <source>thermal cond.</source>
        <translation>tepelná vodivost</translation>
    </message>
    <message>
        <source>thermal expansion</source>
        <translation>tepelná roztažnost</translation>
    </message>
    <message>
        <source>kJ/mol</source>
        <translation>kJ/mol</translation>
    </message>
    <message>
        <source>1st ionisation (kJ/mol)</source>
        <translation>1. ionizace (kJ/mol)</translation>
    </message>
    <message>
        <source>Pauling scale</source>
        <translation>Paulingova stupnice</translation>
    </message>
    <message>
        <source>electronegativity</source>
        <translation>elektronegativita</translation>
    </message>
    <message>
        <source>-50 or less</source>
        <translation>-50 a méně</translation>
    </message>
    <message>
        <source>electron affinity</source>
        <translation>elektronová afinita</translation>
    </message>
    <message>
        <source>covalent radius (pm)</source>
        <translation>kovalentní poloměr (pm)</translation>
    </message>
    <message>
        <source>antiquity</source>
        <translation>starověk</translation>
    </message>
    <message>
        <source>year of discovery</source>
        <translation>rok objevu</translation>
    </message>
    <message>
        <source>highest common state</source>
        <translation>nejvyšší běžné oxidační číslo</translation>
    </message>
    <message>
        <source>oxidation states</source>
        <translation>oxidační čísla</translation>
    </message>
    <message>
        <source>anc.</source>
        <translation>stv.</translation>
    </message>
    <message>
        <source>predicted</source>
        <translation>předpověď</translation>
    </message>
    <message>
        <source>estimated</source>
        <translation>odhad</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>neznámá</translation>
    </message>
    <message>
        <source>known since antiquity</source>
        <translation>známo od starověku</translation>
    </message>
    <message>
        <source>density (g/cm³)</source>
        <translation>hustota (g/cm³)</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>Periodic Table</source>
        <translation>Periodická tabulka</translation>
    </message>
</context>
<context>
    <name>Formula</name>
    <message>
        <source>%1 has no known atomic weight (at %2)</source>
        <translation>%1 nemá známou atomovou hmotnost (na pozici %2)</translation>
    </message>
    <message>
        <source>%1-%2 is not a known isotope (at %3)</source>
        <translation>%1-%2 není známý izotop (na pozici %3)</translation>
    </message>
    <message>
        <source>More than 1,000,000,000 atoms (at %1)</source>
        <translation>Více než 1 000 000 000 atomů (na pozici %1)</translation>
    </message>
    <message>
        <source>A count past 1,000,000,000 (at %1)</source>
        <translation>Počet nad 1 000 000 000 (na pozici %1)</translation>
    </message>
    <message>
        <source>A count of 0 (at %1)</source>
        <translation>Počet 0 (na pozici %1)</translation>
    </message>
    <message>
        <source>%1 is not an element (at %2); symbols begin with a capital letter</source>
        <translation>%1 není prvek (na pozici %2); značky začínají velkým písmenem</translation>
    </message>
    <message>
        <source>%1 is not an element (at %2)</source>
        <translation>%1 není prvek (na pozici %2)</translation>
    </message>
    <message>
        <source>An isotope is written with its mass number and symbol, as [13C] (at %1)</source>
        <translation>Izotop se píše s nukleonovým číslem a značkou, například [13C] (na pozici %1)</translation>
    </message>
    <message>
        <source>%1 is not a possible mass number (at %2)</source>
        <translation>%1 není možné nukleonové číslo (na pozici %2)</translation>
    </message>
    <message>
        <source>A charge has one sign (at %1)</source>
        <translation>Náboj má jedno znaménko (na pozici %1)</translation>
    </message>
    <message>
        <source>A charge ends with + or - (at %1)</source>
        <translation>Náboj končí znaménkem + nebo - (na pozici %1)</translation>
    </message>
    <message>
        <source>Nothing may follow the charge (at %1)</source>
        <translation>Za nábojem už nesmí nic následovat (na pozici %1)</translation>
    </message>
    <message>
        <source>A charge is written as 2- or --, not both (at %1)</source>
        <translation>Náboj se píše 2- nebo --, ne obojí (na pozici %1)</translation>
    </message>
    <message>
        <source>A charge of 1 to 999 (at %1)</source>
        <translation>Náboj od 1 do 999 (na pozici %1)</translation>
    </message>
    <message>
        <source>%1 at %2 has no opening bracket</source>
        <translation>%1 na pozici %2 nemá otevírací závorku</translation>
    </message>
    <message>
        <source>%1 at %2 does not close %3 at %4</source>
        <translation>%1 na pozici %2 neuzavírá %3 na pozici %4</translation>
    </message>
    <message>
        <source>Empty brackets (at %1)</source>
        <translation>Prázdné závorky (na pozici %1)</translation>
    </message>
    <message>
        <source>A count follows an element or a bracket (at %1)</source>
        <translation>Počet následuje za prvkem nebo závorkou (na pozici %1)</translation>
    </message>
    <message>
        <source>%1 does not belong in a formula (at %2)</source>
        <translation>%1 do vzorce nepatří (na pozici %2)</translation>
    </message>
    <message>
        <source>%1 at %2 is not closed</source>
        <translation>%1 na pozici %2 není uzavřena</translation>
    </message>
    <message>
        <source>A formula is missing (at %1)</source>
        <translation>Chybí vzorec (na pozici %1)</translation>
    </message>
    <message>
        <source>A formula of at most 500 characters (at %1)</source>
        <translation>Vzorec nejvýše o 500 znacích (na pozici %1)</translation>
    </message>
</context>
<context>
    <name>KeywordSearch</name>
    <message>
        <source>No matches found.</source>
        <translation>Nic nenalezeno.</translation>
    </message>
    <message numerus="yes">
        <source>Found %n matching items.</source>
        <translation>
            <numerusform>Nalezena %n položka.</numerusform>
            <numerusform>Nalezeny %n položky.</numerusform>
            <numerusform>Nalezeno %n položek.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Searching over %n words!</source>
        <translation>
            <numerusform>Prohledává se přes %n slovo!</numerusform>
            <numerusform>Prohledává se přes %n slova!</numerusform>
            <numerusform>Prohledává se přes %n slov!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MediaGallery</name>
    <message>
        <source>Image copyright Orvane Inc.</source>
        <translation>Obrázek © Orvane Inc.</translation>
    </message>
    <message>
        <source>Image copyright Kesterby</source>
        <translation>Obrázek © Kesterby</translation>
    </message>
    <message>
        <source>Image copyright Talmoor</source>
        <translation>Obrázek © Talmoor</translation>
    </message>
    <message>
        <source>Image copyright Brindal</source>
        <translation>Obrázek © Brindal</translation>
    </message>
    <message>
        <source>Image copyright Ashcombe</source>
        <translation>Obrázek © Ashcombe</translation>
    </message>
    <message numerus="yes">
        <source>%n image available.</source>
        <translation>
            <numerusform>%n obrázek k dispozici.</numerusform>
            <numerusform>%n obrázky k dispozici.</numerusform>
            <numerusform>%n obrázků k dispozici.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n images available.</source>
        <translation>
            <numerusform>%n obrázek k dispozici.</numerusform>
            <numerusform>%n obrázky k dispozici.</numerusform>
            <numerusform>%n obrázků k dispozici.</numerusform>
        </translation>
    </message>
    <message>
        <source>Pictures of the media gallery drawn by this program&apos;s build from the Blue Obelisk Data Repository (element, isotope and spectral line data, as packaged in kalzium-data) and the libelemental element data (lattice types).</source>
        <translation>Obrázky galerie kreslí sestavení programu z databáze Blue Obelisk Data Repository (údaje o prvcích, izotopech a spektrálních čarách, jak je obsahuje balíček kalzium-data) a z údajů knihovny libelemental (typy krystalových mřížek).</translation>
    </message>
</context>
<context>
    <name>Nuclides</name>
    <message>
        <source>The isotope table has no Z or mass_number column</source>
        <translation>Tabulce izotopů chybí sloupec Z nebo mass_number</translation>
    </message>
    <message>
        <source>stable</source>
        <translation>stabilní</translation>
    </message>
    <message>
        <source>β−</source>
        <translation>β−</translation>
    </message>
    <message>
        <source>β+ / EC</source>
        <translation>β+ / EZ</translation>
    </message>
    <message>
        <source>α</source>
        <translation>α</translation>
    </message>
    <message>
        <source>fission</source>
        <translation>štěpení</translation>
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
        <translation>jiné</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>neznámá</translation>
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
        <translation>1 rok</translation>
    </message>
    <message>
        <source>1000 y</source>
        <translation>1000 let</translation>
    </message>
    <message>
        <source>1 million y</source>
        <translation>1 milion let</translation>
    </message>
    <message>
        <source>1 billion y</source>
        <translation>1 miliarda let</translation>
    </message>
    <message>
        <source>half-life unknown</source>
        <translation>poločas rozpadu neznámý</translation>
    </message>
    <message>
        <source>half-life %1</source>
        <translation>poločas rozpadu %1</translation>
    </message>
    <message>
        <source>%1 protons, %2 neutrons</source>
        <translation>%1 protonů, %2 neutronů</translation>
    </message>
    <message>
        <source>Decay: %1</source>
        <translation>Rozpad: %1</translation>
    </message>
    <message>
        <source>Abundance: %1</source>
        <translation>Zastoupení: %1</translation>
    </message>
</context>
<context>
    <name>PropertyCatalogue</name>
    <message>
        <source>Melting Point</source>
        <translation>Teplota tání</translation>
    </message>
    <message>
        <source>Boiling Point</source>
        <translation>Teplota varu</translation>
    </message>
    <message>
        <source>Atomic Radius</source>
        <translation>Poloměr atomu</translation>
    </message>
    <message>
        <source>Atomic Weight</source>
        <translation>Atomová hmotnost</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Hustota</translation>
    </message>
    <message>
        <source>Enthalpy of Fusion</source>
        <translation>Entalpie tání</translation>
    </message>
    <message>
        <source>Enthalpy of Vaporisation</source>
        <translation>Entalpie vypařování</translation>
    </message>
    <message>
        <source>Heat Capacity</source>
        <translation>Tepelná kapacita</translation>
    </message>
    <message>
        <source>Thermal Conductivity</source>
        <translation>Tepelná vodivost</translation>
    </message>
    <message>
        <source>Thermal Expansion</source>
        <translation>Tepelná roztažnost</translation>
    </message>
    <message>
        <source>First Ionisation Energy</source>
        <translation>První ionizační energie</translation>
    </message>
    <message>
        <source>Electronegativity (Pauling)</source>
        <translation>Elektronegativita (Pauling)</translation>
    </message>
    <message>
        <source>Electron Affinity</source>
        <translation>Elektronová afinita</translation>
    </message>
    <message>
        <source>Covalent Radius</source>
        <translation>Kovalentní poloměr</translation>
    </message>
    <message>
        <source>Discovery Year</source>
        <translation>Rok objevu</translation>
    </message>
    <message>
        <source>Oxidation States</source>
        <translation>Oxidační čísla</translation>
    </message>
</context>
<context>
    <name>PropertySearch</name>
    <message>
        <source>-- choose --</source>
        <translation>-- vyberte --</translation>
    </message>
    <message>
        <source>Found no matching elements.</source>
        <translation>Žádný prvek nevyhovuje.</translation>
    </message>
    <message numerus="yes">
        <source>Found %n matching elements.</source>
        <translation>
            <numerusform>Vyhovuje %n prvek.</numerusform>
            <numerusform>Vyhovují %n prvky.</numerusform>
            <numerusform>Vyhovuje %n prvků.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RadiusComparison</name>
    <message>
        <source>Atomic Radius</source>
        <translation>Poloměr atomu</translation>
    </message>
    <message>
        <source>Atomic Radius (Bohr)</source>
        <translation>Poloměr atomu (Bohr)</translation>
    </message>
    <message>
        <source>Covalent Radius</source>
        <translation>Kovalentní poloměr</translation>
    </message>
    <message>
        <source>Van De Waals</source>
        <translation>Van der Waalsův poloměr</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>neznámý</translation>
    </message>
</context>
<context>
    <name>RunError</name>
    <message>
        <source>Cannot show the picture %1: %2</source>
        <translation>Obrázek %1 nelze zobrazit: %2</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Index seznamu mimo rozsah (%1)</translation>
    </message>
    <message>
        <source>File holds no element data</source>
        <translation>Soubor neobsahuje žádná data o prvcích</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1“ není platné celé číslo</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>„%1“ není platné desetinné číslo</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Soubor nenalezen</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Přístup odepřen</translation>
    </message>
    <message>
        <source>File is larger than %1</source>
        <translation>Soubor je větší než %1</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Nejde o běžný soubor</translation>
    </message>
    <message>
        <source>Disk read error</source>
        <translation>Chyba při čtení z disku</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Cesta nenalezena</translation>
    </message>
    <message>
        <source>Disk write error</source>
        <translation>Chyba při zápisu na disk</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>Bitmapový obrázek není platný</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Nedostatek paměti</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Neočekávaná chyba</translation>
    </message>
</context>
<context>
    <name>SearchGroups</name>
    <message>
        <source>Glossary</source>
        <translation>Slovníček</translation>
    </message>
    <message>
        <source>Biography</source>
        <translation>Životopisy</translation>
    </message>
    <message>
        <source>Isotopes</source>
        <translation>Izotopy</translation>
    </message>
    <message>
        <source>Compounds</source>
        <translation>Sloučeniny</translation>
    </message>
    <message>
        <source>Allotrope</source>
        <translation>Alotropy</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Prvky</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Dokumenty</translation>
    </message>
    <message>
        <source>No matches found</source>
        <translation>Nic nenalezeno</translation>
    </message>
</context>
<context>
    <name>TChartValues</name>
    <message>
        <source>Atomic number</source>
        <translation>Protonové číslo</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Značka</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Transition</source>
        <translation>Stupeň ionizace</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Hodnota</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Jednotka</translation>
    </message>
</context>
<context>
    <name>TExportFile</name>
    <message>
        <source>The file &quot;%1&quot; could not be saved: %2</source>
        <translation>Soubor „%1“ nelze uložit: %2</translation>
    </message>
    <message>
        <source>no file name was given.</source>
        <translation>nebyl zadán název souboru.</translation>
    </message>
    <message>
        <source>a folder of that name exists.</source>
        <translation>složka s tímto názvem již existuje.</translation>
    </message>
    <message>
        <source>the content could not be written.</source>
        <translation>obsah nebylo možné zapsat.</translation>
    </message>
</context>
<context>
    <name>TPictureExport</name>
    <message>
        <source>The picture of %1 x %2 pixels is too large to be made.</source>
        <translation>Obrázek o rozměrech %1 × %2 pixelů je příliš velký.</translation>
    </message>
</context>
<context>
    <name>TableAccessible</name>
    <message>
        <source>Group %1</source>
        <translation>Skupina %1</translation>
    </message>
    <message>
        <source>Period %1</source>
        <translation>Perioda %1</translation>
    </message>
</context>
<context>
    <name>TableDrawing</name>
    <message>
        <source>Lanthanide Series</source>
        <translation>Lanthanoidy</translation>
    </message>
    <message>
        <source>Actinide Series</source>
        <translation>Aktinoidy</translation>
    </message>
</context>
<context>
    <name>TableTrends</name>
    <message>
        <source>Across a period the atoms get smaller: more protons pull the shells in.</source>
        <translation>V periodě se atomy zmenšují: více protonů přitáhne slupky blíž k jádru.</translation>
    </message>
    <message>
        <source>Down a group the atoms get larger: each period adds a shell.</source>
        <translation>Ve skupině směrem dolů se atomy zvětšují: každá perioda přidá slupku.</translation>
    </message>
    <message>
        <source>Atomic radius</source>
        <translation>Poloměr atomu</translation>
    </message>
    <message>
        <source>Across a period it rises: more protons pull harder on the electrons of a bond.</source>
        <translation>V periodě roste: více protonů silněji přitahuje vazebné elektrony.</translation>
    </message>
    <message>
        <source>Down a group it falls: the bonding electrons lie further from the nucleus.</source>
        <translation>Ve skupině směrem dolů klesá: vazebné elektrony jsou dál od jádra.</translation>
    </message>
    <message>
        <source>Electronegativity</source>
        <translation>Elektronegativita</translation>
    </message>
    <message>
        <source>Across a period it rises: the nucleus holds its outer electrons more tightly.</source>
        <translation>V periodě roste: jádro pevněji drží své vnější elektrony.</translation>
    </message>
    <message>
        <source>Down a group it falls: the outer electron is further out and shielded by inner shells.</source>
        <translation>Ve skupině směrem dolů klesá: vnější elektron je dál od jádra a stíní ho vnitřní slupky.</translation>
    </message>
    <message>
        <source>Ionisation energy</source>
        <translation>Ionizační energie</translation>
    </message>
    <message>
        <source>Across a period it mostly rises, up to the halogens; noble gases take no extra electron.</source>
        <translation>V periodě většinou roste až k halogenům; vzácné plyny další elektron nepřijmou.</translation>
    </message>
    <message>
        <source>Down a group it mostly falls, though the second period is an exception.</source>
        <translation>Ve skupině směrem dolů většinou klesá, výjimkou je ale 2. perioda.</translation>
    </message>
    <message>
        <source>Electron affinity</source>
        <translation>Elektronová afinita</translation>
    </message>
    <message>
        <source>Covalent radius</source>
        <translation>Kovalentní poloměr</translation>
    </message>
    <message>
        <source>Across a period the highest state rises with the group: +1, +2, +3 … up to +7 or +8.</source>
        <translation>V periodě roste nejvyšší oxidační číslo se skupinou: +1, +2, +3 … až +7 nebo +8.</translation>
    </message>
    <message>
        <source>Down a group the highest state stays; lower ones grow common at the foot of groups 13 to 16.</source>
        <translation>Ve skupině se nejvyšší nemění; dole ve skupinách 13 až 16 jsou běžnější nižší.</translation>
    </message>
    <message>
        <source>Oxidation states</source>
        <translation>Oxidační čísla</translation>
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
        <translation>Žádná nová verze není k dispozici.</translation>
    </message>
    <message>
        <source>A new version is available!</source>
        <translation>Je k dispozici nová verze!</translation>
    </message>
    <message>
        <source>Unable to connect to %1!</source>
        <translation>Nelze se připojit k %1.</translation>
    </message>
</context>
<context>
    <name>pt::CommandLine</name>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>neznámý přepínač „%1“</translation>
    </message>
    <message>
        <source>one element at a time: &apos;%1&apos; and &apos;%2&apos;</source>
        <translation>jen jeden prvek najednou: „%1“ a „%2“</translation>
    </message>
    <message>
        <source>Usage: periodictable [ELEMENT]
An interactive periodic table of the elements.

ELEMENT opens that element&apos;s page at start: its name, its symbol
or its atomic number (iron, Fe or 26).

  -h, --help     show this help and exit
  -v, --version  show the version and exit
</source>
        <translation>Použití: periodictable [PRVEK]
Interaktivní periodická tabulka prvků.

PRVEK otevře při spuštění stránku daného prvku: jeho název, značku
nebo protonové číslo (železo, Fe nebo 26).

  -h, --help     zobrazí tuto nápovědu a skončí
  -v, --version  zobrazí verzi a skončí
</translation>
    </message>
    <message>
        <source>Try &apos;periodictable --help&apos; for more information.
</source>
        <translation>Více informací: periodictable --help
</translation>
    </message>
    <message>
        <source>no element is called &apos;%1&apos;</source>
        <translation>žádný prvek se nejmenuje „%1“</translation>
    </message>
</context>
<context>
    <name>pt::TASLink</name>
    <message>
        <source>This desktop has no program that opens the address
%1</source>
        <translation>V tomto prostředí není program, který by otevřel adresu
%1</translation>
    </message>
</context>
<context>
    <name>pt::TChartTab</name>
    <message>
        <source>X-Axis label</source>
        <translation>Osa x</translation>
    </message>
    <message>
        <source>Atomic Number</source>
        <translation>Protonové číslo</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Značka</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Teplota</translation>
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
        <translation>přidat prvek do grafu</translation>
    </message>
    <message>
        <source>clear graph</source>
        <translation>vymazat graf</translation>
    </message>
    <message>
        <source>show</source>
        <translation>zobrazit stránku</translation>
    </message>
    <message>
        <source>Graph Display </source>
        <translation>Typ grafu</translation>
    </message>
    <message>
        <source>bar</source>
        <translation>sloupcový</translation>
    </message>
    <message>
        <source>line</source>
        <translation>čárový</translation>
    </message>
    <message>
        <source>area</source>
        <translation>plošný</translation>
    </message>
    <message>
        <source>&amp;Save Chart As...</source>
        <translation>&amp;Uložit graf jako...</translation>
    </message>
    <message>
        <source>&amp;Copy Values</source>
        <translation>&amp;Kopírovat hodnoty</translation>
    </message>
    <message>
        <source>&amp;Print Chart...</source>
        <translation>&amp;Tisknout graf...</translation>
    </message>
    <message>
        <source>PNG picture</source>
        <translation>Obrázek PNG</translation>
    </message>
    <message>
        <source>SVG drawing</source>
        <translation>Kresba SVG</translation>
    </message>
    <message>
        <source>Values, comma-separated</source>
        <translation>Hodnoty oddělené čárkami</translation>
    </message>
    <message>
        <source>Save the Chart</source>
        <translation>Uložit graf</translation>
    </message>
    <message>
        <source>chart</source>
        <translation>graf</translation>
    </message>
    <message>
        <source>The chart could not be printed.</source>
        <translation>Graf nelze vytisknout.</translation>
    </message>
    <message>
        <source>Save or print</source>
        <translation>Uložit nebo tisknout</translation>
    </message>
    <message>
        <source>Your own chart is empty: choose an element in the list below and press &quot;add element to graph&quot; (+), once for each element you want.</source>
        <translation>Váš vlastní graf je zatím prázdný: vyberte v seznamu níže prvek a klikněte na „přidat prvek do grafu“ (+). Postup opakujte pro každý prvek, který chcete v grafu mít.</translation>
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
        <translation>Dokumenty</translation>
    </message>
</context>
<context>
    <name>pt::TEnergyLevelsPage</name>
    <message>
        <source>&amp;close</source>
        <translation>&amp;zavřít</translation>
    </message>
    <message>
        <source>Energy Levels</source>
        <translation>Energetické hladiny</translation>
    </message>
</context>
<context>
    <name>pt::TMediaTab</name>
    <message>
        <source>Images by Element</source>
        <translation>Obrázky podle prvku</translation>
    </message>
    <message>
        <source>show</source>
        <translation>zobrazit stránku</translation>
    </message>
    <message>
        <source>Available Image</source>
        <translation>Dostupné obrázky</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Média</translation>
    </message>
</context>
<context>
    <name>pt::TMolarMassPage</name>
    <message>
        <source>Molar Mass</source>
        <translation>Molární hmotnost</translation>
    </message>
    <message>
        <source>Place of the fault</source>
        <translation>Místo chyby</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Řádky</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Sloupce</translation>
    </message>
    <message>
        <source>&amp;Formula:</source>
        <translation>&amp;Vzorec:</translation>
    </message>
    <message>
        <source>for example CuSO4·5H2O</source>
        <translation>například CuSO4·5H2O</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Vzorec</translation>
    </message>
    <message>
        <source>Symbols are case-sensitive (Co is cobalt, CO carbon monoxide). Write groups in brackets, as in Ca(OH)2 or K4[Fe(CN)6]; hydrates with ·, * or . as in CuSO4·5H2O; a coefficient in front, as in 2H2O; isotopes as [13C] or D; a charge at the end, as in SO4^2- or NH4+.</source>
        <translation>Záleží na velikosti písmen (Co je kobalt, CO oxid uhelnatý). Skupiny pište do závorek, například Ca(OH)2 nebo K4[Fe(CN)6]; hydráty s ·, * nebo ., například CuSO4·5H2O; koeficient na začátek, například 2H2O; izotopy jako [13C] nebo D; náboj na konec, například SO4^2- nebo NH4+.</translation>
    </message>
    <message>
        <source>Molar mass</source>
        <translation>Molární hmotnost</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Prvky</translation>
    </message>
    <message>
        <source>Atoms</source>
        <translation>Atomů</translation>
    </message>
    <message>
        <source>Atomic weight</source>
        <translation>Atomová hmotnost</translation>
    </message>
    <message>
        <source>Mass (g/mol)</source>
        <translation>Hmotnost (g/mol)</translation>
    </message>
    <message>
        <source>Mass %</source>
        <translation>Hmotnostní %</translation>
    </message>
    <message>
        <source>Composition</source>
        <translation>Složení</translation>
    </message>
    <message>
        <source>%1 g/mol</source>
        <translation>%1 g/mol</translation>
    </message>
    <message>
        <source>Charge %1 (the electrons&apos; mass is left out)</source>
        <translation>Náboj %1 (hmotnost elektronů se nezapočítává)</translation>
    </message>
    <message>
        <source>Open the page of %1</source>
        <translation>Otevřít stránku prvku %1</translation>
    </message>
    <message>
        <source>* No standard atomic weight: the mass number of the element&apos;s longest-lived isotope is used, shown in brackets.</source>
        <translation>* Bez standardní atomové hmotnosti: použije se nukleonové číslo nejstabilnějšího izotopu prvku, uvedené v závorkách.</translation>
    </message>
    <message>
        <source>Molar mass: %1</source>
        <translation>Molární hmotnost: %1</translation>
    </message>
</context>
<context>
    <name>pt::TNavigationStrip</name>
    <message>
        <source>help</source>
        <translation>nápověda</translation>
    </message>
</context>
<context>
    <name>pt::TNuclideChart</name>
    <message>
        <source>Chart of the nuclides</source>
        <translation>Nuklidová mapa</translation>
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
        <translation>poločas rozpadu neznámý</translation>
    </message>
</context>
<context>
    <name>pt::TNuclidePage</name>
    <message>
        <source>Nuclides</source>
        <translation>Nuklidy</translation>
    </message>
    <message>
        <source>&amp;Colour by:</source>
        <translation>&amp;Barva podle:</translation>
    </message>
    <message>
        <source>main decay mode</source>
        <translation>hlavní způsob rozpadu</translation>
    </message>
    <message>
        <source>half-life</source>
        <translation>poločas rozpadu</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Zoom in (+)</source>
        <translation>Přiblížit (+)</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Přiblížit</translation>
    </message>
    <message>
        <source>−</source>
        <translation>−</translation>
    </message>
    <message>
        <source>Zoom out (-)</source>
        <translation>Oddálit (-)</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Oddálit</translation>
    </message>
    <message>
        <source>Whole chart</source>
        <translation>Celá mapa</translation>
    </message>
    <message>
        <source>Show the whole chart (0)</source>
        <translation>Zobrazit celou mapu (0)</translation>
    </message>
    <message>
        <source>Neutrons across, protons up; lines mark the magic numbers. Wheel or + and - zoom, drag or Ctrl+arrows pan, arrows move between nuclides, Enter or a click opens the isotopes.</source>
        <translation>Neutrony vodorovně, protony svisle; čáry značí magická čísla. Kolečko nebo + a - přibližuje, tažení nebo Ctrl+šipky posouvá, šipky přecházejí mezi nuklidy, Enter nebo kliknutí otevře izotopy.</translation>
    </message>
    <message>
        <source>Chart of the nuclides</source>
        <translation>Nuklidová mapa</translation>
    </message>
    <message>
        <source>The isotope table cannot be read: %1 %2</source>
        <translation>Tabulku izotopů nelze načíst: %1 %2</translation>
    </message>
</context>
<context>
    <name>pt::TPageView</name>
    <message>
        <source>&amp;Print Page...</source>
        <translation>&amp;Tisknout stránku...</translation>
    </message>
    <message>
        <source>Save Page as P&amp;DF...</source>
        <translation>Uložit stránku jako P&amp;DF...</translation>
    </message>
    <message>
        <source>page</source>
        <translation>stranka</translation>
    </message>
    <message>
        <source>Save the Page as PDF</source>
        <translation>Uložit stránku jako PDF</translation>
    </message>
    <message>
        <source>PDF document</source>
        <translation>Dokument PDF</translation>
    </message>
    <message>
        <source>The page could not be printed.</source>
        <translation>Stránku nelze vytisknout.</translation>
    </message>
    <message>
        <source>The file %1 nests its tags too deeply or holds too many elements to be shown.</source>
        <translation>Soubor %1 vnořuje značky příliš hluboko nebo obsahuje příliš mnoho prvků, než aby se dal zobrazit.</translation>
    </message>
    <message>
        <source>The file %1 was not found or could not be read.</source>
        <translation>Soubor %1 nebyl nalezen nebo jej nelze přečíst.</translation>
    </message>
    <message>
        <source>This page cannot be shown</source>
        <translation>Tuto stránku nelze zobrazit</translation>
    </message>
</context>
<context>
    <name>pt::TPictureSizeDialog</name>
    <message>
        <source>Picture size</source>
        <translation>Velikost obrázku</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>Šíř&amp;ka:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Výška:</translation>
    </message>
    <message>
        <source>Paper size</source>
        <translation>Velikost papíru</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Na šířku</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Na výšku</translation>
    </message>
    <message>
        <source>&amp;Paper:</source>
        <translation>&amp;Papír:</translation>
    </message>
    <message>
        <source>&amp;Orientation:</source>
        <translation>&amp;Orientace:</translation>
    </message>
</context>
<context>
    <name>pt::TRadiusTab</name>
    <message>
        <source>Display Type</source>
        <translation>Druh poloměru</translation>
    </message>
</context>
<context>
    <name>pt::TSearchTab</name>
    <message>
        <source>Expand all</source>
        <translation>Rozbalit vše</translation>
    </message>
    <message>
        <source>Collapse all</source>
        <translation>Sbalit vše</translation>
    </message>
    <message>
        <source> Keyword Search </source>
        <translation> Hledání podle klíčových slov </translation>
    </message>
    <message>
        <source> Element Property Search </source>
        <translation> Hledání podle vlastností </translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Vlastnost</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Podmínka</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Hodnota</translation>
    </message>
    <message>
        <source>Elements</source>
        <translation>Prvky</translation>
    </message>
    <message>
        <source>Show on the table</source>
        <translation>Zobrazit v tabulce</translation>
    </message>
    <message>
        <source>Light the elements found on the periodic table</source>
        <translation>Rozsvítit nalezené prvky v periodické tabulce</translation>
    </message>
    <message>
        <source>search for “%1”</source>
        <translation>hledání „%1“</translation>
    </message>
</context>
<context>
    <name>pt::TShellTab</name>
    <message>
        <source>shell structure</source>
        <translation>uspořádání slupek</translation>
    </message>
</context>
<context>
    <name>pt::TTableSurface</name>
    <message>
        <source>Periodic table</source>
        <translation>Periodická tabulka</translation>
    </message>
</context>
<context>
    <name>pt::TTableTab</name>
    <message>
        <source>no state data</source>
        <translation>skupenství neznámé</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 při %2</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>neznámá</translation>
    </message>
    <message>
        <source>%1, atomic weight %2</source>
        <translation>%1, atomová hmotnost %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Element:</source>
        <translation>Prvek:</translation>
    </message>
    <message>
        <source>atomic number</source>
        <translation>protonové číslo</translation>
    </message>
    <message>
        <source>symbol</source>
        <translation>značka</translation>
    </message>
    <message>
        <source>more charts</source>
        <translation>další grafy</translation>
    </message>
    <message>
        <source>standard refers to a temperature of 298K at 1 atmosphere pressure</source>
        <translation>standardní podmínky: teplota 298 K při tlaku 1 atmosféry</translation>
    </message>
    <message>
        <source>drag this slider to see how the state of the elements changes with temperature</source>
        <translation>posuňte jezdcem a uvidíte, jak se skupenství prvků mění s teplotou</translation>
    </message>
    <message>
        <source>&amp;Save Table As...</source>
        <translation>&amp;Uložit tabulku jako...</translation>
    </message>
    <message>
        <source>&amp;Print Table...</source>
        <translation>&amp;Tisknout tabulku...</translation>
    </message>
    <message>
        <source>&amp;Copy Table as Picture</source>
        <translation>&amp;Kopírovat tabulku jako obrázek</translation>
    </message>
    <message>
        <source>Periodic Table of the Elements: states of matter at %1 (%2, %3)</source>
        <translation>Periodická tabulka prvků: skupenství při %1 (%2, %3)</translation>
    </message>
    <message>
        <source>Periodic Table of the Elements</source>
        <translation>Periodická tabulka prvků</translation>
    </message>
    <message>
        <source>Periodic Table of the Elements: %1</source>
        <translation>Periodická tabulka prvků: %1</translation>
    </message>
    <message>
        <source>PDF document</source>
        <translation>Dokument PDF</translation>
    </message>
    <message>
        <source>SVG drawing</source>
        <translation>Kresba SVG</translation>
    </message>
    <message>
        <source>PNG picture</source>
        <translation>Obrázek PNG</translation>
    </message>
    <message>
        <source>Save the Periodic Table</source>
        <translation>Uložit periodickou tabulku</translation>
    </message>
    <message>
        <source>periodic-table</source>
        <translation>periodicka-tabulka</translation>
    </message>
    <message>
        <source>The table could not be printed.</source>
        <translation>Tabulku nelze vytisknout.</translation>
    </message>
    <message>
        <source>grey: no value    * estimated or predicted</source>
        <translation>šedá: bez hodnoty    * odhad nebo předpověď</translation>
    </message>
    <message>
        <source>Show all (Esc)</source>
        <translation>Zobrazit vše (Esc)</translation>
    </message>
    <message>
        <source>Light every tile again</source>
        <translation>Znovu rozsvítit všechna políčka</translation>
    </message>
    <message>
        <source>not yet discovered</source>
        <translation>dosud neobjeven</translation>
    </message>
    <message>
        <source>found</source>
        <translation>nalezen</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>nenalezen</translation>
    </message>
    <message>
        <source>Known since antiquity: %1</source>
        <translation>Známé od starověku: %1</translation>
    </message>
    <message>
        <source>Discovered in %1: %2</source>
        <translation>Objevy roku %1: %2</translation>
    </message>
    <message>
        <source>No element was discovered in %1.</source>
        <translation>V roce %1 nebyl objeven žádný prvek.</translation>
    </message>
    <message>
        <source>No element was discovered in %1. The last before it: %2 (%3).</source>
        <translation>V roce %1 nebyl objeven žádný prvek. Předchozí objev: %2 (%3).</translation>
    </message>
    <message>
        <source>Antiquity</source>
        <translation>Starověk</translation>
    </message>
    <message numerus="yes">
        <source>%n known</source>
        <translation>
            <numerusform>%n známý</numerusform>
            <numerusform>%n známé</numerusform>
            <numerusform>%n známých</numerusform>
        </translation>
    </message>
    <message>
        <source>Year of the timeline</source>
        <translation>Rok na časové ose</translation>
    </message>
    <message>
        <source>drag this slider to see which elements were known in each year</source>
        <translation>posuňte jezdcem a uvidíte, které prvky byly známy v jednotlivých letech</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pozastavit</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Přehrát</translation>
    </message>
    <message>
        <source>back</source>
        <translation>zpět</translation>
    </message>
    <message>
        <source>Show trend arrows</source>
        <translation>Zobrazit šipky trendů</translation>
    </message>
    <message>
        <source>How the property shown changes across a period and down a group</source>
        <translation>Jak se zobrazená vlastnost mění v periodě a ve skupině směrem dolů</translation>
    </message>
    <message>
        <source>This property has no simple trend: its values rise and fall across a period.</source>
        <translation>Vlastnost nemá jednoduchý trend: v periodě hodnoty střídavě rostou a klesají.</translation>
    </message>
    <message>
        <source>Why? Read: %1</source>
        <translation>Proč? Viz %1</translation>
    </message>
    <message>
        <source>Periodic Table of the Elements: the elements known in %1</source>
        <translation>Periodická tabulka prvků: známé prvky (%1)</translation>
    </message>
    <message>
        <source>1 element found</source>
        <translation>Nalezen 1 prvek</translation>
    </message>
    <message numerus="yes">
        <source>%n elements found</source>
        <translation>
            <numerusform>Nalezen %n prvek</numerusform>
            <numerusform>Nalezeny %n prvky</numerusform>
            <numerusform>Nalezeno %n prvků</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: 1 element</source>
        <translation>%1: 1 prvek</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n elements</source>
        <translation>
            <numerusform>%1: %n prvek</numerusform>
            <numerusform>%1: %n prvky</numerusform>
            <numerusform>%1: %n prvků</numerusform>
        </translation>
    </message>
    <message>
        <source>Periodic Table of the Elements: categories, with %1</source>
        <translation>Periodická tabulka prvků: %1, barvy podle kategorií</translation>
    </message>
    <message>
        <source>Save or print</source>
        <translation>Uložit nebo tisknout</translation>
    </message>
    <message>
        <source>Open the page of %1</source>
        <translation>Otevřít stránku prvku %1</translation>
    </message>
</context>
<context>
    <name>pt::TTableViewPage</name>
    <message>
        <source>Table View</source>
        <translation>Zobrazení tabulky</translation>
    </message>
    <message>
        <source>back</source>
        <translation>zpět</translation>
    </message>
    <message>
        <source>table page</source>
        <translation>stránka tabulky</translation>
    </message>
    <message>
        <source>close</source>
        <translation>zavřít</translation>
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
        <translation>stránky:</translation>
    </message>
    <message>
        <source>&amp;ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Image Credits</source>
        <translation>Zdroje</translation>
    </message>
    <message>
        <source>Without the permission of these fine fellows and companies this software would be severely lacking. Many thanks to you all.</source>
        <translation>Bez svolení těchto lidí a organizací by byl tento program mnohem chudší. Všem mockrát děkujeme!</translation>
    </message>
    <message>
        <source>Free software (GPL 3 or later) from</source>
        <translation>Svobodný software (GPL 3 nebo novější) od</translation>
    </message>
    <message>
        <source>Elements and isotopes: Blue Obelisk Data Repository</source>
        <translation>Prvky a izotopy: Blue Obelisk Data Repository</translation>
    </message>
    <message>
        <source>Element data files as shipped with KDE&apos;s Kalzium</source>
        <translation>Datové soubory prvků dodávané s Kalziem z KDE</translation>
    </message>
    <message>
        <source>Covalent radii: periodictable for Python</source>
        <translation>Kovalentní poloměry: periodictable pro Python</translation>
    </message>
    <message>
        <source>Element properties and compounds: pymatgen</source>
        <translation>Vlastnosti prvků a sloučeniny: pymatgen</translation>
    </message>
    <message>
        <source>Periodic Table</source>
        <translation>Periodická tabulka</translation>
    </message>
</context>
<context>
    <name>pt::TfrmCheckVersion</name>
    <message>
        <source>New version check</source>
        <translation>Kontrola nové verze</translation>
    </message>
    <message>
        <source>Installed Version</source>
        <translation>Nainstalovaná</translation>
    </message>
    <message>
        <source>Latest Available</source>
        <translation>Nejnovější</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Verze</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zavřít</translation>
    </message>
    <message>
        <source>&amp;History &gt;&gt;</source>
        <translation>&amp;Historie &gt;&gt;</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>History &lt;&lt;</source>
        <translation>Historie &lt;&lt;</translation>
    </message>
    <message>
        <source>History &gt;&gt;</source>
        <translation>Historie &gt;&gt;</translation>
    </message>
    <message>
        <source>The program&apos;s network part is missing!</source>
        <translation>Chybí síťová část programu.</translation>
    </message>
</context>
<context>
    <name>pt::TfrmMain</name>
    <message>
        <source>Cannot find language file!</source>
        <translation>Soubor jazyka nebyl nalezen!</translation>
    </message>
</context>
</TS>
