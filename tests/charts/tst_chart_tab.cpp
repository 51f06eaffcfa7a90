// SPDX-License-Identifier: GPL-3.0-or-later
// The chart tab as a user meets it: the start-up chart, the controls and
// what the chart ends up drawing.
#include "NamedControl.h"
#include "ChartFixture.h"
#include "charts/TChartCanvas.h"
#include "charts/TChartTab.h"
#include "widgets/ErrorBox.h"
#include "widgets/Fonts.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <limits>
#include <QToolTip>
#include <memory>

using namespace pt;

using namespace ChartRules;

class TestChartTab : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void unknownIsAGap_data();
    void unknownIsAGap();
    void startUp();
    void look();
    void kindsKeepEveryPoint();
    void hiddenChartDrawnAgain();
    void customRangeByClicks();
    void ionisationByElementList();
    void ionisationFromOutside();
    void outOfRangeItems();
    void showOpensThePage();
    void pointTooltip();
    void ticksStandUnderTheirElements_data();
    void ticksStandUnderTheirElements();
    void everyLabelReadable_data();
    void everyLabelReadable();
    void ionisationTitleNamesTheElement();
    void extremeValuesStayInside_data();
    void extremeValuesStayInside();

private:
    template <typename W> W *child(const char *name) const { return namedControl<W>(m_tab.get(), name); }
    void click(const char *name) { QTest::mouseClick(child<QAbstractButton>(name), Qt::LeftButton); }
    void choose(const char *box, int item);
    QStringList shownLabels() const;
    int shownCount() const;

    TElementDatabase m_db;
    std::unique_ptr<TChartTab> m_tab;
};

void TestChartTab::initTestCase()
{
    QLocale::setDefault(QLocale::c());
    ErrorBox::SetTestHook([](const QString &text) { QFAIL(qPrintable(text)); });
    m_db = ChartFixture();
}

void TestChartTab::init()
{
    // Drawing must not make Qt complain (a font sized below zero, say).
    QTest::failOnWarning(QRegularExpression(QStringLiteral("^(QFont|QPainter)")));
    m_tab = std::make_unique<TChartTab>(m_db);
    m_tab->resize(639, 680);
    m_tab->RefreshElementNames();
    m_tab->SetupView();
    m_tab->show();
}

void TestChartTab::choose(const char *box, int item)
{
    auto *combo = child<QComboBox>(box);
    combo->setCurrentIndex(item);
    emit combo->activated(item);
}

// What the chart draws, whatever its kind.
int TestChartTab::shownCount() const
{
    return m_tab->Canvas()->PointCount();
}

QStringList TestChartTab::shownLabels() const
{
    QStringList labels;
    for (const TChartCanvas::TAxisLabel &label : m_tab->Canvas()->ElementLabels())
        labels.append(label.text);
    return labels;
}

void TestChartTab::startUp()
{
    QVERIFY(m_tab->Canvas()->HasSeries());
    QCOMPARE(m_tab->Canvas()->Kind(), SeriesKind::Bar);
    QCOMPARE(shownCount(), 103);
    QVERIFY(!m_tab->Model().HasLabels()); // no point labels: atomic numbers on the axis
    QCOMPARE(m_tab->Canvas()->ValueTitle(), QStringLiteral("Melting Point (K)"));
    QCOMPARE(m_tab->Canvas()->ElementTitle(), QStringLiteral("Element - Atomic Number [Symbol]"));
    // A screen reader meets a chart named by its value.
    QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(m_tab->Canvas());
    QVERIFY(reader);
    QCOMPARE(reader->role(), QAccessible::Chart);
    QCOMPARE(reader->text(QAccessible::Name), QStringLiteral("Melting Point (K)"));
    QVERIFY(!child<QWidget>("sbAddToGraph")->isEnabled());
    QVERIFY(!child<QWidget>("cbClearGraph")->isEnabled());
    QVERIFY(!child<QWidget>("cbGraphElement")->isEnabled());
    QVERIFY(child<QAbstractButton>("sbBar")->isChecked());
    QVERIFY(child<QAbstractButton>("rgTempItem1")->isChecked());
    QCOMPARE(child<QComboBox>("cbGraphSelection")->count(), PropertyCount);
    QCOMPARE(child<QComboBox>("cbGraphRange")->count(), RangeCount);
}

