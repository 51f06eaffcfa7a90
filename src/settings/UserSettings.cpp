// SPDX-License-Identifier: GPL-3.0-or-later
#include "UserSettings.h"

#include "IniFile.h"
#include "model/CodePages.h"
#include "model/DataPaths.h"
#include "model/TextFile.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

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

QStringList ReadSearchHistory(const QString &dataFolder)
{
    const QString path = DataPath(dataFolder, kHistory);
    if (!QFileInfo::exists(path))
        return {};
    QStringList entries;
    for (const QByteArray &line : TextFile::SplitLines(TextFile::ReadAll(path)))
        entries.append(DecodeCodePage(line, CodePage::Windows1252));
    return entries;
}

void WriteSearchHistory(const QString &dataFolder, const QStringList &entries)
{
    QList<QByteArray> lines;
    lines.reserve(entries.size());
    for (const QString &entry : entries)
        lines.append(EncodeCodePage(entry, CodePage::Windows1252));
    TextFile::WriteLines(DataPath(dataFolder, kHistory), lines);
}
