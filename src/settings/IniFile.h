// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace pt {

/// A Windows-style profile file: "[Section]" headers and "key=value" lines.
/// Section and key names compare case-insensitively, values are taken as
/// written (a backslash is an ordinary character), CR LF and LF both end a
/// line, and writing a value keeps every other line of the file as it was.
/// Errors never throw: reads fall back to the default, a failed write
/// leaves the file unchanged and returns false.
class TIniFile
{
public:
    explicit TIniFile(QString path);

    /// The longest value read: the longest path the system takes. A longer
    /// one (a damaged or hostile file) reads as missing.
    static constexpr qsizetype MaxValueLength = 4096;

    QString ReadString(const QString &section, const QString &key, const QString &fallback) const;
    /// The value as a whole number; fallback when missing or not a number.
    int ReadInteger(const QString &section, const QString &key, int fallback) const;

    /// Writes through to the file at once.
    bool WriteString(const QString &section, const QString &key, const QString &value);
    bool WriteInteger(const QString &section, const QString &key, int value);

    /// Pure helpers on file contents, shared with the tests and fuzzers.
    static bool Lookup(const QByteArray &contents, const QString &section, const QString &key,
                       QString &value);
    static QByteArray Update(const QByteArray &contents, const QString &section, const QString &key,
                             const QString &value);

private:
    QString m_path;
};

} // namespace pt
