// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace pt {

/// The longest path the program works with (the system's own limit):
/// a longer one, from a page link or a setting, names no file.
constexpr qsizetype MaxPathLength = 4096;

/// The one place where data paths are built. dataFolder is used exactly as
/// given (it must end with a separator); relative is written with '\' as in
/// "data\system\elementdata.data" or "elements\26.htm". Every '\' of the
/// result becomes the platform separator.
QString DataPath(const QString &dataFolder, const QString &relative);

/// path itself when it exists; otherwise the existing path whose
/// components match path's without regard to letter case (data written on
/// systems with case-blind file names, such as "Reading.htm" for
/// "reading.htm"); path itself when there is none or when it is longer
/// than MaxPathLength.
QString ResolveCaseBlind(const QString &path);

/// The program's own folder with a trailing separator.
QString ProgramFolder();

} // namespace pt
