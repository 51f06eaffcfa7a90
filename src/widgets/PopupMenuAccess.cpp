// SPDX-License-Identifier: GPL-3.0-or-later
#include "PopupMenuAccess.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QMenu>

namespace pt {

namespace {

constexpr const char *kMenuProperty = "popupMenu";

QMenu *menuOf(const QObject *button)
{
    return qobject_cast<QMenu *>(button->property(kMenuProperty).value<QObject *>());
}

// A button that opens a menu, with the open menu as its one child.
class TMenuButtonAccessible : public QAccessibleWidget
{
public:
    explicit TMenuButtonAccessible(QAbstractButton *button) : QAccessibleWidget(button, QAccessible::ButtonMenu) {}

    QAbstractButton *button() const { return static_cast<QAbstractButton *>(widget()); }
    QMenu *openMenu() const
    {
        QMenu *menu = menuOf(button());
        return menu && menu->isVisible() ? menu : nullptr;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && button()->accessibleName().isEmpty()) {
            QString caption = button()->text();
            caption.remove(QLatin1Char('&'));
            return caption;
        }
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.hasPopup = true;
        s.expandable = true;
        s.expanded = openMenu() != nullptr;
        s.collapsed = !s.expanded;
        return s;
    }
    int childCount() const override { return openMenu() ? 1 : 0; }
    QAccessibleInterface *child(int index) const override
    {
        QMenu *menu = openMenu();
        return index == 0 && menu ? QAccessible::queryAccessibleInterface(menu) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        QMenu *menu = openMenu();
        return menu && child && child->object() == menu ? 0 : -1;
    }
    QStringList actionNames() const override { return {pressAction(), showMenuAction()}; }
    void doAction(const QString &name) override
    {
        if (button()->isEnabled() && (name == pressAction() || name == showMenuAction()))
            button()->click();
    }
};

QAccessibleInterface *factory(const QString &, QObject *object)
{
    if (auto *button = qobject_cast<QAbstractButton *>(object); button && menuOf(button))
        return new TMenuButtonAccessible(button);
    return nullptr;
}

// The button's expanded state follows the menu.
void tellExpandedChanged(QAbstractButton *button)
{
    if (!button || !QAccessible::isActive())
        return;
    QAccessible::State changed;
    changed.expanded = true;
    changed.collapsed = true;
    QAccessibleStateChangeEvent event(button, changed);
    QAccessible::updateAccessibility(&event);
}

} // namespace

void SetPopupMenu(QAbstractButton *button, QMenu *menu)
{
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed)
    // Below the button, so that the menu's way up the tree leads through it.
    menu->setParent(button, menu->windowFlags());
    button->setProperty(kMenuProperty, QVariant::fromValue<QObject *>(menu));
    // An interface made before now was a plain button's; the next
    // question gets the one above.
    if (QAccessibleInterface *old = QAccessible::queryAccessibleInterface(button))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
    QObject::connect(menu, &QMenu::aboutToShow, button, [button] { tellExpandedChanged(button); });
    QObject::connect(menu, &QMenu::aboutToHide, button, [button] { tellExpandedChanged(button); });
}

} // namespace pt
