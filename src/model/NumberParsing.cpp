// SPDX-License-Identifier: GPL-3.0-or-later
#include "NumberParsing.h"

#include "CodePages.h"
#include "RunError.h"

#include <cfenv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace pt {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Shared by both StrToInt overloads; returns false when the text is not a
// whole number in range.
bool parseInt(const QByteArray &text, std::int32_t &out)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i >= n)
        return false;
    std::int64_t value = 0;
    for (; i < n; ++i) {
        if (!isDigit(text[i]))
            return false;
        value = value * 10 + (text[i] - '0');
        if (value > std::int64_t(std::numeric_limits<std::int32_t>::max()) + 1)
            return false;
    }
    if (negative)
        value = -value;
    if (value < std::numeric_limits<std::int32_t>::min()
        || value > std::numeric_limits<std::int32_t>::max())
        return false;
    out = static_cast<std::int32_t>(value);
    return true;
}

// The offending bytes as the user would read them: the data files are
// written in Windows-1252.
QString quoted(const QByteArray &text) { return DecodeCodePage(text, CodePage::Windows1252); }

} // namespace

std::int32_t StrToInt(const QByteArray &text)
{
    std::int32_t v = 0;
    if (!parseInt(text, v))
        throw ConvertError::integer(quoted(text));
    return v;
}

std::int32_t StrToInt(const QString &text)
{
    std::int32_t v = 0;
    // Anything outside Latin-1 cannot be a digit, so a lossy conversion is safe.
    if (!parseInt(text.toLatin1(), v) || text.size() != text.toLatin1().size())
        throw ConvertError::integer(text);
    return v;
}

std::int32_t StrToIntDef(const QString &text, std::int32_t fallback)
{
    std::int32_t v = 0;
    const QByteArray bytes = text.toLatin1();
    return parseInt(bytes, v) ? v : fallback;
}

double StrToFloat(const QByteArray &text)
{
    const char sep = DecimalSeparator;
    qsizetype i = 0;
    qsizetype n = text.size();
    while (i < n && text[i] == ' ')
        ++i;
    while (n > i && text[n - 1] == ' ')
        --n;
    std::string normal;
    if (i < n && (text[i] == '+' || text[i] == '-'))
        normal += text[i++];
    bool digits = false;
    while (i < n && isDigit(text[i])) {
        normal += text[i++];
        digits = true;
    }
    if (i < n && text[i] == sep) {
        normal += '.';
        ++i;
        while (i < n && isDigit(text[i])) {
            normal += text[i++];
            digits = true;
        }
    }
    if (digits && i < n && (text[i] == 'e' || text[i] == 'E')) {
        normal += 'e';
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-'))
            normal += text[i++];
        bool expDigits = false;
        while (i < n && isDigit(text[i])) {
            normal += text[i++];
            expDigits = true;
        }
        if (!expDigits)
            digits = false;
    }
    if (!digits || i != n)
        throw ConvertError::floating(quoted(text));
    const double v = std::strtod(normal.c_str(), nullptr);
    if (!std::isfinite(v))
        throw ConvertError::floating(quoted(text));
    return v;
}

double RoundHalfEvenDouble(double value)
{
    // nearbyint follows the current rounding mode, which is round-to-nearest-
    // even unless someone changed it; say so explicitly to be safe.
    const int saved = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(value);
    std::fesetround(saved);
    return r;
}

std::int32_t RoundHalfEven(double value, const QByteArray &text)
{
    const double r = RoundHalfEvenDouble(value);
    if (!(r >= double(std::numeric_limits<std::int32_t>::min())
          && r <= double(std::numeric_limits<std::int32_t>::max())))
        throw ConvertError::floating(quoted(text));
    return static_cast<std::int32_t>(r);
}

double ParseDecimal(const QByteArray &text)
{
    if (text == "unknown")
        return 0.0;
    qsizetype end = text.indexOf('(');
    if (end < 0)
        end = text.size();
    QByteArray kept;
    kept.reserve(end);
    for (qsizetype i = 0; i < end; ++i) {
        const char c = text[i];
        if (c >= '.' && c <= '9')
            kept += c;
    }
    return StrToFloat(kept);
}

QByteArray TextBeforeBlank(const QByteArray &text)
{
    const qsizetype blank = text.indexOf(' ');
    return blank < 0 ? text : text.left(blank);
}

} // namespace pt
