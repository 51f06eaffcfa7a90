// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the update server's answer within bounds, whole or piece by piece.
#include "about/HttpResponse.h"

#include <QTest>

using namespace pt;

using State = THttpResponse::State;
Q_DECLARE_METATYPE(THttpResponse::State)

class TestHttpResponse : public QObject
{
    Q_OBJECT
private slots:
    void answer_data();
    void answer();
    void redirect_data();
    void redirect();
};

namespace {
constexpr qint64 kLimit = 1000;
} // namespace

void TestHttpResponse::answer_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("closed"); // the connection ends after the bytes
    QTest::addColumn<State>("state");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");

    const QByteArray ok = "HTTP/1.1 200 OK\r\n";
    QTest::newRow("length") << ok + "Content-Length: 5\r\n\r\nhello and more" << false << State::Done << 200
                            << QByteArray("hello");
    QTest::newRow("length, LF only") << QByteArray("HTTP/1.0 200 OK\nContent-length: 2\n\nhi") << false << State::Done
                                     << 200 << QByteArray("hi");
    QTest::newRow("length not reached") << ok + "Content-Length: 9\r\n\r\nhello" << true << State::Failed << 200
                                        << QByteArray();
    QTest::newRow("to the end") << ok + "X: y\r\n\r\nall of it" << true << State::Done << 200 << QByteArray("all of it");
    QTest::newRow("to the end, still open") << ok + "\r\nsome" << false << State::Reading << 200 << QByteArray("some");
    QTest::newRow("chunked") << ok + "Transfer-Encoding: chunked\r\n\r\n4;x=y\r\nJanu\r\n0b\r\nary 20 2007\r\n0\r\nT: 1\r\n\r\n"
                             << false << State::Done << 200 << QByteArray("January 20 2007");
    QTest::newRow("chunked, cut") << ok + "Transfer-Encoding: chunked\r\n\r\n4\r\nJa" << true << State::Failed << 200
                                  << QByteArray();
    QTest::newRow("chunk without its end") << ok + "Transfer-Encoding: chunked\r\n\r\n2\r\nabc\r\n0\r\n\r\n" << false
                                           << State::Failed << 200 << QByteArray();
    QTest::newRow("bad chunk size") << ok + "Transfer-Encoding: chunked\r\n\r\nzz\r\n" << false << State::Failed << 200
                                    << QByteArray();
    QTest::newRow("packed body") << ok + "Transfer-Encoding: gzip, chunked\r\n\r\n" << false << State::Failed << 200
                                 << QByteArray();
    QTest::newRow("error status") << QByteArray("HTTP/1.1 404 Not Found\r\nContent-Length: 4\r\n\r\ngone") << false
                                  << State::Done << 404 << QByteArray("gone");
    QTest::newRow("interim answer first") << QByteArray("HTTP/1.1 100 Continue\r\n\r\n") + ok + "Content-Length: 1\r\n\r\nx"
                                          << false << State::Done << 200 << QByteArray("x");
    QTest::newRow("no content") << QByteArray("HTTP/1.1 204 No Content\r\n\r\n") << false << State::Done << 204
                                << QByteArray();
    QTest::newRow("not HTTP") << QByteArray("SSH-2.0-OpenSSH\r\n\r\n") << false << State::Failed << 0 << QByteArray();
    QTest::newRow("bad status") << QByteArray("HTTP/1.1 2x0 OK\r\n\r\n") << false << State::Failed << 0 << QByteArray();
    QTest::newRow("header without colon") << ok + "nonsense\r\n\r\n" << false << State::Failed << 200 << QByteArray();
    QTest::newRow("two lengths") << ok + "Content-Length: 1\r\nContent-Length: 2\r\n\r\nab" << false << State::Failed
                                 << 200 << QByteArray();
    QTest::newRow("length above the limit") << ok + "Content-Length: 1001\r\n\r\n" << false << State::Failed << 200
                                            << QByteArray();
    QTest::newRow("huge length") << ok + "Content-Length: 99999999999999999999999\r\n\r\n" << false << State::Failed
                                 << 0 << QByteArray();
    QTest::newRow("body above the limit") << ok + "\r\n" + QByteArray(kLimit + 1, 'b') << false << State::Failed << 200
                                          << QByteArray();
    QTest::newRow("chunks above the limit")
        << ok + "Transfer-Encoding: chunked\r\n\r\n" + QByteArray("1f4\r\n" + QByteArray(500, 'c') + "\r\n").repeated(3)
        << false << State::Failed << 200 << QByteArray();
    QTest::newRow("endless header line") << ok + "X: " + QByteArray(THttpResponse::MaxHeadBytes, 'a') << false
                                         << State::Failed << 0 << QByteArray();
    QTest::newRow("head at its limit")
        << ok + "X: " + QByteArray(THttpResponse::MaxHeadBytes - ok.size() - 3 - 4 - 1, 'a') + "\r\n\r\n" + "x" << true
        << State::Done << 200 << QByteArray("x");
    QTest::newRow("too many header lines") << ok + QByteArray("A: b\r\n").repeated(101) + "\r\n" << false
                                           << State::Failed << 0 << QByteArray();
    QTest::newRow("endless chunk size") << ok + "Transfer-Encoding: chunked\r\n\r\n" + QByteArray(2000, '0') << false
                                        << State::Failed << 200 << QByteArray();
    QTest::newRow("head cut short") << QByteArray("HTTP/1.1 200 OK\r\nContent-") << true << State::Failed << 0
                                    << QByteArray();
}

