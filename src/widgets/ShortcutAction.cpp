// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShortcutAction.h"

#include <QMenu>
#include <QToolButton>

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

QToolButton *AddActionMenuButton(QWidget *parent, const char *name, const QRect &geometry,
                                 const QList<QAction *> &actions)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    button->setPopupMode(QToolButton::InstantPopup);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    auto *menu = new QMenu(button);
    menu->setObjectName(QString::fromLatin1(name) + QStringLiteral("Menu"));
    menu->addActions(actions);
    button->setMenu(menu);
    return button;
}

} // namespace pt
