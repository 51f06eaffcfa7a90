// SPDX-License-Identifier: GPL-3.0-or-later
#include "TabPages.h"

#include <QStackedWidget>
#include <QTabWidget>

namespace pt {

QWidget *TabPageParent(const QTabWidget *tabs)
{
    return tabs->findChild<QStackedWidget *>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace pt
