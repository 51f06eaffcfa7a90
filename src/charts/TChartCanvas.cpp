// SPDX-License-Identifier: GPL-3.0-or-later
#include "TChartCanvas.h"

#include "ChartCanvasStyle.h"
#include "i18n/UiTranslation.h"

#include <QAccessibleWidget>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>
#include <cmath>

namespace pt {

using namespace ChartCanvasStyle;

namespace {

// Labels for about ten or fewer positions on a plain numbered axis.
int numberStep(int count)
{
    if (count <= 20)
        return 1;
    return count <= 50 ? 5 : 10;
}

// The smallest step of points from one label to the next that gives each
// label the room it needs.
int fittingStep(int count, qreal plotWidth, qreal widest)
{
    const qreal perPoint = plotWidth / std::max(count, 1);
    for (int step : {1, 2, 3, 4, 5, 10, 20, 25, 50, 100})
        if (perPoint * step >= widest + kLabelGap)
            return step;
    return std::max(count, 1);
}

// Where value lies along axis, from 0 to 1: a value beyond the axis at its
// nearer end, NaN (and on a logarithmic axis anything not above zero) at
// its low end.
double axisFraction(const TAxisScale &axis, double value)
{
    value = std::isnan(value) ? axis.low : std::clamp(value, axis.low, axis.high);
    return axis.Fraction(value);
}

// The distance from at to the segment from a to b.
qreal distanceToSegment(const QPointF &at, const QPointF &a, const QPointF &b)
{
    const QPointF d = b - a;
    const qreal length = QPointF::dotProduct(d, d);
    const qreal t = length > 0 ? std::clamp(QPointF::dotProduct(at - a, d) / length, 0.0, 1.0) : 0.0;
    const QPointF nearest = a + t * d;
    return std::hypot(at.x() - nearest.x(), at.y() - nearest.y());
}

// A screen reader announces the canvas as a chart, by its titles.
QAccessibleInterface *accessibleChart(const QString &className, QObject *object)
{
    if (className == QLatin1String(TChartCanvas::staticMetaObject.className()) && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Chart);
    return nullptr;
}

} // namespace

TChartCanvas::TChartCanvas(const TChartModel &model, QWidget *parent) : QWidget(parent), m_model(model)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(accessibleChart);
        return true;
    }();
    Q_UNUSED(factoryInstalled)
    setObjectName(QStringLiteral("graphMain"));
    setMouseTracking(true);
    Rebuild();
}

QFont TChartCanvas::titleFont() const
{
    QFont f = font();
    f.setBold(true);
    return f;
}

QFont TChartCanvas::chartTitleFont() const
{
    // A quarter larger than the rest, whether the face is sized in points
    // or in pixels.
    QFont f = titleFont();
    if (f.pixelSize() > 0)
        f.setPixelSize(qRound(f.pixelSize() * 1.25));
    else
        f.setPointSizeF(f.pointSizeF() * 1.25);
    return f;
}

void TChartCanvas::release()
{
    QToolTip::hideText();
    m_hovered = -1;
    m_built = false;
    m_points = {};
    m_valueAxis.marks = {};
    m_xAxis.marks = {};
    m_xTexts = {};
    m_tickTexts = {};
    m_labels = {};
}

void TChartCanvas::Rebuild()
{
    release();
    m_built = true;
    if (m_scatter) {
        rebuildScatter();
        return;
    }
    m_kind = m_model.Kind();
    m_points = m_model.Points();
    m_labelled = m_model.HasLabels();
    m_title = m_model.ChartTitle();
    m_valueTitle = m_model.ValueTitle();
    m_elementTitle = m_model.ElementTitle();
    setAccessibleName(m_title.isEmpty() ? m_valueTitle : m_title + QStringLiteral(": ") + m_valueTitle);

    // The axis runs from zero or the lowest value to the highest; a value
    // beyond its reach is drawn at the edge.
    QList<double> values;
    values.reserve(m_points.size());
    for (const TChartPoint &p : std::as_const(m_points))
        values.append(p.value);
    m_valueAxis = AxisScale::LinearFor(values, true);
    for (double t : std::as_const(m_valueAxis.marks))
        m_tickTexts.append(AxisScale::MarkText(t));
    layOut();
}

