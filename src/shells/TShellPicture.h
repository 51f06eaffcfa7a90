// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ShellAnimation.h"

#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace pt {

/// The shell picture: white on black, it paints the last frame it was
/// given. The rings of an atom never move, so they are drawn once per atom
/// (and screen density) into a ground picture that each paint copies.
class TShellPicture : public QWidget
{
    Q_OBJECT
public:
    explicit TShellPicture(QWidget *parent = nullptr);

    /// Pixel width of text in the picture's font.
    int TextWidth(const QString &text) const;
    /// Shows frame at the next paint.
    void SetFrame(TShellFrame frame);
    const TShellFrame &Frame() const { return m_frame; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void prepareGround(qreal dpr);
    void prepareMarker(qreal dpr);

    QFont m_font;
    int m_ascent = 0;
    TShellFrame m_frame;
    QImage m_ground;
    QList<QPoint> m_groundDots;
    QPixmap m_marker;
};

} // namespace pt
