// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextFile.h"

#include "RunError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace TextFile {

namespace {
// The run-time library's wording for a file that could not be opened for
// reading: a file that is not there, in whatever folder, is "File not found".
[[noreturn]] void raiseFor(const QString &path)
{
    if (QFileInfo::exists(path))
        throw IoError(QStringLiteral("Access denied"));
    throw IoError(QStringLiteral("File not found"));
}
} // namespace

QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    if (QFileInfo(path).isDir())
        throw IoError(QStringLiteral("Access denied"));
    if (!file.open(QIODevice::ReadOnly))
        raiseFor(path);
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw IoError(QStringLiteral("Disk read error"));
    return bytes;
}

namespace {
template <typename Text> QList<Text> splitLines(const Text &text)
{
    QList<Text> lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const auto c = text[i];
        if (c != '\r' && c != '\n')
            continue;
        lines.append(text.mid(start, i - start));
        if (c == '\r' && i + 1 < n && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}
} // namespace

QList<QByteArray> SplitLines(const QByteArray &bytes) { return splitLines(bytes); }
QStringList SplitLines(const QString &text) { return splitLines(text); }

void WriteLines(const QString &path, const QList<QByteArray> &lines)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        if (!QFileInfo(path).absoluteDir().exists())
            throw IoError(QStringLiteral("Path not found"));
        throw IoError(QStringLiteral("Access denied"));
    }
    for (const QByteArray &line : lines) {
        if (file.write(line) != line.size() || file.write("\r\n", 2) != 2)
            throw IoError(QStringLiteral("Disk write error"));
    }
    if (!file.flush())
        throw IoError(QStringLiteral("Disk write error"));
}

} // namespace TextFile
