// SPDX-License-Identifier: GPL-3.0-or-later
// The keyword search on an arbitrary index file: the first line of the
// input is the query, the rest the index. Bad lines may be skipped or
// reported, but every result must open a page inside its folder.
#include "model/ElementDatabase.h"
#include "model/RunError.h"
#include "model/TitleCatalogues.h"
#include "search/KeywordSearch.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace pt;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const QTemporaryDir dir;
    static const QString path = dir.filePath(QStringLiteral("idx001.idx"));
    static const TElementDatabase db;
    static TTitleCatalogues titles;
    titles.GlossaryTitles = {QStringLiteral("Acid/Acid")};

    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype newline = bytes.indexOf('\n');
    const QString query = QString::fromLatin1(newline < 0 ? bytes : bytes.left(newline));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(newline < 0 ? QByteArray() : bytes.mid(newline + 1));
    }
    for (const bool all : {false, true}) {
        try {
            const TKeywordSearchResult result = RunKeywordSearch(path, SplitSearchQuery(query), all, titles, db);
            int items = 0;
            for (const TSearchGroup &group : result.Roots) {
                for (const TSearchItem &item : group.Items) {
                    const QString page = EntryPage(item.Match.Entry);
                    if (page.count(QLatin1Char('\\')) != 2 || page.contains(QLatin1Char('/')) ||
                        page.contains(QLatin1String("\\.")) || (item.Icon != 3 && item.Icon != 8))
                        std::abort();
                    ++items;
                }
            }
            if (items != result.Found)
                std::abort();
        } catch (const RunError &) {
        }
    }
    return 0;
}