void TChartCanvas::layOut()
{
    if (!m_built)
        return;
    const QFontMetricsF labels(font());
    const QFontMetricsF titles(titleFont());
    qreal widestTick = 0;
    for (const QString &text : std::as_const(m_tickTexts))
        widestTick = std::max(widestTick, labels.horizontalAdvance(text));

    // Left to right: the upright value title, the tick texts, the plot.
    qreal left = kSpacing + widestTick + kSpacing;
    if (!m_valueTitle.isEmpty())
        left += titles.height() + kSpacing;
    // Above: the chart's own title, or room for half the top tick's text.
    qreal top = labels.height() / 2 + kSpacing;
    if (!m_title.isEmpty())
        top = QFontMetricsF(chartTitleFont()).height() + 2 * kSpacing;
    // Below: tick marks, the element labels and the element title.
    qreal bottom = kTickLength + 2 + labels.height() + kSpacing;
    if (!m_elementTitle.isEmpty())
        bottom += titles.height() + kSpacing / 2;
    const qreal right = m_scatter ? chooseXAxis(left) : 2 * kSpacing;
    m_plot = QRectF(left, top, std::max(width() - left - right, 1.0), std::max(height() - top - bottom, 1.0));
    chooseLabels();
    update();
}

void TChartCanvas::chooseLabels()
{
    // Each label stands under its own point: the point's label, or with
    // no labels the atomic number of the point's element. When they would
    // run into each other, only every few points carries one.
    m_labels.clear();
    const int count = int(m_points.size());
    if (m_scatter)
        return;
    if (count == 0)
        return;
    const QFontMetricsF metrics(font());
    QStringList texts;
    QList<qreal> widths;
    for (const TChartPoint &p : std::as_const(m_points)) {
        texts.append(m_labelled ? p.label : QString::number(p.element));
        widths.append(metrics.horizontalAdvance(texts.last()));
    }
    const qreal widest = *std::max_element(widths.cbegin(), widths.cend());
    int step = fittingStep(count, m_plot.width(), widest);
    if (!m_labelled)
        step = std::max(step, numberStep(count));
    for (int i = 0; i < count; ++i) {
        const bool shown = m_labelled ? i % step == 0 : m_points[i].element % step == 0;
        if (!shown || texts[i].isEmpty())
            continue;
        QRectF box(Position(i, 0).x() - widths[i] / 2, m_plot.bottom() + kTickLength + 2, widths[i], metrics.height());
        // Kept inside the widget, should a long last label reach past it.
        if (box.right() > width())
            box.moveRight(width());
        if (box.left() < 0)
            box.moveLeft(0);
        m_labels.append({texts[i], i, box});
    }
}

int TChartCanvas::PointCount() const
{
    if (m_scatter)
        return m_built ? int(m_scatter->points.size()) : 0;
    return int(m_points.size());
}

double TChartCanvas::PointValue(int i) const
{
    if (i < 0 || i >= PointCount())
        return 0;
    return m_scatter ? m_scatter->points[i].y : m_points[i].value;
}

double TChartCanvas::PointX(int i) const
{
    return m_scatter && i >= 0 && i < PointCount() ? m_scatter->points[i].x : 0;
}

bool TChartCanvas::IsPointShown(int i) const
{
    if (m_scatter)
        return m_built && m_scatter->Shows(i);
    return i >= 0 && i < PointCount();
}

QPointF TChartCanvas::Position(double point, double value) const
{
    if (m_scatter) {
        return {m_plot.left() + axisFraction(m_xAxis, point) * m_plot.width(),
                m_plot.bottom() - axisFraction(m_valueAxis, value) * m_plot.height()};
    }
    const int count = std::max(int(m_points.size()), 1);
    const qreal x = m_plot.left() + (point + 0.5) * m_plot.width() / count;
    const qreal y = m_plot.bottom() - axisFraction(m_valueAxis, value) * m_plot.height();
    return {x, y};
}

QRectF TChartCanvas::barRect(int i) const
{
    // Four fifths of the point's column, from zero to its value.
    const QPointF top = Position(i - 0.4, m_points[i].value);
    const QPointF base = Position(i + 0.4, 0);
    return QRectF(top, base).normalized();
}

