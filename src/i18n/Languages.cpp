// SPDX-License-Identifier: GPL-3.0-or-later
#include "Languages.h"

#include "model/ElementTables.h"
#include "model/TextFile.h"


namespace pt {

namespace {

struct Language
{
    const char *code;
    const char *name;
};

constexpr std::array<Language, LanguageCount> kLanguages = {{
    {"uk", "English"},
    {"nl", "Nederlands"},
    {"fr", "Fran\u00e7ais"},
    {"de", "Deutsch"},
    {"it", "Italiano"},
    {"pt", "Portugu\u00eas"},
    {"es", "Espa\u00f1ol"},
    {"sw", "Svenska"},
    {"cz", "\u010ce\u0161tina"},
}};

constexpr std::array<int, LanguageCount> kMenuOrder = {0, 2, 3, 4, 6, 7, 1, 5, 8};

bool validIndex(int index) { return index >= 0 && index < LanguageCount; }

} // namespace

QString LanguageCode(int index)
{
    return QString::fromLatin1(kLanguages[LanguageShownIndex(index)].code);
}

QString LanguageName(int index)
{
    return QString::fromUtf8(kLanguages[LanguageShownIndex(index)].name);
}

int LanguageForLocale(const QLocale &locale)
{
    switch (locale.language()) {
    case QLocale::Dutch: return 1;
    case QLocale::French: return 2;
    case QLocale::German: return 3;
    case QLocale::Italian: return 4;
    case QLocale::Portuguese: return 5;
    case QLocale::Spanish: return 6;
    case QLocale::Swedish: return 7;
    case QLocale::Czech: return LanguageCzech;
    default: return LanguageEnglish;
    }
}

int LanguageShownIndex(int index) { return validIndex(index) ? index : LanguageEnglish; }

CodePage LanguageCodePage(int index)
{
    return LanguageShownIndex(index) == LanguageCzech ? CodePage::Windows1250 : CodePage::Windows1252;
}

const std::array<int, LanguageCount> &LanguageMenuOrder() { return kMenuOrder; }

QStringList ParseElementNames(const QString &text)
{
    QStringList names = SplitColonEntries(text);
    if (names.size() > ElementCount)
        names.resize(ElementCount);
    for (QString &name : names)
        name.truncate(ElementNameLimit);
    return names;
}

QStringList SplitCaptionLines(const QString &text) { return TextFile::SplitLines(text); }

} // namespace pt
