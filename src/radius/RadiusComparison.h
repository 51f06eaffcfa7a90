// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Rgb.h"

#include <QString>
#include <array>

namespace pt {

struct TElementDatabase;

/// The rules of the radius comparison: two atoms drawn as filled circles on
/// one centre, one pixel per picometre, the larger one behind.
namespace RadiusComparison {

/// Size of the picture and the centre both circles share.
constexpr int PictureSize = 466;
constexpr int Centre = 224;
/// Side of the white square cleared before the circles are drawn.
constexpr int ClearedSquare = 450;

/// Atom A is pale yellow, atom B pink.
constexpr TRgb ColourA{249, 254, 156};
constexpr TRgb ColourB{236, 149, 236};

/// The four radius kinds as the kind list shows them (kinds 0..3).
QString KindCaption(int kind);

/// "r pm", or "unknown" for 0.
QString FormatRadius(int r);
/// The caption of an atom: "name (r pm)" or "name (unknown)".
QString Caption(const QString &name, int r);

/// The radius of element n of the given kind; 0 (unknown) for an element
/// or a kind outside the tables.
int Radius(const TElementDatabase &db, int kind, int n);

/// One atom of the picture: a filled circle of colour within the square
/// from (left, top), side pixels wide. Side 0 draws nothing.
struct TCircle
{
    int element = 0;
    int radius = 0;
    TRgb colour;
    int left = Centre;
    int top = Centre;
    int side = 0;

    bool visible() const { return side > 0; }
    friend bool operator==(const TCircle &, const TCircle &) = default;
};

/// The circle of element n with radius r (pm) in colour.
TCircle Circle(int n, int r, TRgb colour);

/// The two circles in drawing order, the back one first: A behind B when A
/// is larger, otherwise B behind A (so with equal radii A covers B).
std::array<TCircle, 2> Drawing(const TElementDatabase &db, int kind, int a, int b);

/// The drawing as the picture shows it: unchanged while the larger circle
/// fits around Centre; otherwise both circles, still to one scale, shrunk
/// so that the larger one fills the picture (centred in it and reaching
/// one pixel past each edge, so its rim lies outside).
std::array<TCircle, 2> FitToPicture(const std::array<TCircle, 2> &drawing);

/// The leftmost pixel column the drawing covers in the rows top..bottom
/// of the picture, or PictureSize where it covers none of them.
int LeftmostCovered(const std::array<TCircle, 2> &drawing, int top, int bottom);

} // namespace RadiusComparison

} // namespace pt
