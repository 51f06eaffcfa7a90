// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "KeywordScan.h"
#include "SearchQuery.h"
#include "SearchResults.h"

#include <QList>
#include <QString>

namespace pt {

struct TElementDatabase;
struct TTitleCatalogues;

/// The finished result of one keyword search.
struct TKeywordSearchResult
{
    /// The root nodes, sorted by caption; a single "No matches found" node
    /// (icon 0, no items) when nothing was found.
    QList<TSearchGroup> Roots;
    /// The number of item nodes.
    int Found = 0;
};

/// Runs a keyword search over the index file at indexPath: the scan
/// (ScanKeywordIndex), then every hit placed in its group, then grading
/// and sorting (TSearchResultTree). Page captions come from
/// the title catalogues and the element names of db. An empty query finds
/// nothing and reads nothing.
/// Throws IoError when the index cannot be read, and ConvertError ("'%s'
/// is not a valid integer value") when an element page of a hit is not
/// named by a number; lines that cannot name a page, element numbers
/// outside 1..118 and folders of no group are passed over.
TKeywordSearchResult RunKeywordSearch(const QString &indexPath, const TSearchQuery &query, bool allKeywords,
                                      const TTitleCatalogues &titles, const TElementDatabase &db,
                                      const SearchProgress &progress = {});

/// "Found N matching items." or, for no root with items, "No matches
/// found.".
QString KeywordResultText(const TKeywordSearchResult &result);

/// The page a result entry opens, relative to the data folder: "data\"
/// and the characters after the entry's first ':' (all of it without one).
QString EntryPage(const QString &entry);

} // namespace pt
