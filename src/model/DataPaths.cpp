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

namespace DataFiles {

QString InData(const QString &relative) { return QStringLiteral("data\\") + relative; }
QString ElementPage(int z) { return QStringLiteral("data\\elements\\%1.htm").arg(z); }
QString IsotopePage(int z) { return QStringLiteral("data\\isotope\\%1.htm").arg(z); }
QString GlossaryPage(const QString &fileName) { return QStringLiteral("data\\glossary\\") + fileName; }
QString DocumentPage(const QString &stem) { return QStringLiteral("data\\document\\") + stem + QStringLiteral(".htm"); }
QString LanguageFile(const QString &fileName) { return QStringLiteral("data\\language\\") + fileName; }
QString StartPage() { return QStringLiteral("data\\idx_main.htm"); }
QString GlossaryIndex() { return QStringLiteral("data\\idx_glossary.htm"); }
QString BiographyIndex() { return QStringLiteral("data\\idx_biog.htm"); }
QString TableViewIndex() { return QStringLiteral("data\\idx_tableview.htm"); }
QString EnergyLevelsPicture() { return QStringLiteral("data\\displays\\energylevels.bmp"); }
QString ElementData() { return QStringLiteral("data\\system\\elementdata.data"); }
QString IonisationData() { return QStringLiteral("data\\system\\ionenergies.data"); }
QString TrendData() { return QStringLiteral("data\\system\\trends.data"); }
QString IsotopeTable() { return QStringLiteral("data\\system\\isotopes.tsv"); }
QString SearchHistory() { return QStringLiteral("data\\system\\searchhistory.dat"); }
QString KeywordIndex() { return QStringLiteral("data\\index\\idx001.idx"); }
QString KeywordWordCount() { return QStringLiteral("data\\index\\idx001.cnt"); }

} // namespace DataFiles

} // namespace pt
