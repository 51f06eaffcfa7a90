// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

/// Whole-file access for the data files: each call opens, reads or writes
/// and closes the file. Failures throw IoError with the run-time library's
/// wording ("File not found", "Access denied", ...).
namespace TextFile {

QByteArray ReadAll(const QString &path);

/// Splits 8-bit text into lines; CR LF, LF and a lone CR all end a line.
/// A final line without a line end is kept; nothing follows a last line end.
QList<QByteArray> SplitLines(const QByteArray &bytes);
/// The same for decoded text.
QStringList SplitLines(const QString &text);

/// Creates or empties path and writes the lines, each followed by CR LF.
void WriteLines(const QString &path, const QList<QByteArray> &lines);

} // namespace TextFile
