// SPDX-License-Identifier: GPL-3.0-or-later
// The media tab driven as a user would: element list, picture list, the
// picture with its text and credit, a bad picture, "show", a language change.
#include "NamedControl.h"
#include "media/TMediaTab.h"
#include "model/ElementDatabase.h"
#include "model/TitleCatalogues.h"
#include "widgets/ErrorBox.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

using namespace pt;

namespace {

// Hydrogen has two pictures of ours, helium one supplier's picture, lithium
// a damaged file and a missing one, beryllium three pictures, boron none.
const char *const kCatalogue = "1/h_one:Red*A red square@h_two:Grey*A grey square@"
                               "2/brd_sample:Sample*Converted from CMYK@"
                               "3/broken:Broken*Damaged@missing:Missing*Not there@"
                               "4/h_one:A*a@h_two:B*b@brd_sample:C*c@";

} // namespace

class TestMediaTab : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void languageRefreshShowsHydrogen();
    void pictureCountAndCredit_data();
    void pictureCountAndCredit();
    void choosingAPicture();
    void arrowKeysChooseToo();
    void badPictureKeepsWhatWasShown_data();
    void badPictureKeepsWhatWasShown();
    void showOpensTheElementPage();
    void hiddenGalleryLoadsNoPicture();
    void hiddenTabLetsItsPictureGo();
    void pictureChosenOutOfSight();

private:
    void chooseElement(int element);
    template <typename T> T *find(const char *name) { return namedControl<T>(m_tab.get(), name); }

    TElementDatabase m_db;
    TTitleCatalogues m_titles;
    std::unique_ptr<TMediaTab> m_tab;
    QStringList m_errors;
};

void TestMediaTab::init()
{
    for (int n = 1; n <= ElementCount; ++n)
        m_db.ElementNames[n] = QStringLiteral("Name%1").arg(n);
    m_db.ElementNames[1] = QStringLiteral("Hydrogen");
    m_titles = {};
    ParseImageCatalogue(QString::fromLatin1(kCatalogue), m_titles.Images);
    m_tab = std::make_unique<TMediaTab>(m_db, m_titles);
    m_tab->SetDataFolder(QStringLiteral(PT_FIXTURES "/mediafolder/"));
    m_tab->SetGalleryShown(true);
    m_tab->show(); // a hidden tab keeps no picture
    m_errors.clear();
    ErrorBox::SetTestHook([this](const QString &text) { m_errors << text; });
    m_tab->RefreshElementNames();
}

void TestMediaTab::cleanup()
{
    ErrorBox::SetTestHook(nullptr);
    m_tab.reset();
}

void TestMediaTab::chooseElement(int element)
{
    auto *list = find<QComboBox>("cmMIBE");
    list->setCurrentIndex(element - 1);
    emit list->activated(element - 1);
}

void TestMediaTab::languageRefreshShowsHydrogen()
{
    auto *list = find<QComboBox>("cmMIBE");
    QCOMPARE(list->count(), 96);
    QCOMPARE(list->itemText(95), QStringLiteral("Name96"));
    // The names change; the element chosen stays.
    chooseElement(4);
    m_db.ElementNames[1] = QStringLiteral("Wasserstoff");
    m_tab->RefreshElementNames();
    QCOMPARE(list->currentIndex(), 3);
    QCOMPARE(list->itemText(0), QStringLiteral("Wasserstoff"));
    chooseElement(1);
    m_tab->RefreshElementNames();
    QCOMPARE(list->currentIndex(), 0);
    QCOMPARE(find<QListWidget>("cmMAI")->currentRow(), 0);
    QCOMPARE(find<QLabel>("lMText")->text(), QStringLiteral("A red square"));
    QCOMPARE(find<QLabel>("iMedia")->pixmap().size(), QSize(16, 12));
    QVERIFY(m_errors.isEmpty());
}

void TestMediaTab::pictureCountAndCredit_data()
{
    QTest::addColumn<int>("element");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("credit");
    QTest::newRow("two of ours") << 1 << "2 images available." << "";
    QTest::newRow("one supplier's") << 2 << "1 image available." << "Image copyright Brindal";
    QTest::newRow("three") << 4 << "3 images available." << "";
}

void TestMediaTab::pictureCountAndCredit()
{
    QFETCH(int, element);
    QFETCH(QString, count);
    QFETCH(QString, credit);
    chooseElement(element);
    QCOMPARE(find<QLabel>("lMAIC")->text(), count);
    QCOMPARE(find<QListWidget>("cmMAI")->currentRow(), 0);
    QCOMPARE(find<QLabel>("lCopyright")->text(), credit);
}

void TestMediaTab::choosingAPicture()
{
    auto *pictures = find<QListWidget>("cmMAI");
    QCOMPARE(pictures->count(), 2);
    QCOMPARE(pictures->item(1)->text(), QStringLiteral("Grey"));
    QTest::mouseClick(pictures->viewport(), Qt::LeftButton, {}, pictures->visualItemRect(pictures->item(1)).center());
    QCOMPARE(find<QLabel>("lMText")->text(), QStringLiteral("A grey square"));
    const QImage shown = find<QLabel>("iMedia")->pixmap().toImage();
    QCOMPARE(shown.size(), QSize(8, 8));
    QVERIFY(qAbs(qGray(shown.pixel(4, 4)) - 100) < 12);
}

