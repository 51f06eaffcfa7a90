// SPDX-License-Identifier: GPL-3.0-or-later
// Files written whole or not at all, pictures on sheets and in pixels, and
// the save dialog's choices of kind and folder.
#include "ExportReadBack.h"
#include "export/ExportDialogs.h"
#include "export/ExportFile.h"
#include "export/PictureExport.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace pt;

class TestExportFiles : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void writesWhole();
    void failureLeavesNothing_data();
    void failureLeavesNothing();
    void pdfSheet_data();
    void pdfSheet();
    void svgSheetKeepsText();
    void pngPixels();
    void savePathKind_data();
    void savePathKind();
    void lastFolderRemembered();

private:
    static TPictureExport picture();
    QTemporaryDir m_dir;
};

void TestExportFiles::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
}

void TestExportFiles::cleanup() { TExportDialogs::SetSaveHook(nullptr); }

// A 200 x 100 picture: red left half, blue right half, a word on top.
TPictureExport TestExportFiles::picture()
{
    return TPictureExport(
        QSizeF(200, 100),
        [](QPainter &p) {
            p.fillRect(QRectF(0, 0, 100, 100), Qt::red);
            p.fillRect(QRectF(100, 0, 100, 100), Qt::blue);
            p.setPen(Qt::black);
            p.drawText(QRectF(0, 0, 200, 100), Qt::AlignCenter, QStringLiteral("Quenlor"));
        },
        QStringLiteral("Two halves"));
}

void TestExportFiles::writesWhole()
{
    const QString path = m_dir.filePath(QStringLiteral("whole.txt"));
    QString error;
    QVERIFY(TExportFile::Write(path, [](QIODevice &d) { return d.write("first") == 5; }, &error));
    QVERIFY(TExportFile::Write(path, [](QIODevice &d) { return d.write("second") == 6; }, &error));
    QCOMPARE(readback::bytes(path), QByteArray("second"));
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("whole.txt")});
}

void TestExportFiles::failureLeavesNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("writerFails");
    QTest::newRow("folder missing") << "missing/out.png" << false;
    QTest::newRow("a folder in the way") << "taken" << false;
    QTest::newRow("no name") << "" << false;
    QTest::newRow("content fails half way") << "half.png" << true;
    QTest::newRow("content fails, old file kept") << "old.png" << true;
}

void TestExportFiles::failureLeavesNothing()
{
    QFETCH(QString, name);
    QFETCH(bool, writerFails);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("taken")));
    QFile old(dir.filePath(QStringLiteral("old.png")));
    QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old") == 3);
    old.close();
    const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);

    const QString path = name.isEmpty() ? QString() : dir.filePath(name);
    QString error;
    const bool written = TExportFile::Write(
        path, [writerFails](QIODevice &d) { return d.write("partial") == 7 && !writerFails; }, &error);
    QVERIFY(!written);
    QVERIFY2(!error.isEmpty(), "the user is told why");
    if (!name.isEmpty())
        QVERIFY2(error.contains(QDir::toNativeSeparators(path)), qPrintable(error));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before);
    QCOMPARE(readback::bytes(old.fileName()), QByteArray("old"));
}

void TestExportFiles::pdfSheet_data()
{
    QTest::addColumn<int>("sheet");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QSizeF>("points");
    QTest::newRow("A4 across") << int(QPageSize::A4) << int(QPageLayout::Landscape) << QSizeF(842, 595);
    QTest::newRow("A3 upright") << int(QPageSize::A3) << int(QPageLayout::Portrait) << QSizeF(842, 1191);
    QTest::newRow("A0 across") << int(QPageSize::A0) << int(QPageLayout::Landscape) << QSizeF(3370, 2384);
}

void TestExportFiles::pdfSheet()
{
    QFETCH(int, sheet);
    QFETCH(int, orientation);
    QFETCH(QSizeF, points);
    const QString path = m_dir.filePath(QStringLiteral("sheet.pdf"));
    QString error;
    QVERIFY2(picture().WritePdf(path, QPageSize(QPageSize::PageSizeId(sheet)), QPageLayout::Orientation(orientation),
                                &error),
             qPrintable(error));
    const QList<QSizeF> pages = readback::pdfPages(readback::bytes(path));
    QCOMPARE(pages.size(), 1);
    QCOMPARE(qRound(pages[0].width()), qRound(points.width()));
    QCOMPARE(qRound(pages[0].height()), qRound(points.height()));
}

