// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeywordSearch.h"

#include "IndexLine.h"
#include "model/ElementDatabase.h"
#include "model/NumberParsing.h"
#include "model/TitleCatalogues.h"
#include "model/DataPaths.h"

#include <QCoreApplication>
#include <QCollator>

namespace pt {

namespace {

enum class CaptionFrom { Glossary, Biography, Document, ElementName };

// The result groups, one per indexed folder. Every group's item keys carry
// a suffix of their own, so pages of the same name in two folders (a
// glossary entry and a document both called "states") are two items.
struct GroupRule
{
    const char *folder;
    const char *caption;
    int icon;
    const char *keySuffix;
    CaptionFrom captionFrom;
};
constexpr GroupRule kGroups[TSearchResultTree::SlotCount] = {
    {"glossary", QT_TRANSLATE_NOOP("SearchGroups", "Glossary"), 5, " g", CaptionFrom::Glossary},
    {"biography", QT_TRANSLATE_NOOP("SearchGroups", "Biography"), 4, " b", CaptionFrom::Biography},
    {"isotope", QT_TRANSLATE_NOOP("SearchGroups", "Isotopes"), 7, " i", CaptionFrom::ElementName},
    {"compound", QT_TRANSLATE_NOOP("SearchGroups", "Compounds"), 9, " c", CaptionFrom::ElementName},
    {"allotrope", QT_TRANSLATE_NOOP("SearchGroups", "Allotrope"), 6, " a", CaptionFrom::ElementName},
    {"elements", QT_TRANSLATE_NOOP("SearchGroups", "Element"), 6, "", CaptionFrom::ElementName},
    {"document", QT_TRANSLATE_NOOP("SearchGroups", "Documents"), 11, " d", CaptionFrom::Document},
};

int slotOf(QByteArrayView folder)
{
    for (int slot = 0; slot < TSearchResultTree::SlotCount; ++slot)
        if (folder == QByteArrayView(kGroups[slot].folder))
            return slot;
    return -1;
}

class Placing
{
public:
    Placing(const TSearchQuery &query, const TTitleCatalogues &titles, const TElementDatabase &db)
        : m_titles(titles), m_db(db), m_tree(int(query.Keywords.size()))
    {
    }

    TSearchResultTree &tree() { return m_tree; }

    void hit(const QByteArray &lowered, int keyword)
    {
        TIndexLine parts;
        if (!SplitIndexLine(lowered, parts))
            return;
        const int slot = slotOf(parts.Folder);
        if (slot < 0)
            return;
        const GroupRule &rule = kGroups[slot];
        const QString key = ProcessOutput(lowered);
        QString caption;
        switch (rule.captionFrom) {
        case CaptionFrom::Glossary:
            caption = TitleFromSmallTitle(m_titles.GlossaryTitles, key);
            break;
        case CaptionFrom::Biography:
            caption = TitleFromSmallTitle(m_titles.BiographyTitles, key);
            break;
        case CaptionFrom::Document:
            caption = TitleFromSmallTitle(m_titles.DocumentTitles, key);
            break;
        case CaptionFrom::ElementName: {
            const std::int32_t n = StrToInt(key);
            if (n < 1 || n > ElementCount)
                return;
            caption = m_db.ElementNames[n];
            break;
        }
        }
        m_tree.AddSearchResult(slot, QCoreApplication::translate("SearchGroups", rule.caption), rule.icon, caption,
                               key + QLatin1String(rule.keySuffix), QString::fromLatin1(lowered), keyword);
    }

private:
    const TTitleCatalogues &m_titles;
    const TElementDatabase &m_db;
    TSearchResultTree m_tree;
};

} // namespace

TKeywordSearchResult RunKeywordSearch(const QString &indexPath, const TSearchQuery &query, bool allKeywords,
                                      const TTitleCatalogues &titles, const TElementDatabase &db,
                                      const SearchProgress &progress)
{
    Placing placing(query, titles, db);
    for (const TIndexHit &hit : ScanKeywordIndex(indexPath, query, progress))
        placing.hit(hit.Line, hit.Keyword);
    TKeywordSearchResult result;
    // Setting up a collator costs more than a small search; the user's
    // locale does not change while the program runs.
    static const QCollator collator;
    result.Roots = placing.tree().Finish(allKeywords, collator);
    for (const TSearchGroup &group : std::as_const(result.Roots))
        result.Found += int(group.Items.size());
    if (result.Roots.isEmpty())
        result.Roots.append(TSearchGroup{QCoreApplication::translate("SearchGroups", "No matches found"), 0, {}});
    return result;
}

QString KeywordResultText(const TKeywordSearchResult &result)
{
    if (result.Found == 0)
        return QCoreApplication::translate("KeywordSearch", "No matches found.");
    return QCoreApplication::translate("KeywordSearch", "Found %n matching items.", nullptr, result.Found);
}

QString EntryPage(const QString &entry)
{
    const qsizetype colon = entry.indexOf(QLatin1Char(':'));
    return DataFiles::InData(colon < 0 ? entry : entry.mid(colon + 1));
}

} // namespace pt
