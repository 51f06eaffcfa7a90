// SPDX-License-Identifier: GPL-3.0-or-later
// The isotope table reader on arbitrary contents, then the chart's grid
// and keyboard walk on whatever it read: every step lands on a nuclide.
#include "chem/NuclideGrid.h"
#include "chem/NuclideTable.h"
#include "model/RunError.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace pt;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    TNuclideTable table;
    try {
        table = TNuclideTable::Parse(bytes);
    } catch (const ConvertError &) {
        return 0;
    }
    const TNuclideGrid grid(table);
    const auto &all = table.All();
    for (int i = 0; i < all.size(); ++i) {
        if (grid.At(all[i].neutrons(), all[i].z) != i || table.Find(all[i].z, all[i].a) != i)
            std::abort();
        for (auto [dn, dz] : {std::pair(1, 0), std::pair(-1, 0), std::pair(0, 1), std::pair(0, -10)}) {
            const int next = grid.Step(i, dn, dz);
            if (next < 0 || next >= all.size())
                std::abort();
        }
    }
    return 0;
}
