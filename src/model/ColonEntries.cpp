// SPDX-License-Identifier: GPL-3.0-or-later
#include "ColonEntries.h"

namespace pt {

QStringList SplitColonEntries(const QString &text)
{
    QStringList entries;
    QString current;
    for (const QChar c : text) {
        if (c != QLatin1Char(':')) {
            current += c;
            continue;
        }
        if (!current.isEmpty() && current[0] >= QLatin1Char('a') && current[0] <= QLatin1Char('z'))
            current[0] = QChar(current[0].unicode() - 'a' + 'A');
        entries.append(current);
        current.clear();
    }
    return entries;
}

} // namespace pt
