// SPDX-License-Identifier: GPL-3.0-or-later
#include "TASLink.h"

#include "TASLinkAccessible.h"
#include "widgets/DesktopOpen.h"
#include "widgets/ErrorBox.h"
#include "widgets/KeyPress.h"

#include <QAccessible>
#include <QApplication>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcutEvent>
#include <QUrl>

namespace pt {

namespace {

constexpr int kUnbounded = 1 << 20;

int alignmentFlag(TLabelAlignment alignment)
{
    switch (alignment) {
    case TLabelAlignment::Right:
        return Qt::AlignRight;
    case TLabelAlignment::Centre:
        return Qt::AlignHCenter;
    case TLabelAlignment::Left:
        break;
    }
    return Qt::AlignLeft;
}

} // namespace

TASLink::TASLink(QWidget *parent) : QWidget(parent)
{
    resize(65, 17);
    setAutoFillBackground(false);
    setCursor(Qt::PointingHandCursor);
    m_shadowColor = palette().color(QPalette::Light);
    m_savedColor = FontColor();
    m_focusWatch =
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { focusChanged(now); });
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(TASLinkAccessible::Factory);
        return true;
    }();
    Q_UNUSED(factoryInstalled)
}

TASLink::~TASLink()
{
    disconnect(m_focusWatch);
}

void TASLink::setCaption(const QString &caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    grabAccelerator();
    update();
    AdjustBounds();
}

void TASLink::setAlignment(TLabelAlignment alignment)
{
    if (alignment == m_alignment)
        return;
    m_alignment = alignment;
    update();
}

void TASLink::setLayout(TTextLayout layout)
{
    if (layout == m_layout)
        return;
    m_layout = layout;
    update();
}

void TASLink::setAutoSize(bool on)
{
    if (on == m_autoSize)
        return;
    m_autoSize = on;
    AdjustBounds();
}

void TASLink::setWordWrap(bool on)
{
    if (on == m_wordWrap)
        return;
    m_wordWrap = on;
    AdjustBounds();
}

void TASLink::setShadowColor(const QColor &colour)
{
    if (colour == m_shadowColor)
        return;
    m_shadowColor = colour;
    update();
}

void TASLink::setShadowSize(int size)
{
    size = qBound(0, size, 255);
    if (size == m_shadowSize)
        return;
    m_shadowSize = size;
    AdjustBounds();
    update();
}

void TASLink::setShadowPos(TShadowPosition position)
{
    if (position == m_shadowPos)
        return;
    m_shadowPos = position;
    update();
}

void TASLink::setShowAccelChar(bool on)
{
    if (on == m_showAccelChar)
        return;
    m_showAccelChar = on;
    grabAccelerator();
    update();
}

void TASLink::setShowFocus(bool on)
{
    if (on == m_showFocus)
        return;
    m_showFocus = on;
    update();
}

void TASLink::setTransparent(bool on)
{
    if (on == m_transparent)
        return;
    m_transparent = on;
    setAttribute(Qt::WA_OpaquePaintEvent, !on);
    update();
}

void TASLink::setFocusControl(QWidget *control)
{
    // A QPointer forgets the control when it is destroyed.
    m_focusControl = control;
    grabAccelerator();
    if (m_showFocus)
        update();
}

QColor TASLink::FontColor() const
{
    return palette().color(QPalette::Active, QPalette::WindowText);
}

void TASLink::setFontColor(const QColor &colour)
{
    QPalette p = palette();
    p.setColor(QPalette::Active, QPalette::WindowText, colour);
    p.setColor(QPalette::Inactive, QPalette::WindowText, colour);
    setPalette(p);
    update();
    AdjustBounds();
}

void TASLink::setColor(const QColor &colour)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, colour);
    setPalette(p);
    update();
}

bool TASLink::ExecuteURL()
{
    if (m_caption.isEmpty() || !m_urlEnabled)
        return false;
    // The whole target is handed over, however long it is.
    const QUrl url(LinkTarget(m_caption, m_urlType, m_urlTypeAdd), QUrl::TolerantMode);
    if (!url.isValid() || url.isEmpty())
        return false;
    return pt::DesktopOpen::Open(url);
}

void TASLink::Click()
{
    emit clicked();
    if (!ExecuteURL() && m_urlEnabled && !m_caption.isEmpty()) {
        // Said, with the whole address, so that the user can copy it into
        // a program of their own.
        const QString target = LinkTarget(m_caption, m_urlType, m_urlTypeAdd);
        pt::ErrorBox::ShowWarning(tr("This desktop has no program that opens the address\n%1").arg(target), this);
    }
    update();
}

