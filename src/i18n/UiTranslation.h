// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>

namespace pt {

/// The program's own texts (everything the captions files do not supply)
/// come from Qt's translation system: one compiled catalogue per language,
/// translations/periodictable_<locale>.qm beside the program, built from
/// the .ts files of the source tree. English is the source language and
/// needs none.
namespace UiTranslation {

/// The locale of language index ("nl", "fr", "de", "it", "pt", "es",
/// "sv", "cs"); empty for English and any index outside 1..8.
QString LocaleName(int language);

/// Where the compiled catalogues are looked for: the "translations"
/// folder beside the program, unless a test named another one.
QString Folder();
void SetFolder(const QString &folder);

/// Installs the catalogues of language index, the program's and Qt's own
/// (standard buttons, context menus), in place of the previous language's;
/// English removes them. Returns false when the program's catalogue of a
/// translated language is missing (the texts then stay English).
bool Install(int language);
/// How the interface language writes numbers: its own locale ("es": a
/// decimal comma, "." between thousands) once installed; the default
/// locale (the desktop's) for English.
QLocale InterfaceLocale();

} // namespace UiTranslation

} // namespace pt
