// SPDX-License-Identifier: GPL-3.0-or-later
#include "QueryHistory.h"

#include "model/RunError.h"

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

void SaveSearchHistory(const QString &dataFolder, const QStringList &loaded, const QStringList &current,
                       const QString &userFolder)
{
    QStringList entries = current;
    try {
        entries = MergeQueryHistory(ReadSearchHistory(dataFolder, userFolder), loaded, current);
    } catch (const RunError &) {
        // Unreadable now: this run's list is the best there is.
    }
    WriteSearchHistory(dataFolder, entries, userFolder);
}

} // namespace pt
