// SPDX-License-Identifier: GPL-3.0-or-later
#include "CustomSettings.h"

#include "IniFile.h"

namespace pt {

QString LoadCustomSettings(const QString &iniPath)
{
    return TIniFile(iniPath).ReadString(QStringLiteral("Main"), QStringLiteral("datafolder"), QString());
}

QString DataFolderSetting(const QString &iniPath, const QString &programFolder)
{
    const QString named = LoadCustomSettings(iniPath);
    return named.isEmpty() ? programFolder : named;
}

} // namespace pt
