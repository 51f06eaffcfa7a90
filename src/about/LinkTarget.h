// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace pt {

/// The scheme a link label puts in front of its caption.
enum TURLType { utFile, utFtp, utGopher, utHttp, utHttps, utMailto, utNews, utTelnet, utWais };
constexpr int URLTypeCount = 9;

/// "http://", "mailto:", ...; empty for a value outside the nine types.
QString URLTypePrefix(int type);

/// What a link label hands to the desktop: the caption with its scheme
/// prefix when addPrefix is on, otherwise the caption alone. The target is
/// never cut, however long the caption; an empty caption gives no target.
QString LinkTarget(const QString &caption, int type, bool addPrefix);

} // namespace pt
