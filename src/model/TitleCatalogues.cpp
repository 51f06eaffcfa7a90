// SPDX-License-Identifier: GPL-3.0-or-later
#include "TitleCatalogues.h"

#include "DataPaths.h"
#include "NumberParsing.h"
#include "TextFile.h"
#include "model/CodePages.h"
#include "model/ColonEntries.h"

namespace pt {

QString TextAfterSlash(const QString &text)
{
    const qsizetype slash = text.indexOf(QLatin1Char('/'));
    return slash < 0 ? text : text.mid(slash + 1);
}

QString TextBeforeSlash(const QString &text)
{
    const qsizetype slash = text.indexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : text.left(slash);
}

QString TitleFromSmallTitle(const QStringList &catalogue, const QString &page)
{
    const QString key = page + QLatin1Char('/');
    QString result;
    for (const QString &entry : catalogue)
        if (entry.startsWith(key))
            result = TextAfterSlash(entry);
    return result;
}

void ParseImageCatalogue(const QString &text, TImageCatalogue &images)
{
    const QString line = TextFile::SplitLines(text).value(0); // only the first line counts
    int element = 0; // 0: no group yet, or a group outside 1..96
    QString collected;
    for (const QChar c : line) {
        switch (c.unicode()) {
        case '/': {
            const int n = StrToInt(collected);
            element = n >= 1 && n <= ImageElementCount ? n : 0;
            if (element) {
                images.ImageFileNames[element].clear();
                images.ImageTitles[element].clear();
                images.ImageTexts[element].clear();
            }
            break;
        }
        case ':':
            if (element)
                images.ImageFileNames[element].append(collected);
            break;
        case '*':
            if (element)
                images.ImageTitles[element].append(collected);
            break;
        case '@':
            if (element)
                images.ImageTexts[element].append(collected);
            break;
        default:
            collected += c;
            continue;
        }
        collected.clear();
    }
}

void LoadFullTitles(const QString &dataFolder, TTitleCatalogues &catalogues)
{
    auto read = [&dataFolder](const char *name) {
        return DecodeCodePage(TextFile::ReadAll(DataPath(dataFolder, DataFiles::LanguageFile(QLatin1String(name)))),
                              CodePage::Windows1252);
    };
    catalogues.GlossaryTitles.append(SplitColonEntries(read("glossarytext.txt")));
    catalogues.BiographyTitles.append(SplitColonEntries(read("biographytext.txt")));
    catalogues.DocumentTitles.append(SplitColonEntries(read("documenttext.txt")));
    ParseImageCatalogue(read("imagetext.txt"), catalogues.Images);
}

} // namespace pt
