// SPDX-License-Identifier: GPL-3.0-or-later
// The display modes: ramp index, colours, captions and value texts.
#include "model/ElementDataLoader.h"
#include "model/ElementDatabase.h"
#include "table/DisplayModes.h"
#include "table/TileBoard.h"

#include <QTest>
#include <vector>

using namespace pt;

char *toString(const TRgb &c) { return QTest::toString(QStringLiteral("(%1, %2, %3)").arg(c.r).arg(c.g).arg(c.b)); }

namespace {
// Every character 7 px wide: four characters fit in 30 px, five do not.
int fakeWidth(const QString &s) { return 7 * static_cast<int>(s.size()); }

TTileFonts fakeFonts()
{
    TTileFonts f;
    f.smallWidth = fakeWidth;
    f.symbolWidth = fakeWidth;
    return f;
}

const QLocale kPoint = QLocale::c();
const QLocale kComma(QLocale::German, QLocale::Germany);

// Puts v into the database field that mode m shows.
void storeValue(TElementDatabase &db, int m, int n, double v)
{
    switch (m) {
    case 1: db.MeltingPoint[n] = int(v); break;
    case 2: db.BoilingPoint[n] = int(v); break;
    case 3: db.RadiusTable[RadiusAtomic][n] = int(v); break;
    case 5: db.Density[n] = v; break;
    case 6: db.EnthalpyOfFusion[n] = int(v); break;
    case 7: db.EnthalpyOfVaporisation[n] = int(v); break;
    case 8: db.HeatCapacity[n] = v; break;
    case 9: db.ThermalConductivity[n] = v; break;
    case 10: db.ThermalExpansion[n] = v; break;
    default: db.AtomicWeight[n] = v; break;
    }
}

TRgb rgb(int r, int g, int b) { return {std::uint8_t(r), std::uint8_t(g), std::uint8_t(b)}; }
} // namespace

Q_DECLARE_METATYPE(TRgb)

class TestTableModes : public QObject
{
    Q_OBJECT
private slots:
    void trendColourings_data();
    void trendColourings();
    void applyMode_data();
    void applyMode();
    void captions_data();
    void captions();
    void shownValueText_data();
    void shownValueText();
    void keyCaptionCentring_data();
    void keyCaptionCentring();
    void defaultViewRestoresTiles();
    void unknownModeLeavesTiles();
    void generalText_data();
    void generalText();
    void readableOnEveryFill();
};

void TestTableModes::applyMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("index");
    QTest::addColumn<TRgb>("colour");
    QTest::addColumn<QString>("text");
    // The labels' colour: white where it stands out from the fill by a
    // contrast ratio of 4.5 or more, otherwise black.
    QTest::addColumn<TRgb>("ink");

    const TRgb black = TableColours::Black;
    const TRgb white = TableColours::White;
    const TRgb purple = rgb(127, 0, 127);
    const TRgb grey = rgb(102, 102, 102);
    QTest::newRow("melting 3825 top of ramp") << 1 << 74 << 3825.0 << 255 << rgb(255, 1, 0) << "3825" << black;
    QTest::newRow("melting 3832 rounds down") << 1 << 74 << 3832.0 << 255 << rgb(255, 1, 0) << "3832" << black;
    QTest::newRow("melting 3833 clamped") << 1 << 74 << 3833.0 << 255 << rgb(255, 1, 0) << "3833" << black;
    QTest::newRow("melting 0 before 90") << 1 << 89 << 0.0 << 0 << purple << "" << white;
    QTest::newRow("boiling 2300") << 2 << 26 << 2300.0 << 100 << rgb(32, 255, 0) << "2300" << black;
    QTest::newRow("boiling beyond scale") << 2 << 74 << 5900.0 << 255 << rgb(255, 1, 0) << "5900" << black;
    QTest::newRow("radius 100") << 3 << 26 << 100.0 << 90 << rgb(0, 255, 47) << "100" << black;
    QTest::newRow("weight cut and rounded") << 4 << 26 << 55.845 << 51 << rgb(0, 152, 255) << "55.8" << black;
    QTest::newRow("density 0 on 80") << 5 << 80 << 0.0 << 0 << purple << "" << white;
    QTest::newRow("density 0 on 95") << 5 << 95 << 0.0 << 0 << grey << "" << white;
    QTest::newRow("density 8") << 5 << 26 << 8.0 << 72 << rgb(0, 255, 191) << "8" << black;
    // Densities as they are, not rounded to whole numbers.
    QTest::newRow("density lithium") << 5 << 3 << 0.534 << 5 << rgb(107, 0, 147) << "0.53" << white;
    QTest::newRow("density beryllium") << 5 << 4 << 1.85 << 17 << rgb(59, 0, 195) << "1.85" << white;
    QTest::newRow("density hydrogen keeps its power") << 5 << 1 << 0.00008988 << 0 << purple << "9E-5" << white;
    QTest::newRow("fusion 13") << 6 << 26 << 13.0 << 31 << rgb(3, 0, 251) << "13" << white;
    QTest::newRow("vaporisation tie to even") << 7 << 26 << 350.0 << 108 << rgb(96, 255, 0) << "350" << black;
    QTest::newRow("heat capacity 0.2 on 92") << 8 << 92 << 0.2 << 1 << rgb(123, 0, 131) << "0.2" << white;
    QTest::newRow("heat capacity 0.1 on 92 grey") << 8 << 92 << 0.1 << 0 << grey << "0.1" << white;
    QTest::newRow("heat capacity 0.1 on 89 purple") << 8 << 89 << 0.1 << 0 << purple << "0.1" << white;
    QTest::newRow("conductivity 429") << 9 << 29 << 429.0 << 253 << rgb(255, 5, 0) << "429" << black;
    QTest::newRow("expansion 12.5 tie to even") << 10 << 26 << 12.5 << 32 << rgb(0, 0, 255) << "12.5" << white;
    QTest::newRow("default view weight") << 0 << 1 << 1.00794 << -1 << rgb(36, 159, 54) << "1.01" << black;
    QTest::newRow("default view unknown") << 0 << 118 << 0.0 << -1 << rgb(197, 193, 255) << "" << black;
}

