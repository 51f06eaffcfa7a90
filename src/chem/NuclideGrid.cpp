// SPDX-License-Identifier: GPL-3.0-or-later
#include "NuclideGrid.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>

namespace pt {

bool TNuclideGrid::IsMagic(int number) { return std::find(MagicNumbers.begin(), MagicNumbers.end(), number) != MagicNumbers.end(); }

TNuclideGrid::TNuclideGrid(const TNuclideTable &table) : m_table(table)
{
    m_columns = table.isEmpty() ? 0 : table.MaxNeutrons() + 1;
    m_rows = table.isEmpty() ? 0 : table.MaxZ() + 1;
    m_cells.assign(static_cast<std::size_t>(m_columns) * static_cast<std::size_t>(m_rows), -1);
    const QList<TNuclide> &all = table.All();
    for (int i = 0; i < all.size(); ++i)
        if (all[i].neutrons() >= 0)
            m_cells[static_cast<std::size_t>(all[i].z) * static_cast<std::size_t>(m_columns) + static_cast<std::size_t>(all[i].neutrons())] = i;
}

int TNuclideGrid::At(int n, int z) const
{
    if (n < 0 || z < 0 || n >= m_columns || z >= m_rows)
        return -1;
    return m_cells[static_cast<std::size_t>(z) * static_cast<std::size_t>(m_columns) + static_cast<std::size_t>(n)];
}

int TNuclideGrid::Step(int index, int dn, int dz) const
{
    const QList<TNuclide> &all = m_table.All();
    if (index < 0 || index >= all.size())
        return all.isEmpty() ? -1 : 0;
    const TNuclide &from = all[index];
    if (dz == 0) {
        // Rows are kept in order of mass number, so the neighbour in the row
        // is the next or previous entry of the same element.
        const int next = index + (dn > 0 ? 1 : dn < 0 ? -1 : 0);
        return next >= 0 && next < all.size() && all[next].z == from.z ? next : index;
    }
    // The nearest element in that direction that has nuclides.
    int z = from.z + dz;
    const int step = dz > 0 ? 1 : -1;
    auto [first, last] = m_table.RowOf(z);
    while (first == last && z >= 0 && z <= m_table.MaxZ()) {
        z += step;
        std::tie(first, last) = m_table.RowOf(z);
    }
    if (first == last) {
        // Past the edge: the farthest row there is in that direction.
        if (std::abs(dz) == 1)
            return index;
        std::tie(first, last) = m_table.RowOf(dz > 0 ? m_table.MaxZ() : all.front().z);
    }
    int best = first;
    for (int i = first; i < last; ++i)
        if (std::abs(all[i].neutrons() - from.neutrons()) < std::abs(all[best].neutrons() - from.neutrons()))
            best = i;
    return best;
}

int TNuclideGrid::RowEnd(int index, bool last) const
{
    const QList<TNuclide> &all = m_table.All();
    if (index < 0 || index >= all.size())
        return -1;
    const auto [first, end] = m_table.RowOf(all[index].z);
    return last ? end - 1 : first;
}

int TNuclideGrid::Representative(int z) const
{
    const auto [first, last] = m_table.RowOf(z);
    if (first == last)
        return -1;
    const QList<TNuclide> &all = m_table.All();
    int best = first;
    auto rank = [](const TNuclide &n) {
        // Abundant before stable before long-lived.
        return std::tuple(n.abundance, n.stable ? 1 : 0, n.halfLife);
    };
    for (int i = first; i < last; ++i)
        if (rank(all[i]) > rank(all[best]))
            best = i;
    return best;
}

} // namespace pt
