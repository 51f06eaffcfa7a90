// SPDX-License-Identifier: GPL-3.0-or-later
// The chart tab as a user meets it: the start-up chart, the controls and
// what the Qt chart ends up holding.
#include "NamedControl.h"
#include "ChartFixture.h"
#include "charts/TChartCanvas.h"
#include "charts/TChartTab.h"
#include "widgets/ErrorBox.h"

#include <QAbstractAxis>
#include <QAbstractButton>
#include <QApplication>
#include <QAreaSeries>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QComboBox>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QTextDocument>
#include <QHelpEvent>
#include <QLineSeries>
#include <QSignalSpy>
#include <QTest>
#include <cmath>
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

// What the Qt series draws, whatever its kind.
int TestChartTab::shownCount() const
{
    QAbstractSeries *s = m_tab->Canvas()->Series();
    if (auto *bars = qobject_cast<QBarSeries *>(s))
        return bars->barSets().first()->count();
    if (auto *area = qobject_cast<QAreaSeries *>(s))
        return area->upperSeries()->count();
    return qobject_cast<QLineSeries *>(s)->count();
}

QStringList TestChartTab::shownLabels() const
{
    auto *axis = qobject_cast<QCategoryAxis *>(m_tab->Canvas()->ElementAxis());
    QStringList labels = axis ? axis->categoriesLabels() : QStringList();
    for (QString &l : labels)
        l.remove(QChar(0x200B));
    return labels;
}

void TestChartTab::startUp()
{
    QCOMPARE(m_tab->Canvas()->chart()->series().size(), 1);
    QVERIFY(qobject_cast<QBarSeries *>(m_tab->Canvas()->Series()));
    QCOMPARE(shownCount(), 103);
    QVERIFY(!m_tab->Model().HasLabels()); // no point labels: atomic numbers on the axis
    QCOMPARE(m_tab->Canvas()->ValueAxis()->titleText(), QStringLiteral("Melting Point (K)"));
    QCOMPARE(m_tab->Canvas()->ElementAxis()->titleText(), QStringLiteral("Element - Atomic Number [Symbol]"));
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
    QChart *c = m_tab->Canvas()->chart();
    QVERIFY(!c->legend()->isVisible());
    QVERIFY(c->title().isEmpty());
    QCOMPARE(c->margins(), QMargins(0, 0, 1, 0));
    const QGradientStops stops = c->backgroundBrush().gradient()->stops();
    QCOMPARE(stops.last().second, QColor(219, 238, 253));
    auto *bars = qobject_cast<QBarSeries *>(m_tab->Canvas()->Series());
    QCOMPARE(bars->barSets().first()->color(), QColor(37, 75, 139));
    QVERIFY(!bars->isLabelsVisible());
    // The bottom of the chart shows the gradient's end colour.
    const QImage shot = m_tab->Canvas()->grab().toImage();
    QCOMPARE(QColor(shot.pixel(2, shot.height() - 2)), QColor(219, 238, 253));
}

