// SPDX-License-Identifier: GPL-3.0-or-later
// The radius tab as a user meets it: the lists, the captions, the radius
// kinds and the picture they produce.
#include "NamedControl.h"
#include "model/ElementDatabase.h"
#include "i18n/UiTranslation.h"
#include "radius/TRadiusTab.h"
#include "widgets/ErrorBox.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <memory>

using namespace pt;

namespace {
const QColor Yellow(249, 254, 156);
const QColor Pink(236, 149, 236);
const QColor White(255, 255, 255);

TElementDatabase radiusFixture()
{
    TElementDatabase db;
    for (int n = 1; n <= ElementCount; ++n)
        db.ElementNames[n] = QStringLiteral("Name%1").arg(n);
    db.ElementNames[1] = QStringLiteral("Hydrogen");
    db.ElementNames[8] = QStringLiteral("Oxygen");
    db.ElementNames[26] = QStringLiteral("Iron");
    db.RadiusTable[RadiusAtomic][1] = 25;
    db.RadiusTable[RadiusAtomic][8] = 60;
    db.RadiusTable[RadiusAtomic][26] = 140;
    db.RadiusTable[RadiusAtomic][55] = 260;
    db.RadiusTable[RadiusVanDerWaals][1] = 120;
    db.RadiusTable[RadiusVanDerWaals][8] = 152;
    db.ElementNames[55] = QStringLiteral("Caesium");
    db.RadiusTable[RadiusVanDerWaals][55] = 343;
    return db;
}
} // namespace

class TestRadiusTab : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void startsWithHydrogenAndOxygen();
    void radiusKindsFitInEveryLanguage_data();
    void radiusKindsFitInEveryLanguage();
    void order_data();
    void order();
    void radiusKinds();
    void captionOpensItsOwnPage();
    void showElementA();
    void languageReloadKeepsTheAtoms();
    void largeAtomLeavesNoRim();
    void largeAtomsScaledToFit();

private:
    QImage picture() const { return child<QWidget>("iAtomicRadius")->grab().toImage(); }
    QColor pixel(int dx) const { return picture().pixelColor(224 + dx, 224); }
    QString caption(const char *name) const { return child<QLabel>(name)->text(); }
    template <typename W> W *child(const char *name) const { return namedControl<W>(m_tab.get(), name); }

    TElementDatabase m_db;
    std::unique_ptr<TRadiusTab> m_tab;
    QStringList m_errors;
};

void TestRadiusTab::initTestCase()
{
    ErrorBox::SetTestHook([this](const QString &text) { m_errors << text; });
    m_db = radiusFixture();
}

void TestRadiusTab::init()
{
    m_tab = std::make_unique<TRadiusTab>(m_db);
    m_tab->PrepareCanvas();
    m_tab->RefreshElementNames();
    m_tab->SetupView();
    m_tab->resize(639, 680);
    m_tab->show();
}

void TestRadiusTab::startsWithHydrogenAndOxygen()
{
    QCOMPARE(caption("lAtomicRadiusA"), QStringLiteral("Hydrogen (25 pm)"));
    QCOMPARE(caption("lAtomicRadiusB"), QStringLiteral("Oxygen (60 pm)"));
    QCOMPARE(child<QListWidget>("lbAtomicRadiusA")->currentRow(), 0);
    QCOMPARE(child<QListWidget>("lbAtomicRadiusB")->currentRow(), 7);
    QCOMPARE(child<QWidget>("iAtomicRadius")->geometry(), QRect(148, 8, 466, 466));
    QCOMPARE(pixel(0), Yellow);
    QCOMPARE(pixel(-24), Yellow);
    QCOMPARE(pixel(40), Pink);
    QCOMPARE(pixel(-59), Pink);
    QCOMPARE(pixel(70), White);
    QCOMPARE(m_errors, QStringList());
}

void TestRadiusTab::order_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<QColor>("centre");
    QTest::addColumn<QColor>("at100");
    QTest::addColumn<QString>("captionA");
    QTest::newRow("equal: only yellow") << 26 << 26 << Yellow << Yellow << "Iron (140 pm)";
    QTest::newRow("A larger, behind") << 26 << 1 << Pink << Yellow << "Iron (140 pm)";
    QTest::newRow("A smaller, in front") << 1 << 26 << Yellow << Pink << "Hydrogen (25 pm)";
    QTest::newRow("A unknown, B alone") << 3 << 26 << Pink << Pink << "Name3 (unknown)";
}

