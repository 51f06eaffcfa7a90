// SPDX-License-Identifier: GPL-3.0-or-later
#include "TChartCanvas.h"

#include "TChartModel.h"

#include <QAreaSeries>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QCursor>
#include <QFontMetrics>
#include <QGraphicsLayout>
#include <QHelpEvent>
#include <QLineSeries>
#include <QSet>
#include <QToolTip>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace pt {

namespace {

const QColor kSeriesColour(37, 75, 139);
const QColor kGradientEnd(219, 238, 253);

// Room a label needs beside its own text before the next one.
constexpr int kLabelGap = 12;

// A category axis keeps one label per text; repeated texts (iron added
// twice) get invisible zero-width tails.
QString uniqueLabel(const QString &label, QSet<QString> &used)
{
    QString text = label;
    while (used.contains(text))
        text += QChar(0x200B);
    used.insert(text);
    return text;
}

// Labels for about ten or fewer positions on a plain numbered axis.
int numberStep(int count)
{
    if (count <= 20)
        return 1;
    return count <= 50 ? 5 : 10;
}

// The smallest step of points from one label to the next that gives each
// label the room it needs.
int fittingStep(int count, qreal plotWidth, int widest)
{
    const qreal perPoint = plotWidth / std::max(count, 1);
    for (int step : {1, 2, 3, 4, 5, 10, 20, 25, 50, 100})
        if (perPoint * step >= widest + kLabelGap)
            return step;
    return std::max(count, 1);
}

} // namespace

TChartCanvas::TChartCanvas(const TChartModel &model, QWidget *parent) : QChartView(parent), m_model(model)
{
    setObjectName(QStringLiteral("graphMain"));
    setRenderHint(QPainter::Antialiasing);
    setFrameShape(QFrame::NoFrame);
    QChart *c = chart();
    c->legend()->hide();
    c->setTitle(QString());
    c->setAnimationOptions(QChart::NoAnimation);
    c->setBackgroundRoundness(0);
    c->setMargins(QMargins(0, 0, 1, 0));
    c->layout()->setContentsMargins(0, 0, 0, 0);
    QLinearGradient gradient(0, 0, 0, 1);
    gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
    gradient.setColorAt(0, Qt::white);
    gradient.setColorAt(1, kGradientEnd);
    c->setBackgroundBrush(gradient);
    c->setPlotAreaBackgroundVisible(false); // a see-through back wall
    Rebuild();
}

void TChartCanvas::clear()
{
    QChart *c = chart();
    QToolTip::hideText();
    m_hovered = -1;
    c->removeAllSeries();
    m_series = nullptr;
    m_valueAxis = nullptr;
    m_elementAxis = nullptr;
    for (QAbstractAxis *axis : c->axes()) {
        c->removeAxis(axis);
        delete axis;
    }
}

void TChartCanvas::showEvent(QShowEvent *event)
{
    if (m_released)
        Rebuild();
    QChartView::showEvent(event);
}

void TChartCanvas::hideEvent(QHideEvent *event)
{
    // The bars, their items and the axes' label documents take more memory
    // than the rest of the tab; the model keeps all that draws them again.
    clear();
    m_released = true;
    QChartView::hideEvent(event);
}

void TChartCanvas::Rebuild()
{
    QChart *c = chart();
    clear();
    m_released = false;
    c->setTitle(m_model.ChartTitle());
    buildSeries();
    c->addSeries(m_series);
    buildAxes();
}

