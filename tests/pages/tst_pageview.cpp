// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/TPageView.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

class TestPageView : public QObject
{
    Q_OBJECT
private slots:
    void vetoKeepsPage();
    void followedLinksAreAskedToo_data();
    void followedLinksAreAskedToo();
    void history();
    void caseBlindNames();
    void ownKeysUseTheSameHistory();
    void hashInFolderName();
    void missingPageSaysSo();

private:
    QString page(const char *rel) const { return QStringLiteral(PT_FIXTURES "/datafolder/") + QLatin1String(rel); }
};

void TestPageView::vetoKeepsPage()
{
    TPageView view;
    QStringList asked;
    connect(&view, &TPageView::beforeNavigate, this, [&asked](const QString &url, bool &cancel) {
        asked.append(url);
        cancel = url.contains(QStringLiteral("26.htm"));
    });
    view.Navigate(page("data\\idx_main.htm"));
    QVERIFY(view.toPlainText().contains(QStringLiteral("Start page")));
    view.Navigate(page("data\\elements\\26.htm"));
    QCOMPARE(asked.size(), 2);
    QCOMPARE(asked[1], page("data\\elements\\26.htm"));
    QVERIFY(view.toPlainText().contains(QStringLiteral("Start page")));
    QVERIFY(!view.canGoBack());
}

void TestPageView::followedLinksAreAskedToo_data()
{
    QTest::addColumn<QUrl>("link");
    QTest::addColumn<QString>("reported");
    QTest::newRow("command") << QUrl(QStringLiteral("temp:300")) << "temp:300";
    QTest::newRow("command with comma") << QUrl(QStringLiteral("graph:03,01")) << "graph:03,01";
    QTest::newRow("file") << QUrl::fromLocalFile(page("data/elements/26.htm")) << page("data/elements/26.htm");
}

void TestPageView::followedLinksAreAskedToo()
{
    QFETCH(QUrl, link);
    QFETCH(QString, reported);
    TPageView view;
    view.Navigate(page("data\\idx_main.htm"));
    QString asked;
    connect(&view, &TPageView::beforeNavigate, this, [&asked](const QString &url, bool &cancel) {
        asked = url;
        cancel = true;
    });
    emit view.anchorClicked(link);
    QCOMPARE(asked, reported);
    QVERIFY(view.toPlainText().contains(QStringLiteral("Start page")));
}

void TestPageView::history()
{
    TPageView view;
    QList<QPair<int, bool>> states;
    connect(&view, &TPageView::commandStateChange, this,
            [&states](int command, bool enable) { states.append({command, enable}); });
    view.Navigate(page("data\\idx_main.htm"));
    QVERIFY(states.isEmpty());
    view.Navigate(page("data\\elements\\26.htm"));
    QCOMPARE(states, (QList<QPair<int, bool>>{{2, true}}));
    emit view.anchorClicked(QUrl::fromLocalFile(page("data/glossary/metals.htm")));
    QVERIFY(view.toPlainText().contains(QStringLiteral("Metals")));
    states.clear();
    view.GoBack();
    QVERIFY(view.toPlainText().contains(QStringLiteral("Iron")));
    QCOMPARE(states, (QList<QPair<int, bool>>{{1, true}}));
    view.GoBack();
    QVERIFY(view.toPlainText().contains(QStringLiteral("Start page")));
    QCOMPARE(states.last(), qMakePair(2, false));
    view.GoForward();
    QVERIFY(view.toPlainText().contains(QStringLiteral("Iron")));
    states.clear();
    // A new page drops the forward history.
    view.Navigate(page("data\\idx_tableview.htm"));
    QCOMPARE(states, (QList<QPair<int, bool>>{{1, false}}));
    QVERIFY(!view.canGoForward());
}

void TestPageView::caseBlindNames()
{
    TPageView view;
    view.Navigate(page("DATA\\Elements\\26.HTM"));
    QVERIFY(view.toPlainText().contains(QStringLiteral("Iron")));
}

void TestPageView::ownKeysUseTheSameHistory()
{
    TPageView view;
    QList<QPair<int, bool>> states;
    connect(&view, &TPageView::commandStateChange, this,
            [&states](int command, bool enable) { states.append({command, enable}); });
    view.Navigate(page("data\\idx_main.htm"));
    view.Navigate(page("data\\elements\\26.htm"));
    QTest::keyClick(view.viewport(), Qt::Key_Left, Qt::AltModifier);
    QVERIFY(view.toPlainText().contains(QStringLiteral("Start page")));
    QCOMPARE(view.currentUrl(), page("data\\idx_main.htm"));
    QVERIFY(states.contains(qMakePair(2, false)));
    QVERIFY(states.contains(qMakePair(1, true)));
    view.forward();
    QCOMPARE(view.currentUrl(), page("data\\elements\\26.htm"));
    view.home(); // no page of its own to jump to
    QCOMPARE(view.currentUrl(), page("data\\elements\\26.htm"));
}

void TestPageView::hashInFolderName()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("pt#2/data")));
    const QString path = dir.filePath(QStringLiteral("pt#2/data/idx_main.htm"));
    QVERIFY(QFile::copy(page("data/idx_main.htm"), path));
    TPageView view;
    view.Navigate(path);
    QVERIFY(view.toPlainText().contains(QStringLiteral("Start page")));
    view.Navigate(path + QStringLiteral("#top"));
    QVERIFY(view.toPlainText().contains(QStringLiteral("Start page")));
}

void TestPageView::missingPageSaysSo()
{
    TPageView view;
    view.Navigate(page("data\\elements\\118.htm"));
    QVERIFY(view.toPlainText().contains(QStringLiteral("cannot be shown")));
    QVERIFY(view.toPlainText().contains(QStringLiteral("118.htm")));
}

QTEST_MAIN(TestPageView)
#include "tst_pageview.moc"
