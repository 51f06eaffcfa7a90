// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/CodePages.h"
#include "model/ColonEntries.h"

#include <QByteArray>
#include <QLocale>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>

namespace pt {

/// The nine interface languages, by index 0..8.
constexpr int LanguageCount = 9;
/// Indexes of the languages whose index matters to the program: English is
/// the fallback, Czech the one language written in Windows-1250.
constexpr int LanguageEnglish = 0;
constexpr int LanguageCzech = 8;

/// File-name code of a language ("uk", "nl", ...); "uk" for any other index.
QString LanguageCode(int index);
/// Name shown on the language button; English's for any other index.
QString LanguageName(int index);
/// The language of the interface for a desktop set to locale (English for
/// one the program does not speak).
int LanguageForLocale(const QLocale &locale);
/// The index whose flag and caption stand for index (0 outside 0..8).
int LanguageShownIndex(int index);
/// Code page of the language's 8-bit files.
CodePage LanguageCodePage(int index);
/// Language indexes in the order of the language menu.
const std::array<int, LanguageCount> &LanguageMenuOrder();


/// Names of the elements from a decoded names file: entry k names element
/// k, cut to 15 characters; entries after the 118th are ignored.
QStringList ParseElementNames(const QString &text);
constexpr int ElementNameLimit = 15;

/// The lines of a decoded captions file (CR LF, LF or CR line ends).
QStringList SplitCaptionLines(const QString &text);

} // namespace pt
