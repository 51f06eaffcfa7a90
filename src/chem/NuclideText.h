// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "NuclideTable.h"

#include <QLocale>
#include <QString>

namespace pt::NuclideText {

/// "Iron 56": the element's name and the mass number.
QString Name(const TNuclide &nuclide, const QString &elementName);
/// A half-life as the table writes it, with powers of ten written out:
/// "2.62e6 y" becomes "2.62 × 10⁶ y".
QString HalfLife(const QString &tableText, const QLocale &locale = QLocale());
/// A share in per cent with four significant digits: "91.75 %".
QString Percent(double value, const QLocale &locale = QLocale());
/// One line for a screen reader: "Iron 56, stable, 91.75 %", "Iron 60,
/// half-life 2.62 × 10⁶ y, β− 100 %".
QString Summary(const TNuclide &nuclide, const QString &elementName, const QLocale &locale = QLocale());
/// The lines of the tooltip: name and symbol, neutrons and protons,
/// half-life, decay modes, abundance (rich text).
QString Tooltip(const TNuclide &nuclide, const QString &elementName, const QString &symbol,
                const QLocale &locale = QLocale());

} // namespace pt::NuclideText
