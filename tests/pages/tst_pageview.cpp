// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/TPageView.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

#include <sys/stat.h>

using namespace pt;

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
    void missingPageSaysSo_data();
    void missingPageSaysSo();
    void staysInItsFolder_data();
    void staysInItsFolder();
    void embedsOnlyFromItsFolder();
    void nothingWithoutFolder();
    void installedLayoutWithLinkedData();
    void hostilePages_data();
    void hostilePages();

private:
    static QString folder() { return QStringLiteral(PT_FIXTURES "/datafolder/"); }
    QString page(const char *rel) const { return folder() + QLatin1String(rel); }
};

void TestPageView::vetoKeepsPage()
{
    TPageView view;
    view.SetDataFolder(folder());
    QStringList asked;
    connect(&view, &TPageView::beforeNavigate, this, [&asked](TNavigationRequest &request) {
        asked.append(request.Url());
        request.SetCancelled(request.Url().contains(QStringLiteral("26.htm")));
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
    view.SetDataFolder(folder());
    view.Navigate(page("data\\idx_main.htm"));
    QString asked;
    connect(&view, &TPageView::beforeNavigate, this, [&asked](TNavigationRequest &request) {
        asked = request.Url();
        request.Cancel();
    });
    emit view.anchorClicked(link);
    QCOMPARE(asked, reported);
    QVERIFY(view.toPlainText().contains(QStringLiteral("Start page")));
}

void TestPageView::history()
{
    TPageView view;
    view.SetDataFolder(folder());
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
    view.SetDataFolder(folder());
    view.Navigate(page("DATA\\Elements\\26.HTM"));
    QVERIFY(view.toPlainText().contains(QStringLiteral("Iron")));
}

void TestPageView::ownKeysUseTheSameHistory()
{
    TPageView view;
    view.SetDataFolder(folder());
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
    view.SetDataFolder(dir.filePath(QStringLiteral("pt#2/"))); // pages live in its data folder
    view.Navigate(path);
    QVERIFY(view.toPlainText().contains(QStringLiteral("Start page")));
    view.Navigate(path + QStringLiteral("#top"));
    QVERIFY(view.toPlainText().contains(QStringLiteral("Start page")));
}

void TestPageView::missingPageSaysSo_data()
{
    // How deep the program is installed must not hide which page is missing.
    QTest::addColumn<QString>("depth");
    QTest::newRow("shallow") << QString();
    QTest::newRow("deeply installed") << QStringLiteral("a-rather-long-folder-name/").repeated(8);
}

void TestPageView::missingPageSaysSo()
{
    QFETCH(QString, depth);
    QTemporaryDir dir;
    const QString data = dir.filePath(depth + QStringLiteral("pt/"));
    QVERIFY(QDir().mkpath(data + QStringLiteral("data/elements")));
    TPageView view;
    view.SetDataFolder(data);
    view.Navigate(data + QStringLiteral("data\\elements\\118.htm"));
    QVERIFY(view.toPlainText().contains(QStringLiteral("cannot be shown")));
    QVERIFY2(view.toPlainText().contains(QStringLiteral("elements/118.htm")), qPrintable(view.toPlainText()));
}

namespace {
// A data folder holding one page, with a readable file beside it.
struct Crafted
{
    QTemporaryDir dir;
    QString data() const { return dir.filePath(QStringLiteral("pt/")); }
    QString outside() const { return dir.filePath(QStringLiteral("secret.htm")); }

    Crafted()
    {
        QDir().mkpath(data() + QStringLiteral("data"));
        write(outside(), "<html><body>secret words</body></html>");
        write(data() + QStringLiteral("data/ok.htm"), "<html><body>inside words</body></html>");
        QFile::link(outside(), data() + QStringLiteral("data/link.htm"));
        QImage(3, 2, QImage::Format_RGB32).save(data() + QStringLiteral("data/ok.png"));
        ::mkfifo(QFile::encodeName(data() + QStringLiteral("data/fifo.png")).constData(), 0600);
        write(data() + QStringLiteral("data/page.htm"),
              "<html><body><p>crafted</p><a href=\"file:///etc/passwd\">p</a>"
              "<img src=\"/dev/zero\"><img src=\"fifo.png\"><img src=\"../../secret.png\"><img src=\"ok.png\">"
              "</body></html>");
        QImage(5, 5, QImage::Format_RGB32).save(dir.filePath(QStringLiteral("secret.png")));
    }
    static void write(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }
};

bool refused(const TPageView &view)
{
    const QString text = view.toPlainText();
    return text.contains(QStringLiteral("cannot be shown")) && !text.contains(QStringLiteral("secret words")) &&
           !text.contains(QStringLiteral("root:"));
}
} // namespace

void TestPageView::staysInItsFolder_data()
{
    QTest::addColumn<QString>("target"); // relative to the data folder, or absolute
    QTest::newRow("system file") << "file:///etc/passwd";
    QTest::newRow("process environment") << "/proc/self/environ";
    QTest::newRow("up and out") << "data/../../secret.htm";
    QTest::newRow("link leading out") << "data/link.htm";
    QTest::newRow("device") << "/dev/zero";
    QTest::newRow("FIFO inside") << "data/fifo.png";
    QTest::newRow("remote") << "http://example.org/index.htm";
}

void TestPageView::staysInItsFolder()
{
    QFETCH(QString, target);
    Crafted crafted;
    TPageView view;
    view.SetDataFolder(crafted.data());
    view.Navigate(crafted.data() + QStringLiteral("data/ok.htm"));
    QVERIFY(view.toPlainText().contains(QStringLiteral("inside words")));
    const bool absolute = target.startsWith(QLatin1Char('/')) || target.contains(QLatin1Char(':'));
    const QUrl link = absolute ? QUrl(target) : QUrl::fromLocalFile(crafted.data() + target);
    emit view.anchorClicked(link.scheme().isEmpty() ? QUrl::fromLocalFile(target) : link);
    QVERIFY(refused(view));
}

void TestPageView::embedsOnlyFromItsFolder()
{
    Crafted crafted;
    TPageView view;
    view.SetDataFolder(crafted.data());
    view.resize(400, 300);
    view.Navigate(crafted.data() + QStringLiteral("data/page.htm"));
    QVERIFY(view.toPlainText().contains(QStringLiteral("crafted")));
    view.document()->size(); // lays the page out, loading its pictures
    auto picture = [&view](const QString &src) {
        return qvariant_cast<QImage>(view.document()->resource(QTextDocument::ImageResource, QUrl(src)));
    };
    QCOMPARE(picture(QStringLiteral("ok.png")).size(), QSize(3, 2));
    QCOMPARE(picture(QStringLiteral("/dev/zero")).size(), QSize(16, 16)); // the blank placeholder
    QCOMPARE(picture(QStringLiteral("fifo.png")).size(), QSize(16, 16));
    QCOMPARE(picture(QStringLiteral("../../secret.png")).size(), QSize(16, 16));
}

void TestPageView::nothingWithoutFolder()
{
    TPageView view;
    view.Navigate(page("data\\idx_main.htm"));
    QVERIFY(refused(view));
}

// An installed copy keeps its pages elsewhere and links "data" beside the
// program: the pages show, and a link out of the linked folder is still
// refused.
void TestPageView::installedLayoutWithLinkedData()
{
    Crafted crafted;
    const QString program = crafted.dir.filePath(QStringLiteral("libexec/"));
    QVERIFY(QDir().mkpath(program));
    QVERIFY(QFile::link(crafted.data() + QStringLiteral("data"), program + QStringLiteral("data")));
    TPageView view;
    view.SetDataFolder(program);
    view.Navigate(program + QStringLiteral("data/ok.htm"));
    QVERIFY2(view.toPlainText().contains(QStringLiteral("inside words")), qPrintable(view.toPlainText()));
    view.Navigate(program + QStringLiteral("data/link.htm"));
    QVERIFY(refused(view));
}

// Pages that would hold the window for minutes, or show the program's own
// files. Each must come back at once with the "cannot be shown" page: the
// test's time-out (see CMakeLists.txt) is the bound, not a timed assertion.
void TestPageView::hostilePages_data()
{
    QTest::addColumn<QString>("link");    // relative to the data folder, or a whole page's text
    QTest::addColumn<QByteArray>("page"); // written as data/hostile.htm and linked to when not empty

    QTest::newRow("long target") << QString(1000000, QLatin1Char('a')) << QByteArray();
    QTest::newRow("long target of folders") << QStringLiteral("data/") + QStringLiteral("a/").repeated(300000)
                                            << QByteArray();
    QTest::newRow("nested table cells") << QString() << QByteArray("<table><tr><td>").repeated(20000);
    QTest::newRow("nested bold") << QString() << QByteArray("<b>").repeated(100000);
    QTest::newRow("nested list items") << QString() << QByteArray("<ul><li>").repeated(20000);
    QTest::newRow("nested quotes, closed") << QString()
                                           << QByteArray("<blockquote>").repeated(20000) + "x" +
                                                  QByteArray("</blockquote>").repeated(20000);
    QTest::newRow("many elements") << QString() << QByteArray("<b>x</b> ").repeated(400000);
    QTest::newRow("long list") << QString() << "<ul>" + QByteArray("<li>a").repeated(40000) + "</ul>";
    QTest::newRow("many pictures") << QString() << QByteArray("<img src=\"ok.png\">").repeated(20000);
    QTest::newRow("program's settings") << QStringLiteral("data/../custom.ini") << QByteArray();
    QTest::newRow("program itself") << QStringLiteral("data/../periodictable") << QByteArray();
}

void TestPageView::hostilePages()
{
    QFETCH(QString, link);
    QFETCH(QByteArray, page);
    Crafted crafted;
    Crafted::write(crafted.data() + QStringLiteral("custom.ini"), "[Main]\r\nsecret words=1\r\n");
    Crafted::write(crafted.data() + QStringLiteral("periodictable"), "\x7f" "ELF secret words");
    if (!page.isEmpty()) {
        Crafted::write(crafted.data() + QStringLiteral("data/hostile.htm"), page);
        link = QStringLiteral("data/hostile.htm");
    }
    TPageView view;
    view.resize(400, 300);
    view.SetDataFolder(crafted.data());
    view.Navigate(crafted.data() + QStringLiteral("data/ok.htm"));
    emit view.anchorClicked(QUrl::fromLocalFile(crafted.data() + link));
    view.document()->size(); // lays out whatever is shown
    QVERIFY(refused(view));
    // The message quotes the start of the path, not all of it.
    QVERIFY2(view.toPlainText().size() < 400, qPrintable(view.toPlainText().left(400)));
    QVERIFY(view.canGoBack());
    view.GoBack();
    QVERIFY(view.toPlainText().contains(QStringLiteral("inside words")));
}

QTEST_MAIN(TestPageView)
#include "tst_pageview.moc"
