// SPDX-License-Identifier: GPL-3.0-or-later
// The version-check dialog against a small HTTP server on the loopback.
#include "HttpStub.h"
#include "NamedControl.h"
#include "about/HttpGet.h"
#include "about/TVersionFetcher.h"
#include "about/TfrmCheckVersion.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

using namespace pt;

namespace {
const QString kDate = QStringLiteral("January 20 2007");
const QString kVersion = QStringLiteral("v2.9");
const QString kWaiting = QStringLiteral("......");

TVersionRequest request(const QString &host)
{
    return {kVersion, kDate, QStringLiteral("pt.dat"), host};
}
} // namespace

class TestVersionCheck : public QObject
{
    Q_OBJECT
private slots:
    void check_data();
    void check();
    void requestHeaders();
    void refusedConnection();
    void networkModuleMissing();
    void historyToggle();
    void closingDestroys();
    void replyShownAsWritten_data();
    void replyShownAsWritten();
    void endlessHeadFailsAtOnce();
    void deadlineClosesTheConnection();
    void closingClosesTheConnection();
    void redirects_data();
    void redirects();
};

void TestVersionCheck::check_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("silent");
    QTest::addColumn<int>("historyStatus");
    QTest::addColumn<QString>("laDate");
    QTest::addColumn<QString>("laVersion");
    QTest::addColumn<QString>("what");
    QTest::addColumn<bool>("historyEnabled");
    QTest::addColumn<QString>("history");

    const QString none = QStringLiteral("No new version is available!");
    const QString newer = QStringLiteral("A new version is available!");
    const QString failed = QStringLiteral("Unable to connect to %1!");
    const QString notes = QStringLiteral("v3.0: <b>new</b> charts\n");
    QTest::newRow("same") << 200 << QByteArray("January 20 2007\r\nv2.9\r\n") << false << 200 << kDate << kVersion
                          << none << false << "";
    QTest::newRow("older, with history") << 200 << QByteArray("March 2 2006\nv2.8\n") << false << 200 << "March 2 2006"
                                         << "v2.8" << newer << true << notes;
    QTest::newRow("trailing blank") << 200 << QByteArray("January 20 2007\nv2.9 ") << false << 200 << kDate << "v2.9 "
                                    << newer << true << notes;
    QTest::newRow("one line") << 200 << QByteArray("January 20 2007\r\n") << false << 200 << "Error"
                              << "Error" << failed << false << "";
    QTest::newRow("404") << 404 << QByteArray("gone") << false << 200 << "Error"
                         << "Error" << failed << false << "";
    QTest::newRow("never answers") << 200 << QByteArray() << true << 200 << "Error"
                                   << "Error" << failed << false << "";
    QTest::newRow("2 MiB body") << 200 << QByteArray(2 << 20, 'x').replace(0, 3, "a\nb") << false << 200 << "Error"
                                << "Error" << failed << false << "";
    QTest::newRow("history fails") << 200 << QByteArray("May 1 2009\nv3.0\n") << false << 500 << "Error"
                                   << "Error" << failed << true << "";
}

void TestVersionCheck::check()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(bool, silent);
    HttpStub server;
    QVERIFY(server.isListening());
    server.set("/versions/pt.dat", {status, body, silent});
    QFETCH(int, historyStatus);
    server.set("/versions/historypt.dat", {historyStatus, "v3.0: <b>new</b> charts\n", false});

    QPointer<TfrmCheckVersion> dialog = ShowVersionCheck(request(server.host()));
    dialog->Fetcher()->setTimeout(300);
    // Shown at once, before any answer.
    QVERIFY(dialog->isVisible());
    QCOMPARE(namedControl<QLabel>(dialog, "lLADate")->text(), kWaiting);
    QCOMPARE(namedControl<QLabel>(dialog, "lIVDate")->text(), kDate);
    QCOMPARE(namedControl<QLabel>(dialog, "lIVVersion")->text(), kVersion);

    QFETCH(QString, what);
    if (what.contains(QLatin1String("%1")))
        what = what.arg(server.host());
    QTRY_COMPARE(namedControl<QLabel>(dialog, "lWhat")->text(), what);
    QTRY_VERIFY(!dialog->Fetcher()->isRunning());
    QFETCH(QString, laDate);
    QFETCH(QString, laVersion);
    QFETCH(bool, historyEnabled);
    QFETCH(QString, history);
    QCOMPARE(namedControl<QLabel>(dialog, "lLADate")->text(), laDate);
    QCOMPARE(namedControl<QLabel>(dialog, "lLAVersion")->text(), laVersion);
    QCOMPARE(namedControl<QPushButton>(dialog, "bHistory")->isEnabled(), historyEnabled);
    QCOMPARE(namedControl<QPlainTextEdit>(dialog, "mHistory")->toPlainText(), history);
    dialog->close();
    QTRY_VERIFY(dialog.isNull());
}

