// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <stdexcept>

namespace pt {

/// A run-time failure carrying the exact text shown to the user, and an
/// optional detail line shown beneath it (the file concerned, say).
class RunError : public std::runtime_error
{
public:
    explicit RunError(const QString &message, QString detail = {})
        : std::runtime_error(message.toStdString()), m_message(message), m_detail(std::move(detail))
    {
    }
    const QString &message() const noexcept { return m_message; }
    const QString &detail() const noexcept { return m_detail; }

private:
    QString m_message;
    QString m_detail;
};

/// A file could not be opened, read or written ("File not found", ...).
/// The message stays the run-time library's; the detail line names the
/// file by its absolute path, so that a user or packager can act on it.
class IoError : public RunError
{
public:
    explicit IoError(const QString &message, const QString &path = {});
};

/// A text did not convert to a number. The offending text is quoted in
/// its first QuotedTextLimit characters at most (QuoteForMessage).
class ConvertError : public RunError
{
public:
    using RunError::RunError;
    static ConvertError integer(const QString &text);
    static ConvertError floating(const QString &text);

    static constexpr qsizetype QuotedTextLimit = 60;
    /// text itself when short; otherwise its first QuotedTextLimit
    /// characters followed by "…", never splitting a surrogate pair. A
    /// message quoting a whole multi-megabyte field would take seconds to
    /// lay out and still not fit on the screen.
    static QString QuoteForMessage(const QString &text);
};

/// The text of the error box: a full stop is appended when the message's
/// last character sorts after '.', so "File not found" gains one and a
/// message ending in '!' is left alone.
QString ErrorBoxText(const QString &message);

} // namespace pt