void TestMediaTab::arrowKeysChooseToo()
{
    auto *pictures = find<QListWidget>("cmMAI");
    QCOMPARE(pictures->currentRow(), 0);
    QTest::keyClick(pictures, Qt::Key_Down);
    QCOMPARE(find<QLabel>("lMText")->text(), QStringLiteral("A grey square"));
    QCOMPARE(find<QLabel>("iMedia")->pixmap().size(), QSize(8, 8));
    QTest::keyClick(pictures, Qt::Key_Up);
    QCOMPARE(find<QLabel>("lMText")->text(), QStringLiteral("A red square"));
    QVERIFY(m_errors.isEmpty());
}

void TestMediaTab::badPictureKeepsWhatWasShown_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("message");
    QTest::newRow("damaged") << 0 << "Cannot show the picture broken.jpg: Premature end of JPEG file";
    QTest::newRow("missing") << 1 << "File not found.";
}

void TestMediaTab::badPictureKeepsWhatWasShown()
{
    QFETCH(int, row);
    QFETCH(QString, message);
    chooseElement(2); // shows the supplier's picture first
    const QImage before = find<QLabel>("iMedia")->pixmap().toImage();
    m_errors.clear();
    chooseElement(3); // lithium's first picture is damaged
    if (row == 1) {
        m_errors.clear();
        auto *pictures = find<QListWidget>("cmMAI");
        QTest::mouseClick(pictures->viewport(), Qt::LeftButton, {}, pictures->visualItemRect(pictures->item(1)).center());
    }
    QCOMPARE(m_errors.size(), 1);
    QVERIFY2(m_errors.first().startsWith(message), qPrintable(m_errors.first()));
    QCOMPARE(find<QLabel>("iMedia")->pixmap().toImage(), before);
    QCOMPARE(find<QLabel>("lMText")->text(), QStringLiteral("Converted from CMYK"));
    QCOMPARE(find<QLabel>("lCopyright")->text(), QStringLiteral("Image copyright Brindal"));
}

void TestMediaTab::showOpensTheElementPage()
{
    QSignalSpy pages(m_tab.get(), &TViewTab::openPage);
    chooseElement(26);
    QTest::mouseClick(find<QToolButton>("SpeedButton6"), Qt::LeftButton);
    QCOMPARE(pages.size(), 1);
    QCOMPARE(pages.first().first().toString(), QStringLiteral("data\\elements\\26.htm"));
    QCOMPARE(find<QLabel>("lMAIC")->text(), QStringLiteral("0 images available."));
    QCOMPARE(find<QListWidget>("cmMAI")->count(), 0);
}

void TestMediaTab::hiddenGalleryLoadsNoPicture()
{
    TMediaTab hidden(m_db, m_titles);
    hidden.SetDataFolder(QStringLiteral("/nonexistent/"));
    hidden.RefreshElementNames();
    QCOMPARE(hidden.findChild<QComboBox *>(QStringLiteral("cmMIBE"))->count(), 96);
    QVERIFY(hidden.findChild<QLabel *>(QStringLiteral("iMedia"))->pixmap().isNull());
    QVERIFY(m_errors.isEmpty());
}

void TestMediaTab::hiddenTabLetsItsPictureGo()
{
    chooseElement(2);
    const QImage shown = find<QLabel>("iMedia")->pixmap().toImage();
    QVERIFY(!shown.isNull());
    m_tab->show();
    m_tab->hide();
    QVERIFY(find<QLabel>("iMedia")->pixmap().isNull());
    m_tab->show();
    QCOMPARE(find<QLabel>("iMedia")->pixmap().toImage(), shown);
    QVERIFY(m_errors.isEmpty());
}

void TestMediaTab::pictureChosenOutOfSight()
{
    // Chosen while the tab is hidden (the first element at start-up): read
    // and checked at once, kept only once the tab shows.
    chooseElement(2);
    const QImage expected = find<QLabel>("iMedia")->pixmap().toImage();
    chooseElement(1);
    m_tab->hide();
    chooseElement(2);
    QVERIFY(find<QLabel>("iMedia")->pixmap().isNull());
    QVERIFY(m_errors.isEmpty());
    m_tab->show();
    QCOMPARE(find<QLabel>("iMedia")->pixmap().toImage(), expected);
    // A damaged picture is reported when chosen, not when the tab shows.
    m_tab->hide();
    chooseElement(3);
    QCOMPARE(m_errors.size(), 1);
    m_tab->show();
    QCOMPARE(m_errors.size(), 1);
    QCOMPARE(find<QLabel>("iMedia")->pixmap().toImage(), expected);
}

QTEST_MAIN(TestMediaTab)
#include "tst_media_tab.moc"
