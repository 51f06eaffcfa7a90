// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>
#include <vector>

namespace pt {

/// One electron of the shell model: its current angle in whole degrees
/// (0..359) and the radius of its orbit in pixels.
struct TElectronSlot
{
    int Angle = 0;
    int OrbitRadius = 0;
    friend bool operator==(const TElectronSlot &, const TElectronSlot &) = default;
};

/// The shells of one atom, read from its shell text ("2,8,1,").
struct TShellLayout
{
    int ShellCount = 0;
    /// One slot per electron, shells in order, innermost first.
    std::vector<TElectronSlot> Electrons;
};

namespace ShellRules {

/// A model never holds more electrons than the heaviest element has.
constexpr int MaxElectrons = 118;

/// The orbit radius of shell s (0 = innermost): 24, 54, 84, ...
constexpr int OrbitRadius(int s)
{
    return 30 * s + 24;
}
/// The start angle of electron j of a shell with c electrons: 360 / c x j
/// rounded to the nearest degree, halves to the even neighbour.
int StartAngle(int c, int j);

/// Reads the comma-terminated electron counts of text; characters after
/// the last comma are ignored. Empty when a field is empty, not a whole
/// number, negative, or the atom would get more than MaxElectrons.
std::optional<TShellLayout> ReadShells(const QString &text);

/// "Name (Sym)".
QString NameCaption(const QString &name, const QString &symbol);
/// The shell text without its final comma, in brackets: "(2,8,1)".
QString ConfigCaption(const QString &shells);

} // namespace ShellRules

} // namespace pt