void TestRadiusTab::order()
{
    QFETCH(int, a);
    QFETCH(int, b);
    // Picked as a user does: the lists' own change handlers run.
    child<QListWidget>("lbAtomicRadiusA")->setCurrentRow(a - 1);
    child<QListWidget>("lbAtomicRadiusB")->setCurrentRow(b - 1);
    QCOMPARE(m_tab->ElementA(), a);
    QCOMPARE(m_tab->ElementB(), b);
    QTEST(pixel(0), "centre");
    QTEST(pixel(100), "at100");
    QTEST(caption("lAtomicRadiusA"), "captionA");
    if (a == b) {
        const QImage img = picture();
        for (int x = 0; x < img.width(); x += 3)
            QVERIFY(img.pixelColor(x, 224) != Pink);
    }
}

void TestRadiusTab::radiusKinds()
{
    auto *kinds = child<QComboBox>("cbAtomicRadiusType");
    QCOMPARE(kinds->count(), 4);
    QCOMPARE(kinds->itemText(3), QStringLiteral("Van De Waals"));
    kinds->setCurrentIndex(3);
    QCOMPARE(caption("lAtomicRadiusA"), QStringLiteral("Hydrogen (120 pm)"));
    QCOMPARE(caption("lAtomicRadiusB"), QStringLiteral("Oxygen (152 pm)"));
    QCOMPARE(pixel(110), Yellow);
    QCOMPARE(pixel(140), Pink);
    kinds->setCurrentIndex(2);
    QCOMPARE(caption("lAtomicRadiusA"), QStringLiteral("Hydrogen (unknown)"));
    QCOMPARE(pixel(0), White); // nothing known: nothing drawn
}

void TestRadiusTab::captionOpensItsOwnPage()
{
    QSignalSpy pages(m_tab.get(), &TViewTab::openPage);
    QTest::mouseClick(child<QLabel>("lAtomicRadiusB"), Qt::LeftButton);
    QTest::mouseClick(child<QLabel>("lAtomicRadiusA"), Qt::LeftButton);
    QCOMPARE(pages.size(), 2);
    QCOMPARE(pages[0][0].toString(), QStringLiteral("data\\elements\\8.htm"));
    QCOMPARE(pages[1][0].toString(), QStringLiteral("data\\elements\\1.htm"));
    QSignalSpy help(m_tab.get(), &TViewTab::helpRequested);
    QTest::mouseClick(child<QToolButton>("SpeedButton3"), Qt::LeftButton);
    QCOMPARE(help.size(), 1);
    QCOMPARE(help[0][0].toInt(), 3);
}

void TestRadiusTab::showElementA()
{
    m_tab->ShowElementA(26);
    QCOMPARE(child<QListWidget>("lbAtomicRadiusA")->currentRow(), 25);
    QCOMPARE(caption("lAtomicRadiusA"), QStringLiteral("Iron (140 pm)"));
    QCOMPARE(m_tab->ElementB(), 8);
    QCOMPARE(caption("lAtomicRadiusB"), QStringLiteral("Oxygen (60 pm)"));
    QCOMPARE(pixel(100), Yellow);
    for (int n : {0, 119, -5}) {
        m_tab->ShowElementA(n);
        QCOMPARE(child<QListWidget>("lbAtomicRadiusA")->currentRow(), 25);
        QCOMPARE(m_tab->ElementA(), 26);
    }
}

