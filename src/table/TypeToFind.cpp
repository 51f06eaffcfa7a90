// SPDX-License-Identifier: GPL-3.0-or-later
#include "TypeToFind.h"

namespace pt {

namespace TypeToFind {

QString Folded(const QString &text)
{
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QString out;
    out.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() != QChar::Mark_NonSpacing)
            out.append(c);
    }
    return out.toCaseFolded();
}

QList<int> Matches(const std::array<QString, ElementCount + 1> &names, const QString &typed)
{
    const QString key = Folded(typed);
    QList<int> found;
    if (key.isEmpty())
        return found;
    for (int n = 1; n <= ElementCount; ++n) {
        if (Folded(names[std::size_t(n)].trimmed()).startsWith(key)
            || Folded(QString::fromLatin1(ElementSymbol(n))).startsWith(key))
            found.append(n);
    }
    return found;
}

} // namespace TypeToFind

} // namespace pt
