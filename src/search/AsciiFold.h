// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace pt {

/// Character helpers for turning page text into plain ASCII index words.
namespace AsciiFold {

/// What one character contributes to a word.
enum class Kind {
    Letters, ///< append the lower-case ASCII text (one or more a-z / 0-9)
    Ignore,  ///< part of a word but adds nothing (accents, soft hyphen)
    Break,   ///< ends the current word
};

/// Folds the Unicode code point c to lower-case ASCII letters and digits:
/// 'E' gives "e", 'é' gives "e", 'ß' gives "ss", 'Æ' gives "ae", Greek
/// letters give their names ('α' gives "alpha"). Combining accents and the
/// soft hyphen are ignored; punctuation, spaces, symbols and letters
/// without a sensible ASCII spelling end a word.
Kind Fold(char32_t c, QByteArray &out);

/// The text decoded from a page's bytes: UTF-8 when the bytes are valid
/// UTF-8, otherwise Windows-1252 (the 8-bit code page of the data files).
QString DecodePageText(const QByteArray &bytes);

/// The Windows-1252 character for the byte b (0x80..0x9F differ from
/// Latin-1; the five unassigned bytes give U+FFFD).
char32_t Windows1252(unsigned char b);

/// The code point of the named character reference (without '&' and ';'),
/// or 0 when the name is unknown. Names are case-sensitive, as in HTML.
char32_t NamedEntity(QStringView name);

} // namespace AsciiFold

} // namespace pt
