// SPDX-License-Identifier: GPL-3.0-or-later
// The data folder the build lays out, read back by the program's loaders and
// compared with the canonical tables it was made from.
#include "i18n/LanguageText.h"
#include "i18n/Languages.h"
#include "model/DataPaths.h"
#include "model/ElementDataLoader.h"
#include "model/NumberParsing.h"
#include "model/TextFile.h"
#include "model/TitleCatalogues.h"
#include "search/PropertySearch.h"
#include "table/DisplayModes.h"

#include <QFile>
#include <QTest>
#include <algorithm>
#include <cmath>

using namespace pt;

namespace {

const QString kData = QStringLiteral(PT_DATA_ROOT "/");

// A tab-separated table as rows of cells keyed by the header.
QList<QMap<QString, QString>> readTable(const QString &relative)
{
    QFile file(QStringLiteral(PT_SOURCE_DIR "/") + relative);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QStringList header = lines.value(0).split(QLatin1Char('\t'));
    QList<QMap<QString, QString>> rows;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QStringList cells = lines[i].split(QLatin1Char('\t'));
        QMap<QString, QString> row;
        for (qsizetype c = 0; c < header.size(); ++c)
            row[header[c].trimmed()] = cells.value(c).trimmed();
        rows.append(row);
    }
    return rows;
}

int rounded(const QString &cell) { return cell.isEmpty() ? 0 : int(RoundHalfEvenDouble(cell.toDouble())); }
double decimal(const QString &cell) { return cell.isEmpty() ? 0.0 : cell.toDouble(); }

} // namespace

class TestRealData : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void elementValues();
    void referenceValues_data();
    void referenceValues();
    void isotopeValues_data();
    void isotopeValues();
    void languageFiles_data();
    void languageFiles();
    void catalogues();
    void densitySearch_data();
    void densitySearch();
    void trendValues_data();
    void trendValues();

private:
    QList<QMap<QString, QString>> m_elements;
    QList<QMap<QString, QString>> m_isotopes;
    TElementDatabase m_db;
};

void TestRealData::initTestCase()
{
    if (!QFile::exists(DataPath(kData, QStringLiteral("data\\system\\elementdata.data"))))
        QSKIP("the data folder has not been built");
    LoadElementData(m_db, kData); // must not throw
    m_elements = readTable(QStringLiteral("data/facts/elements.tsv"));
    QCOMPARE(m_elements.size(), ElementCount);
    m_isotopes = readTable(QStringLiteral("data/facts/isotopes.tsv"));
}

void TestRealData::elementValues()
{
    for (const auto &row : std::as_const(m_elements)) {
        const int n = row.value(QStringLiteral("Z")).toInt();
        QVERIFY(IsElement(n));
        QCOMPARE(QString::fromLatin1(ElementSymbol(n)), row.value(QStringLiteral("symbol")));
        QCOMPARE(m_db.AtomicWeight[n], decimal(row.value(QStringLiteral("atomic_weight"))));
        QCOMPARE(m_db.ElectronShells[n], row.value(QStringLiteral("shells")) + QLatin1Char(','));
        QCOMPARE(m_db.NeutronCount[n], rounded(row.value(QStringLiteral("neutrons"))));
        QCOMPARE(m_db.MeltingPoint[n], rounded(row.value(QStringLiteral("melting_K"))));
        QCOMPARE(m_db.BoilingPoint[n], rounded(row.value(QStringLiteral("boiling_K"))));
        QCOMPARE(m_db.AtomicRadius(n), rounded(row.value(QStringLiteral("radius_empirical_pm"))));
        QCOMPARE(m_db.AtomicRadiusBohr(n), rounded(row.value(QStringLiteral("radius_calculated_pm"))));
        QCOMPARE(m_db.CovalentRadius(n), rounded(row.value(QStringLiteral("radius_covalent_pm"))));
        QCOMPARE(m_db.VanDerWaalsRadius(n), rounded(row.value(QStringLiteral("radius_vdw_pm"))));
        QCOMPARE(m_db.Density[n], decimal(row.value(QStringLiteral("density_g_cm3"))));
        QCOMPARE(m_db.EnthalpyOfFusion[n], rounded(row.value(QStringLiteral("fusion_kJ_mol"))));
        QCOMPARE(m_db.EnthalpyOfVaporisation[n], rounded(row.value(QStringLiteral("vaporisation_kJ_mol"))));
        QCOMPARE(m_db.HeatCapacity[n], decimal(row.value(QStringLiteral("heat_capacity_J_mol_K"))));
        QCOMPARE(m_db.ThermalConductivity[n], decimal(row.value(QStringLiteral("thermal_conductivity_W_m_K"))));
        QCOMPARE(m_db.ThermalExpansion[n], decimal(row.value(QStringLiteral("thermal_expansion_um_m_K"))));
        for (int k = 0; k < IonisationCount; ++k)
            QCOMPARE(m_db.IonisationEnergies[n][k], rounded(row.value(QStringLiteral("ie%1").arg(k + 1))));
    }
    // Spot checks against well-known reference values.
    QCOMPARE(m_db.MeltingPoint[26], 1811);
    QCOMPARE(m_db.NeutronCount[80], 122);
    QCOMPARE(m_db.IonisationEnergies[1][0], 1312);
    QCOMPARE(m_db.ElectronShells[43], QStringLiteral("2,8,18,13,2,"));
    QCOMPARE(m_db.BoilingPoint[31], 2673);
}

