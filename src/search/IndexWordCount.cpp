// SPDX-License-Identifier: GPL-3.0-or-later
#include "IndexWordCount.h"

#include "model/DataPaths.h"
#include "model/NumberParsing.h"
#include "model/RunError.h"
#include "model/TextFile.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace pt {

namespace IndexWordCount {

QString Path(const QString &dataFolder)
{
    return DataPath(dataFolder, DataFiles::KeywordWordCount());
}

int Count(const QList<QByteArray> &sortedLines)
{
    int count = 0;
    QByteArray previous;
    for (const QByteArray &line : sortedLines) {
        const qsizetype colon = line.indexOf(':');
        const QByteArray keyword = colon < 0 ? line : line.left(colon);
        if (count == 0 || keyword != previous)
            ++count;
        previous = keyword;
    }
    return count;
}

void Write(const QString &dataFolder, int count)
{
    TextFile::WriteLines(Path(dataFolder), {QByteArray::number(count)});
}

int Read(const QString &dataFolder)
{
    const QString path = Path(dataFolder);
    if (!QFileInfo(path).isFile())
        return -1;
    try {
        const QList<QByteArray> lines = TextFile::SplitLines(TextFile::ReadAll(path));
        const std::int32_t count = lines.isEmpty() ? -1 : StrToInt(lines.front());
        return count < 0 ? -1 : count;
    } catch (const RunError &) {
        return -1;
    }
}

QString Caption(int count)
{
    if (count < 2)
        return {};
    const int shown = count > 1000 ? (count - 1) / 1000 * 1000 : count - 1;
    return QCoreApplication::translate("KeywordSearch", "Searching over %n words!", nullptr, shown);
}

} // namespace IndexWordCount

} // namespace pt
