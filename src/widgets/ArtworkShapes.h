// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QString>

class QPainter;

namespace pt {

/// Shapes the program's pictures are drawn from, and the splash banner,
/// which the build draws once (tools/banner) for the program to load.
namespace Artwork {

constexpr int SplashWidth = 600;
constexpr int SplashHeight = 153;
/// Left edge of the banner's strip of tiles; its texts stay left of it.
constexpr int SplashTilesLeft = 360;

/// An element tile: outline, fill, number at the top left, symbol centred.
void PaintTile(QPainter &p, QRectF r, const QColor &fill, const QString &symbol, int number);
/// Three electron orbits round a nucleus of the given colour.
void PaintAtom(QPainter &p, QRectF r, const QColor &nucleus);
/// The 600 x 153 banner of the splash window, drawn now.
QImage DrawSplashBanner();

} // namespace Artwork

} // namespace pt
