// SPDX-License-Identifier: GPL-3.0-or-later
#include "TClickLabel.h"

#include "KeyPress.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace pt {

TClickLabel::TClickLabel(const QString &text, QWidget *parent) : QLabel(text, parent)
{
    setTextFormat(Qt::PlainText); // captions from files and settings are never markup
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
}

void TClickLabel::keyPressEvent(QKeyEvent *event)
{
    if (!IsPressKey(event)) {
        QLabel::keyPressEvent(event);
        return;
    }
    event->accept();
    emit clicked();
}

void TClickLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter p(this);
    DrawFocusFrame(p, this, contentsRect());
}

void TClickLabel::focusInEvent(QFocusEvent *event)
{
    QLabel::focusInEvent(event);
    update();
}

void TClickLabel::focusOutEvent(QFocusEvent *event)
{
    QLabel::focusOutEvent(event);
    update();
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
