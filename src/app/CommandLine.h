// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace pt {

/// What the command line asks of the program.
struct TCommandLine
{
    enum class Action { Run, Help, Version, Error };
    Action action = Action::Run;
    /// The element to open at start, as given (a name, a symbol or an
    /// atomic number); empty for the program's own start page.
    QString element;
    /// For Error: what was wrong, in one line.
    QString error;
};

/// The program's command line. --help (-h) and --version (-v) are
/// answered without a display; one more word names the element whose page
/// opens at start.
namespace CommandLine {

/// Reads the arguments after the program name. The first --help or
/// --version decides; otherwise an unknown option or a second word is an
/// error.
TCommandLine Parse(const QStringList &arguments);

/// arguments without the options the toolkit takes for itself (-platform
/// xcb, -style=fusion, -reverse, ...; with one dash or two), so that what
/// is left can be judged before the toolkit starts. Everything after "--"
/// is kept as it is.
QStringList WithoutToolkitOptions(const QStringList &arguments);

/// The text --help prints.
QString Usage();
/// The line --version prints.
QString VersionLine();
/// The line that follows an error on standard error.
QString TryHelp();

/// The element that text names: an atomic number 1..118, a symbol in any
/// case ("Fe", "fe"), or one of names (the names of elements 1, 2, ... in
/// order; case and accents ignored: "iron", "Iron"); 0 when none does.
int ElementFromText(const QString &text, const QStringList &names);

} // namespace CommandLine

} // namespace pt
