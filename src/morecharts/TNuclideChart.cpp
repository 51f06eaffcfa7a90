// SPDX-License-Identifier: GPL-3.0-or-later
#include "TNuclideChart.h"

#include "TNuclideAccessible.h"
#include "chem/NuclideText.h"
#include "model/ElementDatabase.h"
#include "widgets/Colours.h"
#include "widgets/KeyPress.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QToolTip>
#include <QWheelEvent>
#include <cmath>

namespace pt {

namespace {

// Cell sizes from which gaps, symbols and mass numbers are drawn.
constexpr double GapFrom = 5;
constexpr double SymbolFrom = 11;
constexpr double LabelFrom = 26;
// Minus uses the inverse, so one press of each restores the cell size unless the view limits it.
constexpr double KeyZoom = 1.5;
// Pixels the view moves for Ctrl with an arrow key.
constexpr double KeyPan = 60;
// A press that moves less than this is a click, not a drag.
constexpr int DragSlop = 4;

} // namespace

TNuclideChart::TNuclideChart(const TElementDatabase &db, QWidget *parent) : QWidget(parent), m_db(db)
{
    setObjectName(QStringLiteral("pbNuclides"));
    setFocusPolicy(Qt::StrongFocus);
    // Moves without a button held are needed for the hover frame and the cursor.
    setMouseTracking(true);
    // paintEvent fills its whole area first, so Qt need not clear it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(200, 150);
    NuclideAccessible::Install();
}

TNuclideChart::~TNuclideChart() = default;

// Keeps the pointer and not a copy, so the table must live until another one, or null, is set.
// Colours, label texts and the focus and hover indices belong to the old table and are dropped
// before the new one is used; null leaves an empty chart.
void TNuclideChart::SetTable(const TNuclideTable *table)
{
    m_table = table;
    m_grid.reset();
    m_colours.clear();
    // clear() alone would keep the memory reserved.
    m_colours.shrink_to_fit();
    m_symbolTexts = {};
    m_numberTexts = {};
    m_labelPixels = 0;
    m_focus = -1;
    m_hover = -1;
    if (m_table) {
        m_grid = std::make_unique<TNuclideGrid>(*m_table);
        m_view.SetChart(m_grid->Columns(), m_grid->Rows());
        m_view.SetViewport(size());
        recolour();
        // Only an unplaced view is fitted, so a later table keeps the user's zoom and position.
        if (!m_fitted) {
            m_view.Fit();
            m_fitted = true;
        }
        // An element asked for before there was a table is shown now that the grid and the view
        // are ready.
        if (m_pendingElement)
            ShowElement(m_pendingElement);
    }
    update();
}

void TNuclideChart::SetColouring(NuclideColouring colouring)
{
    m_colouring = colouring;
    recolour();
    update();
}

// Stores one colour per nuclide under the same index as in All(), so painting only looks it up. It
// has to run again after a change of table or colouring.
void TNuclideChart::recolour()
{
    m_colours.clear();
    if (!m_table)
        return;
    m_colours.reserve(static_cast<std::size_t>(m_table->All().size()));
    for (const TNuclide &n : m_table->All())
        m_colours.push_back(ToQColor(NuclideColours::OfNuclide(n, m_colouring)).rgb());
}

QString TNuclideChart::elementName(int z) const
{
    // Number 0 is the bare neutron; other numbers outside the elements show as digits.
    if (!IsElement(z))
        return z == 0 ? tr("Neutron") : QString::number(z);
    const QString &name = m_db.ElementNames[static_cast<std::size_t>(z)];
    return name.isEmpty() ? QString::fromLatin1(ElementSymbol(z)) : name;
}

QString TNuclideChart::Describe(int index) const
{
    // The accessible cell passes the focus index, which is -1 while nothing has the focus; that
    // gives an empty text.
    if (!m_table || index < 0 || index >= m_table->All().size())
        return QString();
    const TNuclide &n = m_table->All()[index];
    return NuclideText::Summary(n, elementName(n.z));
}

// A negative result means that no nuclide lies there, and callers test for it before they index
// the table.
int TNuclideChart::NuclideAt(QPoint point) const
{
    if (!m_grid)
        return -1;
    const QPoint cell = m_view.CellAt(point);
    return m_grid->At(cell.x(), cell.y());
}

void TNuclideChart::SetFocusNuclide(int index)
{
    if (!m_table || index < 0 || index >= m_table->All().size())
        return;
    moveFocus(index);
}

// A negative index leaves the focus where it is. The upper bound is not checked here, so callers
// pass indices from the grid or check them first, as SetFocusNuclide does.
void TNuclideChart::moveFocus(int index)
{
    if (index < 0)
        return;
    const TNuclide &n = m_table->All()[index];
    m_focus = index;
    m_view.EnsureVisible(n.neutrons(), n.z);
    update();
    // Comes last, because the accessible cell reads both the new focus and its place in the moved
    // view.
    NuclideAccessible::NotifyFocus(this);
}

void TNuclideChart::ShowElement(int z)
{
    if (!m_grid) {
        m_pendingElement = z; // once the table is set
        return;
    }
    // Cleared so that a later table does not jump back to this element.
    m_pendingElement = 0;
    const int index = m_grid->Representative(z);
    if (index < 0)
        return;
    const TNuclide &n = m_table->All()[index];
    // Large enough to read the symbols, the element's row in the middle.
    if (m_view.Cell() < 30)
        m_view.ZoomAt(QPointF(width() / 2.0, height() / 2.0), 30 / m_view.Cell());
    m_view.CentreOn(n.neutrons(), n.z);
    // The view now counts as placed, so a later table does not replace it with the fitted one.
    m_fitted = true;
    moveFocus(index);
}

void TNuclideChart::FitAll()
{
    m_view.Fit();
    update();
}

// Zooms about the focus nuclide while its centre is in sight, so that it stays under the eye, and
// otherwise about the middle of the widget.
void TNuclideChart::ZoomBy(double factor)
{
    QPointF anchor(width() / 2.0, height() / 2.0);
    if (m_table && m_focus >= 0) {
        const TNuclide &n = m_table->All()[m_focus];
        const QRectF cell = m_view.CellRect(n.neutrons(), n.z);
        if (rect().contains(cell.center().toPoint()))
            anchor = cell.center();
    }
    m_view.ZoomAt(anchor, factor);
    update();
}

void TNuclideChart::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_view.SetViewport(size());
    if (m_table && !m_fitted) {
        m_view.Fit();
        m_fitted = true;
    }
}

