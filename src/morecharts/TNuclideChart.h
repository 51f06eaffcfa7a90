// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chem/NuclideColours.h"
#include "chem/NuclideGrid.h"
#include "chem/NuclideView.h"

#include <QStaticText>
#include <QWidget>
#include <memory>
#include <vector>

namespace pt {

struct TElementDatabase;

/// The drawn chart of the nuclides: one cell per nuclide at (neutrons,
/// protons), coloured by decay mode or half-life, closed shells marked.
/// The mouse wheel and + and - zoom, dragging and Ctrl with the arrow keys
/// pan, the arrow keys move a focus cell (Home and End to the ends of a
/// row, Page Up and Page Down ten elements on), Enter or a click opens the
/// nuclide's element. Hovering names the nuclide in a tooltip.
class TNuclideChart : public QWidget
{
    Q_OBJECT
public:
    explicit TNuclideChart(const TElementDatabase &db, QWidget *parent = nullptr);
    ~TNuclideChart() override;

    /// The nuclides to draw (held by the caller while set); nullptr lets go
    /// of them and of everything drawn from them.
    void SetTable(const TNuclideTable *table);
    const TNuclideTable *Table() const { return m_table; }
    void SetColouring(NuclideColouring colouring);
    NuclideColouring Colouring() const { return m_colouring; }

    /// Index of the focus cell's nuclide in the table, or -1.
    int FocusNuclide() const { return m_focus; }
    void SetFocusNuclide(int index);
    /// Centres the chart on element z at a size that shows its row, and
    /// puts the focus cell on its representative nuclide.
    void ShowElement(int z);
    /// The whole chart.
    void FitAll();
    /// Zooms in (factor > 1) or out about the middle of the chart.
    void ZoomBy(double factor);
    /// "Iron 56, stable, 91.75 %" for nuclide index.
    QString Describe(int index) const;
    /// The nuclide under a point of the widget, or -1.
    int NuclideAt(QPoint point) const;
    const TNuclideView &View() const { return m_view; }

signals:
    /// A nuclide was clicked, or Enter pressed on the focus cell.
    void nuclideActivated(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void leaveEvent(QEvent *event) override;
    bool event(QEvent *event) override;

private:
    void recolour();
    void drawMagic(QPainter &p) const;
    void drawLabels(QPainter &p, int firstN, int lastN, int firstZ, int lastZ) const;
    void moveFocus(int index);
    QString elementName(int z) const;
    const QStaticText &labelText(std::vector<QStaticText> &cache, int key, const QString &text) const;

    const TElementDatabase &m_db;
    const TNuclideTable *m_table = nullptr;
    std::unique_ptr<TNuclideGrid> m_grid;
    std::vector<QRgb> m_colours;
    NuclideColouring m_colouring = NuclideColouring::DecayMode;
    TNuclideView m_view;
    bool m_fitted = false;
    int m_pendingElement = 0;
    int m_focus = -1;
    int m_hover = -1;
    QPoint m_pressAt;
    QPoint m_dragFrom;
    bool m_dragging = false;
    // Laid-out labels (symbols by Z, mass numbers by A) at the label size
    // of m_labelPixels; rebuilt when the size changes, gone with the table.
    mutable std::vector<QStaticText> m_symbolTexts;
    mutable std::vector<QStaticText> m_numberTexts;
    mutable int m_labelPixels = 0;
};

} // namespace pt
