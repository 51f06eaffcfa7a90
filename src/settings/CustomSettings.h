// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace pt {

/// The value of [Main] datafolder in the custom.ini at iniPath, exactly as
/// written; empty when the key is missing or the file cannot be read.
QString LoadCustomSettings(const QString &iniPath);

/// The data folder the program uses: the datafolder of that custom.ini, or
/// programFolder when none is named (no file, or a file that holds only
/// other settings such as the update host).
QString DataFolderSetting(const QString &iniPath, const QString &programFolder);

} // namespace pt