void TestChartTab::look()
{
    TChartCanvas *canvas = m_tab->Canvas();
    QVERIFY(canvas->Title().isEmpty());
    const QImage shot = canvas->grab().toImage();
    // White at the top, the gradient's end colour at the bottom.
    QCOMPARE(QColor(shot.pixel(2, 2)), QColor(Qt::white));
    QCOMPARE(QColor(shot.pixel(2, shot.height() - 2)), QColor(219, 238, 253));
    // The middle of the tallest bar (carbon) is the series colour.
    const QPointF middle = canvas->Position(5, canvas->PointValue(5) / 2);
    QCOMPARE(QColor(shot.pixel(middle.toPoint())), QColor(37, 75, 139));
    // The value axis marks round numbers from zero past the highest value.
    const QList<double> &ticks = canvas->ValueTicks();
    QCOMPARE(ticks.first(), 0.0);
    QVERIFY(ticks.last() >= canvas->PointValue(5));
    QVERIFY(ticks.size() >= 4 && ticks.size() <= 11);
    // Every bar stands inside the plot, all the titles and labels inside
    // the widget.
    QVERIFY(QRectF(canvas->rect()).contains(canvas->PlotArea()));
    for (const TChartCanvas::TAxisLabel &label : canvas->ElementLabels())
        QVERIFY(QRectF(canvas->rect()).contains(label.box));
}

void TestChartTab::unknownIsAGap_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("scale");
    QTest::newRow("line, Celsius") << "sbLine" << "rgTempItem1";
    QTest::newRow("area, Celsius") << "sbArea" << "rgTempItem1";
    QTest::newRow("line, kelvin") << "sbLine" << "rgTempItem0";
}

// Element 80's melting point is unknown: nothing is drawn down to 0 °C
// (or 0 K) for it.
void TestChartTab::unknownIsAGap()
{
    QFETCH(QString, kind);
    QFETCH(QString, scale);
    choose("cbGraphRange", RangeCustom);
    choose("cbGraphSelection", PropMeltingPoint);
    for (int index : {78, 79, 80}) {
        child<QComboBox>("cbGraphElement")->setCurrentIndex(index);
        click("sbAddToGraph");
    }
    click(scale.toLatin1().constData());
    click(kind.toLatin1().constData());
    TChartCanvas *canvas = m_tab->Canvas();
    QCOMPARE(shownCount(), 3);
    const QImage shot = canvas->grab().toImage();
    // Halfway from the known point to where zero would be, and just above
    // zero under the unknown one.
    const QPointF from = canvas->Position(0, canvas->PointValue(0));
    const QPointF zero = canvas->Position(1, 0);
    for (const QPointF at : {(from + zero) / 2, zero + QPointF(0, -6)})
        QVERIFY2(QColor(shot.pixel(at.toPoint())).red() > 150, qPrintable(QColor(shot.pixel(at.toPoint())).name()));
    // The known points on either side are drawn.
    QVERIFY(QColor(shot.pixel(from.toPoint())).red() < 150);
}

