// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class QFile;

namespace pt {

/// Largest sizes accepted for each kind of data file. The real files are a
/// few dozen kilobytes at most; the limits only stop a damaged or hostile
/// file (a device, a runaway file) from eating memory and time.
namespace FileLimit {
constexpr qint64 MiB = 1024 * 1024;
/// Settings, custom.ini, names, captions, catalogues, the search history.
constexpr qint64 SmallText = 1 * MiB;
/// elementdata.data and ionenergies.data.
constexpr qint64 ElementTable = 4 * MiB;
/// The keyword index.
constexpr qint64 KeywordIndex = 16 * MiB;
/// One HTML page.
constexpr qint64 Page = 8 * MiB;
/// A picture: embedded in a page, a display, a gallery photo.
constexpr qint64 Picture = 32 * MiB;
} // namespace FileLimit

/// Whole-file access for the data files: each call opens, reads or writes
/// and closes the file. Failures throw IoError with the run-time library's
/// wording ("File not found", "Access denied", ...) and the file's path as
/// the detail line.
namespace TextFile {

/// The whole file. Only a regular file is opened (a FIFO or a device would
/// block or never end), and never in a way that could block; a file larger
/// than limit bytes is an error ("File is larger than 1 MiB").
QByteArray ReadAll(const QString &path, qint64 limit = FileLimit::SmallText);

/// Opens file (its name already set) for reading only, for a caller that
/// reads a large file piece by piece (and so needs no size limit): the same
/// checks and errors as ReadAll. unbuffered leaves out Qt's own read
/// buffer, for callers that read in blocks of their own and seek often.
void OpenForReading(QFile &file, bool unbuffered = false);

/// Splits 8-bit text into lines; CR LF, LF and a lone CR all end a line.
/// A final line without a line end is kept; nothing follows a last line end.
QList<QByteArray> SplitLines(const QByteArray &bytes);
/// The same for decoded text.
QStringList SplitLines(const QString &text);

/// Replaces the file's contents by bytes, safely: they go to a temporary
/// file in the same folder, every write is checked (flush and a sync to
/// the disk included), and only a complete file is renamed over the old
/// one. On any failure the old file stays as it was, byte for byte.
void WriteAll(const QString &path, const QByteArray &bytes);

/// Writes the lines, each followed by CR LF, through WriteAll.
void WriteLines(const QString &path, const QList<QByteArray> &lines);

} // namespace TextFile

} // namespace pt