int TChartCanvas::PointAt(const QPointF &at) const
{
    if (m_scatter)
        return scatterPointAt(at);
    const int count = int(m_points.size());
    if (!m_built || count == 0 || !m_plot.adjusted(-kLineReach, -kLineReach, kLineReach, kLineReach).contains(at))
        return -1;
    const qreal perPoint = m_plot.width() / count;
    const int i = std::clamp(int(std::floor((at.x() - m_plot.left()) / perPoint)), 0, count - 1);
    const QPointF base = Position(i, 0);
    const QPointF top = Position(i, m_points[i].value);
    switch (m_kind) {
    case SeriesKind::Bar:
        return barRect(i).contains(at) ? i : -1;
    case SeriesKind::Line: {
        // On the line within point i's column: the segments either side.
        qreal d = std::hypot(at.x() - top.x(), at.y() - top.y());
        if (i + 1 < count)
            d = std::min(d, distanceToSegment(at, top, Position(i + 1, m_points[i + 1].value)));
        if (i > 0)
            d = std::min(d, distanceToSegment(at, Position(i - 1, m_points[i - 1].value), top));
        return d <= kLineReach ? i : -1;
    }
    case SeriesKind::Area:
        return at.y() >= std::min(top.y(), base.y()) - kLineReach && at.y() <= std::max(top.y(), base.y()) ? i : -1;
    }
    return -1;
}

QString TChartCanvas::PointTip(int i) const
{
    if (m_scatter)
        return m_built ? m_scatter->Tip(i, UiTranslation::InterfaceLocale()) : QString();
    // Numbers as the interface language writes them.
    return m_model.Tooltip(i, UiTranslation::InterfaceLocale());
}

void TChartCanvas::hover(int index, const QPoint &globalAt)
{
    m_hovered = index;
    const QString tip = PointTip(index);
    if (tip.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(globalAt, tip, this);
}

void TChartCanvas::mouseMoveEvent(QMouseEvent *event)
{
    const int index = PointAt(event->position());
    if (index != m_hovered)
        hover(index, event->globalPosition().toPoint());
    QWidget::mouseMoveEvent(event);
}

void TChartCanvas::leaveEvent(QEvent *event)
{
    if (m_hovered >= 0)
        hover(-1, {});
    QWidget::leaveEvent(event);
}

bool TChartCanvas::event(QEvent *event)
{
    // A resting pointer keeps the tip of the point it rests on.
    if (event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        hover(PointAt(help->pos()), help->globalPos());
        return true;
    }
    return QWidget::event(event);
}

void TChartCanvas::resizeEvent(QResizeEvent *event)
{
    layOut();
    QWidget::resizeEvent(event);
}

void TChartCanvas::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        layOut();
    QWidget::changeEvent(event);
}

void TChartCanvas::showEvent(QShowEvent *event)
{
    if (!m_built)
        Rebuild();
    QWidget::showEvent(event);
}

void TChartCanvas::hideEvent(QHideEvent *event)
{
    // Out of sight the chart keeps no copy of the points; the model keeps
    // all that draws them again.
    release();
    QWidget::hideEvent(event);
}

void TChartCanvas::SetEmptyHint(const QString &hint)
{
    if (hint == m_emptyHint)
        return;
    m_emptyHint = hint;
    setAccessibleDescription(hint);
    update();
}

void TChartCanvas::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, Qt::white);
    gradient.setColorAt(1, kGradientEnd);
    p.fillRect(rect(), gradient);
    if (!m_scatter && m_points.isEmpty() && !m_emptyHint.isEmpty()) {
        // An empty chart says how to fill it.
        p.setPen(QColor(64, 64, 64));
        p.drawText(rect().adjusted(60, 40, -60, -40), Qt::AlignCenter | Qt::TextWordWrap, m_emptyHint);
    }
    if (!m_built)
        return;
    p.setRenderHint(QPainter::Antialiasing);
    drawAxes(p);
    if (m_scatter)
        drawScatter(p);
    else
        drawSeries(p);
}

void TChartCanvas::drawValueMarks(QPainter &p) const
{
    // A grid line across the plot at each mark, its text to the left.
    const QFontMetricsF labels(font());
    const qreal left = std::floor(m_plot.left()) + 0.5;
    p.setFont(font());
    for (qsizetype k = 0; k < m_valueAxis.marks.size(); ++k) {
        const qreal y = std::floor(Position(0, m_valueAxis.marks[k]).y()) + 0.5;
        p.setPen(QPen(kGridColour, 1));
        p.drawLine(QPointF(left, y), QPointF(m_plot.right(), y));
        p.setPen(kTextColour);
        const QRectF box(0, y - labels.height() / 2, left - kSpacing, labels.height());
        p.drawText(box, Qt::AlignRight | Qt::AlignVCenter, m_tickTexts[k]);
    }
}

