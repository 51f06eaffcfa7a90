// SPDX-License-Identifier: GPL-3.0-or-later
#include "TTableSurface.h"
#include "widgets/Colours.h"
#include "widgets/Fonts.h"

#include "TTableAccessible.h"
#include "TableLayout.h"
#include "TileNavigation.h"
#include "TypeToFind.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QHash>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QToolTip>
#include <algorithm>
#include <memory>

namespace pt {

using namespace TableLayout;

namespace {
using pt::ToQColor;

// The white box that holds the element name.
const QRect kNameBox(408, 8, 145, 25);
// Vertical separators of the state-button row: a dark and a light line
// side by side. They are controls of their own, so pointing at them leaves
// the element name alone.
const QRect kSeparators[] = {QRect(364, 592, 2, 41), QRect(516, 592, 2, 38)};
} // namespace

TTableSurface::TTableSurface(const TTileBoard &board, QWidget *parent)
    : QWidget(parent), m_board(board), m_drawing(SmallFont(), SymbolFont(), CaptionFont()),
      m_shapes{kNameBox, kSeparators[0], kSeparators[1]}
{
    setObjectName(QStringLiteral("tableSurface"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // Assistive technology may have asked about this widget while it was
    // still being built, and got a plain widget's interface: drop that, so
    // the next question gets the table's.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(TableAccessible::Factory);
        return true;
    }();
    Q_UNUSED(factoryInstalled)
    if (QAccessible::isActive()) {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(this);
        if (iface && iface->role() != QAccessible::Table)
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
    }
    for (int n = 1; n <= ElementCount; ++n)
        m_tileRegion += TileRect(n);
    m_typingPause = new QTimer(this);
    m_typingPause->setSingleShot(true);
    m_typingPause->setInterval(TypeToFind::PauseMs);
    connect(m_typingPause, &QTimer::timeout, this, &TTableSurface::EndTyping);
    RetranslateUi();
}

QFont TTableSurface::SmallFont()
{
    return pt::UiFont(11);
}
QFont TTableSurface::SymbolFont()
{
    return pt::UiFont(13, true);
}
QFont TTableSurface::CaptionFont()
{
    return pt::UiFont(13);
}

TTileFonts TTableSurface::TileFonts()
{
    const QFontMetrics small(SmallFont());
    const QFontMetrics symbol(SymbolFont());
    // Measuring a text means shaping it, which is slow next to a table
    // look-up; the same value texts come back with every mode change.
    auto memo = [](const QFontMetrics &fm) {
        return [fm, cache = std::make_shared<QHash<QString, int>>()](const QString &s) {
            const auto it = cache->constFind(s);
            if (it != cache->cend())
                return *it;
            const int w = fm.horizontalAdvance(s);
            cache->insert(s, w);
            return w;
        };
    };
    TTileFonts fonts;
    fonts.smallWidth = memo(small);
    fonts.smallHeight = small.height();
    fonts.symbolWidth = memo(symbol);
    fonts.symbolHeight = symbol.height();
    return fonts;
}

void TTableSurface::RetranslateUi()
{
    setAccessibleName(tr("Periodic table"));
    m_drawing.Retranslate();
    update();
}

bool TTableSurface::overDecoration(QPoint p) const
{
    if (m_drawing.overFrame(p))
        return true;
    for (const QRect &r : m_shapes) {
        if (r.contains(p))
            return true;
    }
    return false;
}

void TTableSurface::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    const QRegion &dirty = event->region();
    // Built tiles cover their whole area; only the rest needs the background.
    for (const QRect &r : m_board.IsBuilt() ? dirty.subtracted(m_tileRegion) : dirty)
        p.fillRect(r, palette().window());

    m_drawing.paintFrame(p, dirty);
    auto shape = [&p, &dirty](const QRect &r, const QColor &fill) {
        if (!dirty.intersects(r))
            return;
        p.fillRect(r, Qt::black);
        p.fillRect(r.adjusted(1, 1, -1, -1), fill);
    };
    shape(kNameBox, Qt::white);

    const QColor dark = palette().color(QPalette::Mid);
    for (const QRect &r : kSeparators) {
        if (!dirty.intersects(r))
            continue;
        p.fillRect(QRect(r.left(), r.top(), 1, r.height()), dark);
        p.fillRect(QRect(r.left() + 1, r.top(), 1, r.height()), Qt::white);
    }

    // The focus frame lies under the marks of typing: a tile found by
    // typing shows its mark, the others their focus.
    if (m_board.IsBuilt())
        m_drawing.paintTiles(p, m_board, dirty);
    paintFocusFrame(p);
    if (m_board.IsBuilt())
        paintMarks(p, dirty);
}

void TTableSurface::paintFocusFrame(QPainter &p)
{
    // Only while the keyboard is on the table: a black frame two pixels
    // wide just inside the outline, with a white line inside it, so that
    // it shows plainly on light and dark fills alike.
    if (!hasFocus() || !m_keyboardFocus || !IsElement(m_focusTile))
        return;
    const QRect r = m_board.Tile(m_focusTile).rect.adjusted(1, 1, -1, -1);
    p.fillRect(QRect(r.left(), r.top(), r.width(), 2), Qt::black);
    p.fillRect(QRect(r.left(), r.bottom() - 1, r.width(), 2), Qt::black);
    p.fillRect(QRect(r.left(), r.top(), 2, r.height()), Qt::black);
    p.fillRect(QRect(r.right() - 1, r.top(), 2, r.height()), Qt::black);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::white, 1));
    p.drawRect(r.adjusted(2, 2, -3, -3));
}

