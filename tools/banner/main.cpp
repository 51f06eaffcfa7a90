// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the splash banner once, at build time.
//   ptbanner <output .rgb32>   raw 32-bit pixels in the layout of
//                              QImage::Format_RGB32, 600 x 153, no row
//                              padding, for the splash to embed uncompressed
//                              and show without drawing anything
//   ptbanner <output .jpg>     the same picture as a JPEG, for the about box
#include "widgets/ArtworkShapes.h"

#include <QFile>
#include <QGuiApplication>
#include <cstdio>

using namespace pt;

namespace {
bool writeRaw(const QImage &banner, const QString &path)
{
    QFile out(path);
    return out.open(QIODevice::WriteOnly) &&
           out.write(reinterpret_cast<const char *>(banner.constBits()), banner.sizeInBytes()) == banner.sizeInBytes();
}
} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: ptbanner <output .rgb32 or .jpg>\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QImage banner = Artwork::DrawSplashBanner();
    const QString path = QFile::decodeName(argv[1]);
    const bool written = path.endsWith(QLatin1String(".rgb32"))
                             ? writeRaw(banner, path)
                             : banner.convertToFormat(QImage::Format_RGB888).save(path, "JPG", 92);
    if (!written) {
        std::fprintf(stderr, "ptbanner: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