void TestVersionCheck::requestHeaders()
{
    HttpStub server;
    server.set("/versions/pt.dat", {200, "January 20 2007\nv2.9\n", false});
    QPointer<TfrmCheckVersion> dialog = ShowVersionCheck(request(server.host()));
    QTRY_COMPARE(server.requests.size(), 1);
    const QByteArray head = server.requests.first();
    QVERIFY(head.startsWith("GET /versions/pt.dat HTTP/1.1\r\n"));
    QVERIFY(head.contains("\r\nAccept: text/html, */*\r\n"));
    QVERIFY(head.contains("\r\nUser-Agent: Mozilla/3.0 (compatible; Indy Library)\r\n"));
    delete dialog;
}

void TestVersionCheck::refusedConnection()
{
    quint16 port = 0;
    {
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        port = closed.serverPort();
    }
    const QString host = QStringLiteral("127.0.0.1:%1").arg(port);
    QPointer<TfrmCheckVersion> dialog = ShowVersionCheck(request(host));
    QTRY_COMPARE(namedControl<QLabel>(dialog, "lWhat")->text(), QStringLiteral("Unable to connect to %1!").arg(host));
    QCOMPARE(namedControl<QLabel>(dialog, "lLAVersion")->text(), QStringLiteral("Error"));
    delete dialog;
}

// A program installed without its network module says so, rather than
// blaming the connection.
void TestVersionCheck::networkModuleMissing()
{
    QTemporaryDir empty;
    QVERIFY(empty.isValid());
    SetHttpGetFolder(empty.path());
    const auto restore = qScopeGuard([] { SetHttpGetFolder({}); });
    QPointer<TfrmCheckVersion> dialog = ShowVersionCheck(request(QStringLiteral("127.0.0.1:9")));
    auto *what = namedControl<QLabel>(dialog, "lWhat");
    QTRY_COMPARE(what->text(), QStringLiteral("The program's network part is missing!"));
    QCOMPARE(namedControl<QLabel>(dialog, "lLAVersion")->text(), QStringLiteral("Error"));
    QCOMPARE(namedControl<QLabel>(dialog, "lLADate")->text(), QStringLiteral("Error"));
    QVERIFY(what->toolTip().contains(QLatin1String(HttpGetModuleFile)));
    QVERIFY(QFontMetrics(what->font()).horizontalAdvance(what->text()) <= what->width());
    delete dialog;
}

void TestVersionCheck::historyToggle()
{
    TfrmCheckVersion dialog(request(QStringLiteral("bad host")));
    QCOMPARE(dialog.height(), TfrmCheckVersion::OpenHeight);
    QCOMPARE(dialog.width(), TfrmCheckVersion::ClientWidth);
    QCOMPARE(namedControl<QPushButton>(&dialog, "bHistory")->text(), QStringLiteral("&History >>"));
    namedControl<QPushButton>(&dialog, "bHistory")->setEnabled(true);
    QTest::mouseClick(namedControl<QPushButton>(&dialog, "bHistory"), Qt::LeftButton);
    QCOMPARE(namedControl<QPushButton>(&dialog, "bHistory")->text(), QStringLiteral("History <<"));
    QCOMPARE(dialog.height(), TfrmCheckVersion::UnfoldedHeight);
    QVERIFY(namedControl<QPlainTextEdit>(&dialog, "mHistory")->geometry().bottom() < dialog.height());
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(namedControl<QPushButton>(&dialog, "bHistory"), Qt::LeftButton);
    QCOMPARE(namedControl<QPushButton>(&dialog, "bHistory")->text(), QStringLiteral("History >>"));
    QCOMPARE(dialog.height(), TfrmCheckVersion::FoldedHeight);
    QVERIFY(namedControl<QPlainTextEdit>(&dialog, "mHistory")->geometry().top() > dialog.height());
}

