// SPDX-License-Identifier: GPL-3.0-or-later
#include "FocusChain.h"

#include <QWidget>

namespace pt {

void SetFocusChain(const QList<QWidget *> &controls)
{
    QWidget *previous = nullptr;
    for (QWidget *control : controls) {
        if (!control || control->focusPolicy() == Qt::NoFocus)
            continue;
        if (previous)
            QWidget::setTabOrder(previous, control);
        previous = control;
    }
}

} // namespace pt
