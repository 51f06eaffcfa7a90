// SPDX-License-Identifier: GPL-3.0-or-later
// The chart's content as the controls ask for it: points, labels, titles,
// the user's own list and the ionisation chart.
#include "ChartFixture.h"
#include "charts/TChartModel.h"

#include <QTest>

using namespace pt;

using namespace ChartRules;

namespace {

// Drives TChartModel without a window and checks the series it holds after each request. choose()
// builds the set of choices the controls would give, with defaults for what a test does not care
// about, while labels() and values() flatten the points into lists that compare in one step. The
// data rows cover single redraws; the plain tests cover sequences, where what an earlier call left
// behind matters, such as titles, the series kind and the user's own list.
TChartChoices choose(int property, int range, int labelChoice = LabelNumber, int scale = Kelvin, int element = 1)
{
    return {property, range, labelChoice, scale, element};
}

QStringList labels(const TChartModel &m)
{
    QStringList list;
    for (const TChartPoint &p : m.Points())
        list << p.label;
    return list;
}

QList<double> values(const TChartModel &m)
{
    QList<double> list;
    for (const TChartPoint &p : m.Points())
        list << p.value;
    return list;
}

} // namespace

// Lets the test data columns carry these structs, so that QFETCH can take them back out.
Q_DECLARE_METATYPE(TChartChoices)
Q_DECLARE_METATYPE(TChartControlStates)

class TestChartModel : public QObject
{
    Q_OBJECT
private slots:
    void redraw_data();
    void redraw();
    void allElementsUpTo103();
    void controlStates_data();
    void controlStates();
    void customList();
    void outOfRangeKeepsTheValueTitle();
    void ionisationAndBack();
    void tooltips_data();
    void tooltips();

private:
    const TElementDatabase m_db = ChartFixture();
};

void TestChartModel::redraw_data()
{
    QTest::addColumn<TChartChoices>("choices");
    QTest::addColumn<QStringList>("custom");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<QString>("valueTitle");
    QTest::addColumn<QString>("elementTitle");
    const QString elementTitle = QString::fromLatin1(ElementAxisTitle);
    // Symbols are asked for, yet this range keeps its own "number [symbol]" form; the label choice
    // counts in ranges such as the transition metals.
    QTest::newRow("halogens with Symbol") << choose(PropDensity, 3, LabelSymbol) << QStringList()
                                          << QStringList{"9 [F]", "17 [Cl]", "35 [Br]", "53 [I]", "85 [At]"}
                                          << QList<double>{9, 17, 35, 53, 85} << "g/cm\u00b3" << elementTitle;
    // Celsius is the kelvin value less 273: helium's 25 K gives -248.
    QTest::newRow("noble gases, celsius")
        << choose(PropMeltingPoint, 6, LabelNumber, Celsius) << QStringList()
        << QStringList{"2 [He]", "10 [Ne]", "18 [Ar]", "36 [Kr]", "54 [Xe]", "86 [Rn]"}
        << QList<double>{-248, -168, -88, 92, 272, 592} << "Melting Point ('C)" << elementTitle;
    // The pairs 22, 22 and 24, 24 fit halves rounding to the even neighbour: 21.5 and 22.5 both
    // give 22. Iron breaks the pattern because its weight is 55.845, which gives 56.
    QTest::newRow("transition metals with Symbol")
        << choose(PropAtomicWeight, 1, LabelSymbol) << QStringList()
        << QStringList{"Sc", "Ti", "V",  "Cr", "Mn", "Fe", "Co", "Ni", "Cu", "Zn", "Y",  "Zr", "Nb", "Mo", "Tc",
                       "Ru", "Rh", "Pd", "Ag", "Cd", "Hf", "Ta", "W",  "Re", "Os", "Ir", "Pt", "Au", "Hg"}
        << QList<double>{22, 22, 24, 24, 26, 56, 28, 28, 30, 30, 40, 40, 42, 42, 44,
                         44, 46, 46, 48, 48, 72, 74, 74, 76, 76, 78, 78, 80, 80}
        << "g/mol" << elementTitle;
    // Element 80 has no melting point on record. Its 0 marks that and must not be converted, or it
    // would be plotted at -273.
    QTest::newRow("celsius: unknown melting point stays 0")
        << choose(PropMeltingPoint, RangeCustom, LabelNumber, Celsius) << QStringList{"1", "80", "26"}
        << QStringList{"1", "80", "26"} << QList<double>{-259, 0, -8} << "Melting Point ('C)" << elementTitle;
    // The list is drawn in the order of its entries and duplicates are kept, so iron gets two
    // points.
    QTest::newRow("custom: iron twice, with symbols")
        << choose(PropDensity, RangeCustom, LabelSymbol) << QStringList{"26", "3", "26"}
        << QStringList{"Fe", "Li", "Fe"} << QList<double>{26, 3, 26} << "g/cm\u00b3" << elementTitle;
    QTest::newRow("custom: entry texts") << choose(PropDensity, RangeCustom) << QStringList{"118", "26"}
                                         << QStringList{"118", "26"} << QList<double>{118, 26} << "g/cm\u00b3"
                                         << elementTitle;
    QTest::newRow("custom, empty") << choose(PropBoilingPoint, RangeCustom) << QStringList() << QStringList{}
                                   << QList<double>{} << "Boiling Point (K)" << elementTitle;
    // This property has no axis title, and the one left by the previous redraw must go too. Its
    // values are not rounded, as 9.5 for element 38 shows.
    QTest::newRow("heat capacity clears the title")
        << choose(PropHeatCapacity, 2) << QStringList()
        << QStringList{"4 [Be]", "12 [Mg]", "20 [Ca]", "38 [Sr]", "56 [Ba]", "88 [Ra]"}
        << QList<double>{1, 3, 5, 9.5, 14, 22} << "" << elementTitle;
    // The custom list holds iron but is not used, since range 12 is not the custom range. The
    // value title is still set.
    QTest::newRow("range beyond the list")
        << choose(PropDensity, 12) << QStringList{"26"} << QStringList{} << QList<double>{} << "g/cm\u00b3" << elementTitle;
    // The missing fourth energy is skipped, not drawn as 0, so ->M5+ follows ->M3+ and nine points
    // remain. The range has no effect on this chart.
    QTest::newRow("ionisation, fourth missing")
        << choose(PropIonisation, 3, LabelNumber, Kelvin, 26) << QStringList()
        << QStringList{"->M1+", "->M2+", "->M3+", "->M5+", "->M6+", "->M7+", "->M8+", "->M9+", "->M10+"}
        << QList<double>{762, 1561, 2957, 7240, 9560, 12060, 14580, 22540, 25290} << IonisationValueTitle
        << IonisationAxisTitle;
    QTest::newRow("ionisation, first only")
        << choose(PropIonisation, 0, LabelNumber, Kelvin, 3) << QStringList() << QStringList{"->M1+"}
        << QList<double>{520} << IonisationValueTitle << IonisationAxisTitle;
    // Even without points both axis titles change to those of the ionisation chart.
    QTest::newRow("ionisation, none on record")
        << choose(PropIonisation, 0, LabelNumber, Kelvin, 10) << QStringList() << QStringList{} << QList<double>{}
        << IonisationValueTitle << IonisationAxisTitle;
}