void TestRadiusTab::languageReloadKeepsTheAtoms()
{
    m_db.ElementNames[1] = QStringLiteral("Waterstof");
    const int rowB = child<QListWidget>("lbAtomicRadiusB")->currentRow();
    m_tab->RefreshElementNames();
    QCOMPARE(child<QListWidget>("lbAtomicRadiusA")->currentRow(), 0);
    QCOMPARE(child<QListWidget>("lbAtomicRadiusB")->currentRow(), rowB);
    QCOMPARE(caption("lAtomicRadiusA"), QStringLiteral("Waterstof (25 pm)")); // the name follows at once
    child<QComboBox>("cbAtomicRadiusType")->setCurrentIndex(3);
    QCOMPARE(m_tab->ElementA(), 1);
    QCOMPARE(m_tab->ElementB(), 8);
    QCOMPARE(caption("lAtomicRadiusA"), QStringLiteral("Waterstof (120 pm)"));
    QCOMPARE(pixel(140), Pink);
    m_db.ElementNames[1] = QStringLiteral("Hydrogen");
}

void TestRadiusTab::largeAtomLeavesNoRim()
{
    child<QListWidget>("lbAtomicRadiusA")->setCurrentRow(54); // 260 pm: past the right edge
    QCOMPARE(picture().pixelColor(465, 224), Yellow);
    QCOMPARE(picture().pixelColor(0, 224), Yellow);
    child<QListWidget>("lbAtomicRadiusA")->setCurrentRow(0);
    QCOMPARE(picture().pixelColor(465, 224), White);
    QCOMPARE(picture().pixelColor(0, 224), White);
}

// Van der Waals hydrogen against caesium (343 pm): both atoms to one
// scale, shrunk so that caesium fits the picture, and no caption on them.
void TestRadiusTab::largeAtomsScaledToFit()
{
    child<QComboBox>("cbAtomicRadiusType")->setCurrentIndex(3);
    child<QListWidget>("lbAtomicRadiusB")->setCurrentRow(54);
    QCOMPARE(caption("lAtomicRadiusB"), QStringLiteral("Caesium (343 pm)"));
    const QImage img = picture();
    // The corners stay white: caesium is a circle, not a square.
    for (const QPoint corner : {QPoint(4, 4), QPoint(461, 4), QPoint(4, 461), QPoint(461, 461)})
        QCOMPARE(img.pixelColor(corner), White);
    // Caesium reaches the picture's edges, centred in it.
    QCOMPARE(img.pixelColor(1, 233), Pink);
    QCOMPARE(img.pixelColor(464, 233), Pink);
    QCOMPARE(img.pixelColor(233, 1), Pink);
    // Hydrogen on the same scale: 120 / 343 of caesium's radius (82 px).
    QCOMPARE(img.pixelColor(233 + 79, 233), Yellow);
    QCOMPARE(img.pixelColor(233 + 85, 233), Pink);
    // No caption lies on a circle.
    for (const char *name : {"lAtomicRadiusA", "lAtomicRadiusB"}) {
        const QRect over = child<QLabel>(name)->geometry().translated(-148, -8) & img.rect();
        for (int y = over.top(); y <= over.bottom(); ++y)
            for (int x = over.left(); x <= over.right(); ++x)
                QVERIFY2(img.pixelColor(x, y) == White, name);
    }
    // Back to small atoms: drawn one pixel per picometre again.
    child<QComboBox>("cbAtomicRadiusType")->setCurrentIndex(0);
    child<QListWidget>("lbAtomicRadiusB")->setCurrentRow(7);
    QCOMPARE(pixel(-24), Yellow);
    QCOMPARE(pixel(-59), Pink);
    QCOMPARE(pixel(61), White);
}

// The radius kinds of every language show whole in their box
// ("Radio de van der Waals" in Spanish).
void TestRadiusTab::radiusKindsFitInEveryLanguage_data()
{
    QTest::addColumn<int>("language");
    for (int language = 1; language <= 8; ++language)
        QTest::addRow("%d", language) << language;
}

void TestRadiusTab::radiusKindsFitInEveryLanguage()
{
    QFETCH(int, language);
    QVERIFY(UiTranslation::Install(language));
    const auto english = qScopeGuard([] { UiTranslation::Install(0); });
    QCoreApplication::processEvents();
    auto *box = child<QComboBox>("cbAtomicRadiusType");
    QVERIFY(box->itemText(3) != QStringLiteral("Van De Waals"));
    QVERIFY2(box->sizeHint().width() <= box->width(), qPrintable(box->itemText(3)));
}

QTEST_MAIN(TestRadiusTab)
#include "tst_radius_tab.moc"