void TestTableModes::applyMode()
{
    QFETCH(int, mode);
    QFETCH(int, n);
    QFETCH(double, value);
    QFETCH(int, index);
    QFETCH(TRgb, colour);
    QFETCH(QString, text);

    TElementDatabase db;
    storeValue(db, mode, n, value);
    if (index >= 0)
        QCOMPARE(DisplayModes::RampIndex(mode, DisplayModes::Value(db, mode, n)), index);

    TTileBoard board;
    board.Build(fakeFonts());
    QVERIFY(board.ApplyDisplayMode(db, mode, GenerateGradient(), kPoint));
    const TTile &t = board.Tile(n);
    QCOMPARE(t.background, colour);
    QCOMPARE(t.value.text, text);
    // Centred on the tile, whatever the width.
    QCOMPARE(t.value.box.left(), t.rect.left() + (33 - fakeWidth(text)) / 2);
    QFETCH(TRgb, ink);
    QCOMPARE(t.number.colour, ink);
    QCOMPARE(t.symbol.colour, ink);
    QCOMPARE(t.value.colour, ink);
    QVERIFY(ContrastRatio(ink, t.background) >= 4.5);
}

void TestTableModes::captions_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("low");
    QTest::addColumn<QString>("high");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("key");
    QTest::newRow("0") << 0 << "---- Default View ----" << "" << "" << "" << "atomic weight";
    QTest::newRow("1") << 1 << "Melting Point" << "0K" << "3800K" << "Kelvin" << "melting point (K)";
    QTest::newRow("2") << 2 << "Boiling Point" << "0K" << "5890K" << "Kelvin" << "boiling point (K)";
    QTest::newRow("3") << 3 << "Atomic Radius" << "0pm" << "280pm" << "picometres" << "atomic radius (pm)";
    QTest::newRow("4") << 4 << "Atomic Weight" << "0" << "280" << "g/mol" << "atomic weight";
    QTest::newRow("5") << 5 << "Density" << "0" << "28" << "g/cm\u00b3" << "density (g/cm\u00b3)";
    QTest::newRow("6") << 6 << "Enthalpy of Fusion" << "0" << "105" << "kJ/mol" << "heat of fusion";
    QTest::newRow("7") << 7 << "Enthalpy of Vaporisation" << "0" << "825" << "kJ/mol" << "heat of vap'ion";
    QTest::newRow("8") << 8 << "Heat Capacity" << "0" << "76" << "J/mol/K" << "heat capacity";
    QTest::newRow("9") << 9 << "Thermal Conductivity" << "0" << "430" << "W/m/K" << "thermal cond.";
    QTest::newRow("10") << 10 << "Thermal Expansion" << "0" << "98" << "um/m/K" << "thermal expansion";
}

void TestTableModes::captions()
{
    QFETCH(int, mode);
    QFETCH(QString, item);
    QFETCH(QString, low);
    QFETCH(QString, high);
    QFETCH(QString, unit);
    QFETCH(QString, key);
    const TDisplayMode &m = DisplayModes::Mode(mode);
    QCOMPARE(QString::fromLatin1(m.itemText), item);
    QCOMPARE(QString::fromLatin1(m.lowCaption), low);
    QCOMPARE(QString::fromLatin1(m.highCaption), high);
    QCOMPARE(QString::fromUtf8(m.unitCaption), unit);
    TTileBoard board;
    board.Build(fakeFonts());
    board.ApplyDisplayMode(TElementDatabase{}, mode, GenerateGradient(), kPoint);
    QCOMPARE(board.KeyCaption(), key);
}

