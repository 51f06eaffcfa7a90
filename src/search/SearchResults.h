// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QBitArray>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <array>
#include <cstdint>

class QCollator;

namespace pt {

/// What a result item carries for opening its page and for grading.
struct TSearchMatch
{
    /// The lower-cased index line that first produced the item, or a bare
    /// page path below "data\" (property search).
    QString Entry;
    /// How many of the query's words hit the item (1 when it is created).
    std::int32_t MatchCount = 1;
};

/// An item node of the result tree; Icon -1 means none.
struct TSearchItem
{
    QString Caption;
    int Icon = -1;
    TSearchMatch Match;
};

/// A root node of the result tree with its items.
struct TSearchGroup
{
    QString Caption;
    int Icon = 0;
    QList<TSearchItem> Items;
};

/// The elements the results stand for, in atomic-number order without
/// repeats: those whose element page or isotope page is a result (an
/// entry naming "elements\26.htm" or "isotope\26.htm" after its last
/// ':'). The table lights them.
QList<int> FoundElements(const QList<TSearchGroup> &groups);

/// Sorts items by caption with collator (the user's locale order when
/// left out); items of equal caption keep their order.
void SortByCaption(QList<TSearchItem> &items, const QCollator &collator);
void SortByCaption(QList<TSearchItem> &items);

/// The keyword search's result tree while the index is scanned: one group
/// per folder slot, items de-duplicated by key, and the words that hit
/// each item. An item counts as hit by a word when that word hit its page
/// or the page of another item with the same (non-empty) caption, so the
/// items of one element in "Element", "Isotopes", "Compounds" and
/// "Allotrope" rise together.
class TSearchResultTree
{
public:
    static constexpr int SlotCount = 7;

    explicit TSearchResultTree(int keywordCount);

    /// Places one hit of query word number keyword (0-based): creates the
    /// group in its slot when it is the first, and the item when its key
    /// (compared without regard to letter case) is new.
    void AddSearchResult(int slot, const QString &groupCaption, int groupIcon, const QString &itemCaption,
                         const QString &itemKey, const QString &entry, int keyword);

    /// Grades every item (icon 3 when every word hit it, else icon 8, or
    /// dropped when allKeywords), drops groups left empty under
    /// allKeywords, and sorts groups and items by caption with collator.
    /// Groups come newest first before sorting, as they were added at the
    /// top of the tree.
    QList<TSearchGroup> Finish(bool allKeywords, const QCollator &collator);

private:
    int entityFor(const QString &caption);

    int m_keywordCount;
    std::array<int, SlotCount> m_slots;
    QList<TSearchGroup> m_groups;     // in order of creation
    QList<QList<int>> m_itemEntities; // per group and item: who shares its hits
    QHash<QString, int> m_placedKeys; // case-folded key -> entity
    QHash<QString, int> m_captionEntities;
    QList<QBitArray> m_entityHits; // per entity: the words that hit it
};

} // namespace pt
