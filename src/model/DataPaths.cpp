// SPDX-License-Identifier: GPL-3.0-or-later
#include "DataPaths.h"

#include <QCoreApplication>
#include <QDir>

QString DataPath(const QString &dataFolder, const QString &relative)
{
    QString path = dataFolder + relative;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return path;
}

QString ProgramFolder()
{
    QString dir = QCoreApplication::applicationDirPath();
    if (!dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    return dir;
}
