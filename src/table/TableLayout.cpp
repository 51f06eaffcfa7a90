// SPDX-License-Identifier: GPL-3.0-or-later
#include "TableLayout.h"

#include "model/ElementTables.h"

#include <algorithm>
#include <map>

namespace pt {

namespace TableLayout {

namespace {
// First element of each period; index 7 closes period 7.
constexpr int kPeriodStart[] = {1, 3, 11, 19, 37, 55, 87, 119};

constexpr int kLanthanideRowTop = 368;
constexpr int kActinideRowTop = 416;
constexpr int kSeriesLeft = 120;

bool inLanthanideRow(int n)
{
    return n >= 58 && n <= 71;
}
bool inActinideRow(int n)
{
    return n >= 90 && n <= 103;
}
} // namespace

int ElementPeriod(int n)
{
    if (!IsElement(n))
        return 0;
    int p = 1;
    while (n >= kPeriodStart[p])
        ++p;
    return p;
}

int ElementGroup(int n)
{
    const int p = ElementPeriod(n);
    if (p == 0 || inLanthanideRow(n) || inActinideRow(n))
        return 0;
    const int i = n - kPeriodStart[p - 1]; // 0-based position in the period
    switch (p) {
    case 1:
        return n == 1 ? 1 : 18;
    case 2:
    case 3:
        return i < 2 ? i + 1 : i + 11;
    case 4:
    case 5:
        return i + 1;
    default:
        // Periods 6 and 7: three tiles, then the series row, then groups 4..18.
        return i < 3 ? i + 1 : i - 13;
    }
}

int ColumnLeft(int g)
{
    return (g <= 3 ? 16 : 24) + TilePitchX * (g - 1);
}

int RowTop(int p)
{
    return 16 + TilePitchY * (p - 1);
}

int GroupNumberTop(int g)
{
    int topPeriod = 4;
    if (g == 1 || g == 18)
        topPeriod = 1;
    else if (g == 2 || g >= 13)
        topPeriod = 2;
    return RowTop(topPeriod) - 16;
}

QRect TileRect(int n)
{
    if (!IsElement(n))
        return {};
    if (inLanthanideRow(n))
        return {kSeriesLeft + TilePitchX * (n - 58), kLanthanideRowTop, TileWidth, TileHeight};
    if (inActinideRow(n))
        return {kSeriesLeft + TilePitchX * (n - 90), kActinideRowTop, TileWidth, TileHeight};
    return {ColumnLeft(ElementGroup(n)), RowTop(ElementPeriod(n)), TileWidth, TileHeight};
}

QRect KeyTileRect()
{
    return {KeyTileLeft, KeyTileTop, KeyTileWidth, KeyTileHeight};
}

namespace {
// Joins the spans [from, to] on each line that overlap or touch.
using TSpans = std::map<int, std::vector<std::pair<int, int>>>;
void joinSpans(TSpans &lines)
{
    for (auto &[line, spans] : lines) {
        std::sort(spans.begin(), spans.end());
        std::vector<std::pair<int, int>> joined;
        for (const auto &s : spans) {
            if (!joined.empty() && s.first <= joined.back().second + 1)
                joined.back().second = std::max(joined.back().second, s.second);
            else
                joined.push_back(s);
        }
        spans = std::move(joined);
    }
}
} // namespace

std::vector<QRect> TileOutlineStrips()
{
    TSpans rows;    // y -> x spans
    TSpans columns; // x -> y spans
    for (int n = 1; n <= ElementCount; ++n) {
        const QRect r = TileRect(n);
        rows[r.top()].push_back({r.left(), r.right()});
        rows[r.bottom()].push_back({r.left(), r.right()});
        columns[r.left()].push_back({r.top(), r.bottom()});
        columns[r.right()].push_back({r.top(), r.bottom()});
    }
    joinSpans(rows);
    joinSpans(columns);
    std::vector<QRect> strips;
    for (const auto &[y, spans] : rows) {
        for (const auto &[from, to] : spans)
            strips.push_back(QRect(QPoint(from, y), QPoint(to, y)));
    }
    for (const auto &[x, spans] : columns) {
        for (const auto &[from, to] : spans)
            strips.push_back(QRect(QPoint(x, from), QPoint(x, to)));
    }
    return strips;
}

} // namespace TableLayout

} // namespace pt
