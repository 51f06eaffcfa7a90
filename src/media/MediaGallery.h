// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace pt {

struct TImageCatalogue;

/// The rules of the media gallery that need no screen.
namespace MediaGallery {

/// The credit line for a picture's file name: the first of the suppliers'
/// prefixes (tested in a fixed order, case-sensitively) that begins the
/// name; empty when none does.
QString CreditLine(const QString &fileName);

/// "1 image available." or "<count> images available.".
QString ImageCountCaption(int count);

/// The titles of element's pictures in catalogue order, one per file name.
/// Throws RunError ("List index out of bounds (k)") when the catalogue holds
/// fewer titles than file names; empty for an element outside 1..96.
QStringList ImageTitleList(const TImageCatalogue &catalogue, int element);

/// The path of a picture: DataFolder + "media\i\" + name + ".jpg".
QString ImagePath(const QString &dataFolder, const QString &fileName);

/// The element's own page, below the data folder.
QString ElementPage(int element);

/// Where the facts behind the program's own pictures come from, for the
/// places that show the program's credits.
QString PictureDataCredit();

} // namespace MediaGallery

} // namespace pt
