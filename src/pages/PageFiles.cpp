// SPDX-License-Identifier: GPL-3.0-or-later
#include "PageFiles.h"

#include "model/DataPaths.h"
#include "model/RunError.h"
#include "model/TextFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace pt {

namespace PageFiles {

namespace {

bool below(const QString &target, QString root)
{
    if (root.isEmpty() || target.isEmpty())
        return false;
    if (!root.endsWith(QLatin1Char('/')))
        root += QLatin1Char('/');
    return target.startsWith(root) || target + QLatin1Char('/') == root;
}

} // namespace

bool IsBelowFolder(const QString &path, const QString &folder)
{
    if (path.size() > MaxPathLength)
        return false;
    const QDir base(folder.isEmpty() ? QStringLiteral(".") : folder);
    const QString target = QFileInfo(path).canonicalFilePath();
    // Only the content folders: the folder itself holds the program and
    // its custom.ini when the data folder is the program's own. The content
    // folders may themselves be links to where a package keeps them (an
    // installed copy has data -> /usr/share/...): each is trusted as
    // resolved, and what lies below it is judged after resolving too.
    for (const QString &root : {QDir(base.filePath(QStringLiteral("data"))).canonicalPath(),
                                QDir(base.filePath(QStringLiteral("media"))).canonicalPath()}) {
        if (below(target, root))
            return true;
    }
    return false;
}

QByteArray Read(const QString &path, const QString &folder, qint64 limit)
{
    if (!IsBelowFolder(path, folder))
        throw IoError(QCoreApplication::translate("RunError", "Access denied"), path);
    // Opened by its resolved name: the name checked is the name read.
    return TextFile::ReadAll(QFileInfo(path).canonicalFilePath(), limit);
}

} // namespace PageFiles

} // namespace pt