void TestChartTab::kindsKeepEveryPoint()
{
    choose("cbGraphRange", RangeCustom);
    choose("cbGraphSelection", PropDensity);
    // Empty, the own chart says how to fill it; filled, it says nothing.
    QVERIFY(m_tab->Canvas()->EmptyHint().contains(QStringLiteral("add element to graph")));
    child<QComboBox>("cbGraphElement")->setCurrentIndex(25);
    click("sbAddToGraph");
    click("sbAddToGraph");
    child<QComboBox>("cbGraphElement")->setCurrentIndex(2);
    click("sbAddToGraph");
    const QStringList labels{"26", "26", "3"};
    QCOMPARE(shownLabels(), labels);
    QVERIFY(m_tab->Canvas()->EmptyHint().isEmpty());
    click("sbLine");
    QCOMPARE(m_tab->Canvas()->Kind(), SeriesKind::Line);
    QCOMPARE(shownCount(), 3);
    QCOMPARE(shownLabels(), labels);
    click("sbArea");
    QCOMPARE(m_tab->Canvas()->Kind(), SeriesKind::Area);
    QCOMPARE(m_tab->Canvas()->PointValue(2), 3.0);
    QCOMPARE(m_tab->Canvas()->ValueTitle(), QStringLiteral("g/cm\u00b3"));
    // A redraw keeps the kind.
    choose("cbGraphRange", 3);
    QCOMPARE(m_tab->Canvas()->Kind(), SeriesKind::Area);
    QVERIFY(m_tab->Canvas()->HasSeries());
}

void TestChartTab::hiddenChartDrawnAgain()
{
    // Put away, the chart lets its series go; shown again it draws the
    // same points, axis and kind from the model.
    choose("cbGraphSelection", PropDensity);
    click("sbLine");
    const QStringList labels = shownLabels();
    const int count = shownCount();
    m_tab->show();
    m_tab->hide();
    QVERIFY(!m_tab->Canvas()->HasSeries());
    QCOMPARE(m_tab->Canvas()->PointCount(), 0);
    m_tab->show();
    QCOMPARE(m_tab->Canvas()->Kind(), SeriesKind::Line);
    QCOMPARE(shownCount(), count);
    QCOMPARE(shownLabels(), labels);
    QCOMPARE(m_tab->Canvas()->ValueTitle(), QStringLiteral("g/cm\u00b3"));
}

void TestChartTab::customRangeByClicks()
{
    choose("cbGraphRange", RangeCustom);
    QVERIFY(child<QWidget>("sbAddToGraph")->isEnabled());
    QVERIFY(child<QWidget>("cbGraphElement")->isEnabled());
    QCOMPARE(shownCount(), 0);
    click("rgDisplayItem1");
    child<QComboBox>("cbGraphElement")->setCurrentIndex(25);
    click("sbAddToGraph");
    click("sbAddToGraph");
    QCOMPARE(shownLabels(), (QStringList{"Fe", "Fe"}));
    QCOMPARE(m_tab->CustomGraphList(), (QStringList{"26", "26"}));
    choose("cbGraphRange", 9);
    QVERIFY(!child<QWidget>("sbAddToGraph")->isEnabled());
    QCOMPARE(shownCount(), 15);
    choose("cbGraphRange", RangeCustom);
    QCOMPARE(shownLabels(), (QStringList{"Fe", "Fe"}));
    click("cbClearGraph");
    QCOMPARE(shownCount(), 0);
    QCOMPARE(m_tab->Canvas()->ValueTitle(), QStringLiteral("Melting Point (K)"));
    choose("cbGraphRange", 0);
    choose("cbGraphRange", RangeCustom);
    QCOMPARE(shownCount(), 0);
    QVERIFY(m_tab->CustomGraphList().isEmpty());
}

void TestChartTab::ionisationByElementList()
{
    child<QComboBox>("cbGraphElement")->setCurrentIndex(25); // another property: nothing
    QCOMPARE(shownCount(), 103);
    choose("cbGraphSelection", PropIonisation);
    QVERIFY(!child<QWidget>("cbGraphRange")->isEnabled());
    QVERIFY(child<QWidget>("cbGraphElement")->isEnabled());
    QCOMPARE(m_tab->Canvas()->ElementTitle(), QStringLiteral("Transition"));
    QCOMPARE(shownLabels().first(), QStringLiteral("->M1+"));
    QCOMPARE(shownCount(), 9);
    child<QComboBox>("cbGraphElement")->setCurrentIndex(2); // lithium
    QCOMPARE(shownLabels(), QStringList{QStringLiteral("->M1+")});
    click("sbLine");
    QCOMPARE(shownLabels(), QStringList{QStringLiteral("->M1+")});
    choose("cbGraphSelection", PropHeatCapacity);
    QCOMPARE(m_tab->Canvas()->ElementTitle(), QStringLiteral("Element - Atomic Number [Symbol]"));
    QCOMPARE(m_tab->Canvas()->ValueTitle(), QString());
    QVERIFY(child<QWidget>("cbGraphRange")->isEnabled());
}

