// SPDX-License-Identifier: GPL-3.0-or-later
// The chart drawing one property against another: where points land on
// linear and logarithmic axes, which points the pointer finds, which
// points a logarithmic axis leaves out, and the axes' round marks.
#include "ChartFixture.h"
#include "charts/TChartCanvas.h"
#include "charts/TChartModel.h"
#include "i18n/UiTranslation.h"

#include <QScopeGuard>

#include <QTest>
#include <cmath>
#include <limits>
#include <memory>

using namespace pt;

namespace {

const quint32 Red = 0xffcc0000;
const double NaN = std::numeric_limits<double>::quiet_NaN();

struct TXY
{
    double x;
    double y;
};

TScatterSeries series(const QList<TXY> &points, bool xLog, bool yLog)
{
    TScatterSeries s;
    for (const TXY &p : points)
        s.points.append({p.x, p.y, QStringLiteral("P%1").arg(s.points.size()), 0, 0});
    s.xTitle = QStringLiteral("Melting point");
    s.yTitle = QStringLiteral("Density");
    s.xLogarithmic = xLog;
    s.yLogarithmic = yLog;
    return s;
}

// One, two or five times a power of ten.
bool roundNumber(double value)
{
    const double power = std::pow(10.0, std::floor(std::log10(std::abs(value))));
    const double leading = std::abs(value) / power;
    return std::abs(leading - 1) < 1e-9 || std::abs(leading - 2) < 1e-9 || std::abs(leading - 5) < 1e-9;
}

// Linear marks are whole steps of a round size; logarithmic ones are round
// numbers themselves.
void checkRound(const TAxisScale &axis)
{
    QVERIFY(axis.marks.size() >= 2);
    const double step = axis.marks[1] - axis.marks[0];
    for (qsizetype k = 0; k < axis.marks.size(); ++k) {
        const double mark = axis.marks[k];
        if (axis.logarithmic) {
            QVERIFY2(roundNumber(mark), qPrintable(AxisScale::MarkText(mark)));
        } else {
            QVERIFY(roundNumber(step));
            QVERIFY2(std::abs(mark / step - std::round(mark / step)) < 1e-9, qPrintable(AxisScale::MarkText(mark)));
        }
    }
}

} // namespace

class TestChartScatter : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void placement_data();
    void placement();
    void nothingToShow_data();
    void nothingToShow();
    void tipAndTitles();
    void keptWhileHidden();
    void backToTheElementAxis();

private:
    TElementDatabase m_db = ChartFixture();
    std::unique_ptr<TChartModel> m_model;
    std::unique_ptr<TChartCanvas> m_canvas;
};

void TestChartScatter::init()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral("^(QFont|QPainter)")));
    m_model = std::make_unique<TChartModel>(m_db);
    m_canvas = std::make_unique<TChartCanvas>(*m_model);
    m_canvas->resize(500, 360);
    m_canvas->show();
}

void TestChartScatter::placement_data()
{
    QTest::addColumn<QList<TXY>>("points");
    QTest::addColumn<bool>("xLog");
    QTest::addColumn<bool>("yLog");
    QTest::addColumn<int>("probe");
    QTest::addColumn<QPointF>("fraction"); ///< the probe's place across and up the plot
    QTest::addColumn<QList<int>>("leftOut");
    QTest::newRow("linear")
        << QList<TXY>{{0, 0}, {10, 100}, {5, 50}} << false << false << 2 << QPointF(0.5, 0.5) << QList<int>{};
    QTest::newRow("negative, linear")
        << QList<TXY>{{-10, -40}, {10, 40}, {-5, 20}} << false << false << 2 << QPointF(0.25, 0.75) << QList<int>{};
    QTest::newRow("log x") << QList<TXY>{{1, 0}, {1000, 100}, {10, 50}} << true << false << 2 << QPointF(1.0 / 3, 0.5)
                           << QList<int>{};
    QTest::newRow("log y") << QList<TXY>{{0, 1}, {10, 1e4}, {5, 100}} << false << true << 2 << QPointF(0.5, 0.5)
                           << QList<int>{};
    QTest::newRow("log both, zero and below left out")
        << QList<TXY>{{1, 1}, {100, 100}, {10, 10}, {-5, 10}, {10, 0}, {1e-9, -1e9}} << true << true << 2
        << QPointF(0.5, 0.5) << QList<int>{3, 4, 5};
    QTest::newRow("not finite left out")
        << QList<TXY>{{0, 0}, {10, 100}, {NaN, 50}, {std::numeric_limits<double>::infinity(), 3}, {5, 50}} << false
        << false << 4 << QPointF(0.5, 0.5) << QList<int>{2, 3};
}