void TTableSurface::paintMarks(QPainter &p, const QRegion &dirty)
{
    // The tiles found by typing get a thick frame in the selection colour
    // along their outline, inside the tile; the fill and texts stay as
    // they are, so every colour the table shows keeps its meaning.
    const QColor mark = palette().color(QPalette::Active, QPalette::Highlight);
    for (const int n : std::as_const(m_marked)) {
        const QRect r = m_board.Tile(n).rect;
        if (!dirty.intersects(r))
            continue;
        const QRect inner = r.adjusted(1, 1, -1, -1);
        p.fillRect(QRect(inner.left(), inner.top(), inner.width(), 3), mark);
        p.fillRect(QRect(inner.left(), inner.bottom() - 2, inner.width(), 3), mark);
        p.fillRect(QRect(inner.left(), inner.top(), 3, inner.height()), mark);
        p.fillRect(QRect(inner.right() - 2, inner.top(), 3, inner.height()), mark);
    }
}

bool TTableSurface::typeToFind(const QString &text)
{
    if (text.isEmpty() || !std::all_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); }))
        return false;
    const QList<int> found = TypeToFind::Matches(m_hints, m_typed + text);
    // A letter that finds nothing more is let go; the marks stay.
    if (found.isEmpty()) {
        m_typingPause->start();
        return true;
    }
    m_typed += text;
    for (const int n : std::as_const(m_marked))
        update(m_board.Tile(n).rect);
    m_marked = found;
    for (const int n : std::as_const(m_marked))
        update(m_board.Tile(n).rect);
    m_keyboardFocus = true;
    SetFocusTile(found.front());
    m_typingPause->start();
    return true;
}

void TTableSurface::EndTyping()
{
    m_typingPause->stop();
    m_typed.clear();
    for (const int n : std::as_const(m_marked))
        update(m_board.Tile(n).rect);
    m_marked.clear();
}

QString TTableSurface::AccessibleTileName(int n) const
{
    if (!IsElement(n))
        return QString();
    const QString name = QStringLiteral("%1, %2, %3").arg(m_hints[n], m_board.Tile(n).symbol.text).arg(n);
    const QString lit = m_litWords ? m_litWords(n) : QString();
    return lit.isEmpty() ? name : name + QStringLiteral(", ") + lit;
}