void TestChartTab::ionisationFromOutside()
{
    m_tab->BuildIonisationGraph(26);
    QCOMPARE(shownCount(), 9);
    QCOMPARE(child<QComboBox>("cbGraphSelection")->currentIndex(), 0); // controls untouched
    QVERIFY(!child<QWidget>("cbGraphElement")->isEnabled());
    QCOMPARE(m_tab->Canvas()->ValueTitle(), QStringLiteral("Ionisation Energy (kJ/mol)"));
    m_tab->BuildIonisationGraph(10); // nothing on record: empty, titled
    QCOMPARE(shownCount(), 0);
    QCOMPARE(m_tab->Canvas()->ElementTitle(), QStringLiteral("Transition"));
    m_tab->BuildIonisationGraph(26);
    m_tab->BuildIonisationGraph(0);
    m_tab->BuildIonisationGraph(119);
    QCOMPARE(shownCount(), 9);
}

void TestChartTab::outOfRangeItems()
{
    m_tab->SelectGraphProperty(15);
    QCOMPARE(child<QComboBox>("cbGraphSelection")->currentIndex(), -1);
    m_tab->SelectGraphRange(1);
    m_tab->cbGraphSelectionChange();
    QCOMPARE(shownCount(), 0);
    QCOMPARE(m_tab->Canvas()->ValueTitle(), QStringLiteral("Melting Point (K)"));
    m_tab->SelectGraphProperty(3);
    m_tab->SelectGraphRange(-4);
    m_tab->cbGraphSelectionChange();
    QCOMPARE(shownCount(), 0);
    QCOMPARE(m_tab->Canvas()->ValueTitle(), QStringLiteral("g/mol"));
}

void TestChartTab::showOpensThePage()
{
    choose("cbGraphRange", RangeCustom);
    QSignalSpy pages(m_tab.get(), &TViewTab::openPage);
    child<QComboBox>("cbGraphElement")->setCurrentIndex(25);
    click("cbGraphElementGo");
    QCOMPARE(pages.size(), 1);
    QCOMPARE(pages.first().first().toString(), QStringLiteral("data\\elements\\26.htm"));
    QCOMPARE(shownCount(), 0);
    QSignalSpy help(m_tab.get(), &TViewTab::helpRequested);
    click("SpeedButton1");
    QCOMPARE(help.size(), 1);
    QCOMPARE(help.first().first().toInt(), 1);
}

// Resting the pointer on a bar names the element and its value; off the
// bars nothing is named.
void TestChartTab::pointTooltip()
{
    m_tab->BuildIonisationGraph(26);
    TChartCanvas *canvas = m_tab->Canvas();
    const QPoint at = canvas->Position(3, 1000).toPoint();
    QCOMPARE(canvas->PointAt(at - QPoint(0, 400)), -1);
    QCOMPARE(canvas->PointAt(canvas->Position(3.5, 10)), -1); // between two bars
    QTest::mouseMove(canvas, at - QPoint(0, 400));
    QTest::mouseMove(canvas, at);
    QTRY_VERIFY(QToolTip::isVisible());
    // The resting pointer's tooltip event keeps it up.
    QHelpEvent rest(QEvent::ToolTip, at, canvas->mapToGlobal(at));
    QApplication::sendEvent(canvas, &rest);
    QVERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral("Iron (26) ->M5+: 7240 kJ/mol"));
    // A line names the point it passes through, an area the column under it.
    click("sbLine");
    QCOMPARE(canvas->PointAt(canvas->Position(4, canvas->PointValue(4)) + QPointF(0, 3)), 4);
    QCOMPARE(canvas->PointAt(canvas->Position(4, canvas->PointValue(4) / 2)), -1);
    click("sbArea");
    QCOMPARE(canvas->PointAt(canvas->Position(4, canvas->PointValue(4) / 2)), 4);
    QToolTip::hideText();
}

