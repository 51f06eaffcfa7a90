// SPDX-License-Identifier: GPL-3.0-or-later
#include "TileNavigation.h"

#include "TableLayout.h"
#include "model/ElementTables.h"

#include <cstdlib>
#include <limits>

namespace pt {

namespace TileNavigation {

namespace {

// The tile among 1..118 that accepts and has the least cost; none when no
// tile is accepted.
template <typename Accept, typename Cost> int best(Accept accept, Cost cost)
{
    int found = 0;
    long least = std::numeric_limits<long>::max();
    for (int m = 1; m <= ElementCount; ++m) {
        if (!accept(TableLayout::TileRect(m)))
            continue;
        const long c = cost(TableLayout::TileRect(m));
        if (c < least) {
            least = c;
            found = m;
        }
    }
    return found;
}

} // namespace

int Neighbour(int n, Step step)
{
    if (n < 1 || n > ElementCount)
        return 0;
    const QRect from = TableLayout::TileRect(n);
    int to = 0;
    switch (step) {
    case Step::Left:
    case Step::Right: {
        const int sign = step == Step::Right ? 1 : -1;
        to = best([&](const QRect &r) { return r.top() == from.top() && (r.left() - from.left()) * sign > 0; },
                  [&](const QRect &r) { return long(std::abs(r.left() - from.left())); });
        break;
    }
    case Step::Up:
    case Step::Down: {
        const int sign = step == Step::Down ? 1 : -1;
        auto beyond = [&](const QRect &r) { return (r.top() - from.top()) * sign > 0; };
        to = best([&](const QRect &r) { return beyond(r) && r.left() == from.left(); },
                  [&](const QRect &r) { return long(std::abs(r.top() - from.top())); });
        if (to == 0 && step == Step::Down) {
            // The column ends: step into the next row below, nearest first.
            to = best(beyond, [&](const QRect &r) {
                return long(std::abs(r.top() - from.top())) * 10000 + std::abs(r.left() - from.left());
            });
        }
        break;
    }
    }
    return to != 0 ? to : n;
}

} // namespace TileNavigation

} // namespace pt
