// SPDX-License-Identifier: GPL-3.0-or-later
// The about box: its layout, the cube's frames and when the animation runs.
#include "about/TASLink.h"
#include "about/TfrmAbout.h"
#include "widgets/DesktopOpen.h"

#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace pt;

class TestAboutBox : public QObject
{
    Q_OBJECT
private slots:
    void layout_data();
    void layout();
    void textsClearTheirLinks_data();
    void textsClearTheirLinks();
    void firstFrame();
    void animatesOnlyWhileShown();
    void linksOpenProjectPages();
    void oneBoxPerOwner();
};

void TestAboutBox::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry"); // an empty size: only the position is fixed
    QTest::newRow("banner") << "Image1" << QRect(0, 0, 600, 153);
    QTest::newRow("upper panel") << "Shape1" << QRect(0, 152, 600, 145);
    QTest::newRow("cube") << "pbAbout" << QRect(8, 160, 130, 130);
    QTest::newRow("date") << "lDate" << QRect(152, 232, 0, 0);
    QTest::newRow("version") << "lVersion" << QRect(152, 248, 0, 0);
    QTest::newRow("contact link") << "ASLink2" << QRect(TfrmAbout::LinkColumn, 184, 0, 0);
    QTest::newRow("web link") << "ASLink1" << QRect(TfrmAbout::LinkColumn, 200, 0, 0);
    QTest::newRow("ok") << "SpeedButton1" << QRect(512, 264, 81, 25);
    QTest::newRow("credits panel") << "Shape3" << QRect(0, 296, 600, 114);
    QTest::newRow("credits title") << "Label5" << QRect(4, 302, 0, 0);
    QTest::newRow("thanks") << "Label7" << QRect(8, 320, 0, 0);
    QTest::newRow("last credit") << "Label10" << QRect(32, 392, 0, 0);
    QTest::newRow("last credit link") << "ASLink7" << QRect(335, 392, 0, 0);
    QTest::newRow("bottom strip") << "Shape2" << QRect(0, 409, 600, 30);
    QTest::newRow("logo") << "Image2" << QRect(80, 416, 80, 15);
    QTest::newRow("project link") << "ASLink3" << QRect(391, 415, 0, 0);
}

void TestAboutBox::layout()
{
    TfrmAbout box;
    QCOMPARE(box.size(), QSize(TfrmAbout::Width, TfrmAbout::Height));
    QVERIFY(box.windowFlags() & Qt::FramelessWindowHint);
    QFETCH(QString, name);
    const QWidget *control = box.findChild<QWidget *>(name);
    QVERIFY2(control, qPrintable(name));
    QFETCH(QRect, geometry);
    QCOMPARE(control->pos(), geometry.topLeft());
    if (!geometry.size().isEmpty())
        QCOMPARE(control->size(), geometry.size());
    QVERIFY(control->geometry().right() < TfrmAbout::Width);
}

void TestAboutBox::textsClearTheirLinks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("link");
    QTest::newRow("contact") << "Label2"
                             << "ASLink2";
    QTest::newRow("web") << "Label1"
                         << "ASLink1";
    for (const char *credit : {"Label6", "Label8", "Label9", "Label10"})
        QTest::newRow(credit) << credit << "ASLink4";
    QTest::newRow("project") << "Label4"
                             << "ASLink3";
    QTest::newRow("thanks") << "Label7"
                            << "frmAbout";
}

void TestAboutBox::textsClearTheirLinks()
{
    // Each text ends before its link begins, the thanks inside the box.
    TfrmAbout box;
    QFETCH(QString, text);
    QFETCH(QString, link);
    const QWidget *label = box.findChild<QWidget *>(text);
    const QWidget *right = link == box.objectName() ? nullptr : box.findChild<QWidget *>(link);
    QVERIFY(label);
    const int limit = right ? right->x() : TfrmAbout::Width;
    QVERIFY2(label->x() + label->sizeHint().width() <= limit, qPrintable(text));
}

void TestAboutBox::firstFrame()
{
    TfrmAbout box;
    box.Timer1Timer();
    const QImage &frame = box.FrameBuffer();
    QCOMPARE(frame.size(), QSize(130, 130));
    QCOMPARE(box.Cube().ScreenPosition(1), QPoint(12, 16));
    QCOMPARE(box.Cube().DrawingSlot(8), 1);
    // Every ball is drawn where the cube puts it; the corners stay white.
    for (int k = 1; k <= TAboutCube::CornerCount; ++k)
        QVERIFY(frame.pixel(box.Cube().ScreenPosition(k) + QPoint(8, 8)) != qRgb(255, 255, 255));
    QCOMPARE(frame.pixel(0, 129), qRgb(255, 255, 255));
}

void TestAboutBox::animatesOnlyWhileShown()
{
    TfrmAbout box;
    QVERIFY(!box.isAnimating());
    box.ShowModal();
    QVERIFY(box.isAnimating());
    QTRY_VERIFY(box.Cube().ScreenPosition(1) != QPoint());
    QTest::mouseClick(box.findChild<QPushButton *>(QStringLiteral("SpeedButton1")), Qt::LeftButton);
    QVERIFY(!box.isVisible());
    QVERIFY(!box.isAnimating());
    // Showing again continues from the attitude the cube stopped at.
    const TAboutCube::TCorner before = box.Cube().Corner(1);
    box.ShowModal();
    QCOMPARE(box.Cube().Corner(1).z, before.z);
    box.hide();
    QVERIFY(!box.isAnimating());
}

void TestAboutBox::linksOpenProjectPages()
{
    QList<QUrl> opened;
    pt::DesktopOpen::SetTestHook([&opened](const QUrl &url) { opened.append(url); });
    TfrmAbout box;
    box.ShowModal();
    for (const char *name : {"ASLink1", "ASLink2", "ASLink3"}) {
        auto *link = box.findChild<TASLink *>(QString::fromLatin1(name));
        QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(2, 2));
    }
    pt::DesktopOpen::SetTestHook(nullptr);
    QCOMPARE(opened.size(), 3);
    QCOMPARE(opened[0].toString(), QStringLiteral("https://github.com/quenlor/PeriodicTable"));
    QCOMPARE(opened[1].toString(), QStringLiteral("https://github.com/quenlor/PeriodicTable/issues"));
    QCOMPARE(opened[2], opened[0]);
}

void TestAboutBox::oneBoxPerOwner()
{
    QWidget owner;
    ShowAboutBox(&owner);
    QPointer<TfrmAbout> first = owner.findChild<TfrmAbout *>();
    QVERIFY(first && first->isVisible());
    first->close();
    ShowAboutBox(&owner);
    QCOMPARE(owner.findChildren<TfrmAbout *>().size(), 1);
    QVERIFY(first->isVisible());
}

QTEST_MAIN(TestAboutBox)
#include "tst_about_box.moc"