void TestVersionCheck::closingDestroys()
{
    // A host that is not a host name fails at once, without a request.
    QPointer<TfrmCheckVersion> first = ShowVersionCheck(request(QStringLiteral("a@b")));
    QPointer<TfrmCheckVersion> second = ShowVersionCheck(request(QStringLiteral("a@b")));
    QVERIFY(first != second);
    QCOMPARE(first->windowModality(), Qt::ApplicationModal);
    QTRY_COMPARE(namedControl<QLabel>(first, "lWhat")->text(), QStringLiteral("Unable to connect to a@b!"));
    QTest::mouseClick(first->findChild<QPushButton *>(QStringLiteral("BitBtn1")), Qt::LeftButton);
    QTRY_VERIFY(first.isNull());
    QVERIFY(!second.isNull());
    second->close();
    QTRY_VERIFY(second.isNull());
}

// Whatever the server sends is shown character for character: markup in a
// reply must never be rendered (an <img> of a local file or a device would
// show the file or read the device for ever).
void TestVersionCheck::replyShownAsWritten_data()
{
    QTest::addColumn<QByteArray>("date");
    QTest::addColumn<QByteArray>("version");
    QTest::newRow("picture of a device") << QByteArray("<img src=\"/dev/zero\">") << QByteArray("v3");
    QTest::newRow("bold and a local file") << QByteArray("<b>May 1 2009</b>")
                                           << QByteArray("<img src=\"" PT_FIXTURES "/jpeg/rgb.jpg\" width=300>");
    QTest::newRow("table") << QByteArray("<table><tr><td>a</td></tr></table>") << QByteArray("<h1>v9</h1>");
    QTest::newRow("entity") << QByteArray("&lt;&amp;") << QByteArray("<!-- -->v4");
}

void TestVersionCheck::replyShownAsWritten()
{
    QFETCH(QByteArray, date);
    QFETCH(QByteArray, version);
    HttpStub server;
    server.set("/versions/pt.dat", {200, date + "\r\n" + version + "\r\n", false});
    server.set("/versions/historypt.dat", {200, "<img src=\"/dev/zero\"><b>notes</b>", false});
    QPointer<TfrmCheckVersion> dialog = ShowVersionCheck(request(server.host()));
    auto *what = namedControl<QLabel>(dialog, "lWhat");
    QTRY_COMPARE(what->text(), QStringLiteral("A new version is available!"));
    auto *history = namedControl<QPlainTextEdit>(dialog, "mHistory");
    QTRY_COMPARE(history->toPlainText(), QStringLiteral("<img src=\"/dev/zero\"><b>notes</b>"));
    for (const auto &[name, text] : {std::pair{"lLADate", date}, std::pair{"lLAVersion", version}}) {
        auto *label = namedControl<QLabel>(dialog, name);
        QCOMPARE(label->text(), QString::fromLatin1(text));
        // As plain text the label needs the width of every character
        // written; rendered as markup it would need far less (or the
        // width of a picture).
        QVERIFY(label->sizeHint().width() >= label->fontMetrics().horizontalAdvance(label->text()));
        QVERIFY(label->pixmap().isNull());
    }
    delete dialog;
}

// A head that never ends is refused once it passes any real head's size,
// long before the time-out, and the connection is closed.
void TestVersionCheck::endlessHeadFailsAtOnce()
{
    HttpStub server;
    server.set("/versions/pt.dat", {200, {}, false, {}, HttpStub::Mode::EndlessHead});
    QPointer<TfrmCheckVersion> dialog = ShowVersionCheck(request(server.host()));
    dialog->Fetcher()->setTimeout(60000);
    auto *what = namedControl<QLabel>(dialog, "lWhat");
    QTRY_COMPARE(what->text(), QStringLiteral("Unable to connect to %1!").arg(server.host()));
    QTRY_COMPARE(server.closedByClient, 1);
    QVERIFY2(server.headBytesSent < (qint64(8) << 20), qPrintable(QString::number(server.headBytesSent)));
    QCOMPARE(namedControl<QLabel>(dialog, "lLAVersion")->text(), QStringLiteral("Error"));
    delete dialog;
}