void TChartCanvas::drawAxes(QPainter &p) const
{
    const qreal left = std::floor(m_plot.left()) + 0.5;
    const qreal bottom = std::floor(m_plot.bottom()) + 0.5;
    drawValueMarks(p);
    if (m_scatter)
        drawXMarks(p);
    p.setPen(QPen(kAxisColour, 1));
    p.drawLine(QPointF(left, m_plot.top()), QPointF(left, bottom));
    p.drawLine(QPointF(left, bottom), QPointF(m_plot.right(), bottom));
    for (const TAxisLabel &label : m_labels) {
        const qreal x = std::floor(Position(label.point, 0).x()) + 0.5;
        p.setPen(QPen(kAxisColour, 1));
        p.drawLine(QPointF(x, bottom), QPointF(x, bottom + kTickLength));
        p.setPen(kTextColour);
        p.drawText(label.box, Qt::AlignCenter, label.text);
    }
    drawTitles(p);
}

void TChartCanvas::drawTitles(QPainter &p) const
{
    const QFontMetricsF titles(titleFont());
    p.setFont(titleFont());
    p.setPen(kTextColour);
    if (!m_elementTitle.isEmpty()) {
        const QRectF box(m_plot.left(), height() - kSpacing / 2 - titles.height(), m_plot.width(), titles.height());
        p.drawText(box, Qt::AlignCenter, titles.elidedText(m_elementTitle, Qt::ElideRight, width()));
    }
    if (!m_valueTitle.isEmpty()) {
        // Upright, reading from the bottom up, beside the tick texts.
        p.save();
        p.translate(kSpacing, m_plot.center().y());
        p.rotate(-90);
        const QRectF box(-m_plot.height() / 2, 0, m_plot.height(), titles.height());
        p.drawText(box, Qt::AlignCenter, titles.elidedText(m_valueTitle, Qt::ElideRight, height()));
        p.restore();
    }
    if (!m_title.isEmpty()) {
        p.setFont(chartTitleFont());
        const QRectF box(0, kSpacing, width(), QFontMetricsF(chartTitleFont()).height());
        p.drawText(box, Qt::AlignCenter, m_title);
    }
}

void TChartCanvas::drawSeries(QPainter &p) const
{
    const int count = int(m_points.size());
    if (count == 0)
        return;
    // Every value lies within the value axis (Position sees to that):
    // nothing to clip. An unknown value is a gap, never a bar or a point
    // at zero (0 K, or 0 °C for an unknown temperature).
    const QColor edge = kSeriesColour.darker(130);
    if (m_kind == SeriesKind::Bar) {
        p.setPen(QPen(edge, 1));
        p.setBrush(kSeriesColour);
        for (int i = 0; i < count; ++i) {
            if (m_points[i].known)
                p.drawRect(barRect(i));
        }
        return;
    }
    // The known points in runs without a gap.
    QList<QPolygonF> runs;
    for (int i = 0; i < count; ++i) {
        if (!m_points[i].known) {
            if (!runs.isEmpty() && !runs.last().isEmpty())
                runs.append(QPolygonF());
            continue;
        }
        if (runs.isEmpty())
            runs.append(QPolygonF());
        runs.last().append(Position(i, m_points[i].value));
    }
    if (m_kind == SeriesKind::Line) {
        // Segment by segment, their round ends making the joins: one
        // stroked outline of a jagged line costs the rasteriser many times
        // more. A point alone between gaps is a dot.
        QList<QLineF> segments;
        QList<QPointF> alone;
        for (const QPolygonF &line : std::as_const(runs)) {
            for (qsizetype i = 1; i < line.size(); ++i)
                segments.append(QLineF(line[i - 1], line[i]));
            if (line.size() == 1)
                alone.append(line[0]);
        }
        p.setPen(QPen(kSeriesColour, 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLines(segments);
        p.setPen(QPen(kSeriesColour, 5, Qt::SolidLine, Qt::RoundCap));
        p.drawPoints(alone.constData(), int(alone.size()));
        return;
    }
    p.setPen(QPen(edge, 1));
    p.setBrush(kSeriesColour);
    for (const QPolygonF &line : std::as_const(runs)) {
        if (line.isEmpty())
            continue;
        QPolygonF area = line;
        area.append(QPointF(line.last().x(), Position(0, 0).y()));
        area.prepend(QPointF(line.first().x(), Position(0, 0).y()));
        p.drawPolygon(area);
    }
}

} // namespace pt
