// SPDX-License-Identifier: GPL-3.0-or-later
#include "TClickLabel.h"

#include <QMouseEvent>

namespace pt {

TClickLabel::TClickLabel(const QString &text, QWidget *parent) : QLabel(text, parent)
{
    setCursor(Qt::PointingHandCursor);
}

void TClickLabel::mousePressEvent(QMouseEvent *event)
{
    // Accept, so the press does not travel on to the tab.
    event->setAccepted(event->button() == Qt::LeftButton);
}

void TClickLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        event->accept();
        emit clicked();
        return;
    }
    event->ignore();
}

} // namespace pt
