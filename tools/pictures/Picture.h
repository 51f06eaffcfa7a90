// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FactTables.h"

#include <QFont>
#include <QImage>
#include <QString>
#include <optional>

class QPainter;

/// One picture of the media gallery with its catalogue entry.
struct Picture
{
    QString name;  // file name without folder and extension
    QString title; // shown in the list of the element's images
    QString text;  // the description beside the picture
    QImage image;
};

namespace picture {

/// The gallery shows pictures at their own size in a 625 x 469 area.
constexpr int Width = 625;
constexpr int Height = 469;
/// Top of the drawing area below the heading band.
constexpr int Top = 62;

QFont Font(int pixels, bool bold = false);
/// A new canvas with the element's heading (number, symbol, name and the
/// picture's subject) and the data source written along the bottom edge.
QImage Canvas(const ElementFacts &element, const QString &subject, const QString &source);
/// The file name of the picture kind for element, e.g. "fe_cell".
QString FileName(const ElementFacts &element, const char *kind);
/// Text drawn centred on (x, y).
void CentredText(QPainter &painter, double x, double y, const QString &text);

} // namespace picture

// The four kinds of picture; each returns nothing when the facts behind it
// are not known for the element.
std::optional<Picture> OrbitalPicture(const ElementFacts &element);
std::optional<Picture> CellPicture(const ElementFacts &element);
/// "a" or "an" before word, by its first letter ("an orthorhombic", "a hexagonal").
QString IndefiniteArticle(const QString &word);
std::optional<Picture> SpectrumPicture(const ElementFacts &element, const std::vector<SpectralLine> &lines);
std::optional<Picture> IsotopePicture(const ElementFacts &element, const std::vector<Isotope> &isotopes);
