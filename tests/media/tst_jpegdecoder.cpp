// SPDX-License-Identifier: GPL-3.0-or-later
// The JPEG decoder on good pictures and on a set of bad files.
#include "media/JpegDecoder.h"
#include "model/RunError.h"
#include "model/TextFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace pt;

namespace {

QString fixture(const char *name) { return QStringLiteral(PT_FIXTURES "/jpeg/") + QLatin1String(name); }

// The pixel at (x, y) as r, g, b.
std::array<int, 3> pixel(const TDecodedImage &image, int x, int y)
{
    const auto *p = reinterpret_cast<const uchar *>(image.Pixels.constData()) + (qsizetype(y) * image.Width + x) * image.Channels;
    return image.Channels == 1 ? std::array<int, 3>{p[0], p[0], p[0]} : std::array<int, 3>{p[0], p[1], p[2]};
}

bool near(const std::array<int, 3> &got, const std::array<int, 3> &want)
{
    for (int i = 0; i < 3; ++i)
        if (qAbs(got[i] - want[i]) > 12)
            return false;
    return true;
}

} // namespace

class TestJpegDecoder : public QObject
{
    Q_OBJECT
private slots:
    void goodPictures_data();
    void goodPictures();
    void badFiles_data();
    void badFiles();
    void missingFile();
    void largePhoto();
};

void TestJpegDecoder::goodPictures_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("g");
    QTest::addColumn<int>("b");
    QTest::newRow("rgb") << fixture("rgb.jpg") << 16 << 12 << 3 << 200 << 40 << 30;
    QTest::newRow("grey") << fixture("grey.jpg") << 8 << 8 << 1 << 100 << 100 << 100;
    // CMYK (as Adobe programs write it) is converted to RGB.
    QTest::newRow("cmyk") << fixture("cmyk.jpg") << 8 << 8 << 3 << 200 << 40 << 30;
}

void TestJpegDecoder::goodPictures()
{
    QFETCH(QString, file);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, channels);
    QFETCH(int, r);
    QFETCH(int, g);
    QFETCH(int, b);
    const TDecodedImage image = LoadJpegFile(file);
    QCOMPARE(image.Width, width);
    QCOMPARE(image.Height, height);
    QCOMPARE(image.Channels, channels);
    QCOMPARE(image.Pixels.size(), qsizetype(width) * height * channels);
    QVERIFY2(near(pixel(image, width / 2, height / 2), {r, g, b}), "colour");
}

void TestJpegDecoder::badFiles_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("reason");
    QTest::newRow("truncated") << fixture("truncated.jpg") << "Premature end of JPEG file";
    QTest::newRow("garbage") << fixture("garbage.jpg") << "Not a JPEG file";
    QTest::newRow("empty") << fixture("empty.jpg") << "Empty input file";
    QTest::newRow("zero height") << fixture("zero-height.jpg") << "Empty JPEG image";
    QTest::newRow("huge") << fixture("huge.jpg") << "Picture too large (60000 x 60000 pixels";
    QTest::newRow("png") << fixture("png-renamed.jpg") << "Not a JPEG file";
}

void TestJpegDecoder::badFiles()
{
    QFETCH(QString, file);
    QFETCH(QString, reason);
    try {
        LoadJpegFile(file);
        QFAIL("decoded a bad file");
    } catch (const IoError &e) {
        QFAIL(qPrintable(QStringLiteral("not a decoding error: ") + e.message()));
    } catch (const RunError &e) {
        QVERIFY2(e.message().startsWith(QStringLiteral("Cannot show the picture ") + QFileInfo(file).fileName() + ": "),
                 qPrintable(e.message()));
        QVERIFY2(e.message().contains(reason), qPrintable(e.message()));
    }
}

void TestJpegDecoder::missingFile()
{
    QVERIFY_THROWS_EXCEPTION(IoError, LoadJpegFile(fixture("no-such-picture.jpg")));
}

// A gallery photo of a few megabytes (here 2.4 MB: a small picture with
// long comment segments, which the decoder skips) is read whole.
void TestJpegDecoder::largePhoto()
{
    QFile small(fixture("rgb.jpg"));
    QVERIFY(small.open(QIODevice::ReadOnly));
    const QByteArray jpeg = small.readAll();
    QByteArray big = jpeg.left(2); // start of image
    const QByteArray comment(65533, 'x');
    while (big.size() < 2400000) {
        big += QByteArray("\xFF\xFE\xFF\xFF", 4); // a comment of 65535 bytes with its length
        big += comment;
    }
    big += jpeg.mid(2);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile file(dir.filePath(QStringLiteral("big.jpg")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(big), big.size());
    file.close();
    QVERIFY(file.size() > 2 * FileLimit::MiB);
    const TDecodedImage image = LoadJpegFile(file.fileName());
    QCOMPARE(image.Width, 16);
    QCOMPARE(image.Height, 12);
    QVERIFY(near(pixel(image, 8, 6), {200, 40, 30}));
}

QTEST_GUILESS_MAIN(TestJpegDecoder)
#include "tst_jpegdecoder.moc"
