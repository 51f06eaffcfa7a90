// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace pt {

/// The value of [Main] datafolder in the custom.ini at iniPath, exactly as
/// written; empty when the key is missing or the file cannot be read.
QString LoadCustomSettings(const QString &iniPath);

} // namespace pt
