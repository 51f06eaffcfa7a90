// SPDX-License-Identifier: GPL-3.0-or-later
// The gallery the build lays out: every element 1..96 has pictures, and every
// picture named in the catalogue exists, decodes and fits the picture area.
#include "media/JpegDecoder.h"
#include "media/MediaGallery.h"
#include "model/DataPaths.h"
#include "model/TitleCatalogues.h"

#include <QFile>
#include <QTest>

using namespace pt;

class TestRealGallery : public QObject
{
    Q_OBJECT
private slots:
    void everyElementRoundTrips();
};

void TestRealGallery::everyElementRoundTrips()
{
    const QString data = QStringLiteral(PT_DATA_ROOT "/");
    if (!QFile::exists(DataPath(data, QStringLiteral("media"))))
        QSKIP("the data folder has no gallery (a build without the widgets layer)");
    TTitleCatalogues titles;
    LoadFullTitles(data, titles);
    int twoOrMore = 0;
    for (int element = 1; element <= ImageElementCount; ++element) {
        const QStringList &names = titles.Images.ImageFileNames[element];
        QVERIFY2(!names.isEmpty(), qPrintable(QStringLiteral("element %1 has no picture").arg(element)));
        QCOMPARE(MediaGallery::ImageTitleList(titles.Images, element).size(), names.size());
        QCOMPARE(titles.Images.ImageTexts[element].size(), names.size());
        twoOrMore += names.size() >= 2;
        for (const QString &name : names) {
            QVERIFY2(MediaGallery::CreditLine(name).isEmpty(), qPrintable(name));
            const TDecodedImage image = LoadJpegFile(MediaGallery::ImagePath(data, name));
            QVERIFY2(image.Width <= 625 && image.Height <= 469, qPrintable(name));
        }
    }
    QVERIFY(twoOrMore > ImageElementCount / 2);
}

QTEST_GUILESS_MAIN(TestRealGallery)
#include "tst_realgallery.moc"
