// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "LinkTarget.h"
#include "ShadowLayout.h"

#include <QColor>
#include <QPointer>
#include <QWidget>

namespace pt {

/// A label that draws its caption with a one-colour drop shadow, turns to
/// LinkColor while the mouse is over it and, when clicked, opens its
/// caption (with the scheme prefix of URLType in front) in the desktop's
/// default application. Otherwise it behaves like a label: auto-sizing,
/// alignment, vertical layout, word wrap, transparency and an accelerator
/// character that moves the focus to FocusControl. Only the label's own
/// caption is ever opened.
class TASLink : public QWidget
{
    Q_OBJECT
public:
    explicit TASLink(QWidget *parent = nullptr);
    ~TASLink() override;

    QString Caption() const { return m_caption; }
    void setCaption(const QString &caption);
    TLabelAlignment Alignment() const { return m_alignment; }
    void setAlignment(TLabelAlignment alignment);
    enum class TTextLayout { Top, Centre, Bottom };
    TTextLayout Layout() const { return m_layout; }
    void setLayout(TTextLayout layout);
    bool AutoSize() const { return m_autoSize; }
    void setAutoSize(bool on);
    bool WordWrap() const { return m_wordWrap; }
    void setWordWrap(bool on);
    QColor ShadowColor() const { return m_shadowColor; }
    void setShadowColor(const QColor &colour);
    int ShadowSize() const { return m_shadowSize; }
    void setShadowSize(int size); ///< 0..255
    TShadowPosition ShadowPos() const { return m_shadowPos; }
    void setShadowPos(TShadowPosition position);
    bool ShowAccelChar() const { return m_showAccelChar; }
    void setShowAccelChar(bool on);
    bool ShowFocus() const { return m_showFocus; }
    void setShowFocus(bool on);
    bool Transparent() const { return m_transparent; }
    void setTransparent(bool on);
    QWidget *FocusControl() const { return m_focusControl; }
    void setFocusControl(QWidget *control);
    /// The text colour (the label's font colour) and the fill colour.
    QColor FontColor() const;
    void setFontColor(const QColor &colour);
    void setColor(const QColor &colour);

    // Link properties: stored only, nothing is repainted.
    QColor LinkColor() const { return m_linkColor; }
    void setLinkColor(const QColor &colour) { m_linkColor = colour; }
    bool URLEnabled() const { return m_urlEnabled; }
    void setURLEnabled(bool on) { m_urlEnabled = on; }
    bool URLTypeAdd() const { return m_urlTypeAdd; }
    void setURLTypeAdd(bool on) { m_urlTypeAdd = on; }
    TURLType URLType() const { return m_urlType; }
    void setURLType(TURLType type) { m_urlType = type; }

    /// Opens the link: false when the caption is empty, the link is off or
    /// the desktop refused the target.
    bool ExecuteURL();

signals:
    void clicked(); ///< OnClick, before the link opens

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool event(QEvent *event) override;

private:
    friend class TASLinkAccessible; // presses the link as a click does
    void Click();
    void AdjustBounds();
    /// Draws (or with measureOnly, measures) the caption in rect, which
    /// becomes the rectangle text and shadow cover. Returns the height.
    int DrawCaption(QPainter *painter, QRect &rect, int flags, bool measureOnly) const;
    void grabAccelerator();
    void focusChanged(QWidget *now);

    QString m_caption;
    TLabelAlignment m_alignment = TLabelAlignment::Left;
    TTextLayout m_layout = TTextLayout::Top;
    bool m_autoSize = true;
    bool m_wordWrap = false;
    QColor m_shadowColor;
    int m_shadowSize = 1;
    TShadowPosition m_shadowPos = spLeftTop;
    bool m_showAccelChar = true;
    bool m_showFocus = false;
    bool m_transparent = true;
    QPointer<QWidget> m_focusControl;
    QColor m_linkColor = QColor(0, 0, 255);
    bool m_urlEnabled = true;
    bool m_urlTypeAdd = true;
    TURLType m_urlType = utMailto;
    QColor m_savedColor;
    bool m_focused = false;
    int m_shortcutId = 0;
    QMetaObject::Connection m_focusWatch;
};

} // namespace pt