void TNuclideChart::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    p.fillRect(event->rect(), palette().color(QPalette::Base));
    if (!m_grid)
        return;
    const double cell = m_view.Cell();
    // Only the cells in view are walked, so a close zoom paints few of them.
    const int firstN = m_view.FirstColumn();
    const int lastN = m_view.LastColumn();
    const int firstZ = m_view.FirstRow();
    const int lastZ = m_view.LastRow();
    const double gap = cell >= GapFrom ? 1 : 0;
    // Whole pixels, so that neighbouring cells neither overlap nor part.
    for (int z = firstZ; z <= lastZ; ++z) {
        // Both edges are rounded and the size is their difference, so each row starts where its
        // neighbour ends. With cells of 6.4 pixels, edges at 10.4, 16.8 and 23.2 become 10, 17 and
        // 23: heights of 7 and 6, less one pixel each for the gap.
        const QRectF row = m_view.CellRect(0, z);
        const int top = static_cast<int>(std::lround(row.top()));
        const int h = static_cast<int>(std::lround(row.bottom())) - top - static_cast<int>(gap);
        // Cells smaller than a pixel can round to no height, and such a row is skipped.
        if (h <= 0)
            continue;
        for (int n = firstN; n <= lastN; ++n) {
            const int index = m_grid->At(n, z);
            if (index < 0)
                continue;
            const QRectF r = m_view.CellRect(n, z);
            const int left = static_cast<int>(std::lround(r.left()));
            const int w = static_cast<int>(std::lround(r.right())) - left - static_cast<int>(gap);
            p.fillRect(left, top, std::max(1, w), h, QColor::fromRgb(m_colours[static_cast<std::size_t>(index)]));
        }
    }
    // Later drawing covers earlier drawing: the lines lie over the cells, the labels over the
    // lines and the frames on top.
    drawMagic(p);
    if (cell >= SymbolFrom)
        drawLabels(p, firstN, lastN, firstZ, lastZ);
    auto frame = [&](int index, const QColor &colour, int width) {
        if (index < 0)
            return;
        const TNuclide &n = m_table->All()[index];
        // The frame runs one pixel outside the filled part. With a gap of 1 the fill already ends
        // a pixel short on the right and at the bottom, so those edges are not moved out.
        const QRectF r = m_view.CellRect(n.neutrons(), n.z).adjusted(-1, -1, 1 - gap, 1 - gap);
        p.setPen(QPen(colour, width));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r);
    };
    frame(m_hover, palette().color(QPalette::Text), 1);
    if (hasFocus()) {
        // The wider white line leaves a rim of one pixel on either side of the highlight line,
        // which sets it off from the cell colours.
        frame(m_focus, QColor(255, 255, 255), 4);
        frame(m_focus, palette().color(QPalette::Highlight), 2);
    }
}