// Values checked against independent references (NIST, CRC Handbook, IUPAC,
// NUBASE); each is a place where a source of the tables was once wrong.
void TestRealData::referenceValues_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("expected");
    const struct {
        int n;
        const char *column;
        const char *expected;
    } rows[] = {
        {43, "shells", "2,8,18,13,2"},
        {43, "configuration", "[Kr] 4d5 5s2"},
        {12, "thermal_expansion_um_m_K", "24.8"},
        {31, "thermal_expansion_um_m_K", "18"},
        {17, "density_g_cm3", "0.003214"},
        {31, "boiling_K", "2673"},
        {84, "crystal_structure", "simple cubic"},
        {25, "crystal_structure", "body-centred cubic"},
        {83, "crystal_structure", "rhombohedral"},
        {34, "crystal_structure", "trigonal"},
        {52, "crystal_structure", "trigonal"},
        {32, "crystal_structure", "diamond cubic"},
        {2, "crystal_structure", "hexagonal"},
        {86, "discovery_year", "1899"},
        {113, "discovery_year", "2004"},
        {46, "discovery_year", "1802"},
        {76, "discovery_year", "1803"},
        {77, "discovery_year", "1803"},
        {90, "discovery_year", "1829"},
        {95, "heat_capacity_J_mol_K", ""},
        {91, "radius_vdw_pm", "243"},
        {103, "atomic_weight", "266"},
        {103, "neutrons", "163"},
        {32, "atomic_weight", "72.63"},
        {34, "atomic_weight", "78.971"},
        {1, "heat_capacity_J_mol_K", "14.42"},
        {1, "fusion_kJ_mol", "0.0585"},
        {26, "melting_K", "1811"},
        {26, "configuration", "[Ar] 3d6 4s2"},
        {26, "oxidation_states", "2,3"},
        {105, "atomic_weight", "268"},
        {109, "atomic_weight", "278"},
        {110, "atomic_weight", "281"},
        {114, "neutrons", "175"},
        {118, "atomic_weight", "294"},
        {118, "neutrons", "176"},
        {90, "electron_affinity_kJ_mol", "58.6"},
        {92, "electron_affinity_kJ_mol", "29.8"},
        {100, "discovery_year", "1952"},
        {105, "discovery_year", "1968"},
        {115, "discovery_year", "2003"},
        {4, "discovery_year", "1798"},
        {27, "discovery_year", "1735"},
        {102, "oxidation_states", "2,3"},
        {16, "density_g_cm3", "2.07"},
        {77, "density_g_cm3", "22.56"},
        {99, "crystal_structure", "face-centred cubic"},
    };
    for (const auto &row : rows)
        QTest::addRow("%d %s", row.n, row.column) << row.n << QString::fromLatin1(row.column)
                                                  << QString::fromLatin1(row.expected);
}

void TestRealData::referenceValues()
{
    QFETCH(int, n);
    QFETCH(QString, column);
    QFETCH(QString, expected);
    QVERIFY(m_elements.value(n - 1).contains(column));
    QCOMPARE(m_elements.value(n - 1).value(column), expected);
}

