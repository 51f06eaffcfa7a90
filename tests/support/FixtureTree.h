// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Program folders for tests: a copy of a fixture tree, or links to the
// data folder the build laid out.
#include <QString>

namespace pt::testing {

/// Copies every file below from to the same place below to, making the
/// folders on the way; false when a file could not be copied.
bool CopyTree(const QString &from, const QString &to);

/// Links the build's real data folder (and, with media, its gallery)
/// into folder, so that a program started there reads them.
bool LinkBuiltData(const QString &folder, bool media = false);

} // namespace pt::testing