void TestChartTab::ticksStandUnderTheirElements_data()
{
    QTest::addColumn<int>("range");
    QTest::addColumn<int>("labelChoice");
    QTest::addColumn<QString>("firstTick");
    QTest::newRow("all, no labels") << RangeAll << int(LabelNumber) << "10";
    QTest::newRow("halogens") << 3 << int(LabelNumber) << "9 [F]";
    QTest::newRow("transition metals, numbers") << 1 << int(LabelNumber) << "21";
    QTest::newRow("lanthanides, numbers") << 9 << int(LabelNumber) << "57";
    QTest::newRow("actinides, symbols") << 10 << int(LabelSymbol) << "Ac";
}

// Every tick label stands under the point of the element it names: with
// no point labels the tick "10" stands under neon, not under sodium.
void TestChartTab::ticksStandUnderTheirElements()
{
    QFETCH(int, range);
    QFETCH(int, labelChoice);
    child<QAbstractButton>(labelChoice == LabelSymbol ? "rgDisplayItem1" : "rgDisplayItem0")->click();
    choose("cbGraphRange", range);
    TChartCanvas *canvas = m_tab->Canvas();
    const QList<TChartPoint> &points = m_tab->Model().Points();
    const QList<TChartCanvas::TAxisLabel> &labels = canvas->ElementLabels();
    QVERIFY(!labels.isEmpty());
    QTEST(shownLabels().first(), "firstTick");
    for (const TChartCanvas::TAxisLabel &label : labels) {
        QVERIFY(label.point >= 0 && label.point < points.size());
        const TChartPoint &p = points[label.point];
        QCOMPARE(label.text, p.label.isEmpty() ? QString::number(p.element) : p.label);
        // Centred under the point's bar.
        QVERIFY2(qAbs(label.box.center().x() - canvas->Position(label.point, 0).x()) < 1, qPrintable(label.text));
    }
    if (range == RangeAll) {
        QCOMPARE(labels.first().point, 9); // neon, the tenth point
        QCOMPARE(points[9].element, 10);
    }
}

void TestChartTab::everyLabelReadable_data()
{
    QTest::addColumn<int>("property");
    QTest::addColumn<int>("range");
    QTest::addColumn<int>("labelChoice");
    for (int r = 0; r < RangeCustom; ++r) {
        for (int choice : {int(LabelNumber), int(LabelSymbol)})
            QTest::addRow("%s, %s", qPrintable(RangeItem(r)), choice == LabelSymbol ? "symbols" : "numbers")
                << int(PropMeltingPoint) << r << choice;
    }
    QTest::newRow("ionisation") << int(PropIonisation) << 0 << int(LabelNumber);
}

// No label of any range is cut short ("...", or a lone vertical ellipsis
// for an upright label), and no two shown labels overlap.
void TestChartTab::everyLabelReadable()
{
    QFETCH(int, property);
    QFETCH(int, range);
    QFETCH(int, labelChoice);
    child<QAbstractButton>(labelChoice == LabelSymbol ? "rgDisplayItem1" : "rgDisplayItem0")->click();
    choose("cbGraphRange", range);
    choose("cbGraphSelection", property);
    if (property == PropIonisation)
        child<QComboBox>("cbGraphElement")->setCurrentIndex(25); // iron: nine energies
    TChartCanvas *canvas = m_tab->Canvas();
    const QStringList wanted = shownLabels();
    QVERIFY(!wanted.isEmpty());
    const QFontMetricsF metrics(canvas->font());
    QList<QRectF> boxes;
    for (const TChartCanvas::TAxisLabel &label : canvas->ElementLabels()) {
        // The whole text fits its box, below the plot and inside the widget.
        QVERIFY2(metrics.horizontalAdvance(label.text) <= label.box.width() + 0.01, qPrintable(label.text));
        QVERIFY(label.box.top() >= canvas->PlotArea().bottom());
        QVERIFY2(QRectF(canvas->rect()).contains(label.box), qPrintable(label.text));
        for (const QRectF &other : std::as_const(boxes))
            QVERIFY2(!label.box.intersects(other), qPrintable(label.text));
        boxes << label.box;
    }
    // The titles keep clear of the labels.
    QVERIFY(canvas->height() - canvas->PlotArea().bottom() >= 2 * metrics.height());
}

