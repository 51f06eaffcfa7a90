// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace pt {

/// The longest path the program works with (the system's own limit):
/// a longer one, from a page link or a setting, names no file.
constexpr qsizetype MaxPathLength = 4096;

/// The one place where data paths are built. dataFolder is used exactly as
/// given (it must end with a separator); relative is written with '\' as in
/// "data\system\elementdata.data" or "elements\26.htm". Every '\' of the
/// result becomes the platform separator.
QString DataPath(const QString &dataFolder, const QString &relative);

/// path itself when it exists; otherwise the existing path whose
/// components match path's without regard to letter case (data written on
/// systems with case-blind file names, such as "Reading.htm" for
/// "reading.htm"); path itself when there is none or when it is longer
/// than MaxPathLength.
QString ResolveCaseBlind(const QString &path);

/// The program's own folder with a trailing separator.
QString ProgramFolder();

/// The data folder's files, by what they hold. Each is a path relative to
/// the data folder, in the form DataPath takes; every file name the program
/// knows in its data folder is spelt here and nowhere else.
namespace DataFiles {
QString InData(const QString &relative);        ///< "data\" + relative
QString ElementPage(int z);                     ///< data\elements\<z>.htm
QString IsotopePage(int z);                     ///< data\isotope\<z>.htm
QString GlossaryPage(const QString &fileName);  ///< data\glossary\<fileName>
QString DocumentPage(const QString &stem);      ///< data\document\<stem>.htm
QString LanguageFile(const QString &fileName);  ///< data\language\<fileName>
QString StartPage();                            ///< data\idx_main.htm
QString GlossaryIndex();                        ///< data\idx_glossary.htm
QString BiographyIndex();                       ///< data\idx_biog.htm
QString TableViewIndex();                       ///< data\idx_tableview.htm
QString EnergyLevelsPicture();                  ///< data\displays\energylevels.bmp
QString ElementData();                          ///< data\system\elementdata.data
QString IonisationData();                       ///< data\system\ionenergies.data
QString TrendData();                            ///< data\system\trends.data
QString IsotopeTable();                         ///< data\system\isotopes.tsv
QString SearchHistory();                        ///< data\system\searchhistory.dat
QString KeywordIndex();                         ///< data\index\idx001.idx
QString KeywordWordCount();                     ///< data\index\idx001.cnt
} // namespace DataFiles

} // namespace pt
