// SPDX-License-Identifier: GPL-3.0-or-later
#include "HelpPages.h"

#include "model/DataPaths.h"

#include <QFileInfo>

namespace pt {

namespace HelpPages {

namespace {

QString translatedOrEnglish(const QString &dataFolder, const QString &folder, const QString &code, const QString &name)
{
    const QString translated = DataFiles::InData(folder + QLatin1Char('\\') + code + QLatin1Char('\\') + name);
    if (QFileInfo::exists(DataPath(dataFolder, translated)))
        return translated;
    return DataFiles::InData(folder + QStringLiteral("\\uk\\") + name);
}

} // namespace

QString PageName(int tag)
{
    switch (tag) {
    case Chart:
        return QStringLiteral("graph.htm");
    case Search:
        return QStringLiteral("search.htm");
    case Radius:
        return QStringLiteral("atomicradius.htm");
    case Shells:
        return QStringLiteral("electronshell.htm");
    case Temperature:
        return QStringLiteral("temp.htm");
    default:
        return QString();
    }
}

QString HelpPage(const QString &dataFolder, const QString &code, int tag)
{
    const QString name = PageName(tag);
    return name.isEmpty() ? QString() : translatedOrEnglish(dataFolder, QStringLiteral("help"), code, name);
}

QString HelpIndex(const QString &dataFolder, const QString &code)
{
    return translatedOrEnglish(dataFolder, QStringLiteral("xhelp"), code, QStringLiteral("helpindex.htm"));
}

} // namespace HelpPages

} // namespace pt