void TestChartTab::kindsKeepEveryPoint()
{
    choose("cbGraphRange", RangeCustom);
    choose("cbGraphSelection", PropDensity);
    child<QComboBox>("cbGraphElement")->setCurrentIndex(25);
    click("sbAddToGraph");
    click("sbAddToGraph");
    child<QComboBox>("cbGraphElement")->setCurrentIndex(2);
    click("sbAddToGraph");
    const QStringList labels{"26", "26", "3"};
    QCOMPARE(shownLabels(), labels);
    click("sbLine");
    QVERIFY(qobject_cast<QLineSeries *>(m_tab->Canvas()->Series()));
    QCOMPARE(shownCount(), 3);
    QCOMPARE(shownLabels(), labels);
    click("sbArea");
    QVERIFY(qobject_cast<QAreaSeries *>(m_tab->Canvas()->Series()));
    QCOMPARE(qobject_cast<QAreaSeries *>(m_tab->Canvas()->Series())->upperSeries()->at(2), QPointF(2, 3));
    QCOMPARE(m_tab->Canvas()->ValueAxis()->titleText(), QStringLiteral("g/cm^3"));
    // A redraw keeps the kind.
    choose("cbGraphRange", 3);
    QVERIFY(qobject_cast<QAreaSeries *>(m_tab->Canvas()->Series()));
    QCOMPARE(m_tab->Canvas()->chart()->series().size(), 1);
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
    QVERIFY(!m_tab->Canvas()->Series());
    QVERIFY(m_tab->Canvas()->chart()->series().isEmpty());
    m_tab->show();
    QVERIFY(qobject_cast<QLineSeries *>(m_tab->Canvas()->Series()));
    QCOMPARE(shownCount(), count);
    QCOMPARE(shownLabels(), labels);
    QCOMPARE(m_tab->Canvas()->ValueAxis()->titleText(), QStringLiteral("g/cm^3"));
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
    QCOMPARE(m_tab->Canvas()->ValueAxis()->titleText(), QStringLiteral("Melting Point (K)"));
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
    QCOMPARE(m_tab->Canvas()->ElementAxis()->titleText(), QStringLiteral("Transition"));
    QCOMPARE(shownLabels().first(), QStringLiteral("->M1+"));
    QCOMPARE(shownCount(), 9);
    child<QComboBox>("cbGraphElement")->setCurrentIndex(2); // lithium
    QCOMPARE(shownLabels(), QStringList{QStringLiteral("->M1+")});
    click("sbLine");
    QCOMPARE(shownLabels(), QStringList{QStringLiteral("->M1+")});
    choose("cbGraphSelection", PropHeatCapacity);
    QCOMPARE(m_tab->Canvas()->ElementAxis()->titleText(), QStringLiteral("Element - Atomic Number [Symbol]"));
    QCOMPARE(m_tab->Canvas()->ValueAxis()->titleText(), QString());
    QVERIFY(child<QWidget>("cbGraphRange")->isEnabled());
}

