// SPDX-License-Identifier: GPL-3.0-or-later
#include "TASLinkAccessible.h"

#include "TASLink.h"

namespace pt {

TASLinkAccessible::TASLinkAccessible(TASLink *link) : QAccessibleWidget(link, QAccessible::Link) {}

TASLink *TASLinkAccessible::link() const
{
    return static_cast<TASLink *>(widget());
}

QAccessible::Role TASLinkAccessible::role() const
{
    return link()->URLEnabled() ? QAccessible::Link : QAccessible::StaticText;
}

QString TASLinkAccessible::text(QAccessible::Text t) const
{
    const TASLink *l = link();
    switch (t) {
    case QAccessible::Name: {
        if (!l->accessibleName().isEmpty())
            return l->accessibleName();
        if (!l->ShowAccelChar())
            return l->Caption();
        // The accelerator's "&" is not read out; "&&" stands for "&".
        QString caption;
        const QString &c = l->Caption();
        for (qsizetype i = 0; i < c.size(); ++i) {
            if (c[i] == QLatin1Char('&') && i + 1 < c.size())
                ++i;
            caption += c[i];
        }
        return caption;
    }
    case QAccessible::Description:
    case QAccessible::Value:
        if (!l->URLEnabled() || l->Caption().isEmpty())
            return {};
        return LinkTarget(l->Caption(), l->URLType(), l->URLTypeAdd());
    default:
        return QAccessibleWidget::text(t);
    }
}

QStringList TASLinkAccessible::actionNames() const
{
    if (!link()->URLEnabled() || !link()->isEnabled())
        return {};
    return {pressAction()};
}

void TASLinkAccessible::doAction(const QString &name)
{
    if (name == pressAction() && link()->URLEnabled() && link()->isEnabled())
        link()->Click();
}

QAccessibleInterface *TASLinkAccessible::Factory(const QString &className, QObject *object)
{
    if (className == QLatin1String(TASLink::staticMetaObject.className()) && object && object->isWidgetType())
        return new TASLinkAccessible(static_cast<TASLink *>(object));
    return nullptr;
}

} // namespace pt
