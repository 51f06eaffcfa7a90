// SPDX-License-Identifier: GPL-3.0-or-later
// The chart's numeric mode: points of one property against another, each
// at its own x and y, on x and y axes of round marks.
#include "ChartCanvasStyle.h"
#include "TChartCanvas.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace pt {

using namespace ChartCanvasStyle;

void TChartCanvas::ShowScatter(const TScatterSeries &series)
{
    m_scatter = series;
    Rebuild();
}

void TChartCanvas::ShowModelSeries()
{
    m_scatter.reset();
    Rebuild();
}

void TChartCanvas::rebuildScatter()
{
    m_title = m_scatter->title;
    m_valueTitle = m_scatter->yTitle;
    m_elementTitle = m_scatter->xTitle;
    setAccessibleName(m_title.isEmpty() ? m_valueTitle : m_title + QStringLiteral(": ") + m_valueTitle);
    m_valueAxis = m_scatter->YAxis();
    for (double t : std::as_const(m_valueAxis.marks))
        m_tickTexts.append(AxisScale::MarkText(t));
    layOut();
}

qreal TChartCanvas::chooseXAxis(qreal plotLeft)
{
    // As many round marks as leave each text the room it needs beside its
    // neighbours; the last text, centred on the plot's right edge, must
    // still fit inside the widget.
    const QFontMetricsF metrics(font());
    qreal right = 2 * kSpacing;
    for (int maxMarks = AxisScale::DefaultMarks; maxMarks >= 2; --maxMarks) {
        m_xAxis = m_scatter->XAxis(maxMarks);
        m_xTexts.clear();
        QList<qreal> widths;
        for (double mark : std::as_const(m_xAxis.marks)) {
            m_xTexts.append(AxisScale::MarkText(mark));
            widths.append(metrics.horizontalAdvance(m_xTexts.last()));
        }
        right = std::max(2 * kSpacing, widths.last() / 2 + 1);
        const qreal plotWidth = std::max(width() - plotLeft - right, 1.0);
        bool fits = true;
        for (qsizetype k = 1; k < m_xAxis.marks.size() && fits; ++k) {
            const double gap = m_xAxis.Fraction(m_xAxis.marks[k]) - m_xAxis.Fraction(m_xAxis.marks[k - 1]);
            fits = gap * plotWidth >= (widths[k - 1] + widths[k]) / 2 + kLabelGap;
        }
        if (fits)
            break;
    }
    return right;
}

int TChartCanvas::scatterPointAt(const QPointF &at) const
{
    if (!m_built)
        return -1;
    // The nearest marker within reach; of equally near ones the last
    // drawn, which lies on top.
    int found = -1;
    qreal nearest = kMarkerRadius + kLineReach;
    for (int i = 0; i < m_scatter->points.size(); ++i) {
        if (!m_scatter->Shows(i))
            continue;
        const QPointF centre = Position(m_scatter->points[i].x, m_scatter->points[i].y);
        const qreal d = std::hypot(at.x() - centre.x(), at.y() - centre.y());
        if (d <= nearest) {
            found = i;
            nearest = d;
        }
    }
    return found;
}

void TChartCanvas::drawXMarks(QPainter &p) const
{
    // A grid line up the plot at each mark, a tick below it and its text
    // under the tick, kept inside the widget.
    const QFontMetricsF metrics(font());
    const qreal bottom = std::floor(m_plot.bottom()) + 0.5;
    p.setFont(font());
    for (qsizetype k = 0; k < m_xAxis.marks.size(); ++k) {
        const qreal x = std::floor(Position(m_xAxis.marks[k], m_valueAxis.low).x()) + 0.5;
        p.setPen(QPen(kGridColour, 1));
        p.drawLine(QPointF(x, m_plot.top()), QPointF(x, bottom));
        p.setPen(QPen(kAxisColour, 1));
        p.drawLine(QPointF(x, bottom), QPointF(x, bottom + kTickLength));
        const qreal textWidth = metrics.horizontalAdvance(m_xTexts[k]);
        QRectF box(x - textWidth / 2, m_plot.bottom() + kTickLength + 2, textWidth, metrics.height());
        if (box.right() > width())
            box.moveRight(width());
        if (box.left() < 0)
            box.moveLeft(0);
        p.setPen(kTextColour);
        p.drawText(box, Qt::AlignCenter, m_xTexts[k]);
    }
}

void TChartCanvas::drawScatter(QPainter &p) const
{
    // The markers first, then their labels above and to the right, so that
    // no marker hides a label.
    const auto &points = m_scatter->points;
    for (int i = 0; i < points.size(); ++i) {
        if (!m_scatter->Shows(i))
            continue;
        const QColor fill = points[i].colour != 0 ? QColor::fromRgba(points[i].colour) : kSeriesColour;
        p.setPen(QPen(fill.darker(130), 1));
        p.setBrush(fill);
        p.drawEllipse(Position(points[i].x, points[i].y), kMarkerRadius, kMarkerRadius);
    }
    p.setFont(font());
    p.setPen(kTextColour);
    const QFontMetricsF metrics(font());
    for (int i = 0; i < points.size(); ++i) {
        if (!m_scatter->Shows(i) || points[i].label.isEmpty())
            continue;
        const QPointF centre = Position(points[i].x, points[i].y);
        p.drawText(centre + QPointF(kMarkerRadius + 1, -kMarkerRadius - 1 - metrics.descent()), points[i].label);
    }
}

} // namespace pt
