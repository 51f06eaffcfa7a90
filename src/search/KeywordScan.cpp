// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeywordScan.h"

#include "KeywordIndexReader.h"

namespace pt {

namespace {

// keyword (as in the file) against a lower-cased query word.
bool sameWord(QByteArrayView keyword, const QByteArray &word)
{
    if (keyword.size() != word.size())
        return false;
    for (qsizetype i = 0; i < keyword.size(); ++i) {
        const char c = keyword[i];
        if ((c >= 'A' && c <= 'Z' ? char(c + ('a' - 'A')) : c) != word[i])
            return false;
    }
    return true;
}

} // namespace

QList<TIndexHit> ScanKeywordIndex(const QString &indexPath, const TSearchQuery &query, const SearchProgress &progress)
{
    QList<TIndexHit> hits;
    if (query.IsEmpty())
        return hits;
    TKeywordIndexReader reader(indexPath);
    reader.SkipBelowInitial(query.LowBound);
    int shown = -1;
    QByteArrayView line;
    while (reader.NextLine(line)) {
        if (line.isEmpty())
            continue;
        const int initial = UpperInitial(line.front());
        if (initial < query.LowBound)
            continue;
        const qsizetype colon = line.indexOf(':');
        const QByteArrayView keyword = colon < 0 ? QByteArrayView() : line.first(colon);
        for (int k = 0; k < query.Keywords.size(); ++k)
            if (sameWord(keyword, query.Keywords[k]))
                hits.append(TIndexHit{k, LowerAscii(line)});
        if (initial - 64 != shown) {
            shown = initial - 64;
            if (progress)
                progress(shown);
        }
        if (initial > query.HighBound)
            break;
    }
    return hits;
}

} // namespace pt
