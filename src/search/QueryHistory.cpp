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

QStringList AddedQueries(const QStringList &loaded, const QStringList &current)
{
    QStringList added;
    for (const QString &query : current)
        if (!loaded.contains(query, Qt::CaseInsensitive))
            added.append(query);
    return added;
}

QStringList MergeQueryHistory(const QStringList &onDisk, const QStringList &loaded, const QStringList &current)
{
    QStringList merged = onDisk;
    for (const QString &query : AddedQueries(loaded, current))
        RememberQuery(merged, query);
    return merged;
}

} // namespace pt
