// SPDX-License-Identifier: GPL-3.0-or-later
#include "TShellPicture.h"

#include "widgets/Artwork.h"
#include "widgets/Fonts.h"

#include <QFontMetrics>
#include <QPainter>

namespace pt {

TShellPicture::TShellPicture(QWidget *parent) : QWidget(parent), m_font(pt::UiFont(11))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(TShellAnimation::PictureSize, TShellAnimation::PictureSize);
    m_ascent = QFontMetrics(m_font).ascent();
}

int TShellPicture::TextWidth(const QString &text) const
{
    return QFontMetrics(m_font).horizontalAdvance(text);
}

void TShellPicture::SetFrame(TShellFrame frame)
{
    m_frame = std::move(frame);
    update();
}

void TShellPicture::prepareGround(qreal dpr)
{
    // Comparing the lists is cheap while they share their data, which they
    // do for every frame of the same atom.
    if (!m_ground.isNull() && m_ground.devicePixelRatio() == dpr && m_groundDots == m_frame.RingDots)
        return;
    const int side = qRound(TShellAnimation::PictureSize * dpr);
    m_ground = QImage(side, side, QImage::Format_RGB32);
    m_ground.setDevicePixelRatio(dpr);
    m_ground.fill(Qt::black);
    QPainter p(&m_ground);
    const QColor grey(TShellAnimation::RingGrey, TShellAnimation::RingGrey, TShellAnimation::RingGrey);
    for (const QPoint &dot : std::as_const(m_frame.RingDots))
        p.fillRect(QRect(dot, QSize(1, 1)), grey);
    m_groundDots = m_frame.RingDots;
}

void TShellPicture::prepareMarker(qreal dpr)
{
    if (m_marker.isNull() || m_marker.devicePixelRatio() != dpr)
        m_marker = Artwork::SmallIcon(Artwork::IconOrangeBall, dpr);
}

void TShellPicture::hideEvent(QHideEvent *event)
{
    // The ground is drawn again in well under a millisecond; a hidden
    // picture need not hold on to it.
    m_ground = QImage();
    m_groundDots.clear();
    QWidget::hideEvent(event);
}

void TShellPicture::paintEvent(QPaintEvent *)
{
    const qreal dpr = devicePixelRatioF();
    prepareGround(dpr);
    prepareMarker(dpr);
    QPainter p(this);
    p.drawImage(QPoint(0, 0), m_ground);
    p.setFont(m_font);
    p.setPen(Qt::white);
    for (const TNucleusLine &line : m_frame.Nucleus)
        p.drawText(line.at + QPoint(0, m_ascent), line.text);
    for (const QPoint &corner : std::as_const(m_frame.Electrons))
        p.drawPixmap(corner, m_marker);
}

} // namespace pt
