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
    {"fr", "Francais"},
    {"de", "Deutsch"},
    {"it", "Italiano"},
    {"pt", "Portuguese"},
    {"es", "Espanol"},
    {"sw", "Svenska"},
    {"cz", "Czech"},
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
    return QString::fromLatin1(kLanguages[LanguageShownIndex(index)].name);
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
