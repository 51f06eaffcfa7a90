// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace pt {

/// The number of distinct keywords of the index, counted when the index is
/// built and kept beside it, so the search tab can say truthfully how many
/// words it searches.
namespace IndexWordCount {

/// data\index\idx001.cnt below dataFolder.
QString Path(const QString &dataFolder);

/// The distinct keywords of sorted index lines ("keyword:target").
int Count(const QList<QByteArray> &sortedLines);

/// Writes count as one decimal line; throws IoError.
void Write(const QString &dataFolder, int count);

/// The count kept beside the index, or -1 when it is missing or not a
/// whole number.
int Read(const QString &dataFolder);

/// "Searching over N words!" with N below count: whole thousands when
/// count exceeds 1000, otherwise count - 1. Empty for a count below 2.
QString Caption(int count);

} // namespace IndexWordCount

} // namespace pt
