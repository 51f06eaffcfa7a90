// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/UserSettings.h"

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

/// The queries of current that loaded does not hold (in any letter case),
/// in order: what this run added to the history it read at start.
QStringList AddedQueries(const QStringList &loaded, const QStringList &current);

/// The history to save when another copy of the program may have saved
/// its own since this one read the file: the file's entries as they are
/// now, with the queries this run added remembered after them in order,
/// by the rule of RememberQuery. With no other copy (onDisk equal to
/// loaded) this is current itself.
QStringList MergeQueryHistory(const QStringList &onDisk, const QStringList &loaded, const QStringList &current);

/// Saves the history at close without losing what another copy of the
/// program saved since this one read it (loaded): the history as it is
/// now, with the queries this run added (those of current not in loaded)
/// after it (MergeQueryHistory), written by WriteSearchHistory. When the
/// history cannot be read now, current is written as it is.
void SaveSearchHistory(const QString &dataFolder, const QStringList &loaded, const QStringList &current,
                       const QString &userFolder = UserDataFolder());

} // namespace pt
