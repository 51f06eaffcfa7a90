// SPDX-License-Identifier: GPL-3.0-or-later
#include "SearchQuery.h"

#include "AsciiFold.h"

namespace pt {

namespace {

// One query word in the index's spelling. Characters that end a word in
// page text are kept as typed: the word then simply finds nothing, as a
// word with any other stray character would.
QByteArray indexSpelling(QStringView word)
{
    QByteArray out;
    for (const char32_t c : word.toUcs4()) {
        if (c < 0x80) {
            out += static_cast<char>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
            continue;
        }
        QByteArray folded;
        if (AsciiFold::Fold(c, folded) == AsciiFold::Kind::Break)
            out += QString::fromUcs4(&c, 1).toUtf8();
        else
            out += folded;
    }
    return out;
}

} // namespace

QByteArray LowerAscii(QByteArrayView text)
{
    QByteArray out(text.data(), text.size());
    for (char &c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c + ('a' - 'A'));
    return out;
}

TSearchQuery SplitSearchQuery(const QString &text)
{
    TSearchQuery query;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i <= n; ++i) {
        if (i < n && text[i] != QLatin1Char(' '))
            continue;
        const QByteArray word = indexSpelling(QStringView(text).mid(start, i - start));
        start = i + 1;
        if (word.isEmpty())
            continue;
        query.Keywords.append(word);
        const int initial = UpperInitial(word.front());
        query.LowBound = qMin(query.LowBound, initial);
        query.HighBound = qMax(query.HighBound, initial);
    }
    return query;
}

} // namespace pt
