// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace pt {

/// The query box keeps this many queries.
constexpr int QueryHistoryLimit = 20;

/// Puts query at the end of history (oldest first) unless history already
/// holds it in any letter case. A history of exactly QueryHistoryLimit
/// entries first loses its oldest; a longer one read from the file is left
/// as long as it is. Returns whether history changed.
bool RememberQuery(QStringList &history, const QString &query);

} // namespace pt
