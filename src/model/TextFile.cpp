// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextFile.h"

#include "RunError.h"

#include <QFile>
#include <QFileInfo>

namespace TextFile {

namespace {
[[noreturn]] void raiseFor(const QFile &file, const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists() && file.error() != QFileDevice::PermissionsError)
        throw IoError(QStringLiteral("File not found"));
    if (file.error() == QFileDevice::PermissionsError)
        throw IoError(QStringLiteral("Access denied"));
    throw IoError(QStringLiteral("I/O error: %1").arg(file.errorString()));
}
} // namespace

QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    if (QFileInfo(path).isDir())
        throw IoError(QStringLiteral("Access denied"));
    if (!file.open(QIODevice::ReadOnly))
        raiseFor(file, path);
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        raiseFor(file, path);
    return bytes;
}

QList<QByteArray> SplitLines(const QByteArray &bytes)
{
    QList<QByteArray> lines;
    qsizetype start = 0;
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char c = bytes[i];
        if (c != '\r' && c != '\n')
            continue;
        lines.append(bytes.mid(start, i - start));
        if (c == '\r' && i + 1 < n && bytes[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines.append(bytes.mid(start));
    return lines;
}

void WriteLines(const QString &path, const QList<QByteArray> &lines)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        if (file.error() == QFileDevice::PermissionsError || QFileInfo(path).exists())
            throw IoError(QStringLiteral("Access denied"));
        throw IoError(QStringLiteral("Path not found"));
    }
    for (const QByteArray &line : lines) {
        if (file.write(line) != line.size() || file.write("\r\n", 2) != 2)
            throw IoError(QStringLiteral("Disk write error"));
    }
    if (!file.flush())
        throw IoError(QStringLiteral("Disk write error"));
}

} // namespace TextFile
