// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <vector>

namespace pt {

/// Geometry of the periodic-table tab, in pixels of the tab's client area.
namespace TableLayout {

constexpr int TileWidth = 33;
constexpr int TileHeight = 49;
/// Tiles overlap their neighbours by one pixel, so they share an outline.
constexpr int TilePitchX = 32;
constexpr int TilePitchY = 48;

/// The element the key tile stands for.
constexpr int KeyTileElement = 5;
constexpr int KeyTileLeft = 296;
constexpr int KeyTileTop = 24;
constexpr int KeyTileWidth = 89;
constexpr int KeyTileHeight = 105;

/// Vertical offsets of the three labels of a tile from its top.
constexpr int NumberLabelTop = 0;
constexpr int SymbolLabelTop = 16;
constexpr int ValueLabelTop = 35;
constexpr int KeyCaptionTop = 114;

/// Period 1..7 of element n; 0 outside 1..118. Series elements count in
/// period 6 or 7.
int ElementPeriod(int n);
/// Group 1..18 of element n in the main block; 0 for the lanthanide and
/// actinide series (58..71, 90..103) and outside 1..118.
int ElementGroup(int n);

/// Left edge of the tiles of group g (1..18); an 8-px gap follows group 3.
int ColumnLeft(int g);
/// Top edge of the tiles of period p (1..7) in the main block.
int RowTop(int p);
/// Top of the group number caption of group g: 16 px above its top tile.
int GroupNumberTop(int g);

/// The background rectangle of element n's tile (33 x 49); an empty
/// rectangle outside 1..118.
QRect TileRect(int n);
/// The key tile, which behaves as element 5's tile.
QRect KeyTileRect();

/// The one-pixel outlines of all 118 tiles as few strips: every edge that
/// tiles in a row or column share, or continue, is one rectangle. Together
/// they cover exactly the outline pixels of every tile and nothing else.
std::vector<QRect> TileOutlineStrips();

} // namespace TableLayout

} // namespace pt