// Isotopes against NUBASE2020 (Kondev et al., Chinese Physics C 45, 030001
// (2021)); an older evaluation had meitnerium-278 at 30 min and flerovium-289
// at 21 s, and no rows for Lv, Ts and Og.
void TestRealData::isotopeValues_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("massNumber");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("expected");
    const struct {
        int n;
        int a;
        const char *column;
        const char *expected; // UTF-8
    } rows[] = {
        {109, 278, "half_life", "6 s"},
        {114, 289, "half_life", "2.1 s"},
        {118, 294, "half_life", "700 µs"},
        {118, 294, "decay_modes", "α 100; SF"},
        {118, 294, "spin", "0+"},
        {117, 294, "half_life", "70 ms"},
        {113, 286, "half_life", "12 s"},
        {105, 268, "half_life", "29 h"},
        {104, 257, "decay_modes", "α 89.3; EC 9.4; SF 1.3"},
        {116, 293, "exact_mass_u", "293.20459"},
        // Z 1-103 from the same evaluation; the older file had Tc-97 2.6e6 y,
        // Po-209 102 y, Te-128 7.2e24 y, Be-10 1.51e6 y, Al-26 740000 y,
        // K-40 1.277e9 y, Rb-87 4.75e10 y, Bi-209 1.9e19 y, Lr-266 none.
        {43, 97, "half_life", "4.21e6 y"},
        {84, 209, "half_life", "124 y"},
        {52, 128, "half_life", "2.25e24 y"},
        {4, 10, "half_life", "1.387e6 y"},
        {13, 26, "half_life", "717000 y"},
        {13, 26, "decay_modes", "β+ 100"},
        {19, 40, "half_life", "1.248e9 y"},
        {19, 40, "decay_modes", "β− 89.28; EC 10.72"},
        {19, 40, "abundance_percent", "0.0117"},
        {37, 87, "half_life", "4.97e10 y"},
        {83, 209, "half_life", "2.01e19 y"},
        {103, 266, "half_life", "22 h"},
        {11, 22, "decay_modes", "β+ 90.57; EC 9.43"},
        {82, 210, "decay_modes", "β− 100; α 0.0000019"},
        {54, 124, "stable", "1"},
        {20, 48, "stable", "0"},
    };
    for (const auto &row : rows)
        QTest::addRow("%d-%d %s", row.n, row.a, row.column)
            << row.n << row.a << QString::fromLatin1(row.column) << QString::fromUtf8(row.expected);
}

void TestRealData::isotopeValues()
{
    QFETCH(int, n);
    QFETCH(int, massNumber);
    QFETCH(QString, column);
    QFETCH(QString, expected);
    const auto found = std::find_if(m_isotopes.cbegin(), m_isotopes.cend(), [&](const auto &row) {
        return row.value(QStringLiteral("Z")).toInt() == n
            && row.value(QStringLiteral("mass_number")).toInt() == massNumber;
    });
    QVERIFY2(found != m_isotopes.cend(), "isotope missing");
    QVERIFY(found->contains(column));
    QCOMPARE(found->value(column), expected);
}

void TestRealData::languageFiles_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < LanguageCount; ++i)
        QTest::newRow(qPrintable(LanguageCode(i))) << i;
}

void TestRealData::languageFiles()
{
    QFETCH(int, index);
    const QString code = LanguageCode(index);
    const QString names = DecodeCodePage(
        TextFile::ReadAll(DataPath(kData, QStringLiteral("data\\language\\language_") + code + QStringLiteral(".txt"))),
        LanguageCodePage(index));
    const QStringList parsed = ParseElementNames(names);
    QCOMPARE(parsed.size(), ElementCount);
    const auto table = readTable(QStringLiteral("data/facts/names.tsv"));
    QCOMPARE(table.size(), ElementCount);
    for (int n = 1; n <= ElementCount; ++n)
        QCOMPARE(parsed[n - 1], table[n - 1].value(code).left(ElementNameLimit));

    const QStringList captions = SplitCaptionLines(DecodeCodePage(
        TextFile::ReadAll(DataPath(kData, QStringLiteral("data\\language\\text_") + code + QStringLiteral(".txt"))),
        LanguageCodePage(index)));
    QCOMPARE(captions.size(), CaptionLineCount);
    const auto captionTable = readTable(QStringLiteral("data/text/captions.tsv"));
    for (int line = 0; line < CaptionLineCount; ++line)
        QCOMPARE(captions[line], captionTable[line].value(code));
}

