// SPDX-License-Identifier: GPL-3.0-or-later
#include "PageFiles.h"

#include "model/RunError.h"
#include "model/TextFile.h"

#include <QDir>
#include <QFileInfo>

namespace pt {

namespace PageFiles {

bool IsBelowFolder(const QString &path, const QString &folder)
{
    QString root = QDir(folder.isEmpty() ? QStringLiteral(".") : folder).canonicalPath();
    const QString target = QFileInfo(path).canonicalFilePath();
    if (root.isEmpty() || target.isEmpty())
        return false;
    if (!root.endsWith(QLatin1Char('/')))
        root += QLatin1Char('/');
    return target.startsWith(root) || target + QLatin1Char('/') == root;
}

QByteArray Read(const QString &path, const QString &folder, qint64 limit)
{
    if (!IsBelowFolder(path, folder))
        throw IoError(QStringLiteral("Access denied"), path);
    // Opened by its resolved name: the name checked is the name read.
    return TextFile::ReadAll(QFileInfo(path).canonicalFilePath(), limit);
}

} // namespace PageFiles

} // namespace pt
