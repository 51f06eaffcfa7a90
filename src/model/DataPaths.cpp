// SPDX-License-Identifier: GPL-3.0-or-later
#include "DataPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace pt {

QString DataPath(const QString &dataFolder, const QString &relative)
{
    QString path = dataFolder + relative;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return path;
}

QString ResolveCaseBlind(const QString &path)
{
    if (path.isEmpty() || path.size() > MaxPathLength || QFileInfo::exists(path))
        return path;
    const QStringList parts = path.split(QLatin1Char('/'));
    QString resolved = path.startsWith(QLatin1Char('/')) ? QStringLiteral("/") : QString();
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString &part = parts[i];
        if (part.isEmpty())
            continue;
        const QString here = resolved.isEmpty() ? QStringLiteral(".") : resolved;
        QString next = resolved + part;
        if (!QFileInfo::exists(next)) {
            const QStringList entries = QDir(here).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
            bool found = false;
            for (const QString &entry : entries) {
                if (entry.compare(part, Qt::CaseInsensitive) == 0) {
                    next = resolved + entry;
                    found = true;
                    break;
                }
            }
            if (!found)
                return path;
        }
        resolved = next;
        if (i + 1 < parts.size())
            resolved += QLatin1Char('/');
    }
    return resolved;
}

QString ProgramFolder()
{
    QString dir = QCoreApplication::applicationDirPath();
    if (!dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    return dir;
}

} // namespace pt