void TNuclideChart::drawMagic(QPainter &p) const
{
    // Two lines on either side of each closed-shell row and column, as far
    // as nuclides reach.
    p.setPen(QPen(QColor(90, 90, 90), m_view.Cell() >= GapFrom ? 1.5 : 1, Qt::SolidLine));
    QFont font = p.font();
    font.setPixelSize(11);
    p.setFont(font);
    for (int m : TNuclideGrid::MagicNumbers) {
        // Column N = m.
        int low = -1;
        int high = -1;
        // Scans the whole column and not just the part in view, so the line's ends do not shift
        // while panning. low keeps the first hit and high the last; with no hit, low stays -1 and
        // nothing is drawn.
        for (int z = 0; z < m_grid->Rows(); ++z)
            if (m_grid->At(m, z) >= 0) {
                low = low < 0 ? z : low;
                high = z;
            }
        if (low >= 0) {
            const QRectF a = m_view.CellRect(m, low);
            const QRectF b = m_view.CellRect(m, high);
            // Z grows upwards on the screen, so the highest nuclide gives the top edge. The lines
            // run one cell past both ends.
            const double top = b.top() - m_view.Cell();
            const double bottom = a.bottom() + m_view.Cell();
            p.drawLine(QPointF(a.left() - 0.5, top), QPointF(a.left() - 0.5, bottom));
            p.drawLine(QPointF(a.right() + 0.5, top), QPointF(a.right() + 0.5, bottom));
            // The text box reaches 30 pixels past the column on both sides, so the label has room
            // even when the column is narrow.
            p.drawText(QRectF(a.left() - 30, bottom + 1, a.width() + 60, 14), Qt::AlignHCenter | Qt::AlignTop,
                       QStringLiteral("N=%1").arg(m));
        }
        // Row Z = m.
        low = -1;
        high = -1;
        // The same scan along the row; here low is the left end, as N grows to the right.
        for (int n = 0; n < m_grid->Columns(); ++n)
            if (m_grid->At(n, m) >= 0) {
                low = low < 0 ? n : low;
                high = n;
            }
        if (low >= 0) {
            const QRectF a = m_view.CellRect(low, m);
            const QRectF b = m_view.CellRect(high, m);
            const double left = a.left() - m_view.Cell();
            const double right = b.right() + m_view.Cell();
            p.drawLine(QPointF(left, a.top() - 0.5), QPointF(right, a.top() - 0.5));
            p.drawLine(QPointF(left, a.bottom() + 0.5), QPointF(right, a.bottom() + 0.5));
            p.drawText(QRectF(right + 2, a.center().y() - 7, 60, 14), Qt::AlignLeft | Qt::AlignVCenter,
                       QStringLiteral("Z=%1").arg(m));
        }
    }
}

// The result refers into cache, so a later call with a larger key on the same cache can move it.
// drawLabels holds a symbol while it fetches numbers, which works because the two have separate
// caches. The key is an index and must not be negative.
const QStaticText &TNuclideChart::labelText(std::vector<QStaticText> &cache, int key, const QString &text) const
{
    if (static_cast<std::size_t>(key) >= cache.size())
        cache.resize(static_cast<std::size_t>(key) + 1);
    QStaticText &label = cache[static_cast<std::size_t>(key)];
    // Once filled, an entry ignores the text passed in, so a key must mean the same text until the
    // cache is emptied.
    if (label.text().isEmpty()) {
        label.setText(text);
        label.setTextFormat(Qt::PlainText);
        label.setPerformanceHint(QStaticText::AggressiveCaching);
    }
    return label;
}

