// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SearchQuery.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>

namespace pt {

/// One index line whose keyword equals a query word.
struct TIndexHit
{
    int Keyword = 0; ///< the word's position in the query
    QByteArray Line; ///< the whole line, lower-cased
};

/// Called with the initial letter of the index line being read (its
/// upper-cased character code minus 64) each time it changes.
using SearchProgress = std::function<void(int initial)>;

/// Reads the index file at indexPath once, line by line, from the first
/// line of the query's lowest initial to the first line after its highest,
/// and returns the hits in file order (a line matching two query words
/// gives two hits, in query order). Reads nothing for an empty query.
/// Throws IoError when the file cannot be opened or read.
QList<TIndexHit> ScanKeywordIndex(const QString &indexPath, const TSearchQuery &query,
                                  const SearchProgress &progress = {});

} // namespace pt
