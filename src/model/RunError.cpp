// SPDX-License-Identifier: GPL-3.0-or-later
#include "RunError.h"

#include <QDir>
#include <QFileInfo>

namespace pt {

IoError::IoError(const QString &message, const QString &path)
    : RunError(message, path.isEmpty() ? QString() : QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()))
{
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