void TNuclideChart::drawLabels(QPainter &p, int firstN, int lastN, int firstZ, int lastZ) const
{
    const double cell = m_view.Cell();
    const bool twoLines = cell >= LabelFrom;
    QFont font = p.font();
    // The size follows the cell but never falls below 8 pixels: a 20-pixel cell gives 9 on one
    // line, a 26-pixel cell gives 7 and so 8 on two lines, a 40-pixel cell gives 12.
    font.setPixelSize(std::max(8, static_cast<int>(cell * (twoLines ? 0.3 : 0.45))));
    p.setFont(font);
    // The cached texts carry their layout, so a new font size starts both caches afresh.
    if (font.pixelSize() != m_labelPixels) {
        m_symbolTexts = {};
        m_numberTexts = {};
        m_labelPixels = font.pixelSize();
    }
    for (int z = firstZ; z <= lastZ; ++z) {
        const QString symbol = IsElement(z) ? QString::fromLatin1(ElementSymbol(z)) : QStringLiteral("n");
        const QStaticText &top = labelText(m_symbolTexts, z, symbol);
        for (int n = firstN; n <= lastN; ++n) {
            const int index = m_grid->At(n, z);
            if (index < 0)
                continue;
            const TNuclide &nuclide = m_table->All()[index];
            const QRectF r = m_view.CellRect(n, z);
            const QColor fill = QColor::fromRgb(m_colours[static_cast<std::size_t>(index)]);
            // White on dark fills and black on light ones: a blue of (0, 0, 160) has grey value 25
            // and gets white, a yellow of (255, 255, 0) has 215 and gets black.
            p.setPen(qGray(fill.rgb()) < 128 ? Qt::white : Qt::black);
            if (!twoLines) {
                const QSizeF size = top.size();
                p.drawStaticText(QPointF(r.center().x() - size.width() / 2, r.center().y() - size.height() / 2), top);
                continue;
            }
            const QStaticText &bottom = labelText(m_numberTexts, nuclide.a, QString::number(nuclide.a));
            const QSizeF a = top.size();
            const QSizeF b = bottom.size();
            // The two lines are centred as one block: with heights of 12 each and a centre at 50,
            // the symbol starts at 38 and the number at 50.
            const double y = r.center().y() - (a.height() + b.height()) / 2;
            p.drawStaticText(QPointF(r.center().x() - a.width() / 2, y), top);
            p.drawStaticText(QPointF(r.center().x() - b.width() / 2, y + a.height()), bottom);
        }
    }
}

void TNuclideChart::wheelEvent(QWheelEvent *event)
{
    // One notch of a common wheel is 120 units. Finer devices send less, so 60 units make half a
    // step and a factor of about 1.12; turning back divides by the same factor.
    const double steps = event->angleDelta().y() / 120.0;
    if (steps != 0) {
        m_view.ZoomAt(event->position(), std::pow(1.25, steps));
        update();
    }
    // Accepted even without vertical movement, so the wheel does not go on to a parent.
    event->accept();
}

void TNuclideChart::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    setFocus(Qt::MouseFocusReason);
    // m_pressAt stays put to measure the slop, while m_dragFrom follows the pointer to give the
    // distance since the last move.
    m_pressAt = event->position().toPoint();
    m_dragFrom = m_pressAt;
    m_dragging = false;
}

void TNuclideChart::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    if (event->buttons() & Qt::LeftButton) {
        // Two pixels across and two down add up to 4 and start a drag. Once begun it stays a drag,
        // even if the pointer returns to where it was pressed.
        if (!m_dragging && (at - m_pressAt).manhattanLength() >= DragSlop) {
            m_dragging = true;
            setCursor(Qt::ClosedHandCursor);
        }
        if (m_dragging) {
            // On the first step m_dragFrom is still the press point, so the distance covered
            // within the slop is not lost.
            m_view.Pan(at.x() - m_dragFrom.x(), at.y() - m_dragFrom.y());
            m_dragFrom = at;
            update();
            return;
        }
    }
    const int hover = NuclideAt(at);
    // Repaints only when the pointer reaches another nuclide or an empty place, not on every move.
    if (hover != m_hover) {
        m_hover = hover;
        setCursor(hover >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
        update();
        if (hover < 0)
            QToolTip::hideText();
    }
}

void TNuclideChart::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mouseReleaseEvent(event);
    // The release decides between drag and click, so a nuclide is never opened at the end of a
    // drag.
    if (m_dragging) {
        m_dragging = false;
        setCursor(m_hover >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
        return;
    }
    const int index = NuclideAt(event->position().toPoint());
    if (index >= 0) {
        // The focus moves before the signal, so a receiver already finds this nuclide as the
        // focus.
        moveFocus(index);
        emit nuclideActivated(index);
    }
}