void TestHttpResponse::answer()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, closed);
    // Whole, and a byte at a time: the outcome is the same.
    for (const qsizetype piece : {bytes.size(), qsizetype(1), qsizetype(7)}) {
        THttpResponse response(kLimit);
        for (qsizetype at = 0; at < bytes.size() && response.state() == State::Reading; at += piece)
            response.Feed(QByteArrayView(bytes).sliced(at, qMin(piece, bytes.size() - at)));
        if (closed)
            response.Finish();
        QTEST(response.state(), "state");
        if (response.state() != State::Failed)
            QTEST(response.Status(), "status");
        QTEST(response.Body(), "body");
    }
}

void TestHttpResponse::redirect_data()
{
    QTest::addColumn<QByteArray>("location");
    QTest::addColumn<QString>("to"); // empty: not followed
    QTest::newRow("path") << QByteArray("/v2/pt.dat") << "http://updates.example.org:8080/v2/pt.dat";
    QTest::newRow("relative") << QByteArray("new/pt.dat") << "http://updates.example.org:8080/versions/new/pt.dat";
    QTest::newRow("whole, other case") << QByteArray("http://UPDATES.example.org:8080/a#frag")
                                       << "http://updates.example.org:8080/a";
    QTest::newRow("other host") << QByteArray("http://evil.example.com:8080/versions/pt.dat") << "";
    QTest::newRow("other port") << QByteArray("http://updates.example.org/versions/pt.dat") << "";
    QTest::newRow("other scheme") << QByteArray("https://updates.example.org:8080/versions/pt.dat") << "";
    QTest::newRow("file") << QByteArray("file:///etc/passwd") << "";
    QTest::newRow("network path") << QByteArray("//evil.example.com/x") << "";
    QTest::newRow("user") << QByteArray("http://a@updates.example.org:8080/") << "";
    QTest::newRow("empty") << QByteArray() << "";
    QTest::newRow("not an address") << QByteArray("http://[::1") << "";
}

void TestHttpResponse::redirect()
{
    QFETCH(QByteArray, location);
    QFETCH(QString, to);
    const QUrl from(QStringLiteral("http://updates.example.org:8080/versions/pt.dat"));
    QCOMPARE(SameOriginRedirect(from, location).toString(), to);
}

QTEST_GUILESS_MAIN(TestHttpResponse)
#include "tst_httpresponse.moc"
