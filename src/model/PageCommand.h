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
    Nuclide,
    /// A command a view registered itself (see TPageCommandSyntax).
    Registered
};

/// Where a number of a command is read: 1-based first character of the
/// link and length (-1: to the end).
struct TPageCommandField
{
    int first = 0;
    int count = -1;
    bool operator==(const TPageCommandField &) const = default;
};

/// How a link carries one command: its keyword (with the colon), and how
/// its arguments are read: numbers at fixed places, the percent-decoded
/// text behind the keyword, or nothing.
struct TPageCommandSyntax
{
    enum Arguments { NoArguments, Numbers, Text };

    QString keyword;
    PageCommandKind kind = PageCommandKind::Registered;
    Arguments arguments = NoArguments;
    QList<TPageCommandField> fields;

    /// A command of a view's own that reads one number behind its keyword
    /// ("year:1869").
    static TPageCommandSyntax Number(const QString &keyword);
    /// A command of a view's own that reads the rest of the link as text
    /// ("compare:Na,K").
    static TPageCommandSyntax Words(const QString &keyword);
    bool operator==(const TPageCommandSyntax &) const = default;
};

/// The program's own commands, in the fixed test order.
const QList<TPageCommandSyntax> &BuiltInPageCommands();
/// The built-in syntax of kind (an empty keyword for None and Registered).
TPageCommandSyntax PageCommandSyntax(PageCommandKind kind);

/// A page link read as a command: its kind, the numbers that converted (in
/// the order they are read) and, when one did not, the conversion error's
/// text. "graph:" reads two numbers; "check:" none; "mass:" a formula, in
/// text; the others one number.
struct TPageCommand
{
    PageCommandKind kind = PageCommandKind::None;
    /// The keyword recognised ("flash:"); empty for None.
    QString keyword;
    QList<int> numbers;
    QString text;
    QString error;

    bool ok() const { return error.isEmpty(); }
    bool operator==(const TPageCommand &) const = default;
};

/// The first keyword, in the fixed test order, that occurs anywhere in url
/// (case-sensitive); None when the url carries no command.
PageCommandKind RecognisePageCommand(const QString &url);
/// The same, with the views' own commands tested after the built-in ones
/// (in the order given); nullptr when the url carries no command.
const TPageCommandSyntax *FindPageCommand(const QString &url, const QList<TPageCommandSyntax> &own);

/// count characters of url from the 1-based position first (all the rest
/// when count < 0); empty when first lies beyond the end.
QString PageCommandText(const QString &url, int first, int count = -1);

/// Whether url names a local file below folder (a plain path, with '\' or
/// '/' separators, or a file: URL; a fragment is ignored). Such a url is a
/// page, whatever its folder names happen to contain ("temp:" is a legal
/// folder name).
bool IsPageBelowFolder(const QString &url, const QString &folder);

/// Recognises url (the built-in commands, then own) and converts its
/// numbers, read at their fixed places behind a keyword assumed to open the
/// url. Reading stops at the first number that does not convert.
TPageCommand ParsePageCommand(const QString &url, const QList<TPageCommandSyntax> &own = {});

} // namespace pt
