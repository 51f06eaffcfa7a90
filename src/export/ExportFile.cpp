// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExportFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace pt {

bool TExportFile::Write(const QString &path, const Writer &writer, QString *error)
{
    auto fail = [&](const QString &reason) {
        if (error)
            *error = tr("The file \"%1\" could not be saved: %2").arg(QDir::toNativeSeparators(path), reason);
        return false;
    };
    if (path.isEmpty())
        return fail(tr("no file name was given."));
    if (QFileInfo(path).isDir())
        return fail(tr("a folder of that name exists."));
    QSaveFile file(path);
    // Never write into the target itself: a folder where only the target
    // may be written to gets an error, not a half-written file.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    if (!writer(file)) {
        const QString reason = file.error() != QFileDevice::NoError ? file.errorString() : tr("the content could not be written.");
        file.cancelWriting();
        return fail(reason);
    }
    if (!file.commit())
        return fail(file.errorString());
    return true;
}

} // namespace pt