void TestChartScatter::placement()
{
    QFETCH(QList<TXY>, points);
    QFETCH(bool, xLog);
    QFETCH(bool, yLog);
    QFETCH(int, probe);
    QFETCH(QPointF, fraction);
    QFETCH(QList<int>, leftOut);
    TScatterSeries s = series(points, xLog, yLog);
    s.points[probe].colour = Red;
    m_canvas->ShowScatter(s);
    QVERIFY(m_canvas->IsScatter());
    QCOMPARE(m_canvas->PointCount(), int(points.size()));
    QCOMPARE(m_canvas->XAxis().logarithmic, xLog);
    QCOMPARE(m_canvas->ValueAxis().logarithmic, yLog);
    checkRound(m_canvas->XAxis());
    checkRound(m_canvas->ValueAxis());
    QCOMPARE(m_canvas->XTicks(), m_canvas->XAxis().marks);
    QVERIFY(m_canvas->ElementLabels().isEmpty());

    // The probe lands where its values lie between the axes' ends...
    const QRectF plot = m_canvas->PlotArea();
    const QPointF at = m_canvas->Position(points[probe].x, points[probe].y);
    QVERIFY(std::abs(at.x() - (plot.left() + fraction.x() * plot.width())) < 1e-6);
    QVERIFY(std::abs(at.y() - (plot.bottom() - fraction.y() * plot.height())) < 1e-6);
    // ...is drawn there in its own colour, and the pointer finds it there
    // and a little off it, but not well away.
    const QImage shot = m_canvas->grab().toImage();
    QCOMPARE(QColor(shot.pixel(at.toPoint())), QColor::fromRgba(Red));
    QCOMPARE(m_canvas->PointAt(at), probe);
    QCOMPARE(m_canvas->PointAt(at + QPointF(3, -2)), probe);
    QCOMPARE(m_canvas->PointAt(at + QPointF(0, 40)), -1);

    // Every point shown lies inside the plot and is found where it lies;
    // a point an axis has no place for is neither drawn nor found, nor
    // widens an axis.
    for (int i = 0; i < points.size(); ++i) {
        QCOMPARE(m_canvas->IsPointShown(i), !leftOut.contains(i));
        if (leftOut.contains(i))
            continue;
        const QPointF place = m_canvas->Position(points[i].x, points[i].y);
        QVERIFY(plot.adjusted(-0.01, -0.01, 0.01, 0.01).contains(place));
        QCOMPARE(m_canvas->PointAt(place), i);
    }
    for (int i : leftOut)
        for (const QPointF corner : {plot.bottomLeft(), plot.bottomRight(), plot.topLeft(), plot.topRight()})
            QVERIFY(m_canvas->PointAt(corner) != i);
    // The axes span only the points shown: the lowest and highest x among
    // them stand within the first and last steps.
    double xLow = std::numeric_limits<double>::infinity();
    double xHigh = -xLow;
    for (int i = 0; i < points.size(); ++i) {
        if (!leftOut.contains(i)) {
            xLow = std::min(xLow, points[i].x);
            xHigh = std::max(xHigh, points[i].x);
        }
    }
    const QList<double> &x = m_canvas->XTicks();
    QVERIFY(x[0] <= xLow && xLow <= x[1]);
    QVERIFY(x[x.size() - 2] <= xHigh && xHigh <= x.last());
}

void TestChartScatter::nothingToShow_data()
{
    QTest::addColumn<QList<TXY>>("points");
    QTest::addColumn<bool>("log");
    QTest::addColumn<int>("shown");
    QTest::newRow("no points") << QList<TXY>{} << false << 0;
    QTest::newRow("one point") << QList<TXY>{{7, 7}} << false << 1;
    QTest::newRow("one point, log") << QList<TXY>{{1000, 0.02}} << true << 1;
    QTest::newRow("nothing above zero on log axes") << QList<TXY>{{0, 0}, {-1, 5}} << true << 0;
    QTest::newRow("not a number") << QList<TXY>{{NaN, NaN}} << false << 0;
}

