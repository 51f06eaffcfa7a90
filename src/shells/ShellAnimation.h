// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "AngleTables.h"
#include "ShellLayout.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <array>
#include <functional>

namespace pt {

/// A line of the nucleus with the top-left corner it is written at.
struct TNucleusLine
{
    QString text;
    QPoint at;
};

/// Everything one frame of the shell picture shows: the two nucleus lines,
/// the ring dots (360 per shell) in the ring colour, and the top-left
/// corners of the 16 x 16 electron markers.
struct TShellFrame
{
    std::array<TNucleusLine, 2> Nucleus;
    QList<QPoint> RingDots;
    QList<QPoint> Electrons;
};

/// The state of the shell picture: which atom, where its electrons stand,
/// and whether they move. The picture widget paints what Frame returns.
class TShellAnimation
{
public:
    /// Side of the square picture, and the colour of the ring dots.
    static constexpr int PictureSize = 449;
    static constexpr int RingGrey = 238;
    static constexpr int MarkerSize = 16;

    /// Pixel width of a text in the picture's font.
    using TextWidth = std::function<int(const QString &)>;

    /// Rebuilds the model for element n with its shell text and neutron
    /// count, electrons at their start angles. Returns false, changing
    /// nothing, when n is not an element or the text is not a shell text.
    bool Configure(int n, const QString &shells, int neutrons, const TAngleTables &tables);

    /// The frame as it stands now (angles are not advanced); empty before
    /// the first atom.
    TShellFrame Frame(const TAngleTables &tables, const TextWidth &width) const;
    /// One degree further for every electron when running; 359 wraps to 0.
    void Step();

    bool Running() const { return m_running; }
    void SetRunning(bool running) { m_running = running; }
    int Element() const { return m_element; }
    int ShellCount() const { return m_shellCount; }
    const std::vector<TElectronSlot> &Electrons() const { return m_electrons; }

private:
    int m_element = 0;
    int m_neutrons = 0;
    int m_shellCount = 0;
    bool m_running = true;
    std::vector<TElectronSlot> m_electrons;
    QList<QPoint> m_ringDots; // fixed for an atom, so built once per atom
};

} // namespace pt
