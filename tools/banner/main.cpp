// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the splash window's banner as a JPEG.
//   ptbanner <output .jpg>
#include "Artwork.h"

#include <QGuiApplication>
#include <QImage>
#include <cstdio>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: ptbanner <output .jpg>\n");
        return 2;
    }
    const QImage banner = Artwork::SplashBanner().toImage().convertToFormat(QImage::Format_RGB888);
    if (!banner.save(QString::fromLocal8Bit(argv[1]), "JPG", 92)) {
        std::fprintf(stderr, "ptbanner: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
