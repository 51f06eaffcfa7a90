// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace pt {

/// Which files a page view may show or embed: only regular files below the
/// data folder, judged after '..' and symbolic links are resolved, and no
/// larger than the limit for their kind. Pages and pictures come from the
/// data folder alone; a link to /etc/passwd or an image on /dev/zero must
/// neither show another file of the machine nor hang the program.
namespace PageFiles {

/// Whether path, with every '..' and symbolic link resolved, names an
/// existing file or folder inside the "data" or "media" folder of folder
/// (each resolved the same way, so an installed copy whose data folder is
/// a link into /usr/share still reads its pages). Files of folder itself
/// (the program, custom.ini) are outside. An empty folder stands for the
/// current one.
bool IsBelowFolder(const QString &path, const QString &folder);

/// The bytes of path when it lies below folder, is a regular file and holds
/// at most limit bytes. Throws IoError otherwise.
QByteArray Read(const QString &path, const QString &folder, qint64 limit);

} // namespace PageFiles

} // namespace pt