void TestChartModel::redraw()
{
    QFETCH(TChartChoices, choices);
    QFETCH(QStringList, custom);
    QFETCH(QStringList, labels);
    QFETCH(QList<double>, values);
    QFETCH(QString, valueTitle);
    QFETCH(QString, elementTitle);
    TChartModel m(m_db);
    // Leaves 103 points and other titles behind, so that anything the second redraw fails to
    // replace shows up.
    m.Redraw(choose(PropMeltingPoint, RangeAll), {}); // something to replace
    m.Redraw(choices, custom);
    // The :: is needed because the fetched variables labels and values hide the helper functions
    // of the same names.
    QCOMPARE(::labels(m), labels);
    QCOMPARE(::values(m), values);
    QCOMPARE(m.ValueTitle(), valueTitle);
    QCOMPARE(m.ElementTitle(), elementTitle);
}

void TestChartModel::allElementsUpTo103()
{
    TChartModel m(m_db);
    m.Redraw(choose(PropMeltingPoint, RangeAll, LabelSymbol), {});
    QCOMPARE(m.Points().size(), 103);
    // Symbols were asked for, but the range of all elements carries no labels.
    QVERIFY(!m.HasLabels());
    QCOMPARE(m.Points().last().element, 103);
    // Index 79 is element 80, which has no melting point: its value is 0 and known is false, which
    // tells it from a real zero.
    QCOMPARE(m.Points()[79].value, 0.0);
    QVERIFY(!m.Points()[79].known);
    QCOMPARE(m.ValueTitle(), QStringLiteral("Melting Point (K)"));
}

void TestChartModel::controlStates_data()
{
    QTest::addColumn<int>("property");
    QTest::addColumn<int>("range");
    QTest::addColumn<TChartControlStates>("states");
    // elementList, show, rangeList, addToGraph, clearGraph
    QTest::newRow("all") << 0 << 0 << TChartControlStates{false, false, true, false, false, true};
    QTest::newRow("group") << 4 << 3 << TChartControlStates{false, false, true, false, false, true};
    QTest::newRow("custom") << 2 << 11 << TChartControlStates{true, true, true, true, true, true};
    // The ionisation chart's points are charges: no axis or scale to choose.
    QTest::newRow("ionisation") << 7 << 11 << TChartControlStates{true, true, false, false, false, false};
    QTest::newRow("no property") << -1 << 11 << TChartControlStates{true, true, true, true, true, true};
    // Five values are given, so the sixth takes the struct's own default.
    QTest::newRow("no range") << 3 << -1 << TChartControlStates{false, false, true, false, false};
}

void TestChartModel::controlStates()
{
    QFETCH(int, property);
    QFETCH(int, range);
    QFETCH(TChartControlStates, states);
    QCOMPARE(TChartModel::ControlStates(property, range), states);
}

