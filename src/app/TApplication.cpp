// SPDX-License-Identifier: GPL-3.0-or-later
#include "TApplication.h"

#include "ErrorBox.h"

bool TApplication::notify(QObject *receiver, QEvent *event)
{
    bool handled = false;
    Guarded([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}
