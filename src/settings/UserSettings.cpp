// SPDX-License-Identifier: GPL-3.0-or-later
#include "UserSettings.h"

#include "IniFile.h"
#include "model/CodePages.h"
#include "model/DataPaths.h"
#include "model/RunError.h"
#include "model/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace pt {

namespace {
const QString kMain = QStringLiteral("Main");
const QString kHistory = QStringLiteral("data\\system\\searchhistory.dat");
} // namespace

QString SettingsFilePath()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return base + QStringLiteral("/quenlor-periodic-table/zorv.ini");
}

TUserSettings ReadUserSettings(const QString &path, TUserSettings current)
{
    const TIniFile ini(path);
    current.Language = ini.ReadInteger(kMain, QStringLiteral("Language"), 0);
    current.Top = ini.ReadInteger(kMain, QStringLiteral("Top"), current.Top);
    current.Left = ini.ReadInteger(kMain, QStringLiteral("Left"), current.Left);
    current.Width = ini.ReadInteger(kMain, QStringLiteral("Width"), current.Width);
    return current;
}

void WriteUserSettings(const QString &path, const TUserSettings &settings)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    TIniFile ini(path);
    ini.WriteInteger(kMain, QStringLiteral("Language"), settings.Language);
    ini.WriteInteger(kMain, QStringLiteral("Top"), settings.Top);
    ini.WriteInteger(kMain, QStringLiteral("Left"), settings.Left);
    ini.WriteInteger(kMain, QStringLiteral("Width"), settings.Width);
}

QString UserDataFolder()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return base.isEmpty() ? QString() : base + QStringLiteral("/quenlor-periodic-table/");
}

namespace {
QString userHistoryPath(const QString &userFolder)
{
    return userFolder.isEmpty() ? QString() : userFolder + QStringLiteral("searchhistory.dat");
}
} // namespace

QStringList ReadSearchHistory(const QString &dataFolder, const QString &userFolder)
{
    QString path = userHistoryPath(userFolder);
    if (path.isEmpty() || !QFileInfo::exists(path))
        path = DataPath(dataFolder, kHistory);
    if (!QFileInfo::exists(path))
        return {};
    QStringList entries;
    for (const QByteArray &line : TextFile::SplitLines(TextFile::ReadAll(path, FileLimit::SmallText)))
        entries.append(DecodeCodePage(line, CodePage::Windows1252));
    return entries;
}

void WriteSearchHistory(const QString &dataFolder, const QStringList &entries, const QString &userFolder)
{
    QList<QByteArray> lines;
    lines.reserve(entries.size());
    for (const QString &entry : entries)
        lines.append(EncodeCodePage(entry, CodePage::Windows1252));
    const QString userPath = userHistoryPath(userFolder);
    try {
        TextFile::WriteLines(DataPath(dataFolder, kHistory), lines);
    } catch (const IoError &) {
        if (userPath.isEmpty())
            throw;
        try {
            QDir().mkpath(userFolder);
            TextFile::WriteLines(userPath, lines);
            return;
        } catch (const IoError &) {
        }
        throw; // the data folder's error, as it was before the second try
    }
    if (!userPath.isEmpty())
        QFile::remove(userPath);
}

} // namespace pt
