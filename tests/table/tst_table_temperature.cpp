// SPDX-License-Identifier: GPL-3.0-or-later
// The temperature view, the state filter and the flashing tile.
#include "model/ElementDatabase.h"
#include "table/FlashState.h"
#include "table/Temperature.h"
#include "table/TileBoard.h"

#include <QTest>

using namespace pt;

char *toString(const TRgb &c) { return QTest::toString(QStringLiteral("(%1, %2, %3)").arg(c.r).arg(c.g).arg(c.b)); }

Q_DECLARE_METATYPE(TRgb)

namespace {
TTileBoard builtBoard()
{
    TTileFonts f;
    f.smallWidth = [](const QString &s) { return 6 * static_cast<int>(s.size()); };
    f.symbolWidth = f.smallWidth;
    TTileBoard board;
    board.Build(f);
    return board;
}

const TRgb kIron{156, 151, 255};
const TRgb kOxygen{36, 159, 54};
} // namespace

class TestTableTemperature : public QObject
{
    Q_OBJECT
private slots:
    void texts_data();
    void texts();
    void stateAtEdges_data();
    void stateAtEdges();
    void refreshLeavesLateElements();
    void stateFilter_data();
    void stateFilter();
    void flashRunsElevenTicks();
    void secondFlashOtherElement();
    void secondFlashSameElement();
    void flashKeepsModeColour();
    void flashOutOfRangeIgnored();
};

void TestTableTemperature::texts_data()
{
    QTest::addColumn<int>("t");
    QTest::addColumn<bool>("comma");
    QTest::addColumn<QString>("kelvin");
    QTest::addColumn<QString>("celsius");
    QTest::addColumn<QString>("fahrenheit");
    // Fahrenheit from the kelvin value, not from the rounded Celsius.
    QTest::newRow("0") << 0 << false << "0 K" << "-273 C" << "-459.7 F";
    QTest::newRow("273") << 273 << false << "273 K" << "0 C" << "31.7 F";
    QTest::newRow("298") << 298 << false << "298 K" << "25 C" << "76.7 F";
    QTest::newRow("iron melts") << 1812 << false << "1812 K" << "1539 C" << "2801.9 F";
    QTest::newRow("6000") << 6000 << false << "6000 K" << "5727 C" << "10340.3 F";
    QTest::newRow("6000 comma") << 6000 << true << "6000 K" << "5727 C" << "10340,3 F";
    QTest::newRow("1 seven digits") << 1 << false << "1 K" << "-272 C" << "-457.9 F";
}

void TestTableTemperature::texts()
{
    QFETCH(int, t);
    QFETCH(bool, comma);
    QFETCH(QString, kelvin);
    QFETCH(QString, celsius);
    QFETCH(QString, fahrenheit);
    const QLocale locale = comma ? QLocale(QLocale::German, QLocale::Germany) : QLocale::c();
    QCOMPARE(Temperature::KelvinText(t), kelvin);
    QCOMPARE(Temperature::CelsiusText(t), celsius);
    QCOMPARE(Temperature::FahrenheitText(t, locale), fahrenheit);
}

void TestTableTemperature::stateAtEdges_data()
{
    QTest::addColumn<int>("t");
    QTest::addColumn<int>("melting");
    QTest::addColumn<int>("boiling");
    QTest::addColumn<TRgb>("colour");
    QTest::newRow("302 at melting point") << 302 << 302 << 944 << TableColours::Solid;
    QTest::newRow("303 above it") << 303 << 302 << 944 << TableColours::Liquid;
    QTest::newRow("944 at boiling point") << 944 << 302 << 944 << TableColours::Liquid;
    QTest::newRow("945 above it") << 945 << 302 << 944 << TableColours::Gas;
    QTest::newRow("unknown points at 0") << 0 << 0 << 0 << TableColours::Solid;
    QTest::newRow("unknown points at 1") << 1 << 0 << 0 << TableColours::Gas;
    QTest::newRow("boils below melting") << 501 << 500 << 400 << TableColours::Gas;
}

void TestTableTemperature::stateAtEdges()
{
    QFETCH(int, t);
    QFETCH(int, melting);
    QFETCH(int, boiling);
    QFETCH(TRgb, colour);
    QCOMPARE(Temperature::StateColourAt(t, melting, boiling), colour);
}

void TestTableTemperature::refreshLeavesLateElements()
{
    TElementDatabase db;
    db.MeltingPoint[31] = 302;
    db.BoilingPoint[31] = 2477;
    db.MeltingPoint[96] = 1613;
    db.BoilingPoint[96] = 3383;
    db.MeltingPoint[97] = 1259; // known, but never shown by state
    TTileBoard board = builtBoard();
    board.PaintNoStateGrey();
    board.RefreshPT(db, 1000);
    QCOMPARE(board.Background(31), TableColours::Liquid);
    QCOMPARE(board.Background(96), TableColours::Solid);
    QCOMPARE(board.Background(1), TableColours::Gas);
    for (int n = 97; n <= 118; ++n)
        QCOMPARE(board.Background(n), TableColours::NoState);
    board.RestoreCategoryColours();
    QCOMPARE(board.Background(26), kIron);
    QCOMPARE(board.Background(97), board.Tile(97).categoryColour);
}

