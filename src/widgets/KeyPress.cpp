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
    QStyleOptionFocusRect frame;
    frame.initFrom(w);
    frame.rect = rect;
    w->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &p, w);
}

void OnReturnKey(QWidget *target, std::function<void()> action)
{
    for (const auto key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto *shortcut = new QShortcut(QKeySequence(key), target, nullptr, nullptr, Qt::WidgetShortcut);
        QObject::connect(shortcut, &QShortcut::activated, target, action);
    }
}

} // namespace pt