void TChartCanvas::buildSeries()
{
    const QList<TChartPoint> &points = m_model.Points();
    if (m_model.Kind() == SeriesKind::Bar) {
        auto *set = new QBarSet(QString());
        set->setColor(kSeriesColour);
        set->setBorderColor(kSeriesColour.darker(130));
        for (const TChartPoint &p : points)
            set->append(p.value);
        auto *bars = new QBarSeries();
        bars->setBarWidth(0.8);
        bars->append(set);
        connect(bars, &QBarSeries::hovered, this, [this](bool entered, int index) { showTip(index, entered); });
        m_series = bars;
    } else {
        auto *line = new QLineSeries();
        for (qsizetype i = 0; i < points.size(); ++i)
            line->append(double(i), points[i].value);
        if (m_model.Kind() == SeriesKind::Line) {
            line->setPen(QPen(kSeriesColour, 2));
            connect(line, &QLineSeries::hovered, this,
                    [this](const QPointF &at, bool entered) { showTip(qRound(at.x()), entered); });
            m_series = line;
        } else {
            auto *area = new QAreaSeries(line);
            line->setParent(area); // the area does not own its edge
            area->setColor(kSeriesColour);
            area->setBorderColor(kSeriesColour.darker(130));
            connect(area, &QAreaSeries::hovered, this,
                    [this](const QPointF &at, bool entered) { showTip(qRound(at.x()), entered); });
            m_series = area;
        }
    }
    m_series->setName(QStringLiteral("Series1"));
}

void TChartCanvas::buildAxes()
{
    QChart *c = chart();
    const QList<TChartPoint> &points = m_model.Points();
    const int count = int(points.size());

    auto *values = new QValueAxis();
    double low = 0;
    double high = 0;
    for (const TChartPoint &p : points) {
        low = std::min(low, p.value);
        high = std::max(high, p.value);
    }
    if (high <= low)
        high = low + 1;
    values->setRange(low, high);
    values->applyNiceNumbers();
    values->setLabelFormat(QStringLiteral("%g"));
    values->setTitleText(m_model.ValueTitle());

    // Each label stands under its own point: the point's label, or with
    // no labels the atomic number of the point's element. When they would
    // run into each other, only every few points carries one.
    auto *elements = new QCategoryAxis();
    elements->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    elements->setStartValue(-0.5);
    elements->setGridLineVisible(false);
    const bool labelled = m_model.HasLabels();
    const QFontMetrics metrics(elements->labelsFont());
    int widest = 0;
    for (int i = 0; i < count; ++i) {
        const QString text = labelled ? points[i].label : QString::number(points[i].element);
        widest = std::max(widest, metrics.horizontalAdvance(text));
    }
    const qreal plotWidth = c->plotArea().width() > 0 ? c->plotArea().width() : width() - 60;
    int step = fittingStep(count, plotWidth, widest);
    if (!labelled)
        step = std::max(step, numberStep(count));
    QSet<QString> used;
    for (int i = 0; i < count; ++i) {
        const TChartPoint &p = points[i];
        const bool shown = labelled ? i % step == 0 : p.element % step == 0;
        if (shown)
            elements->append(uniqueLabel(labelled ? p.label : QString::number(p.element), used), i);
    }
    elements->setRange(-0.5, std::max(count, 1) - 0.5);
    elements->setTitleText(m_model.ElementTitle());

    c->addAxis(values, Qt::AlignLeft);
    c->addAxis(elements, Qt::AlignBottom);
    m_series->attachAxis(values);
    m_series->attachAxis(elements);
    m_valueAxis = values;
    m_elementAxis = elements;
}

QString TChartCanvas::PointTip(int i) const
{
    return m_model.Tooltip(i, locale());
}

void TChartCanvas::showTip(int index, bool entered)
{
    m_hovered = entered ? index : -1;
    const QString tip = PointTip(m_hovered);
    if (tip.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(QCursor::pos(), tip, this);
}

bool TChartCanvas::viewportEvent(QEvent *event)
{
    // The scene would answer a resting pointer with "no tooltip" and hide
    // the point's; answer it here instead.
    if (event->type() != QEvent::ToolTip)
        return QChartView::viewportEvent(event);
    const QString tip = PointTip(m_hovered);
    if (tip.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), tip, this);
    return true;
}

} // namespace pt
