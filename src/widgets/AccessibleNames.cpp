// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccessibleNames.h"

#include <QVariant>
#include <QWidget>

namespace pt {

namespace {
constexpr const char *kWordProperty = "accessibleWord";
}

void SetAccessibleWord(QWidget *control, AccessibleWords::Word w)
{
    control->setProperty(kWordProperty, int(w));
    control->setAccessibleName(AccessibleWords::Text(w));
    // A picture button also shows its name when pointed at.
    if (control->inherits("QAbstractButton") && control->toolTip().isEmpty())
        control->setToolTip(control->accessibleName());
}

void NameAccessibleControls(QWidget *root)
{
    const QList<QWidget *> controls = root->findChildren<QWidget *>();
    for (QWidget *c : controls) {
        const QVariant word = c->property(kWordProperty);
        if (!word.isValid())
            continue;
        const QString name = AccessibleWords::Text(AccessibleWords::Word(word.toInt()));
        // A tooltip that only repeated the old name follows the new one.
        if (c->toolTip() == c->accessibleName())
            c->setToolTip(name);
        c->setAccessibleName(name);
    }
}

} // namespace pt