void TestChartTab::ionisationFromOutside()
{
    m_tab->BuildIonisationGraph(26);
    QCOMPARE(shownCount(), 9);
    QCOMPARE(child<QComboBox>("cbGraphSelection")->currentIndex(), 0); // controls untouched
    QVERIFY(!child<QWidget>("cbGraphElement")->isEnabled());
    QCOMPARE(m_tab->Canvas()->ValueAxis()->titleText(), QStringLiteral("Ionisation Energy (kJ/mol)"));
    m_tab->BuildIonisationGraph(10); // nothing on record: empty, titled
    QCOMPARE(shownCount(), 0);
    QCOMPARE(m_tab->Canvas()->ElementAxis()->titleText(), QStringLiteral("Transition"));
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
    QCOMPARE(m_tab->Canvas()->ValueAxis()->titleText(), QStringLiteral("Melting Point (K)"));
    m_tab->SelectGraphProperty(3);
    m_tab->SelectGraphRange(-4);
    m_tab->cbGraphSelectionChange();
    QCOMPARE(shownCount(), 0);
    QCOMPARE(m_tab->Canvas()->ValueAxis()->titleText(), QStringLiteral("g/mol"));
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

// Resting the pointer on a bar names the element and its value.
void TestChartTab::pointTooltip()
{
    m_tab->BuildIonisationGraph(26);
    TChartCanvas *canvas = m_tab->Canvas();
    const QPointF bar = canvas->chart()->mapToPosition(QPointF(3, 1000), canvas->Series());
    const QPoint at = canvas->mapFromScene(canvas->chart()->mapToScene(bar));
    QTest::mouseMove(canvas->viewport(), at - QPoint(0, 400));
    QTest::mouseMove(canvas->viewport(), at);
    QTRY_VERIFY(QToolTip::isVisible());
    // The resting pointer's tooltip event keeps it up.
    QHelpEvent rest(QEvent::ToolTip, at, canvas->viewport()->mapToGlobal(at));
    QApplication::sendEvent(canvas->viewport(), &rest);
    QVERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral("Iron (26) ->M5+: 7240 kJ/mol"));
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
    auto *axis = qobject_cast<QCategoryAxis *>(m_tab->Canvas()->ElementAxis());
    QVERIFY(axis);
    QCOMPARE(axis->labelsPosition(), QCategoryAxis::AxisLabelsPositionOnValue);
    const QList<TChartPoint> &points = m_tab->Model().Points();
    const QStringList labels = axis->categoriesLabels();
    QVERIFY(!labels.isEmpty());
    QTEST(shownLabels().first(), "firstTick");
    for (const QString &label : labels) {
        const double at = axis->endValue(label);
        QCOMPARE(at, std::round(at));
        QVERIFY(at >= 0 && at < points.size());
        const TChartPoint &p = points[int(at)];
        QString text = label;
        text.remove(QChar(0x200B));
        QCOMPARE(text, p.label.isEmpty() ? QString::number(p.element) : p.label);
    }
    if (range == RangeAll) {
        QCOMPARE(axis->endValue(QStringLiteral("10")), 9.0); // neon, the tenth point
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
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    canvas->grab(); // lays the axes out
    const QStringList wanted = shownLabels();
    QVERIFY(!wanted.isEmpty());
    QStringList drawn;
    QList<QRectF> boxes;
    for (QGraphicsItem *item : canvas->scene()->items()) {
        auto *text = qgraphicsitem_cast<QGraphicsTextItem *>(item);
        // The element axis's labels: below the plot, above the axis title.
        if (!text || !text->isVisible() || text->sceneBoundingRect().top() < canvas->chart()->plotArea().bottom() ||
            text->toPlainText() == m_tab->Model().ElementTitle())
            continue;
        drawn << text->toPlainText().remove(QChar(0x200B));
        // The text itself, without the margin its item keeps around it.
        const qreal margin = text->document()->documentMargin();
        const QRectF box = text->sceneBoundingRect().adjusted(margin, margin, -margin, -margin);
        for (const QRectF &other : std::as_const(boxes))
            QVERIFY2(!box.intersects(other), qPrintable(drawn.last()));
        boxes << box;
    }
    for (QGraphicsItem *item : canvas->scene()->items()) {
        if (auto *text = qgraphicsitem_cast<QGraphicsTextItem *>(item)) {
            const QString t = text->toPlainText();
            QVERIFY2(!t.contains(QChar(0x2026)) && !t.contains(QChar(0x22EE)), qPrintable(t));
        }
    }
    drawn.sort();
    QStringList expected = wanted;
    expected.sort();
    QCOMPARE(drawn, expected);
}

// "ion:55" from a page draws caesium's energies; the chart says whose.
void TestChartTab::ionisationTitleNamesTheElement()
{
    QVERIFY(m_tab->Canvas()->chart()->title().isEmpty());
    m_tab->BuildIonisationGraph(26);
    QCOMPARE(m_tab->Canvas()->chart()->title(), m_db.ElementNames[26]);
    QCOMPARE(child<QComboBox>("cbGraphSelection")->currentIndex(), 0); // controls untouched
    m_tab->BuildIonisationGraph(10); // nothing on record: still named
    QCOMPARE(m_tab->Canvas()->chart()->title(), m_db.ElementNames[10]);
    m_tab->hide();
    m_tab->show(); // drawn again from the model
    QCOMPARE(m_tab->Canvas()->chart()->title(), m_db.ElementNames[10]);
    m_db.ElementNames[10] = QStringLiteral("Neon in another language");
    m_tab->RefreshElementNames();
    QCOMPARE(m_tab->Canvas()->chart()->title(), QStringLiteral("Neon in another language"));
    choose("cbGraphSelection", PropDensity); // a property chart has no title
    QVERIFY(m_tab->Canvas()->chart()->title().isEmpty());
    m_db = ChartFixture();
}

QTEST_MAIN(TestChartTab)
#include "tst_chart_tab.moc"
