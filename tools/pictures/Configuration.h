// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <array>
#include <vector>

/// A subshell n l with its electrons.
struct Subshell
{
    int n;
    int l; // 0 s, 1 p, 2 d, 3 f
    int electrons;
};

/// An electron configuration: the electrons of every subshell, with the
/// part that belongs to the noble-gas core marked.
struct Configuration
{
    std::array<std::array<int, 4>, 8> occupied{}; // [n][l]
    std::array<std::array<int, 4>, 8> core{};     // [n][l] electrons of the core
    QString coreSymbol;                           // e.g. "Ar"; empty without a core

    /// Reads the noble-gas notation of the fact table ("[Ar] 3d6 4s2").
    static Configuration Parse(const QString &text);
    /// The configuration that filling z electrons in the order of rising
    /// n + l (then n) would give.
    static Configuration Aufbau(int z, const QString &coreSymbol);

    int Electrons() const;
    int HighestShell() const;
    /// Unpaired electrons when each subshell's orbitals are first filled
    /// singly (Hund's rule).
    int Unpaired() const;
    /// The noble-gas notation, subshells by n then l, e.g. "[Ar] 3d6 4s2";
    /// superscripts as Unicode digits when pretty is set.
    QString Text(bool pretty) const;
};

/// Subshell letter of l.
QChar SubshellLetter(int l);
/// The filling order 1s 2s 2p 3s ... up to 7p.
const std::vector<Subshell> &FillingOrder();
