// SPDX-License-Identifier: GPL-3.0-or-later
#include "TViewTab.h"

#include "model/ElementDatabase.h"

#include <QStringList>

namespace pt {

TViewTab::TViewTab(const TElementDatabase &db, QWidget *parent) : QWidget(parent), m_db(db) {}

QStringList TViewTab::ElementNameList() const
{
    QStringList names;
    names.reserve(ElementCount);
    for (int n = 1; n <= ElementCount; ++n)
        names.append(m_db.ElementNames[n]);
    return names;
}

} // namespace pt
