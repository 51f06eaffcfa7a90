// SPDX-License-Identifier: GPL-3.0-or-later
#include "LinkTarget.h"

#include <array>

namespace pt {

namespace {

constexpr std::array<const char *, URLTypeCount> kPrefixes = {
    "file://", "ftp://", "gopher://", "http://", "https://", "mailto:", "news:", "telnet:", "wais:",
};

} // namespace

QString URLTypePrefix(int type)
{
    if (type < 0 || type >= URLTypeCount)
        return QString();
    return QString::fromLatin1(kPrefixes[std::size_t(type)]);
}

QString LinkTarget(const QString &caption, int type, bool addPrefix)
{
    if (caption.isEmpty())
        return QString();
    return addPrefix ? URLTypePrefix(type) + caption : caption;
}

} // namespace pt
