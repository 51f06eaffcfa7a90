// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>

namespace pt {

class TASLink;

/// What assistive technology sees of a link label: a link named by its
/// caption, described by the address it opens, with a press action (a
/// label whose link is off is plain text).
class TASLinkAccessible : public QAccessibleWidget
{
public:
    explicit TASLinkAccessible(TASLink *link);

    QAccessible::Role role() const override;
    QString text(QAccessible::Text t) const override;
    QStringList actionNames() const override;
    void doAction(const QString &name) override;

    /// Interface factory for TASLink (install once with
    /// QAccessible::installFactory).
    static QAccessibleInterface *Factory(const QString &className, QObject *object);

private:
    TASLink *link() const;
};

} // namespace pt
