// SPDX-License-Identifier: GPL-3.0-or-later
// The chart's fixed lists: which elements a range holds, how points are
// labelled, what value and title a property gives.
#include "ChartFixture.h"
#include "charts/ChartRules.h"

#include <QTest>

using namespace pt;

using namespace ChartRules;

namespace {
// Checks the chart's fixed rules as plain functions: what a range holds, how a point is labelled,
// and which value, title and text a property gives. No model or window is involved; each test
// feeds one table row to one function and compares the answer. Many rows sit at or just past the
// ends of the lists, where the functions must give an empty or zero answer. span() writes out runs
// of neighbouring elements for the expected lists.
QList<int> span(int first, int last)
{
    QList<int> list;
    for (int n = first; n <= last; ++n)
        list << n;
    return list;
}
} // namespace

class TestChartRules : public QObject
{
    Q_OBJECT
private slots:
    void lists();
    void members_data();
    void members();
    void labels_data();
    void labels();
    void values_data();
    void values();
    void titles_data();
    void titles();
    void valueTexts_data();
    void valueTexts();
};

void TestChartRules::lists()
{
    QCOMPARE(PropertyItem(5), QStringLiteral("Enthalpy of Fusion"));
    QCOMPARE(PropertyItem(7), QStringLiteral("Ionisation by Element"));
    // Index 11 is one past the last property and gives an empty string, whereas the list of ranges
    // does have an item 11.
    QCOMPARE(PropertyItem(11), QString());
    QCOMPARE(RangeItem(0), QStringLiteral("All (up to 103)"));
    QCOMPARE(RangeItem(11), QStringLiteral("* Custom"));
    QCOMPARE(RangeItem(-1), QString());
}

void TestChartRules::members_data()
{
    QTest::addColumn<int>("range");
    QTest::addColumn<QList<int>>("elements");
    QTest::newRow("all up to 103") << 0 << span(1, 103);
    // Three runs of 10, 10 and 9 elements, 29 in all. The last starts at 72, so element 71 counts
    // with the lanthanides and not here.
    QTest::newRow("transition metals") << 1 << span(21, 30) + span(39, 48) + span(72, 80);
    QTest::newRow("alkali earth") << 2 << QList<int>{4, 12, 20, 38, 56, 88};
    QTest::newRow("halogens") << 3 << QList<int>{9, 17, 35, 53, 85};
    QTest::newRow("non-metals") << 4 << QList<int>{1, 6, 7, 8, 15, 16, 34};
    // Ranges 5 and 8 share no element, so mixing up their codes would fail both rows.
    QTest::newRow("metals is code 8") << 5 << QList<int>{13, 31, 49, 50, 81, 82, 83};
    QTest::newRow("noble gases") << 6 << QList<int>{2, 10, 18, 36, 54, 86};
    QTest::newRow("alkali metals") << 7 << QList<int>{3, 11, 19, 37, 55, 87};
    QTest::newRow("metalloids is code 5") << 8 << QList<int>{5, 14, 32, 33, 51, 52, 84};
    QTest::newRow("lanthanides") << 9 << span(57, 71);
    QTest::newRow("actinides") << 10 << span(89, 103);
    // The custom range holds nothing by rule; its elements come from the user's list, which the
    // model is given separately.
    QTest::newRow("custom has its own list") << 11 << QList<int>{};
    QTest::newRow("beyond the list") << 12 << QList<int>{};
    QTest::newRow("no range") << -1 << QList<int>{};
}

void TestChartRules::members()
{
    QFETCH(int, range);
    QFETCH(QList<int>, elements);
    QList<int> held;
    // Starts below the first element and ends past the last, so a range that took in -1, 0 or 119
    // would fail. Elements are collected in rising order, and the expected lists must be written
    // that way.
    for (int n = -1; n <= ElementCount + 1; ++n) {
        if (RangeHolds(range, n))
            held << n;
    }
    QCOMPARE(held, elements);
}

void TestChartRules::labels_data()
{
    QTest::addColumn<int>("range");
    QTest::addColumn<int>("choice");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("label");
    // With 103 points there is no label, whatever the choice.
    QTest::newRow("all: none") << 0 << int(LabelSymbol) << 26 << "";
    QTest::newRow("halogens ignore Symbol") << 3 << int(LabelSymbol) << 9 << "9 [F]";
    QTest::newRow("halogens, number") << 3 << int(LabelNumber) << 85 << "85 [At]";
    QTest::newRow("metals") << 5 << int(LabelNumber) << 13 << "13 [Al]";
    QTest::newRow("metalloids") << 8 << int(LabelSymbol) << 84 << "84 [Po]";
    QTest::newRow("transition, number") << 1 << int(LabelNumber) << 26 << "26";
    // The transition metals follow the label choice: element 80 is "Hg" here, but would be "80"
    // with LabelNumber.
    QTest::newRow("transition, symbol") << 1 << int(LabelSymbol) << 80 << "Hg";
    QTest::newRow("lanthanides, symbol") << 9 << int(LabelSymbol) << 57 << "La";
    QTest::newRow("actinides, number") << 10 << int(LabelNumber) << 103 << "103";
    // 0 is no element, so the answer is an empty label and not "0 []".
    QTest::newRow("no element") << 3 << int(LabelNumber) << 0 << "";
}

void TestChartRules::labels()
{
    QFETCH(int, range);
    QFETCH(int, choice);
    QFETCH(int, n);
    QFETCH(QString, label);
    QCOMPARE(PointLabel(range, choice, n), label);
}

