// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/ElementTables.h"

#include <QList>
#include <QString>
#include <array>

namespace pt {

/// Finding tiles by typing on the table: the elements whose name in the
/// current language, or whose symbol, starts with what was typed. Letter
/// case and accents do not count ("fe" finds Fer and Fermium, "zel" finds
/// Železo).
namespace TypeToFind {

/// text in the form the comparison uses: case-folded, accents dropped.
QString Folded(const QString &text);

/// The elements that typed finds, in atomic-number order; names are
/// indexed by atomic number. Nothing for an empty text.
QList<int> Matches(const std::array<QString, ElementCount + 1> &names, const QString &typed);

/// How long a pause ends the typing, in milliseconds.
constexpr int PauseMs = 1000;

} // namespace TypeToFind

} // namespace pt
