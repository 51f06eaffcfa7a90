// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

namespace pt {

/// The commands a page link can carry ("electron:26", "temp:300", ...).
enum class PageCommandKind {
    None,
    Electron,
    AtomicRadius,
    Flash,
    DisplayMode,
    Temperature,
    Graph,
    Ionisation,
    Check,
    MolarMass,
    Nuclide
};

/// A page link read as a command: its kind, the numbers that converted (in
/// the order they are read) and, when one did not, the conversion error's
/// text. "graph:" reads two numbers; "check:" none; "mass:" a formula, in
/// text; the others one number.
struct TPageCommand
{
    PageCommandKind kind = PageCommandKind::None;
    QList<int> numbers;
    QString text;
    QString error;

    bool ok() const { return error.isEmpty(); }
    bool operator==(const TPageCommand &) const = default;
};

/// The first keyword, in the fixed test order, that occurs anywhere in url
/// (case-sensitive); None when the url carries no command.
PageCommandKind RecognisePageCommand(const QString &url);

/// count characters of url from the 1-based position first (all the rest
/// when count < 0); empty when first lies beyond the end.
QString PageCommandText(const QString &url, int first, int count = -1);

/// Whether url names a local file below folder (a plain path, with '\' or
/// '/' separators, or a file: URL; a fragment is ignored). Such a url is a
/// page, whatever its folder names happen to contain ("temp:" is a legal
/// folder name).
bool IsPageBelowFolder(const QString &url, const QString &folder);

/// Recognises url and converts its numbers, read at their fixed places
/// behind a keyword assumed to open the url. Reading stops at the first
/// number that does not convert.
TPageCommand ParsePageCommand(const QString &url);

} // namespace pt
