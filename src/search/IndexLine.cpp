// SPDX-License-Identifier: GPL-3.0-or-later
#include "IndexLine.h"

#include "SearchQuery.h"

namespace pt {

namespace {

QByteArrayView fileNameOf(QByteArrayView line)
{
    const qsizetype slash = line.lastIndexOf('\\');
    const qsizetype colon = line.lastIndexOf(':');
    return line.sliced(qMax(slash, colon) + 1);
}

QByteArrayView stemOf(QByteArrayView fileName)
{
    const qsizetype dot = fileName.indexOf('.');
    return dot < 0 ? fileName : fileName.first(dot);
}

} // namespace

bool SplitIndexLine(QByteArrayView line, TIndexLine &parts)
{
    const qsizetype colon = line.indexOf(':');
    if (colon < 0)
        return false;
    const QByteArrayView target = line.sliced(colon + 1);
    const qsizetype slash = target.indexOf('\\');
    if (slash < 0 || target.lastIndexOf('\\') != slash)
        return false;
    const QByteArrayView file = target.sliced(slash + 1);
    if (file.isEmpty() || file.front() == '.' || !file.contains('.') || file.contains('/') || file.contains(':'))
        return false;
    parts.Keyword = line.first(colon);
    parts.Folder = target.first(slash);
    parts.Target = target;
    parts.Stem = stemOf(file);
    return true;
}

QString ProcessOutput(QByteArrayView line)
{
    QString key = QString::fromLatin1(stemOf(fileNameOf(line)));
    if (!key.isEmpty() && key[0] >= QLatin1Char('a') && key[0] <= QLatin1Char('z'))
        key[0] = QChar(UpperInitial(static_cast<char>(key[0].unicode())));
    return key;
}

} // namespace pt
