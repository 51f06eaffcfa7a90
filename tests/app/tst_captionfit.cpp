// SPDX-License-Identifier: GPL-3.0-or-later
// Every caption of the window shows whole in its box, in each of the nine
// languages, with the bundled font and the real captions; every tab fits
// the tab bar, with and without the media tab.
#include "app/TfrmMain.h"
#include "app/TfrmSplash.h"
#include "widgets/Artwork.h"
#include "table/TableLayout.h"
#include "table/TTableTab.h"
#include "widgets/ErrorBox.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace pt;

namespace {

QString visibleText(QString text)
{
    text.remove(QLatin1Char('&'));
    return text;
}

// How wide the control's caption is drawn, with what else shares the row.
int neededWidth(const QWidget *w)
{
    const QFontMetrics fm(w->font());
    if (auto *label = qobject_cast<const QLabel *>(w))
        return fm.horizontalAdvance(label->text()) + 2 * label->margin() + label->indent() * 0;
    auto *button = qobject_cast<const QAbstractButton *>(w);
    const int text = fm.horizontalAdvance(visibleText(button->text()));
    if (qobject_cast<const QCheckBox *>(w))
        return text + 20;
    int icon = 0;
    if (!button->icon().isNull())
        icon = button->iconSize().width() + 4;
    if (auto *tool = qobject_cast<const QToolButton *>(w); tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
        return icon;
    return text + icon + (qobject_cast<const QPushButton *>(w) ? 8 : 4);
}

int roomOf(const QWidget *w)
{
    if (auto *label = qobject_cast<const QLabel *>(w))
        return label->contentsRect().width();
    return w->width();
}

} // namespace

class TestCaptionFit : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase() { ErrorBox::SetTestHook(nullptr); }
    void captions_data();
    void captions();
    void tabBar_data();
    void tabBar();
    void hiddenTabCannotBeReached();
    void splashTextsClearTheTiles();
    void splashBannerIsTheDrawing();

private:
    // The real data folder, reached through a folder of our own so that a
    // media folder can be added beside it.
    QString programFolder(bool withMedia);
    std::unique_ptr<QTemporaryDir> m_plain;
    std::unique_ptr<QTemporaryDir> m_media;
    std::unique_ptr<QTemporaryDir> m_config;
    TMainServices m_services;
    QStringList m_boxes;
};

void TestCaptionFit::initTestCase()
{
    m_config = std::make_unique<QTemporaryDir>();
    m_services.settingsPath = m_config->filePath(QStringLiteral("zorv.ini"));
    ErrorBox::SetTestHook([this](const QString &text) { m_boxes.append(text); });
}

QString TestCaptionFit::programFolder(bool withMedia)
{
    auto &dir = withMedia ? m_media : m_plain;
    if (!dir) {
        dir = std::make_unique<QTemporaryDir>();
        QFile::link(QStringLiteral(PT_DATA_ROOT "/data"), dir->filePath(QStringLiteral("data")));
        if (withMedia)
            QDir(dir->path()).mkpath(QStringLiteral("media"));
    }
    return dir->path() + QLatin1Char('/');
}

void TestCaptionFit::captions_data()
{
    QTest::addColumn<int>("language");
    const char *names[] = {"English", "Dutch", "French", "German", "Italian", "Portuguese", "Spanish", "Swedish", "Czech"};
    for (int i = 0; i < 9; ++i)
        QTest::newRow(names[i]) << i;
}

void TestCaptionFit::captions()
{
    QFETCH(int, language);
    TfrmMain w(programFolder(false), m_services);
    w.LoadLanguageDetails(language);
    QCOMPARE(m_boxes, QStringList());
    QCOMPARE(w.FailedSetupStep(), 0);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));

    // Each caption of every tab and of the button strip, in its box.
    auto *table = w.findChild<TTableTab *>(QStringLiteral("tsMain"));
    auto *pages = w.findChild<QTabWidget *>(QStringLiteral("pcMain"));
    QStringList clipped;
    for (int tab = 0; tab < pages->count(); ++tab) {
        if (!pages->isTabVisible(tab))
            continue;
        pages->setCurrentIndex(tab);
        const QList<QWidget *> controls = w.findChildren<QWidget *>();
        for (QWidget *c : controls) {
            const bool caption = qobject_cast<QLabel *>(c) || qobject_cast<QAbstractButton *>(c);
            if (!caption || c->inherits("QTabBar") || !c->isVisibleTo(&w))
                continue;
            if (auto *label = qobject_cast<QLabel *>(c);
                label && (label->wordWrap() || label->text().isEmpty() || !label->pixmap().isNull()))
                continue;
            if (neededWidth(c) > roomOf(c))
                clipped.append(QStringLiteral("%1 \"%2\": needs %3 px, has %4")
                                   .arg(c->objectName(), c->property("text").toString())
                                   .arg(neededWidth(c))
                                   .arg(roomOf(c)));
        }
    }
    clipped.removeDuplicates();
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));
    pages->setCurrentIndex(0);

    // The category captions stay inside their swatches and apart.
    const QList<QLabel *> labels = table->findChildren<QLabel *>();
    for (QLabel *a : labels) {
        for (QLabel *b : labels) {
            if (a == b || !a->isVisibleTo(&w) || !b->isVisibleTo(&w) || a->text().isEmpty() || b->text().isEmpty())
                continue;
            if (a->parentWidget() != b->parentWidget())
                continue;
            QVERIFY2(!a->geometry().intersects(b->geometry()),
                     qPrintable(a->objectName() + QStringLiteral(" overlaps ") + b->objectName()));
        }
    }

    // Every element's name fits the name box, after its caption.
    auto *caption = table->findChild<QLabel *>(QStringLiteral("lElementCaption"));
    auto *name = table->findChild<QLabel *>(QStringLiteral("lElementName"));
    for (int n = 1; n <= ElementCount; ++n) {
        QTest::mouseMove(table, TableLayout::TileRect(n).topLeft() + QPoint(2, 33));
        QVERIFY(!name->text().isEmpty());
        QVERIFY2(neededWidth(name) <= roomOf(name), qPrintable(name->text()));
        QVERIFY2(name->x() > caption->geometry().right() + 1, qPrintable(name->text()));
        QVERIFY2(name->geometry().right() < 408 + 145, qPrintable(name->text()));
    }
}

