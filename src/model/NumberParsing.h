// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace pt {

/// Number reading for the data files. Data files always use '.' as the
/// decimal separator, whatever the user's locale.
constexpr char DecimalSeparator = '.';

/// A whole number: leading blanks, one optional sign, then digits and
/// nothing else, within 32 bits. Throws ConvertError (integer message).
std::int32_t StrToInt(const QByteArray &text);
std::int32_t StrToInt(const QString &text);

/// Like StrToInt, but returns fallback instead of throwing.
std::int32_t StrToIntDef(const QString &text, std::int32_t fallback);

/// A decimal number in the data-file format: optional blanks around it, one
/// optional sign, digits with an optional fraction after '.', an optional
/// exponent. Throws ConvertError (floating point message).
double StrToFloat(const QByteArray &text);

/// Round to the nearest whole number, exact halves to the even neighbour.
/// Throws ConvertError (floating point message quoting text) when the
/// result does not fit in 32 bits.
std::int32_t RoundHalfEven(double value, const QByteArray &text);
double RoundHalfEvenDouble(double value);

/// The decimal field reader of the data files: "unknown" gives 0; otherwise
/// the text up to the first '(' keeps only the characters '.', '/' and 0-9
/// and is read as a decimal number ("6.94(2)" -> 6.94, "[209]" -> 209).
double ParseDecimal(const QByteArray &text);

/// The text before the first blank, or the whole text.
QByteArray TextBeforeBlank(const QByteArray &text);

} // namespace pt
