// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

namespace pt {

/// The words of a keyword query, ready for the index scan.
struct TSearchQuery
{
    /// The words in typing order, repeats kept, lower-cased and spelt in
    /// the index's ASCII (accented letters folded as the indexer folds
    /// page text, so "Brønsted" finds "bronsted").
    QList<QByteArray> Keywords;
    /// The lowest and highest upper-cased initial of the words; 255 and 0
    /// while there are none.
    int LowBound = 255;
    int HighBound = 0;

    bool IsEmpty() const { return Keywords.isEmpty(); }
};

/// Splits text at blanks (code 32); runs of blanks and blanks at either
/// end give no empty words.
TSearchQuery SplitSearchQuery(const QString &text);

/// The character code of c with a to z upper-cased.
constexpr int UpperInitial(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return (u >= 'a' && u <= 'z') ? u - ('a' - 'A') : u;
}

/// text with A to Z lower-cased and every other byte unchanged.
QByteArray LowerAscii(QByteArrayView text);

} // namespace pt
