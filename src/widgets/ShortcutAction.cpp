// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShortcutAction.h"

#include "ErrorBox.h"

#include <QAction>
#include <QWidget>

namespace pt {

QAction *AddShortcutAction(QWidget *owner, const char *name, const QString &text, const QKeySequence &keys,
                           std::function<void()> handler)
{
    auto *action = new QAction(text, owner);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(action, &QAction::triggered, owner, [owner, handler = std::move(handler)] { Guarded(handler, owner); });
    owner->addAction(action);
    return action;
}

} // namespace pt