void TTableSurface::SetFocusTile(int n)
{
    if (!IsElement(n))
        return;
    const int old = m_focusTile;
    m_focusTile = n;
    if (IsElement(old))
        update(m_board.Tile(old).rect);
    update(m_board.Tile(n).rect);
    emit tileMouseMove(n); // the caption follows the focus as it follows the pointer
    if (hasFocus() && QAccessible::isActive()) {
        QAccessibleEvent focus(this, QAccessible::Focus);
        focus.setChild(n - 1);
        QAccessible::updateAccessibility(&focus);
    }
}

void TTableSurface::ActivateTile(int n)
{
    if (IsElement(n))
        emit tileMouseDown(n, TilePart::Background, Qt::LeftButton);
}

void TTableSurface::keyPressEvent(QKeyEvent *event)
{
    using TileNavigation::Step;
    const int from = IsElement(m_focusTile) ? m_focusTile : 1;
    m_keyboardFocus = true;
    const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (plain && typeToFind(event->text())) {
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Escape && !m_typed.isEmpty()) {
        EndTyping();
        event->accept();
        return;
    }
    // Any other key ends the typing; the tile found keeps the focus.
    if (!m_typed.isEmpty() && event->key() != Qt::Key_Shift)
        EndTyping();
    switch (event->key()) {
    case Qt::Key_Left:
        SetFocusTile(TileNavigation::Neighbour(from, Step::Left));
        break;
    case Qt::Key_Right:
        SetFocusTile(TileNavigation::Neighbour(from, Step::Right));
        break;
    case Qt::Key_Up:
        SetFocusTile(TileNavigation::Neighbour(from, Step::Up));
        break;
    case Qt::Key_Down:
        SetFocusTile(TileNavigation::Neighbour(from, Step::Down));
        break;
    case Qt::Key_Home:
        SetFocusTile(1);
        break;
    case Qt::Key_End:
        SetFocusTile(ElementCount);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        ActivateTile(from);
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    update(m_board.Tile(m_focusTile).rect);
    event->accept();
}

void TTableSurface::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    const Qt::FocusReason reason = event->reason();
    m_keyboardFocus =
        reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
    if (m_keyboardFocus)
        SetFocusTile(IsElement(m_focusTile) ? m_focusTile : 1);
}

void TTableSurface::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    if (IsElement(m_focusTile))
        update(m_board.Tile(m_focusTile).rect);
}

void TTableSurface::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    const TTileHit hit = m_board.HitTest(pos);
    const bool hand = hit.part == TilePart::Symbol;
    if (hand != m_handCursor) {
        m_handCursor = hand;
        if (hand)
            setCursor(Qt::PointingHandCursor);
        else
            unsetCursor();
    }
    if (hit.element != 0)
        emit tileMouseMove(hit.element);
    else if (!overDecoration(pos))
        emit bareMouseMove();
    event->accept();
}

void TTableSurface::mousePressEvent(QMouseEvent *event)
{
    if (m_keyboardFocus) {
        m_keyboardFocus = false;
        if (IsElement(m_focusTile))
            update(m_board.Tile(m_focusTile).rect);
    }
    const TTileHit hit = m_board.HitTest(event->position().toPoint());
    if (hit.element != 0)
        emit tileMouseDown(hit.element, hit.part, event->buttons());
    event->accept();
}

void TTableSurface::contextMenuEvent(QContextMenuEvent *event)
{
    // The tab's menu, over a tile with that element's page on top.
    event->ignore();
}

bool TTableSurface::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const TTileHit hit = m_board.HitTest(help->pos());
        const QString hint = hit.part == TilePart::Symbol ? m_hints[hit.element] : QString();
        if (hint.isEmpty()) {
            QToolTip::hideText();
            event->ignore();
        } else {
            QToolTip::showText(help->globalPos(), hint, this, m_board.Tile(hit.element).symbol.box);
        }
        return true;
    }
    return QWidget::event(event);
}

} // namespace pt
