// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace pt {

/// Splits a names or title file: every ':' ends an entry; all other bytes,
/// line breaks included, belong to the entry; bytes after the last ':' are
/// dropped. The first character of each entry is upper-cased (a-z only).
QStringList SplitColonEntries(const QString &text);

} // namespace pt
