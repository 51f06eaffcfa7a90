// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ArtworkShapes.h"

#include <QIcon>
#include <QPixmap>

namespace pt {

/// The program's pictures, drawn in code so they stay crisp and need no
/// binary files in the repository.
namespace Artwork {

/// The 600 x 153 banner of the splash window, as the build drew it. Its
/// texts sit left of SplashTilesLeft, where the strip of tiles begins.
QPixmap SplashBanner();
/// 16 x 16 icon i of the shared icon list (0..11): 0 orange ball, 1 pause,
/// 2 play, 3 green lamp, 4 person, 5 question mark, 6 atom, 7 atom with a
/// magenta nucleus, 8 red lamp, 9 red and blue dots, 10 help, 11 book.
/// devicePixelRatio > 1 gives the same picture in more pixels, for sharp
/// painting on high-density screens.
QPixmap SmallIcon(int index, qreal devicePixelRatio = 1.0);
/// Icon i of the shared list with its 1x and 2x pictures, so it stays
/// crisp on high-density screens.
QIcon SmallIconSet(int index);
constexpr int SmallIconCount = 12;
/// Indexes of the shared icon list.
enum SmallIconIndex {
    IconOrangeBall = 0,
    IconPause = 1,
    IconPlay = 2,
    IconGreenLamp = 3,
    IconPerson = 4,
    IconQuestion = 5,
    IconAtom = 6,
    IconAtomMagenta = 7,
    IconRedLamp = 8,
    IconDots = 9,
    IconHelp = 10,
    IconBook = 11,
};

} // namespace Artwork

} // namespace pt
