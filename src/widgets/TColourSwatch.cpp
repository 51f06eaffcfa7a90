// SPDX-License-Identifier: GPL-3.0-or-later
#include "TColourSwatch.h"

#include <QMouseEvent>
#include <QPainter>

namespace pt {

TColourSwatch::TColourSwatch(const QColor &colour, QWidget *parent) : QWidget(parent), m_colour(colour)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TColourSwatch::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    p.fillRect(rect().adjusted(1, 1, -1, -1), m_colour);
}

void TColourSwatch::mousePressEvent(QMouseEvent *event)
{
    // A swatch swallows presses: only its caption reacts.
    event->accept();
}

} // namespace pt