// A server that sends a head a byte at a time would hold the connection
// for ever: the deadline ends the check and closes the connection.
void TestVersionCheck::deadlineClosesTheConnection()
{
    HttpStub server;
    server.set("/versions/pt.dat", {200, {}, false, {}, HttpStub::Mode::TrickledHead});
    QPointer<TfrmCheckVersion> dialog = ShowVersionCheck(request(server.host()));
    dialog->Fetcher()->setTimeout(400);
    auto *what = namedControl<QLabel>(dialog, "lWhat");
    QTRY_COMPARE(what->text(), QStringLiteral("Unable to connect to %1!").arg(server.host()));
    QVERIFY(server.headBytesSent > 0);
    QTRY_COMPARE_WITH_TIMEOUT(server.closedByClient, 1, 1000);
    delete dialog;
}

// Closing the dialog while an answer is still coming ends the transfer.
void TestVersionCheck::closingClosesTheConnection()
{
    HttpStub server;
    server.set("/versions/pt.dat", {200, {}, false, {}, HttpStub::Mode::TrickledHead});
    QPointer<TfrmCheckVersion> dialog = ShowVersionCheck(request(server.host()));
    QTRY_VERIFY(server.headBytesSent > 2);
    dialog->close();
    QTRY_VERIFY(dialog.isNull());
    QTRY_COMPARE_WITH_TIMEOUT(server.closedByClient, 1, 1000);
    const qint64 sent = server.headBytesSent;
    QTest::qWait(100);
    QCOMPARE(server.headBytesSent, sent); // nothing more was taken
}

// Redirects are followed on the update server only.
void TestVersionCheck::redirects_data()
{
    QTest::addColumn<QByteArray>("location"); // %1: the update server's port, %2: the other server's
    QTest::addColumn<bool>("followed");
    QTest::newRow("same server, path") << QByteArray("/versions/moved.dat") << true;
    QTest::newRow("same server, whole address") << QByteArray("http://127.0.0.1:%1/versions/moved.dat") << true;
    QTest::newRow("other port") << QByteArray("http://127.0.0.1:%2/versions/pt.dat") << false;
    QTest::newRow("other host name") << QByteArray("http://localhost:%1/versions/moved.dat") << false;
    QTest::newRow("other scheme") << QByteArray("https://127.0.0.1:%1/versions/moved.dat") << false;
    QTest::newRow("with a user") << QByteArray("http://u@127.0.0.1:%1/versions/moved.dat") << false;
    QTest::newRow("no location") << QByteArray() << false;
}

void TestVersionCheck::redirects()
{
    QFETCH(QByteArray, location);
    QFETCH(bool, followed);
    HttpStub server;
    HttpStub other;
    other.set("/versions/pt.dat", {200, "January 20 2007\nv2.9\n", false});
    location.replace("%1", QByteArray::number(server.serverPort())).replace("%2", QByteArray::number(other.serverPort()));
    const QByteArray header = location.isEmpty() ? QByteArray() : "Location: " + location + "\r\n";
    server.set("/versions/pt.dat", {302, "moved", false, header});
    server.set("/versions/moved.dat", {200, "January 20 2007\nv2.9\n", false});
    QPointer<TfrmCheckVersion> dialog = ShowVersionCheck(request(server.host()));
    dialog->Fetcher()->setTimeout(2000);
    auto *what = namedControl<QLabel>(dialog, "lWhat");
    const QString verdict = followed ? QStringLiteral("No new version is available!")
                                     : QStringLiteral("Unable to connect to %1!").arg(server.host());
    QTRY_COMPARE(what->text(), verdict);
    QCOMPARE(server.requests.size(), followed ? 2 : 1);
    QCOMPARE(other.requests.size(), 0);
    delete dialog;
}

QTEST_MAIN(TestVersionCheck)
#include "tst_version_check.moc"