// Iron added twice gives two points; another range and back draws both;
// clearing leaves nothing to draw.
void TestChartModel::customList()
{
    TChartModel m(m_db);
    QStringList custom;
    m.Redraw(choose(PropDensity, RangeCustom), custom);
    m.AddToCustomList(custom, choose(PropDensity, RangeCustom, LabelNumber, Kelvin, 26));
    m.AddToCustomList(custom, choose(PropDensity, RangeCustom, LabelSymbol, Kelvin, 26));
    // Element 119 does not exist, so neither the list nor the chart takes it.
    m.AddToCustomList(custom, choose(PropDensity, RangeCustom, LabelSymbol, Kelvin, 119));
    QCOMPARE(custom, (QStringList{"26", "26"}));
    // Each point keeps the label choice in force when it was added. The list stores just the
    // number, so the full redraw further down labels both points "26".
    QCOMPARE(labels(m), (QStringList{"26", "Fe"}));
    m.Redraw(choose(PropDensity, 3), custom);
    QCOMPARE(m.Points().size(), 5);
    m.Redraw(choose(PropDensity, RangeCustom), custom);
    QCOMPARE(labels(m), (QStringList{"26", "26"}));
    // Changing the kind of series must leave the points as they are.
    m.SetKind(SeriesKind::Area);
    QCOMPARE(values(m), (QList<double>{26, 26}));

    // Under the ionisation entry nothing is appended.
    m.AddElement(26, QStringLiteral("26"), choose(PropIonisation, RangeCustom));
    // A property beyond the list is refused in the same way, so the count stays at two.
    m.AddElement(26, QStringLiteral("26"), choose(11, RangeCustom));
    QCOMPARE(m.Points().size(), 2);
}

void TestChartModel::outOfRangeKeepsTheValueTitle()
{
    TChartModel m(m_db);
    m.Redraw(choose(PropBoilingPoint, RangeAll), {});
    // Without a property the points are cleared, but the value title of the last valid chart
    // stays.
    m.Redraw(choose(-1, 3), {QStringLiteral("26")});
    QVERIFY(m.Points().isEmpty());
    QCOMPARE(m.ValueTitle(), QStringLiteral("Boiling Point (K)"));
    // Both numbers lie just outside the elements, 1 to 118. Neither call may start an ionisation
    // chart, so the element axis keeps its title.
    m.BuildIonisation(0);
    m.BuildIonisation(119);
    QCOMPARE(m.ElementTitle(), QString::fromLatin1(ElementAxisTitle));
}

void TestChartModel::ionisationAndBack()
{
    TChartModel m(m_db);
    m.SetKind(SeriesKind::Line);
    m.BuildIonisation(26);
    // The fourth energy is missing, so index 3 holds the fifth. Labels have to come from the
    // transition, not from the position.
    QCOMPARE(m.Points()[3].label, QStringLiteral("->M5+"));
    QCOMPARE(m.Kind(), SeriesKind::Line);
    m.Redraw(choose(PropMeltingPoint, RangeAll), {});
    QCOMPARE(m.ElementTitle(), QString::fromLatin1(ElementAxisTitle));
    QCOMPARE(m.ValueTitle(), QStringLiteral("Melting Point (K)"));
}

void TestChartModel::tooltips_data()
{
    QTest::addColumn<TChartChoices>("choices");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("tip");
    QTest::newRow("value with unit") << choose(PropDensity, RangeCustom) << 0 << "Iron (26), density: 26 g/cm\u00b3";
    // Index 2 is the third entry of the list in tooltips(), element 1: 14 K less 273 is -259.
    QTest::newRow("celsius") << choose(PropMeltingPoint, RangeCustom, LabelNumber, Celsius) << 2
                             << "Name1 (1), melting point: -259 \u00b0C";
    // The value held is 0, but the tip goes by whether it is known, so neither 0 nor -273 appears.
    QTest::newRow("unknown, not 0") << choose(PropMeltingPoint, RangeCustom, LabelNumber, Celsius) << 1
                                    << "Name80 (80), melting point: unknown";
    QTest::newRow("ionisation") << choose(PropIonisation, 0, LabelNumber, Kelvin, 26) << 3
                                << "Iron (26) ->M5+: 7,240 kJ/mol";
    // The list has three entries, so index 3 is the first one past the end and gives an empty tip.
    QTest::newRow("past the end") << choose(PropDensity, RangeCustom) << 3 << "";
}

void TestChartModel::tooltips()
{
    QFETCH(TChartChoices, choices);
    QFETCH(int, index);
    QFETCH(QString, tip);
    TChartModel m(m_db);
    m.Redraw(choices, {QStringLiteral("26"), QStringLiteral("80"), QStringLiteral("1")});
    // The locale is passed in, so the thousands comma in 7,240 does not depend on the machine.
    QCOMPARE(m.Tooltip(index, QLocale(QLocale::English, QLocale::UnitedStates)), tip);
}

QTEST_GUILESS_MAIN(TestChartModel)
#include "tst_chart_model.moc"
