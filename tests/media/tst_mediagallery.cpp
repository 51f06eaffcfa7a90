// SPDX-License-Identifier: GPL-3.0-or-later
// The gallery's rules: count caption, credit lines, title lists, paths.
#include "media/MediaGallery.h"
#include "model/RunError.h"
#include "model/TitleCatalogues.h"

#include <QTest>

using namespace pt;

class TestMediaGallery : public QObject
{
    Q_OBJECT
private slots:
    void countCaption_data();
    void countCaption();
    void creditLine_data();
    void creditLine();
    void titleList();
    void shortTitleListIsAnError();
    void paths();
};

void TestMediaGallery::countCaption_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("caption");
    QTest::newRow("none") << 0 << "0 images available.";
    QTest::newRow("one") << 1 << "1 image available.";
    QTest::newRow("three") << 3 << "3 images available.";
}

void TestMediaGallery::countCaption()
{
    QFETCH(int, count);
    QFETCH(QString, caption);
    QCOMPARE(MediaGallery::ImageCountCaption(count), caption);
}

void TestMediaGallery::creditLine_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("credit");
    QTest::newRow("orv") << "orv_fe1" << "Image copyright Orvane Inc.";
    QTest::newRow("kst") << "kst_x" << "Image copyright Kesterby";
    QTest::newRow("tlm") << "tlm_x" << "Image copyright Talmoor";
    QTest::newRow("brd at the start") << "brd_gold" << "Image copyright Brindal";
    QTest::newRow("ash") << "ash_x" << "Image copyright Ashcombe";
    QTest::newRow("first prefix wins") << "ash_brd_x" << "Image copyright Ashcombe";
    QTest::newRow("brd in the middle") << "gold_brd_1" << "";
    QTest::newRow("upper case") << "BRD_gold" << "";
    QTest::newRow("no prefix") << "fe_spectrum" << "";
    QTest::newRow("prefix without underscore") << "brdx" << "";
}

void TestMediaGallery::creditLine()
{
    QFETCH(QString, fileName);
    QFETCH(QString, credit);
    QCOMPARE(MediaGallery::CreditLine(fileName), credit);
}

void TestMediaGallery::titleList()
{
    TImageCatalogue images;
    ParseImageCatalogue(QStringLiteral("1/h1:Gas tube*Hydrogen in a tube@h2:Liquid*Liquid hydrogen@96/cm:Curium*Text@"),
                        images);
    QCOMPARE(MediaGallery::ImageTitleList(images, 1), QStringList({"Gas tube", "Liquid"}));
    QCOMPARE(MediaGallery::ImageTitleList(images, 96), QStringList({"Curium"}));
    QVERIFY(MediaGallery::ImageTitleList(images, 2).isEmpty());
    QVERIFY(MediaGallery::ImageTitleList(images, 97).isEmpty());
    QVERIFY(MediaGallery::ImageTitleList(images, 0).isEmpty());
}

void TestMediaGallery::shortTitleListIsAnError()
{
    TImageCatalogue images;
    ParseImageCatalogue(QStringLiteral("5/b1:x@b2:"), images); // two names, no title
    QVERIFY_THROWS_EXCEPTION(RunError, MediaGallery::ImageTitleList(images, 5));
}

void TestMediaGallery::paths()
{
    QCOMPARE(MediaGallery::ImagePath(QStringLiteral("/d/"), QStringLiteral("fe_cell")), QStringLiteral("/d/media/i/fe_cell.jpg"));
    QCOMPARE(MediaGallery::ElementPage(26), QStringLiteral("data\\elements\\26.htm"));
}

QTEST_GUILESS_MAIN(TestMediaGallery)
#include "tst_mediagallery.moc"