void TestCaptionFit::tabBar_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("media");
    const char *names[] = {"English", "Dutch", "French", "German", "Italian", "Portuguese", "Spanish", "Swedish", "Czech"};
    for (int i = 0; i < 9; ++i) {
        QTest::addRow("%s", names[i]) << i << false;
        QTest::addRow("%s with media", names[i]) << i << true;
    }
}

void TestCaptionFit::tabBar()
{
    QFETCH(int, language);
    QFETCH(bool, media);
    TfrmMain w(programFolder(media), m_services);
    w.LoadLanguageDetails(language);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto *pages = w.findChild<QTabWidget *>(QStringLiteral("pcMain"));
    QTabBar *bar = pages->tabBar();
    QCOMPARE(pages->isTabVisible(5), media);
    int right = -1;
    for (int i = 0; i < bar->count(); ++i) {
        if (!bar->isTabVisible(i))
            continue;
        const QRect r = bar->tabRect(i);
        QVERIFY2(r.left() > right, qPrintable(bar->tabText(i)));
        QVERIFY2(r.right() < pages->width(), qPrintable(bar->tabText(i)));
        const int text = QFontMetrics(bar->font()).horizontalAdvance(bar->tabText(i));
        QVERIFY2(r.width() >= text + bar->iconSize().width(), qPrintable(bar->tabText(i)));
        QCOMPARE(bar->iconSize(), QSize(32, 32));
        right = r.right();
    }
}

void TestCaptionFit::hiddenTabCannotBeReached()
{
    TfrmMain w(programFolder(false), m_services);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto *pages = w.findChild<QTabWidget *>(QStringLiteral("pcMain"));
    QTabBar *bar = pages->tabBar();
    QVERIFY(!pages->isTabVisible(5));
    pages->setCurrentIndex(4);
    bar->setFocus();
    QTest::keyClick(bar, Qt::Key_Right);
    QCOMPARE(pages->currentIndex(), 6);
    QTest::keyClick(bar, Qt::Key_Left);
    QCOMPARE(pages->currentIndex(), 4);
    // A wheel turn steps over the hidden tab as well.
    pages->setCurrentIndex(6);
    const QPoint at = bar->tabRect(6).center();
    QWheelEvent up(at, bar->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                   Qt::NoScrollPhase, false);
    QApplication::sendEvent(bar, &up);
    QVERIFY(pages->currentIndex() != 5);
}

void TestCaptionFit::splashTextsClearTheTiles()
{
    TfrmSplash splash;
    for (const QLabel *label : {splash.titleLabel(), splash.dateLabel()}) {
        const int right = label->x() + QFontMetrics(label->font()).horizontalAdvance(label->text());
        QVERIFY2(right < Artwork::SplashTilesLeft, qPrintable(label->text()));
    }
}

void TestCaptionFit::splashBannerIsTheDrawing()
{
    // The banner the build drew and the program loads is the drawing itself.
    const QImage loaded = Artwork::SplashBanner().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(loaded.size(), QSize(Artwork::SplashWidth, Artwork::SplashHeight));
    QVERIFY(loaded == Artwork::DrawSplashBanner());
    // The splash shows it whole, with both texts inside it.
    TfrmSplash splash;
    const auto *picture = splash.findChild<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(picture && !picture->pixmap().isNull());
    for (const QLabel *label : {splash.titleLabel(), splash.dateLabel()})
        QVERIFY(splash.rect().contains(label->geometry()));
}

QTEST_MAIN(TestCaptionFit)
#include "tst_captionfit.moc"