void TestTableModes::shownValueText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("comma");
    QTest::addColumn<QString>("shown");
    QTest::newRow("fits unchanged") << "3825" << false << "3825";
    QTest::newRow("zero is empty") << "0" << false << "";
    QTest::newRow("integer cut") << "12345" << false << "1234";
    QTest::newRow("short decimal") << "0.5" << false << "0.5";
    QTest::newRow("rounded not cut") << "1.56789" << false << "1.57";
    QTest::newRow("many decimals") << "1.00794" << false << "1.01";
    QTest::newRow("tie up to even") << "12.75" << false << "12.8";
    QTest::newRow("tie down to even") << "12.25" << false << "12.2";
    QTest::newRow("cut after point rounds to whole") << "123.5" << false << "124";
    QTest::newRow("whole tie to even") << "122.5" << false << "122";
    QTest::newRow("comma cut without rounding") << "12,75" << true << "12,7";
    QTest::newRow("comma many decimals") << "1,56789" << true << "1,56";
    QTest::newRow("comma zero") << "0" << true << "";
    QTest::newRow("power kept, mantissa rounded") << "8.988E-5" << false << "9E-5";
    QTest::newRow("power that fits") << "1E20" << false << "1E20";
    QTest::newRow("comma power") << "1,786E-4" << true << "2E-4";
}

void TestTableModes::shownValueText()
{
    QFETCH(QString, text);
    QFETCH(bool, comma);
    QFETCH(QString, shown);
    QCOMPARE(DisplayModes::ShownValueText(text, comma ? kComma : kPoint, fakeWidth), shown);
}

void TestTableModes::keyCaptionCentring_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("left");
    // 296 + (89 - 7 * length) / 2, the division truncating toward zero.
    QTest::newRow("atomic weight, 13 chars") << 0 << 295;
    QTest::newRow("heat of fusion, 14 chars") << 6 << 292;
    QTest::newRow("melting point (K), 17 chars") << 1 << 281;
    QTest::newRow("thermal cond., 13 chars") << 9 << 295;
    QTest::newRow("heat capacity, 13 chars") << 8 << 295;
}

void TestTableModes::keyCaptionCentring()
{
    QFETCH(int, mode);
    QFETCH(int, left);
    TTileBoard board;
    board.Build(fakeFonts());
    board.ApplyDisplayMode(TElementDatabase{}, mode, GenerateGradient(), kPoint);
    QCOMPARE(board.KeyCaptionLeft(), left);
}

void TestTableModes::defaultViewRestoresTiles()
{
    TElementDatabase db;
    db.AtomicWeight[26] = 55.845;
    TTileBoard board;
    board.Build(fakeFonts());
    board.ToggleStateDisplay(StateLiquid);
    board.ApplyDisplayMode(db, 5, GenerateGradient(), kPoint);
    board.ApplyDisplayMode(db, 0, GenerateGradient(), kPoint);
    for (int n = 1; n <= ElementCount; ++n) {
        const TTile &t = board.Tile(n);
        QCOMPARE(t.background, t.categoryColour);
        QCOMPARE(t.symbol.colour, TableColours::Black);
        // The state filter is left alone.
        QCOMPARE(t.symbol.visible, n == 35 || n == 80);
    }
    QCOMPARE(board.Tile(26).value.text, QStringLiteral("55.8"));
}

void TestTableModes::unknownModeLeavesTiles()
{
    TElementDatabase db;
    db.MeltingPoint[26] = 1811;
    TTileBoard board;
    board.Build(fakeFonts());
    board.ApplyDisplayMode(db, 1, GenerateGradient(), kPoint);
    for (int m : {-1, DisplayModes::Count, 99})
        QVERIFY(!board.ApplyDisplayMode(db, m, GenerateGradient(), kPoint));
    QCOMPARE(board.Tile(26).value.text, QStringLiteral("1811"));
    QCOMPARE(board.Tile(26).background, GenerateGradient()[121]);
    QCOMPARE(board.KeyCaption(), QStringLiteral("melting point (K)"));
}

void TestTableModes::generalText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("comma");
    QTest::addColumn<QString>("text");
    QTest::newRow("12.5") << 12.5 << false << "12.5";
    QTest::newRow("0.25") << 0.25 << false << "0.25";
    QTest::newRow("whole") << 10340.0 << false << "10340";
    QTest::newRow("no thousands separator") << 12345.5 << true << "12345,5";
    QTest::newRow("comma") << 0.25 << true << "0,25";
    QTest::newRow("15 digits") << 0.1 + 0.2 << false << "0.3";
}

void TestTableModes::generalText()
{
    QFETCH(double, value);
    QFETCH(bool, comma);
    QFETCH(QString, text);
    QCOMPARE(DisplayModes::GeneralText(value, 15, comma ? kComma : kPoint), text);
}