void TNuclideChart::keyPressEvent(QKeyEvent *event)
{
    if (!m_grid || m_table->isEmpty())
        return QWidget::keyPressEvent(event);
    const bool pan = event->modifiers() & Qt::ControlModifier;
    // Without a focus nuclide the grid is asked for a starting one. An arrow key then goes to it
    // without a further step, while the paging, Home and End keys start from it.
    const int focus = m_focus >= 0 ? m_focus : m_grid->Step(-1, 0, 0);
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: {
        const int dx = event->key() == Qt::Key_Left ? -1 : event->key() == Qt::Key_Right ? 1 : 0;
        // Up means a higher Z, although screen coordinates grow downwards.
        const int dy = event->key() == Qt::Key_Up ? 1 : event->key() == Qt::Key_Down ? -1 : 0;
        if (pan) {
            // Pan moves the chart and not the viewer: the right arrow shifts it 60 pixels to the
            // left, and the up arrow shifts it down to bring higher Z into sight.
            m_view.Pan(-dx * KeyPan, dy * KeyPan);
            update();
        } else {
            moveFocus(m_focus >= 0 ? m_grid->Step(focus, dx, dy) : focus);
        }
        break;
    }
    case Qt::Key_PageUp:
        moveFocus(m_grid->Step(focus, 0, 10));
        break;
    case Qt::Key_PageDown:
        moveFocus(m_grid->Step(focus, 0, -10));
        break;
    case Qt::Key_Home:
        moveFocus(m_grid->RowEnd(focus, false));
        break;
    case Qt::Key_End:
        moveFocus(m_grid->RowEnd(focus, true));
        break;
    case Qt::Key_Plus:
    // On many keyboards plus is the shifted equals key, so it zooms in without Shift as well.
    case Qt::Key_Equal:
        ZoomBy(KeyZoom);
        break;
    case Qt::Key_Minus:
        ZoomBy(1 / KeyZoom);
        break;
    case Qt::Key_0:
        FitAll();
        break;
    default:
        if (IsPressKey(event) && m_focus >= 0) {
            emit nuclideActivated(m_focus);
            break;
        }
        // QWidget leaves the key unaccepted, so a parent can still act on it.
        return QWidget::keyPressEvent(event);
    }
    event->accept();
}

void TNuclideChart::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    if (m_focus < 0 && m_grid && !m_table->isEmpty()) {
        // Start where the eye is: the nuclide nearest the middle of the view.
        const QPoint middle = m_view.CellAt(QPointF(width() / 2.0, height() / 2.0));
        int best = 0;
        double bestDistance = 1e300;
        for (int i = 0; i < m_table->All().size(); ++i) {
            const TNuclide &n = m_table->All()[i];
            // The distance is counted in cells, so it does not depend on the zoom; of equally near
            // nuclides the first in the table is kept.
            const double d = std::hypot(n.neutrons() - middle.x(), n.z - middle.y());
            if (d < bestDistance) {
                bestDistance = d;
                best = i;
            }
        }
        // Set directly and not through moveFocus, which could scroll the view merely because the
        // chart gained the keyboard.
        m_focus = best;
    }
    update();
    NuclideAccessible::NotifyFocus(this);
}

void TNuclideChart::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    // The focus frame is drawn only while the chart has the keyboard. m_focus itself is kept, so
    // the same nuclide is framed on return.
    update();
}

void TNuclideChart::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    // No further move event comes once the pointer is outside, so the hover frame is taken away
    // here.
    if (m_hover >= 0) {
        m_hover = -1;
        update();
    }
}

bool TNuclideChart::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const int index = NuclideAt(help->pos());
        if (index < 0) {
            QToolTip::hideText();
            event->ignore();
            return true;
        }
        const TNuclide &n = m_table->All()[index];
        const QString symbol = IsElement(n.z) ? QString::fromLatin1(ElementSymbol(n.z)) : QStringLiteral("n");
        const QRectF cell = m_view.CellRect(n.neutrons(), n.z);
        // Given the cell's rectangle, Qt hides the tip as soon as the pointer leaves the cell, so
        // it does not linger over a neighbour.
        QToolTip::showText(help->globalPos(), NuclideText::Tooltip(n, elementName(n.z), symbol), this,
                           cell.toAlignedRect());
        return true;
    }
    return QWidget::event(event);
}

} // namespace pt