// With no points, or none an axis can place, the axes still have round
// marks and drawing goes on.
void TestChartScatter::nothingToShow()
{
    QFETCH(QList<TXY>, points);
    QFETCH(bool, log);
    QFETCH(int, shown);
    m_canvas->ShowScatter(series(points, log, log));
    checkRound(m_canvas->XAxis());
    checkRound(m_canvas->ValueAxis());
    QVERIFY(m_canvas->XAxis().low < m_canvas->XAxis().high);
    QVERIFY(m_canvas->ValueAxis().low < m_canvas->ValueAxis().high);
    int drawn = 0;
    for (int i = 0; i < points.size(); ++i)
        drawn += m_canvas->IsPointShown(i) ? 1 : 0;
    QCOMPARE(drawn, shown);
    if (shown > 0) {
        const QPointF at = m_canvas->Position(points[0].x, points[0].y);
        QVERIFY(m_canvas->PlotArea().adjusted(-0.01, -0.01, 0.01, 0.01).contains(at));
        QCOMPARE(m_canvas->PointAt(at), 0);
    }
    QCOMPARE(m_canvas->PointAt(m_canvas->PlotArea().center()), -1);
    QVERIFY(!m_canvas->grab().isNull());
}

void TestChartScatter::tipAndTitles()
{
    TScatterSeries s = series({{1811, 7.874}, {14, 0.5}}, false, false);
    s.points[0].label = QStringLiteral("Fe");
    s.points[1].label.clear();
    s.title = QStringLiteral("Metals");
    m_canvas->ShowScatter(s);
    QCOMPARE(m_canvas->Title(), QStringLiteral("Metals"));
    QCOMPARE(m_canvas->ElementTitle(), QStringLiteral("Melting point"));
    QCOMPARE(m_canvas->ValueTitle(), QStringLiteral("Density"));
    QCOMPARE(m_canvas->PointTip(0), QStringLiteral("Fe\nMelting point: 1811\nDensity: 7.874"));
    QCOMPARE(m_canvas->PointTip(1), QStringLiteral("Melting point: 14\nDensity: 0.5"));
    QCOMPARE(m_canvas->PointTip(2), QString());
    QCOMPARE(m_canvas->PointTip(-1), QString());
    // In Spanish, numbers as Spanish writes them.
    UiTranslation::Install(6);
    const auto english = qScopeGuard([] { UiTranslation::Install(0); });
    QCOMPARE(m_canvas->PointTip(0), QStringLiteral("Fe\nMelting point: 1811\nDensity: 7,874"));
}

// Out of sight the canvas drops what it works out, not the points it was
// given: shown again, it draws them as before.
void TestChartScatter::keptWhileHidden()
{
    m_canvas->ShowScatter(series({{0, 0}, {10, 100}, {5, 50}}, false, true));
    const QImage before = m_canvas->grab().toImage();
    m_canvas->hide();
    QVERIFY(!m_canvas->HasSeries());
    QCOMPARE(m_canvas->PointCount(), 0);
    m_canvas->show();
    QVERIFY(m_canvas->IsScatter());
    QCOMPARE(m_canvas->PointCount(), 3);
    QCOMPARE(m_canvas->grab().toImage(), before);
}

// Leaving the numeric mode draws the model's series along the element axis
// exactly as before it.
void TestChartScatter::backToTheElementAxis()
{
    m_model->Redraw(TChartChoices{}, {});
    m_canvas->Rebuild();
    const QImage bars = m_canvas->grab().toImage();
    const QList<double> ticks = m_canvas->ValueTicks();
    m_canvas->ShowScatter(series({{1, 1}, {100, 100}}, true, true));
    QVERIFY(m_canvas->grab().toImage() != bars);
    m_canvas->ShowModelSeries();
    QVERIFY(!m_canvas->IsScatter());
    QVERIFY(m_canvas->XTicks().isEmpty());
    QCOMPARE(m_canvas->ValueTicks(), ticks);
    QCOMPARE(m_canvas->PointCount(), int(m_model->Points().size()));
    QCOMPARE(m_canvas->grab().toImage(), bars);
}

QTEST_MAIN(TestChartScatter)
#include "tst_chart_scatter.moc"
