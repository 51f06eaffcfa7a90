// SPDX-License-Identifier: GPL-3.0-or-later
#include "LanguageChange.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace pt {

namespace {

// Qt posts the event to a shown window's platform window as well as to the
// widget itself.
void dropPosted(QWidget *window)
{
    QCoreApplication::removePostedEvents(window, QEvent::LanguageChange);
    if (QWindow *handle = window->windowHandle())
        QCoreApplication::removePostedEvents(handle, QEvent::LanguageChange);
}

} // namespace

void SendLanguageChange(QWidget *window)
{
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(window, &change);
    dropPosted(window);
    // The event reached the window's dialogs through their parent.
    const QList<QWidget *> below = window->findChildren<QWidget *>();
    for (QWidget *w : below)
        if (w->isWindow())
            dropPosted(w);
}

} // namespace pt
