// SPDX-License-Identifier: GPL-3.0-or-later
#include "RunError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace pt {

IoError::IoError(const QString &message, const QString &path)
    : RunError(message, path.isEmpty() ? QString() : QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()))
{
}

ConvertError ConvertError::integer(const QString &text)
{
    return ConvertError(
        QCoreApplication::translate("RunError", "'%1' is not a valid integer value").arg(QuoteForMessage(text)));
}

ConvertError ConvertError::floating(const QString &text)
{
    return ConvertError(
        QCoreApplication::translate("RunError", "'%1' is not a valid floating point value").arg(QuoteForMessage(text)));
}

QString ConvertError::QuoteForMessage(const QString &text)
{
    if (text.size() <= QuotedTextLimit)
        return text;
    qsizetype cut = QuotedTextLimit;
    if (text.at(cut - 1).isHighSurrogate())
        --cut;
    return text.left(cut) + QChar(0x2026);
}

QString ErrorBoxText(const QString &message)
{
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

} // namespace pt