void TestTableTemperature::stateFilter_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QList<int>>("shown");
    QList<int> synthetic{43, 61};
    for (int n = 93; n <= 118; ++n)
        synthetic << n;
    QTest::newRow("liquid") << int(StateLiquid) << QList<int>{35, 80};
    QTest::newRow("gas") << int(StateGas) << QList<int>{1, 2, 7, 8, 9, 10, 17, 18, 36, 54, 86};
    QTest::newRow("synthetic") << int(StateSynthetic) << synthetic;
}

void TestTableTemperature::stateFilter()
{
    QFETCH(int, state);
    QFETCH(QList<int>, shown);
    TTileBoard board = builtBoard();
    board.SetBackground(26, TableColours::Gas);
    board.ToggleStateDisplay(state);
    for (int n = 1; n <= ElementCount; ++n) {
        const TTile &t = board.Tile(n);
        const bool expected = shown.contains(n);
        QCOMPARE(t.number.visible, expected);
        QCOMPARE(t.symbol.visible, expected);
        QCOMPARE(t.value.visible, expected);
    }
    QCOMPARE(board.Background(26), TableColours::Gas);
    // A hidden label no longer catches the mouse; the background does.
    if (!shown.contains(26)) {
        const QPoint symbol = board.Tile(26).symbol.box.center();
        QCOMPARE(int(board.HitTest(symbol).part), int(TilePart::Background));
    }
    board.ShowAllLabels();
    for (int n = 1; n <= ElementCount; ++n)
        QVERIFY(board.Tile(n).symbol.visible);
}

void TestTableTemperature::flashRunsElevenTicks()
{
    TTileBoard board = builtBoard();
    TFlashState flash;
    QVERIFY(flash.Start(board, 26));
    QCOMPARE(board.Background(26), kIron); // nothing changes before the first tick
    for (int tick = 1; tick <= 10; ++tick) {
        QVERIFY(flash.Tick(board));
        QCOMPARE(board.Background(26), tick % 2 ? TableColours::FlashLight : TableColours::FlashDark);
    }
    QVERIFY(!flash.Tick(board));
    QCOMPARE(board.Background(26), kIron);
    QVERIFY(!flash.Running());
    QVERIFY(!flash.Tick(board)); // a stray tick after the end changes nothing
    QCOMPARE(board.Background(26), kIron);
}

void TestTableTemperature::secondFlashOtherElement()
{
    TTileBoard board = builtBoard();
    TFlashState flash;
    flash.Start(board, 26);
    for (int i = 0; i < 3; ++i)
        flash.Tick(board);
    QCOMPARE(board.Background(26), TableColours::FlashLight);
    flash.Start(board, 8);
    QCOMPARE(board.Background(26), kIron);
    QCOMPARE(flash.TicksLeft(), 11);
    for (int i = 0; i < 10; ++i)
        QVERIFY(flash.Tick(board));
    QCOMPARE(board.Background(26), kIron);
    QVERIFY(!flash.Tick(board));
    QCOMPARE(board.Background(8), kOxygen);
}

void TestTableTemperature::secondFlashSameElement()
{
    TTileBoard board = builtBoard();
    TFlashState flash;
    flash.Start(board, 26);
    flash.Tick(board);
    flash.Tick(board);
    flash.Tick(board);
    flash.Start(board, 26);
    QCOMPARE(flash.SavedColour(), kIron);
    QCOMPARE(flash.TicksLeft(), 11);
    int ticks = 0;
    while (flash.Tick(board))
        ++ticks;
    QCOMPARE(ticks, 10);
    QCOMPARE(board.Background(26), kIron);
}

void TestTableTemperature::flashKeepsModeColour()
{
    TElementDatabase db;
    db.Density[26] = 8;
    TTileBoard board = builtBoard();
    board.ApplyDisplayMode(db, 5, GenerateGradient(), QLocale::c());
    const TRgb ramp = GenerateGradient()[72];
    QCOMPARE(board.Background(26), ramp);
    TFlashState flash;
    flash.Start(board, 26);
    flash.Tick(board);
    // Whatever recolours the tile meanwhile is overwritten at the end.
    board.ApplyDisplayMode(db, 0, GenerateGradient(), QLocale::c());
    QCOMPARE(board.Background(26), kIron);
    flash.Tick(board);
    QCOMPARE(board.Background(26), TableColours::FlashLight);
    while (flash.Tick(board)) {
    }
    QCOMPARE(board.Background(26), ramp);
}

void TestTableTemperature::flashOutOfRangeIgnored()
{
    TTileBoard board = builtBoard();
    TFlashState flash;
    QVERIFY(!flash.Start(board, 0));
    QVERIFY(!flash.Start(board, 119));
    QVERIFY(!flash.Running());
    flash.Start(board, 118);
    QVERIFY(!flash.Start(board, -5));
    QCOMPARE(flash.Element(), 118); // the running flash goes on
}

QTEST_GUILESS_MAIN(TestTableTemperature)
#include "tst_table_temperature.moc"
