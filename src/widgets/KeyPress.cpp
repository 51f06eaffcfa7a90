// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyPress.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QPainter>
#include <QShortcut>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QWidget>

namespace pt {

bool IsPressKey(const QKeyEvent *event)
{
    const int key = event->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}

void DrawFocusFrame(QPainter &p, const QWidget *w, const QRect &rect)
{
    // A solid frame two pixels wide in the selection colour, with a white
    // line inside: plain to see on every fill (the style's dotted line is
    // faint on the coloured captions).
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(w->palette().color(QPalette::Active, QPalette::Highlight), 2));
    p.drawRect(QRectF(rect).adjusted(1, 1, -1, -1));
    p.setPen(QPen(Qt::white, 1));
    p.drawRect(QRectF(rect).adjusted(2.5, 2.5, -2.5, -2.5));
    p.restore();
}

void OnReturnKey(QWidget *target, std::function<void()> action)
{
    for (const auto key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto *shortcut = new QShortcut(QKeySequence(key), target, nullptr, nullptr, Qt::WidgetShortcut);
        QObject::connect(shortcut, &QShortcut::activated, target, action);
    }
}

} // namespace pt
