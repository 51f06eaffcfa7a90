// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>

namespace pt {

/// Images of the media page exist for elements 1..96.
constexpr int ImageElementCount = 96;

/// The image catalogue: per element, the k-th entries of the three lists
/// describe the same picture.
struct TImageCatalogue
{
    std::array<QStringList, ImageElementCount + 1> ImageFileNames;
    std::array<QStringList, ImageElementCount + 1> ImageTitles;
    std::array<QStringList, ImageElementCount + 1> ImageTexts;
};

/// The three title catalogues ("page/Title" entries in file order) and the
/// image catalogue.
struct TTitleCatalogues
{
    QStringList GlossaryTitles;
    QStringList BiographyTitles;
    QStringList DocumentTitles;
    TImageCatalogue Images;
};

/// The text after the first '/', or the whole text without one.
QString TextAfterSlash(const QString &text);
/// The text before the first '/', or empty without one.
QString TextBeforeSlash(const QString &text);

/// The title of the last entry that starts with page + "/" (case-sensitive);
/// empty when none does.
QString TitleFromSmallTitle(const QStringList &catalogue, const QString &page);

/// Parses the first line of imagetext.txt into images (see the file format
/// in the data folder's README). Throws ConvertError for an element number
/// that is not a whole number; entries before the first element, and
/// groups for numbers outside 1..96, are skipped.
void ParseImageCatalogue(const QString &text, TImageCatalogue &images);

/// Reads data\language\glossarytext.txt, biographytext.txt,
/// documenttext.txt and imagetext.txt below dataFolder, in that order.
/// Throws IoError ("File not found") or ConvertError; lists already read
/// stay filled.
void LoadFullTitles(const QString &dataFolder, TTitleCatalogues &catalogues);

} // namespace pt