// "ion:55" from a page draws caesium's energies; the chart says whose.
void TestChartTab::ionisationTitleNamesTheElement()
{
    QVERIFY(m_tab->Canvas()->Title().isEmpty());
    m_tab->BuildIonisationGraph(26);
    QCOMPARE(m_tab->Canvas()->Title(), m_db.ElementNames[26]);
    QCOMPARE(m_tab->Canvas()->accessibleName(), m_db.ElementNames[26] + QStringLiteral(": Ionisation Energy (kJ/mol)"));
    m_tab->setFont(UiFont(11)); // as in the window: a face sized in pixels
    m_tab->Canvas()->grab();    // the title drawn in its larger face
    QCOMPARE(child<QComboBox>("cbGraphSelection")->currentIndex(), 0); // controls untouched
    m_tab->BuildIonisationGraph(10); // nothing on record: still named
    QCOMPARE(m_tab->Canvas()->Title(), m_db.ElementNames[10]);
    m_tab->hide();
    m_tab->show(); // drawn again from the model
    QCOMPARE(m_tab->Canvas()->Title(), m_db.ElementNames[10]);
    m_db.ElementNames[10] = QStringLiteral("Neon in another language");
    m_tab->RefreshElementNames();
    QCOMPARE(m_tab->Canvas()->Title(), QStringLiteral("Neon in another language"));
    choose("cbGraphSelection", PropDensity); // a property chart has no title
    QVERIFY(m_tab->Canvas()->Title().isEmpty());
    m_db = ChartFixture();
}

void TestChartTab::extremeValuesStayInside_data()
{
    QTest::addColumn<double>("first");
    QTest::addColumn<double>("second");
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("largest doubles") << 1e308 << -1e308;
    QTest::newRow("spread below the smallest normal") << 1e-310 << 2e-310;
    QTest::newRow("not a number") << std::nan("") << 5.0;
    QTest::newRow("infinite") << inf << -inf;
    QTest::newRow("all zero") << 0.0 << 0.0;
}

// Values no data folder should hold still give a value axis of round
// marks, and every point is drawn inside the plot.
void TestChartTab::extremeValuesStayInside()
{
    QFETCH(double, first);
    QFETCH(double, second);
    for (int n = 1; n <= ElementCount; ++n)
        m_db.HeatCapacity[n] = n == 1 ? first : n == 2 ? second : 0;
    choose("cbGraphSelection", PropHeatCapacity);
    TChartCanvas *canvas = m_tab->Canvas();
    const QList<double> &ticks = canvas->ValueTicks();
    QVERIFY(ticks.size() >= 2);
    for (qsizetype i = 0; i < ticks.size(); ++i) {
        QVERIFY(std::isfinite(ticks[i]));
        QVERIFY(i == 0 || ticks[i] > ticks[i - 1]);
    }
    const QRectF plot = canvas->PlotArea().adjusted(-0.01, -0.01, 0.01, 0.01);
    for (int i = 0; i < canvas->PointCount(); ++i)
        QVERIFY2(plot.contains(canvas->Position(i, canvas->PointValue(i))), qPrintable(QString::number(i)));
    canvas->grab();
    m_db = ChartFixture();
}

QTEST_MAIN(TestChartTab)
#include "tst_chart_tab.moc"