void TestRealData::catalogues()
{
    TTitleCatalogues titles;
    LoadFullTitles(kData, titles);
    QVERIFY(titles.GlossaryTitles.size() >= 12);
    QVERIFY(!titles.BiographyTitles.isEmpty());
    QVERIFY(!titles.DocumentTitles.isEmpty());
    // Every catalogued page exists, found the way the program finds it.
    const QList<QPair<QString, QStringList>> folders = {{QStringLiteral("glossary"), titles.GlossaryTitles},
                                                        {QStringLiteral("biography"), titles.BiographyTitles},
                                                        {QStringLiteral("document"), titles.DocumentTitles}};
    for (const auto &[folder, entries] : folders)
        for (const QString &entry : entries) {
            const QString path = DataPath(kData, QStringLiteral("data\\") + folder + QLatin1Char('\\') + TextBeforeSlash(entry)
                                                      + QStringLiteral(".htm"));
            QVERIFY2(QFile::exists(ResolveCaseBlind(path)), qPrintable(path));
        }
    // The legend's category pages are among them.
    for (const char *page : {"Metalloid", "Aem", "Tm", "Nm", "Alkalimetal", "Actinides", "Metals", "Halogens", "Noble",
                             "Transactinides", "Lanthanides", "Stp"})
        QVERIFY2(!TitleFromSmallTitle(titles.GlossaryTitles, QString::fromLatin1(page)).isEmpty(), page);
}

void TestRealData::densitySearch_data()
{
    QTest::addColumn<int>("comparison"); // 0: <=, 2: >=
    QTest::addColumn<QString>("value");
    QTest::addColumn<QList<int>>("found");
    // The gases' densities are small, not unknown; aluminium's 2.70 is
    // not above 2.7.
    QTest::newRow("<= 0.5") << 0 << "0.5" << QList<int>{1, 2, 7, 8, 9, 10, 17, 18, 36, 54, 86};
    QTest::newRow(">= 20") << 2 << "20" << QList<int>{75, 76, 77, 78, 93};
}

void TestRealData::densitySearch()
{
    QFETCH(int, comparison);
    QFETCH(QString, value);
    QFETCH(QList<int>, found);
    TPropertyCriteria criteria;
    criteria[0] = {5, comparison, value}; // density
    QCOMPARE(PropertySearch(m_db, criteria), found);
    criteria[0] = {5, 0, QStringLiteral("2.7")};
    QVERIFY(PropertySearch(m_db, criteria).contains(13));
}

void TestRealData::trendValues_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("unit");
    QTest::newRow("electronegativity") << 11 << "";
    QTest::newRow("electron affinity") << 13 << " kJ/mol";
    QTest::newRow("covalent radius") << 14 << " pm";
    QTest::newRow("discovery year") << 15 << "";
    QTest::newRow("density") << 5 << " g/cm\u00b3";
}

// What the table's colourings say of each element is what its page says.
void TestRealData::trendValues()
{
    QFETCH(int, mode);
    QFETCH(QString, unit);
    int compared = 0;
    for (int n = 1; n <= ElementCount; ++n) {
        if (!DisplayModes::Known(m_db, mode, n) || DisplayModes::Value(m_db, mode, n) == 0)
            continue;
        const QString page = QString::fromUtf8(
            TextFile::ReadAll(DataPath(kData, DataFiles::ElementPage(n)), FileLimit::Page));
        QString value = DisplayModes::ValueText(m_db, mode, n, QLocale::c());
        // The page writes a gas's density out in full, the tile in powers
        // of ten: the same number.
        if (value.contains(QLatin1Char('E')))
            value = QLocale::c().toString(DisplayModes::Value(m_db, mode, n), 'f', QLocale::FloatingPointShortest);
        if (value.startsWith(QLatin1Char('-')))
            value.replace(0, 1, QStringLiteral("\u2212"));
        QVERIFY2(page.contains(value + unit), qPrintable(QStringLiteral("%1: %2%3").arg(n).arg(value, unit)));
        ++compared;
    }
    QVERIFY(compared > 80);
}

QTEST_GUILESS_MAIN(TestRealData)
#include "tst_realdata.moc"
