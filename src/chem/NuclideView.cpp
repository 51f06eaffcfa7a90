// SPDX-License-Identifier: GPL-3.0-or-later
#include "NuclideView.h"

#include <algorithm>
#include <cmath>

namespace pt {

namespace {
// Room kept around the chart's edges.
constexpr double Margin = 8;
} // namespace

void TNuclideView::SetChart(int columns, int rows)
{
    m_columns = std::max(1, columns);
    m_rows = std::max(1, rows);
    clamp();
}

void TNuclideView::SetViewport(QSizeF size)
{
    m_viewport = QSizeF(std::max(1.0, size.width()), std::max(1.0, size.height()));
    clamp();
}

QRectF TNuclideView::CellRect(int n, int z) const
{
    return QRectF(m_left + n * m_cell, m_bottom - (z + 1) * m_cell, m_cell, m_cell);
}

QPoint TNuclideView::CellAt(QPointF point) const
{
    return QPoint(static_cast<int>(std::floor((point.x() - m_left) / m_cell)),
                  static_cast<int>(std::floor((m_bottom - point.y()) / m_cell)));
}

int TNuclideView::FirstColumn() const { return std::max(0, static_cast<int>(std::floor(-m_left / m_cell))); }
int TNuclideView::LastColumn() const
{
    return std::min(m_columns - 1, static_cast<int>(std::floor((m_viewport.width() - m_left) / m_cell)));
}
int TNuclideView::FirstRow() const
{
    return std::max(0, static_cast<int>(std::floor((m_bottom - m_viewport.height()) / m_cell)));
}
int TNuclideView::LastRow() const { return std::min(m_rows - 1, static_cast<int>(std::floor(m_bottom / m_cell))); }

void TNuclideView::Fit()
{
    const double w = (m_viewport.width() - 2 * Margin) / m_columns;
    const double h = (m_viewport.height() - 2 * Margin) / m_rows;
    m_cell = std::clamp(std::min(w, h), MinCell, MaxCell);
    m_left = (m_viewport.width() - m_cell * m_columns) / 2;
    m_bottom = m_viewport.height() - (m_viewport.height() - m_cell * m_rows) / 2;
    clamp();
}

void TNuclideView::ZoomAt(QPointF anchor, double factor)
{
    if (!(factor > 0))
        return;
    const double cell = std::clamp(m_cell * factor, MinCell, MaxCell);
    const double ratio = cell / m_cell;
    m_left = anchor.x() - (anchor.x() - m_left) * ratio;
    m_bottom = anchor.y() - (anchor.y() - m_bottom) * ratio;
    m_cell = cell;
    clamp();
}

void TNuclideView::Pan(double dx, double dy)
{
    m_left += dx;
    m_bottom += dy;
    clamp();
}

void TNuclideView::CentreOn(int n, int z)
{
    m_left = m_viewport.width() / 2 - (n + 0.5) * m_cell;
    m_bottom = m_viewport.height() / 2 + (z + 0.5) * m_cell;
    clamp();
}

void TNuclideView::EnsureVisible(int n, int z)
{
    const QRectF r = CellRect(n, z);
    if (r.left() < 0)
        m_left -= r.left();
    else if (r.right() > m_viewport.width())
        m_left -= std::min(r.right() - m_viewport.width(), r.left());
    if (r.top() < 0)
        m_bottom -= r.top();
    else if (r.bottom() > m_viewport.height())
        m_bottom -= std::min(r.bottom() - m_viewport.height(), r.top());
    clamp();
}

void TNuclideView::clamp()
{
    // A chart smaller than the viewport stays whole on screen; a larger one
    // keeps the viewport covered up to a margin.
    const double width = m_cell * m_columns;
    const double height = m_cell * m_rows;
    const double vw = m_viewport.width();
    const double vh = m_viewport.height();
    if (width + 2 * Margin <= vw)
        m_left = std::clamp(m_left, Margin, vw - Margin - width);
    else
        m_left = std::clamp(m_left, vw - Margin - width, Margin);
    if (height + 2 * Margin <= vh)
        m_bottom = std::clamp(m_bottom, Margin + height, vh - Margin);
    else
        m_bottom = std::clamp(m_bottom, vh - Margin, Margin + height);
}

} // namespace pt
