// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace pt {

/// Where the help buttons lead. Pages are data paths ("data\help\de\...")
/// to be joined with the data folder.
namespace HelpPages {

/// Tags of the help buttons: one on the chart, search, radius and shell
/// tabs and one on the table's temperature panel.
enum Tag { Chart = 1, Search = 2, Radius = 3, Shells = 4, Temperature = 5 };

/// The page name of help button tag ("graph.htm", ...); empty for an
/// unknown tag.
QString PageName(int tag);

/// The help page of tag in language code: the translated page when it
/// exists below dataFolder, otherwise the English one (not tested).
QString HelpPage(const QString &dataFolder, const QString &code, int tag);

/// The help index handed to the desktop: the translated index when it
/// exists, otherwise the English one (not tested).
QString HelpIndex(const QString &dataFolder, const QString &code);

} // namespace HelpPages

} // namespace pt
