// SPDX-License-Identifier: GPL-3.0-or-later
#include "SearchResults.h"

#include <QRegularExpression>
#include <array>

#include <QCollator>
#include <algorithm>

namespace pt {

namespace {
// Gathers single index hits into grouped result items, grades and sorts them, and tells which
// elements they stand for. AddSearchResult files a hit under its folder slot and marks the word
// against the item's entity, a number shared by items of one caption. Finish is for after the last
// hit: it counts the words marked for each item's entity to pick between the icons below. Entity
// numbers are indexes into m_entityHits, so that list may grow but must not be reordered.
constexpr int kIconAllWords = 3;
constexpr int kIconSomeWords = 8;
} // namespace

QList<int> FoundElements(const QList<TSearchGroup> &groups)
{
    static const QRegularExpression page(QStringLiteral(R"((?:^|[:\\/])(?:elements|isotope)[\\/]([0-9]{1,3})\.htm$)"),
                                         QRegularExpression::CaseInsensitiveOption);
    // Indexed by the atomic number itself, hence 119 places with 0 unused. The pattern takes up to
    // three digits, so "elements\119.htm" matches too and the range test below turns it away.
    std::array<bool, 119> found{};
    for (const TSearchGroup &group : groups) {
        for (const TSearchItem &item : group.Items) {
            const QRegularExpressionMatch m = page.match(item.Match.Entry);
            const int n = m.hasMatch() ? m.captured(1).toInt() : 0;
            if (n >= 1 && n <= 118)
                found[n] = true;
        }
    }
    QList<int> elements;
    for (int n = 1; n <= 118; ++n) {
        if (found[n])
            elements.append(n);
    }
    return elements;
}

void SortByCaption(QList<TSearchItem> &items, const QCollator &collator)
{
    std::stable_sort(items.begin(), items.end(), [&collator](const TSearchItem &a, const TSearchItem &b) {
        return collator.compare(a.Caption, b.Caption) < 0;
    });
}

void SortByCaption(QList<TSearchItem> &items)
{
    static const QCollator collator; // costly to set up; the locale stays
    SortByCaption(items, collator);
}

TSearchResultTree::TSearchResultTree(int keywordCount) : m_keywordCount(keywordCount)
{
    m_slots.fill(-1);
}

int TSearchResultTree::entityFor(const QString &caption)
{
    // Items without a caption share nothing with each other.
    if (!caption.isEmpty()) {
        const auto found = m_captionEntities.constFind(caption);
        if (found != m_captionEntities.cend())
            return *found;
    }
    const int entity = int(m_entityHits.size());
    m_entityHits.append(QBitArray(m_keywordCount));
    if (!caption.isEmpty())
        m_captionEntities.insert(caption, entity);
    return entity;
}

void TSearchResultTree::AddSearchResult(int slot, const QString &groupCaption, int groupIcon,
                                        const QString &itemCaption, const QString &itemKey, const QString &entry,
                                        int keyword)
{
    // Both numbers are used as indexes below, slot into m_slots and keyword into the bit array, so
    // a hit outside either range is dropped whole.
    if (slot < 0 || slot >= SlotCount || keyword < 0 || keyword >= m_keywordCount)
        return;
    if (m_slots[slot] < 0) {
        m_slots[slot] = int(m_groups.size());
        m_groups.append(TSearchGroup{groupCaption, groupIcon, {}});
        m_itemEntities.append(QList<int>());
    }
    const QString folded = itemKey.toCaseFolded();
    auto placed = m_placedKeys.constFind(folded);
    // The first hit of a key fixes the item's caption, entry and group. A later hit with that key
    // just sets a bit, and the same word again sets the same bit, so repeats don't raise the
    // count.
    if (placed == m_placedKeys.cend()) {
        const int group = m_slots[slot];
        const int entity = entityFor(itemCaption);
        m_groups[group].Items.append(TSearchItem{itemCaption, -1, TSearchMatch{entry, 1}});
        m_itemEntities[group].append(entity);
        placed = m_placedKeys.insert(folded, entity);
    }
    m_entityHits[*placed].setBit(keyword);
}

QList<TSearchGroup> TSearchResultTree::Finish(bool allKeywords, const QCollator &collator)
{
    QList<TSearchGroup> roots;
    for (qsizetype g = m_groups.size() - 1; g >= 0; --g) {
        TSearchGroup group = m_groups[g];
        QList<TSearchItem> kept;
        for (qsizetype i = 0; i < group.Items.size(); ++i) {
            TSearchItem item = group.Items[i];
            // With two words, one hitting an item "Iron" and the other a second item "Iron", both
            // items read the same two bits and count 2, which is full.
            item.Match.MatchCount = std::int32_t(m_entityHits[m_itemEntities[g][i]].count(true));
            const bool full = item.Match.MatchCount == m_keywordCount;
            if (!full && allKeywords)
                continue;
            item.Icon = full ? kIconAllWords : kIconSomeWords;
            kept.append(item);
        }
        if (kept.isEmpty() && allKeywords)
            continue;
        SortByCaption(kept, collator);
        group.Items = kept;
        roots.append(group);
    }
    // A stable sort, so groups of equal caption keep the newest-first order of the loop above.
    std::stable_sort(roots.begin(), roots.end(), [&collator](const TSearchGroup &a, const TSearchGroup &b) {
        return collator.compare(a.Caption, b.Caption) < 0;
    });
    return roots;
}

} // namespace pt