void TestChartRules::values_data()
{
    QTest::addColumn<int>("property");
    QTest::addColumn<int>("scale");
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("value");
    QTest::newRow("melting, kelvin") << int(PropMeltingPoint) << int(Kelvin) << 1 << 14.0;
    QTest::newRow("melting, celsius") << int(PropMeltingPoint) << int(Celsius) << 1 << -259.0;
    // 0 stands for an unknown value and is left as it is; subtracting 273 would turn it into a
    // false reading.
    QTest::newRow("unknown stays 0 in celsius") << int(PropMeltingPoint) << int(Celsius) << 80 << 0.0;
    QTest::newRow("boiling, celsius") << int(PropBoilingPoint) << int(Celsius) << 2 << 247.0;
    // Exact halves go to the even neighbour, so 2.5 falls to 2 while 3.5 in the next row rises to
    // 4. Rounding halves up would give 3 here.
    QTest::newRow("weight 2.5 to even 2") << int(PropAtomicWeight) << int(Kelvin) << 2 << 2.0;
    QTest::newRow("weight 3.5 to even 4") << int(PropAtomicWeight) << int(Kelvin) << 3 << 4.0;
    // Not a half, so it goes to the nearest whole number. The scale is Celsius, which must not
    // touch a weight.
    QTest::newRow("weight 55.845") << int(PropAtomicWeight) << int(Celsius) << 26 << 56.0;
    QTest::newRow("density as held") << int(PropDensity) << int(Celsius) << 12 << 12.0;
    QTest::newRow("heat capacity unrounded") << int(PropHeatCapacity) << int(Kelvin) << 3 << 0.75;
    // An element has several ionisation energies, so there is no single value to return; the model
    // builds that chart by its own route.
    QTest::newRow("ionisation has no value here") << int(PropIonisation) << int(Kelvin) << 3 << 0.0;
    QTest::newRow("element 0") << int(PropMeltingPoint) << int(Kelvin) << 0 << 0.0;
    // One past the last element, 118; together with the row for element 0 this checks both ends.
    QTest::newRow("element 119") << int(PropDensity) << int(Kelvin) << 119 << 0.0;
    QTest::newRow("property 11") << 11 << int(Kelvin) << 5 << 0.0;
}

void TestChartRules::values()
{
    QFETCH(int, property);
    QFETCH(int, scale);
    QFETCH(int, n);
    QFETCH(double, value);
    // QCOMPARE allows doubles a small relative difference, but against an expected 0.0 that leaves
    // no room, so those rows need a true zero.
    QCOMPARE(PointValue(ChartFixture(), property, n, scale), value);
}

void TestChartRules::titles_data()
{
    QTest::addColumn<int>("property");
    QTest::addColumn<int>("scale");
    QTest::addColumn<QString>("title");
    QTest::newRow("melting K") << 0 << int(Kelvin) << "Melting Point (K)";
    // The axis title writes the degree sign as an apostrophe, unlike the tooltips, which use the
    // real sign.
    QTest::newRow("melting C") << 0 << int(Celsius) << "Melting Point ('C)";
    QTest::newRow("boiling C") << 1 << int(Celsius) << "Boiling Point ('C)";
    QTest::newRow("radius") << 2 << int(Celsius) << "Atomic Radius (pm)";
    QTest::newRow("weight") << 3 << int(Kelvin) << "g/mol";
    QTest::newRow("density") << 4 << int(Kelvin) << "g/cm\u00b3";
    // The title is spelt differently from the list item "Enthalpy of Fusion" checked in lists(),
    // so the two texts cannot share one string.
    QTest::newRow("fusion spelt as ever") << 5 << int(Kelvin) << "Enthalphy of Fusion (kJ/mol)";
    QTest::newRow("vaporisation") << 6 << int(Kelvin) << "Enthalphy of Vaporisation (kJ/mol)";
    QTest::newRow("heat capacity: none") << 8 << int(Kelvin) << "";
    QTest::newRow("expansion: none") << 10 << int(Kelvin) << "";
}

void TestChartRules::titles()
{
    QFETCH(int, property);
    QFETCH(int, scale);
    QFETCH(QString, title);
    QCOMPARE(ValueTitle(property, scale), title);
}

void TestChartRules::valueTexts_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("known");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole") << 1811.0 << true << "K"
                           << "1,811 K";
    // With an empty unit there must be no space left at the end.
    QTest::newRow("fraction") << 0.1805 << true << ""
                              << "0.1805";
    QTest::newRow("negative") << -259.0 << true << "\u00b0C"
                              << "-259 \u00b0C";
    // The known flag decides, not the value, and the unit is dropped.
    QTest::newRow("unknown is not a zero") << 0.0 << false << "K"
                                           << "unknown";
    // A small number is written out in full; the usual short form of a double would switch to an
    // exponent here.
    QTest::newRow("a gas's density in full") << 0.00008988 << true << "g/cm\u00b3" << "0.00008988 g/cm\u00b3";
    QTest::newRow("beryllium's density") << 1.85 << true << "g/cm\u00b3" << "1.85 g/cm\u00b3";
}

void TestChartRules::valueTexts()
{
    QFETCH(double, value);
    QFETCH(bool, known);
    QFETCH(QString, unit);
    QFETCH(QString, text);
    QCOMPARE(ValueText(value, known, unit, QLocale(QLocale::English, QLocale::UnitedStates)), text);
}

QTEST_GUILESS_MAIN(TestChartRules)
#include "tst_chart_rules.moc"
