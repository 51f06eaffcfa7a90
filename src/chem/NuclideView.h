// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRectF>
#include <QSizeF>

namespace pt {

/// Where the chart of the nuclides lies on the screen: the size of a cell
/// and the screen place of the corner of cell (N 0, Z 0). Neutron numbers
/// grow to the right, proton numbers upwards. Zooming keeps the point
/// under the mouse in place; the chart cannot be pushed out of sight.
class TNuclideView
{
public:
    static constexpr double MinCell = 2;
    static constexpr double MaxCell = 72;

    /// The chart's size in cells; the view is kept within it.
    void SetChart(int columns, int rows);
    void SetViewport(QSizeF size);
    QSizeF Viewport() const { return m_viewport; }

    double Cell() const { return m_cell; }
    /// Screen rectangle of the cell of n neutrons and z protons.
    QRectF CellRect(int n, int z) const;
    /// The cell (x neutrons, y protons) under a screen point.
    QPoint CellAt(QPointF point) const;
    /// The neutron and proton numbers on screen, at least partly.
    int FirstColumn() const;
    int LastColumn() const;
    int FirstRow() const;
    int LastRow() const;

    /// The whole chart, as large as fits.
    void Fit();
    /// Multiplies the cell size by factor (within MinCell..MaxCell),
    /// keeping the chart point under anchor in place.
    void ZoomAt(QPointF anchor, double factor);
    /// Moves the chart by (dx, dy) pixels.
    void Pan(double dx, double dy);
    /// Puts the middle of cell (n, z) in the middle of the viewport.
    void CentreOn(int n, int z);
    /// Scrolls just enough for cell (n, z) to be wholly on screen.
    void EnsureVisible(int n, int z);

private:
    void clamp();

    int m_columns = 1;
    int m_rows = 1;
    QSizeF m_viewport{1, 1};
    double m_cell = 4;
    // Screen place of the left edge of column 0 and the bottom edge of row 0.
    double m_left = 0;
    double m_bottom = 0;
};

} // namespace pt