void TestExportFiles::svgSheetKeepsText()
{
    const QString path = m_dir.filePath(QStringLiteral("sheet.svg"));
    QString error;
    QVERIFY2(picture().WriteSvg(path, QPageSize(QPageSize::A2), QPageLayout::Landscape, &error), qPrintable(error));
    const QByteArray svg = readback::bytes(path);
    QCOMPARE(readback::svgTexts(svg), QStringList{QStringLiteral("Quenlor")});
    const QStringList size = readback::svgSize(svg);
    QCOMPARE(size.size(), 2);
    QVERIFY2(size[0].endsWith(QStringLiteral("mm")) && qAbs(size[0].chopped(2).toDouble() - 594) < 0.05, qPrintable(size[0]));
    QVERIFY2(size[1].endsWith(QStringLiteral("mm")) && qAbs(size[1].chopped(2).toDouble() - 420) < 0.05, qPrintable(size[1]));
}

void TestExportFiles::pngPixels()
{
    const QString path = m_dir.filePath(QStringLiteral("pixels.png"));
    QString error;
    const TPictureExport out = picture();
    QCOMPARE(out.PixelsForWidth(1000), QSize(1000, 500));
    QVERIFY2(out.WritePng(path, QSize(1000, 500), &error), qPrintable(error));
    const QImage image(path);
    QCOMPARE(image.size(), QSize(1000, 500));
    QCOMPARE(image.pixelColor(20, 20), QColor(Qt::red));
    QCOMPARE(image.pixelColor(980, 480), QColor(Qt::blue));
}

void TestExportFiles::savePathKind_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("kind");
    QTest::newRow("suffix of the first kind") << "a.pdf" << "a.pdf" << 0;
    QTest::newRow("typed suffix chooses") << "b.PNG" << "b.PNG" << 2;
    QTest::newRow("no suffix: the first kind's") << "c" << "c.pdf" << 0;
    QTest::newRow("another suffix kept, kind's added") << "d.txt" << "d.txt.pdf" << 0;
}

void TestExportFiles::savePathKind()
{
    QFETCH(QString, answer);
    QFETCH(QString, path);
    QFETCH(int, kind);
    TExportDialogs::SetSaveHook([&](const QString &) { return m_dir.filePath(answer); });
    int chosen = -1;
    const QString got = TExportDialogs::AskSavePath(nullptr, QString(), QStringLiteral("x"),
                                                    {{QStringLiteral("pdf"), QStringLiteral("PDF")},
                                                     {QStringLiteral("svg"), QStringLiteral("SVG")},
                                                     {QStringLiteral("png"), QStringLiteral("PNG")}},
                                                    &chosen);
    QCOMPARE(got, m_dir.filePath(path));
    QCOMPARE(chosen, kind);
}

void TestExportFiles::lastFolderRemembered()
{
    QTemporaryDir other;
    QString suggested;
    TExportDialogs::SetSaveHook([&](const QString &s) {
        suggested = s;
        return QDir(other.path()).filePath(QStringLiteral("first.png"));
    });
    const QList<TFileKind> png{{QStringLiteral("png"), QStringLiteral("PNG")}};
    TExportDialogs::AskSavePath(nullptr, QString(), QStringLiteral("one"), png, nullptr);
    TExportDialogs::SetSaveHook([&](const QString &s) {
        suggested = s;
        return QString(); // cancelled
    });
    QVERIFY(TExportDialogs::AskSavePath(nullptr, QString(), QStringLiteral("two"), png, nullptr).isEmpty());
    QCOMPARE(suggested, QDir(other.path()).filePath(QStringLiteral("two.png")));
    QCOMPARE(TExportDialogs::LastFolder(), other.path());
}

QTEST_MAIN(TestExportFiles)
#include "tst_export_files.moc"
