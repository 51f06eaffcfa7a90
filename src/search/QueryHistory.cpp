// SPDX-License-Identifier: GPL-3.0-or-later
#include "QueryHistory.h"

namespace pt {

bool RememberQuery(QStringList &history, const QString &query)
{
    if (history.contains(query, Qt::CaseInsensitive))
        return false;
    if (history.size() == QueryHistoryLimit)
        history.removeFirst();
    history.append(query);
    return true;
}

} // namespace pt
