// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace pt {

/// The 8-bit code pages of the language and catalogue files.
enum class CodePage { Windows1252, Windows1250 };

/// The character of one byte; U+FFFD for the few bytes a page leaves out.
char16_t CodePageChar(unsigned char byte, CodePage page);
QString DecodeCodePage(const QByteArray &bytes, CodePage page);
/// UTF-8 when the bytes are valid UTF-8, otherwise the 8-bit code page.
QString DecodeUtf8OrCodePage(const QByteArray &bytes, CodePage fallback);
/// Characters the code page lacks become '?'.
QByteArray EncodeCodePage(const QString &text, CodePage page);

} // namespace pt