int TASLink::DrawCaption(QPainter *painter, QRect &rect, int flags, bool measureOnly) const
{
    QString text = m_caption;
    if (measureOnly && (text.isEmpty() || (m_showAccelChar && text == QLatin1String("&"))))
        text += QLatin1Char(' ');
    if (m_showAccelChar)
        flags |= Qt::TextShowMnemonic; // otherwise an ampersand is drawn as it is

    const bool enabled = isEnabled();
    const TShadowStyle shadow = EffectiveShadow(m_shadowPos, m_shadowSize, enabled);
    const QColor textColour = enabled ? FontColor() : palette().color(QPalette::Disabled, QPalette::WindowText);
    const QColor shadowColour = enabled ? m_shadowColor : palette().color(QPalette::Light);
    const TShadowOffsets offsets = ShadowOffsets(shadow.position, shadow.size);
    QRect textRect = rect.translated(offsets.text);
    QRect shadowRect = rect.translated(offsets.shadow);

    int height = 0;
    if (measureOnly) {
        const int wrapWidth = (flags & Qt::TextWordWrap) ? rect.width() : kUnbounded;
        const int measureFlags =
            (flags & ~(Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask)) | Qt::AlignLeft | Qt::AlignTop;
        const QSize size = fontMetrics().boundingRect(QRect(0, 0, wrapWidth, kUnbounded), measureFlags, text).size();
        textRect.setSize(size);
        shadowRect.setSize(size);
        height = size.height();
    } else {
        painter->setPen(shadowColour);
        painter->drawText(shadowRect, flags, text);
        painter->setPen(textColour);
        QRect drawn;
        painter->drawText(textRect, flags, text, &drawn);
        height = drawn.height();
    }
    rect = textRect.united(shadowRect);
    return height > 0 ? height + shadow.size : height;
}

void TASLink::paintEvent(QPaintEvent *)
{
    Guarded(
        [this] {
            QPainter p(this);
            p.setFont(font());
            if (!m_transparent)
                p.fillRect(rect(), palette().color(QPalette::Window));
            QRect r = rect().adjusted(1, 0, -1, 0);
            const int flags =
                Qt::TextExpandTabs | (m_wordWrap ? Qt::TextWordWrap : 0) | alignmentFlag(m_alignment) | Qt::AlignTop;
            if (m_layout != TTextLayout::Top) {
                QRect measured = r;
                DrawCaption(&p, measured, flags, true);
                const int free = height() - (measured.top() + measured.height());
                r = QRect(0, measured.top(), width(), measured.height());
                r.translate(0, m_layout == TTextLayout::Bottom ? free : free / 2);
            }
            DrawCaption(&p, r, flags, false);
            // A link given a focus policy of its own shows where the
            // keyboard is.
            if (hasFocus())
                DrawFocusFrame(p, this, rect());
        },
        this);
}

void TASLink::keyPressEvent(QKeyEvent *event)
{
    if (!IsPressKey(event)) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    Guarded([this] { Click(); }, this);
}

void TASLink::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    update();
}

void TASLink::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    update();
}

void TASLink::AdjustBounds()
{
    if (!m_autoSize)
        return;
    QRect r = rect().adjusted(1, 0, -1, 0);
    const int flags = Qt::TextExpandTabs | (m_wordWrap ? Qt::TextWordWrap : 0);
    DrawCaption(nullptr, r, flags, true);
    setGeometry(FittedBounds(geometry(), r.size(), m_alignment));
}

void TASLink::enterEvent(QEnterEvent *)
{
    Guarded(
        [this] {
            m_savedColor = FontColor();
            setFontColor(m_linkColor);
        },
        this);
}

void TASLink::leaveEvent(QEvent *)
{
    Guarded([this] { setFontColor(m_savedColor); }, this);
}

void TASLink::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Guarded([this] { Click(); }, this);
}

void TASLink::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        Guarded([this] { AdjustBounds(); }, this);
}

bool TASLink::event(QEvent *event)
{
    if (event->type() != QEvent::Shortcut)
        return QWidget::event(event);
    // The accelerator character moves the focus to FocusControl.
    QWidget *target = m_focusControl;
    if (target && isEnabled() && m_showAccelChar && target->isEnabled() && target->isVisible() &&
        target->focusPolicy() != Qt::NoFocus) {
        target->setFocus(Qt::ShortcutFocusReason);
        return true;
    }
    return QWidget::event(event);
}

void TASLink::grabAccelerator()
{
    if (m_shortcutId != 0)
        releaseShortcut(m_shortcutId);
    m_shortcutId = 0;
    if (!m_focusControl || !m_showAccelChar)
        return;
    const QKeySequence key = QKeySequence::mnemonic(m_caption);
    if (!key.isEmpty())
        m_shortcutId = grabShortcut(key);
}

void TASLink::focusChanged(QWidget *now)
{
    const bool focused = now != nullptr && now == m_focusControl;
    if (focused == m_focused)
        return;
    m_focused = focused;
    if (m_showFocus)
        update();
}

} // namespace pt