// Every fill a tile can take, the ramp's and the categories', carries
// its labels at a contrast ratio of 4.5 or more.
void TestTableModes::readableOnEveryFill()
{
    QCOMPARE(ContrastRatio(TableColours::Black, TableColours::White), 21.0);
    QCOMPARE(ContrastRatio(TableColours::KeyTile, TableColours::KeyTile), 1.0);
    QCOMPARE(ReadableTextColour(rgb(127, 0, 127), TableColours::White), TableColours::White);
    QCOMPARE(ReadableTextColour(rgb(255, 255, 0), TableColours::White), TableColours::Black);
    const TGradient ramp = GenerateGradient();
    std::vector<TRgb> fills(ramp.cbegin(), ramp.cend());
    fills.push_back(TableColours::MissingValue);
    for (int c = 1; c <= CategoryCount; ++c)
        fills.push_back(CategoryColour(c));
    for (const TRgb fill : fills) {
        for (const TRgb preferred : {TableColours::White, TableColours::Black})
            QVERIFY(ContrastRatio(ReadableTextColour(fill, preferred), fill) >= 4.5);
    }
}

// The trend colourings read the data file's lines for helium, oxygen,
// neon, chlorine, manganese, iron and rutherfordium.
TElementDatabase trendFixture()
{
    TElementDatabase db;
    ParseTrendData(db, "x2::-50.2:1868::electron-affinity=E:\r\n"
                       "x8:3.44:141:1774:-2::\r\n"
                       "x10::-117.7:1898::electron-affinity=E:\r\n"
                       "x17:3.16:348.6:1774:-1,1,3,5,7::\r\n"
                       "x25:1.55:-50.2:1774:2,4,7:electron-affinity=E:\r\n"
                       "x26:1.83:14.8:0:2,3::\r\n"
                       "x104:::1964::first-ionisation-energy=P:\r\n");
    db.IonisationEnergies[8][0] = 1314;
    db.IonisationEnergies[104][0] = 581;
    db.RadiusTable[RadiusCovalent][26] = 132;
    return db;
}

void TestTableModes::trendColourings_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("element");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("ramp"); // -1: grey, unknown
    // Four characters fit a tile here (see fakeWidth).
    QTest::newRow("electronegativity O") << 11 << 8 << "3.44" << 212;
    QTest::newRow("electronegativity Ne unknown, not 0") << 11 << 10 << "" << -1;
    QTest::newRow("ionisation O") << 12 << 8 << "1314" << 120;
    QTest::newRow("ionisation Rf predicted") << 12 << 104 << "581*" << 29;
    QTest::newRow("ionisation Ne unknown") << 12 << 10 << "" << -1;
    QTest::newRow("affinity Cl re-rounded to fit") << 13 << 17 << "349" << 254;
    QTest::newRow("affinity He estimated, below the scale") << 13 << 2 << "-50*" << 0;
    QTest::newRow("affinity Fe") << 13 << 26 << "14.8" << 41;
    QTest::newRow("affinity Rf unknown") << 13 << 104 << "" << -1;
    QTest::newRow("covalent radius Fe") << 14 << 26 << "132" << 121;
    QTest::newRow("covalent radius O unknown") << 14 << 8 << "" << -1;
    QTest::newRow("discovery Fe antiquity") << 15 << 26 << "anc." << 0;
    QTest::newRow("discovery O") << 15 << 8 << "1774" << 88;
    QTest::newRow("discovery Rf") << 15 << 104 << "1964" << 222;
    QTest::newRow("oxidation O") << 16 << 8 << "\u22122" << 42;
    QTest::newRow("oxidation Mn cut at a whole state") << 16 << 25 << "2,4\u2026" << 234;
    QTest::newRow("oxidation Cl") << 16 << 17 << "\u22121\u2026" << 234;
    QTest::newRow("oxidation Ne none") << 16 << 10 << "" << -1;
}

void TestTableModes::trendColourings()
{
    QFETCH(int, mode);
    QFETCH(int, element);
    QFETCH(QString, text);
    QFETCH(int, ramp);
    const TElementDatabase db = trendFixture();
    TTileBoard board;
    board.Build(fakeFonts());
    const TGradient gradient = GenerateGradient();
    QVERIFY(board.ApplyDisplayMode(db, mode, gradient, kPoint));
    QCOMPARE(board.Tile(element).value.text, text);
    QCOMPARE(board.Tile(element).background, ramp < 0 ? TableColours::Unknown : gradient[ramp]);
    QCOMPARE(DisplayModes::Marked(db, mode, element), text.endsWith(QLatin1Char('*')));
}

QTEST_GUILESS_MAIN(TestTableModes)
#include "tst_table_modes.moc"
