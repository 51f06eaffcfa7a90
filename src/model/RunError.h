// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <stdexcept>

/// A run-time failure carrying the exact text shown to the user.
class RunError : public std::runtime_error
{
public:
    explicit RunError(const QString &message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString &message() const noexcept { return m_message; }

private:
    QString m_message;
};

/// A file could not be opened, read or written ("File not found", ...).
class IoError : public RunError
{
public:
    using RunError::RunError;
};

/// A text did not convert to a number.
class ConvertError : public RunError
{
public:
    using RunError::RunError;
    static ConvertError integer(const QString &text)
    {
        return ConvertError(QStringLiteral("'%1' is not a valid integer value").arg(text));
    }
    static ConvertError floating(const QString &text)
    {
        return ConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(text));
    }
};

/// The text of the error box: a full stop is appended when the message's
/// last character sorts after '.', so "File not found" gains one and a
/// message ending in '!' is left alone.
QString ErrorBoxText(const QString &message);
