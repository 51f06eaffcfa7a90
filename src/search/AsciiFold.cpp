// SPDX-License-Identifier: GPL-3.0-or-later
#include "AsciiFold.h"

#include "model/CodePages.h"

#include <QChar>
#include <QHash>

namespace pt {

namespace AsciiFold {

namespace {

// Letters whose ASCII spelling is not their Unicode decomposition.
struct Spelling
{
    char32_t code;
    const char *ascii;
};
constexpr Spelling kSpellings[] = {
    {0x00B5, "mu"}, {0x00C6, "ae"}, {0x00D0, "d"},  {0x00D8, "o"},  {0x00DE, "th"}, {0x00DF, "ss"},
    {0x00E6, "ae"}, {0x00F0, "d"},  {0x00F8, "o"},  {0x00FE, "th"}, {0x0110, "d"},  {0x0111, "d"},
    {0x0126, "h"},  {0x0127, "h"},  {0x0131, "i"},  {0x0141, "l"},  {0x0142, "l"},  {0x0152, "oe"},
    {0x0153, "oe"}, {0x0192, "f"},  {0x1E9E, "ss"},
};

// Greek letters, alpha (U+03B1) to omega (U+03C9); U+03C2 is the final sigma.
constexpr const char *kGreek[] = {
    "alpha", "beta", "gamma", "delta", "epsilon", "zeta", "eta",   "theta", "iota",
    "kappa", "lambda", "mu",  "nu",    "xi",      "omicron", "pi", "rho",   "sigma",
    "sigma", "tau",  "upsilon", "phi", "chi",     "psi",  "omega",
};

// HTML's names for U+00A0..U+00FF, in code order.
constexpr const char *kLatin1Names[96] = {
    "nbsp",   "iexcl",  "cent",   "pound",  "curren", "yen",    "brvbar", "sect",   "uml",    "copy",
    "ordf",   "laquo",  "not",    "shy",    "reg",    "macr",   "deg",    "plusmn", "sup2",   "sup3",
    "acute",  "micro",  "para",   "middot", "cedil",  "sup1",   "ordm",   "raquo",  "frac14", "frac12",
    "frac34", "iquest", "Agrave", "Aacute", "Acirc",  "Atilde", "Auml",   "Aring",  "AElig",  "Ccedil",
    "Egrave", "Eacute", "Ecirc",  "Euml",   "Igrave", "Iacute", "Icirc",  "Iuml",   "ETH",    "Ntilde",
    "Ograve", "Oacute", "Ocirc",  "Otilde", "Ouml",   "times",  "Oslash", "Ugrave", "Uacute", "Ucirc",
    "Uuml",   "Yacute", "THORN",  "szlig",  "agrave", "aacute", "acirc",  "atilde", "auml",   "aring",
    "aelig",  "ccedil", "egrave", "eacute", "ecirc",  "euml",   "igrave", "iacute", "icirc",  "iuml",
    "eth",    "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",   "divide", "oslash", "ugrave",
    "uacute", "ucirc",  "uuml",   "yacute", "thorn",  "yuml",
};

// Greek entity names share kGreek's spelling, with "sigmaf" for the final sigma.
struct NamedCode
{
    const char *name;
    char32_t code;
};
constexpr NamedCode kOtherNames[] = {
    {"quot", 0x22},      {"amp", 0x26},     {"apos", 0x27},    {"lt", 0x3C},       {"gt", 0x3E},
    {"OElig", 0x152},    {"oelig", 0x153},  {"Scaron", 0x160}, {"scaron", 0x161},  {"Yuml", 0x178},
    {"fnof", 0x192},     {"circ", 0x2C6},   {"tilde", 0x2DC},  {"thetasym", 0x3D1}, {"upsih", 0x3D2},
    {"piv", 0x3D6},      {"ensp", 0x2002},  {"emsp", 0x2003},  {"thinsp", 0x2009}, {"zwnj", 0x200C},
    {"zwj", 0x200D},     {"lrm", 0x200E},   {"rlm", 0x200F},   {"ndash", 0x2013},  {"mdash", 0x2014},
    {"lsquo", 0x2018},   {"rsquo", 0x2019}, {"sbquo", 0x201A}, {"ldquo", 0x201C},  {"rdquo", 0x201D},
    {"bdquo", 0x201E},   {"dagger", 0x2020}, {"Dagger", 0x2021}, {"bull", 0x2022}, {"hellip", 0x2026},
    {"permil", 0x2030},  {"prime", 0x2032}, {"Prime", 0x2033}, {"lsaquo", 0x2039}, {"rsaquo", 0x203A},
    {"euro", 0x20AC},    {"trade", 0x2122}, {"larr", 0x2190},  {"uarr", 0x2191},   {"rarr", 0x2192},
    {"darr", 0x2193},    {"harr", 0x2194},  {"rArr", 0x21D2},  {"hArr", 0x21D4},   {"minus", 0x2212},
    {"radic", 0x221A},   {"prop", 0x221D},  {"infin", 0x221E}, {"sim", 0x223C},    {"asymp", 0x2248},
    {"ne", 0x2260},      {"equiv", 0x2261}, {"le", 0x2264},    {"ge", 0x2265},     {"sdot", 0x22C5},
};

QHash<QString, char32_t> buildEntityTable()
{
    QHash<QString, char32_t> table;
    for (int i = 0; i < 96; ++i)
        table.insert(QLatin1String(kLatin1Names[i]), char32_t(0xA0 + i));
    for (int i = 0; i < 25; ++i) {
        const char32_t lower = char32_t(0x3B1 + i);
        QString name = QLatin1String(kGreek[i]);
        if (lower == 0x3C2) {
            table.insert(QStringLiteral("sigmaf"), lower);
            continue;
        }
        table.insert(name, lower);
        name[0] = name[0].toUpper();
        table.insert(name, lower - 0x20);
    }
    for (const NamedCode &n : kOtherNames)
        table.insert(QLatin1String(n.name), n.code);
    return table;
}

Kind append(const char *ascii, QByteArray &out)
{
    out += ascii;
    return Kind::Letters;
}

} // namespace

Kind Fold(char32_t c, QByteArray &out)
{
    if (c < 0x80) {
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
            out += char(c);
            return Kind::Letters;
        }
        if (c >= 'A' && c <= 'Z') {
            out += char(c - 'A' + 'a');
            return Kind::Letters;
        }
        return Kind::Break;
    }
    // Soft hyphen, zero-width joiners, word joiner and byte-order mark.
    if (c == 0xAD || c == 0x200C || c == 0x200D || c == 0x2060 || c == 0xFEFF)
        return Kind::Ignore;
    for (const Spelling &s : kSpellings) {
        if (s.code == c)
            return append(s.ascii, out);
    }
    if (c >= 0x3B1 && c <= 0x3C9)
        return append(kGreek[c - 0x3B1], out);
    if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2)
        return append(kGreek[c - 0x391], out);
    if (c > 0x10FFFF)
        return Kind::Break;
    if (QChar::isMark(c))
        return Kind::Ignore;
    if (!QChar::isLetter(c))
        return Kind::Break;
    const QChar::Decomposition tag = QChar::decompositionTag(c);
    if (tag != QChar::Canonical && tag != QChar::Compat && tag != QChar::Wide && tag != QChar::Narrow)
        return Kind::Break;
    // A decomposition never contains its own character, so this ends.
    const qsizetype before = out.size();
    const QList<uint> parts = QChar::decomposition(c).toUcs4();
    for (const uint part : parts) {
        if (Fold(char32_t(part), out) == Kind::Break) {
            out.truncate(before);
            return Kind::Break;
        }
    }
    return out.size() > before ? Kind::Letters : Kind::Break;
}

char32_t Windows1252(unsigned char b) { return CodePageChar(b, CodePage::Windows1252); }

QString DecodePageText(const QByteArray &bytes) { return DecodeUtf8OrCodePage(bytes, CodePage::Windows1252); }

char32_t NamedEntity(QStringView name)
{
    static const QHash<QString, char32_t> table = buildEntityTable();
    return table.value(name.toString(), 0);
}

} // namespace AsciiFold

} // namespace pt
