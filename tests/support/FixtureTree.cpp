// SPDX-License-Identifier: GPL-3.0-or-later
#include "FixtureTree.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace pt::testing {

// Folders are made as files need them, so empty ones are not copied. QFile::copy does not
// overwrite: an existing target makes the result false.
bool CopyTree(const QString &from, const QString &to)
{
    bool ok = true;
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString src = it.next();
        const QString dst = to + QLatin1Char('/') + QDir(from).relativeFilePath(src);
        QDir().mkpath(QFileInfo(dst).absolutePath());
        // The copy stands before the && so that one failure does not skip the remaining files.
        ok = QFile::copy(src, dst) && ok;
    }
    return ok;
}

bool LinkBuiltData(const QString &folder, bool media)
{
    const QDir dir(folder);
    bool ok = QFile::link(QStringLiteral(PT_DATA_ROOT "/data"), dir.filePath(QStringLiteral("data")));
    // The media link is optional.
    if (media)
        ok = QFile::link(QStringLiteral(PT_DATA_ROOT "/media"), dir.filePath(QStringLiteral("media"))) && ok;
    return ok;
}

} // namespace pt::testing
