// SPDX-License-Identifier: GPL-3.0-or-later
// The word extractor of the keyword index on arbitrary bytes: every word it
// returns must be a valid index keyword, and no word may repeat.
#include "search/HtmlWords.h"

#include <QSet>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace pt;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    QSet<QByteArray> seen;
    for (const QByteArray &word : HtmlWords(bytes)) {
        if (word.size() < 2 || word.size() > 40 || seen.contains(word))
            std::abort();
        for (const char c : word) {
            if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')))
                std::abort();
        }
        seen.insert(word);
    }
    return 0;
}
