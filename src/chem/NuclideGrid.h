// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "NuclideTable.h"

#include <array>
#include <vector>

namespace pt {

/// The chart of the nuclides as a grid: neutrons across, protons up. Finds
/// the nuclide of a cell and walks the keyboard's focus cell from nuclide
/// to nuclide.
class TNuclideGrid
{
public:
    /// Proton and neutron numbers of closed shells, marked on the chart.
    static constexpr std::array<int, 7> MagicNumbers = {2, 8, 20, 28, 50, 82, 126};
    static bool IsMagic(int number);

    explicit TNuclideGrid(const TNuclideTable &table);

    const TNuclideTable &Table() const { return m_table; }
    int Columns() const { return m_columns; }
    int Rows() const { return m_rows; }
    /// Index in the table of the nuclide with n neutrons and z protons, or -1.
    int At(int n, int z) const;

    /// Where an arrow key takes the focus from nuclide index: across the
    /// row (dn = ±1) to the next nuclide of the same element, or up and down
    /// (dz = ±1, or more for page keys) to the nearest nuclide of that
    /// element by neutron number. Stays put at the chart's edges.
    int Step(int index, int dn, int dz) const;
    /// The first or last nuclide of index's element.
    int RowEnd(int index, bool last) const;
    /// The nuclide that stands for element z: its most abundant isotope,
    /// else its longest-lived, else its first; -1 when none is listed.
    int Representative(int z) const;

private:
    const TNuclideTable &m_table;
    int m_columns = 0;
    int m_rows = 0;
    std::vector<int> m_cells;
};

} // namespace pt
