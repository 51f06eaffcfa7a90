// SPDX-License-Identifier: GPL-3.0-or-later
// The version check's network side, built as a module of its own that links
// Qt Network; the program loads it on the first check (see HttpGet.h).
//
// One GET over a plain TCP connection, read through THttpResponse so that
// every part of the answer is bounded, the head included; a redirect is
// followed only on the same host. Abort closes the connection there and
// then, whatever the server is sending.
#include "HttpGet.h"
#include "HttpResponse.h"

#include <QNetworkProxy>
#include <QTcpSocket>
#include <QTimer>

#include <optional>

namespace pt {

namespace {

constexpr int kMaxRedirects = 5;
// What the socket holds before it is read: the rest waits in the system's
// buffers, and a fast server is slowed down rather than buffered.
constexpr qint64 kReadBufferBytes = 64 * 1024;

QByteArray requestFor(const QUrl &url)
{
    QByteArray host = url.host(QUrl::FullyEncoded).toLatin1();
    if (host.contains(':'))
        host = '[' + host + ']';
    if (url.port(80) != 80)
        host += ':' + QByteArray::number(url.port());
    QByteArray path = url.path(QUrl::FullyEncoded).toLatin1();
    if (path.isEmpty())
        path = "/";
    if (url.hasQuery())
        path += '?' + url.query(QUrl::FullyEncoded).toLatin1();
    return "GET " + path + " HTTP/1.1\r\n"
           "Host: " + host + "\r\n"
           "Accept: text/html, */*\r\n"
           "User-Agent: Mozilla/3.0 (compatible; Indy Library)\r\n"
           "Content-Type: text/html\r\n"
           "Connection: close\r\n\r\n";
}

class TSocketHttpGet final : public THttpGet
{
public:
    TSocketHttpGet()
    {
        m_timer.setSingleShot(true);
        QObject::connect(&m_timer, &QTimer::timeout, &m_context, [this] { finish(false); });
    }
    ~TSocketHttpGet() override { Abort(); }

    void Get(const QUrl &url, int transferTimeoutMs, qint64 maxBodyBytes, Done done) override
    {
        Abort();
        m_done = std::move(done);
        m_maxBody = maxBodyBytes;
        m_redirects = 0;
        m_timer.start(transferTimeoutMs);
        connectTo(url);
    }

    void Abort() override
    {
        m_done = nullptr;
        m_timer.stop();
        dropSocket();
    }

private:
    void connectTo(const QUrl &url)
    {
        dropSocket();
        if (url.scheme() != QLatin1String("http") || url.host().isEmpty()) {
            failLater();
            return;
        }
        m_url = url;
        m_response.emplace(m_maxBody);
        auto *socket = new QTcpSocket(&m_context); // gone with this getter at the latest
        m_socket = socket;
        socket->setProxy(QNetworkProxy::NoProxy);
        socket->setReadBufferSize(kReadBufferBytes);
        QObject::connect(socket, &QTcpSocket::connected, &m_context,
                         [socket, url] { socket->write(requestFor(url)); });
        QObject::connect(socket, &QTcpSocket::readyRead, &m_context, [this, socket] { read(socket); });
        QObject::connect(socket, &QTcpSocket::disconnected, &m_context, [this, socket] { ended(socket); });
        QObject::connect(socket, &QTcpSocket::errorOccurred, &m_context, [this, socket](QAbstractSocket::SocketError e) {
            if (e == QAbstractSocket::RemoteHostClosedError)
                ended(socket);
            else if (socket == m_socket)
                finish(false);
        });
        socket->connectToHost(url.host(), quint16(url.port(80)));
    }

    void read(QTcpSocket *socket)
    {
        if (socket != m_socket || !m_response)
            return;
        char piece[16 * 1024];
        qint64 got = 0;
        while (socket == m_socket && (got = socket->read(piece, sizeof piece)) > 0)
            if (m_response->Feed(QByteArrayView(piece, qsizetype(got))) != THttpResponse::State::Reading)
                break;
        outcome();
    }

    void ended(QTcpSocket *socket)
    {
        if (socket != m_socket || !m_response)
            return;
        read(socket); // whatever came with the close
        if (socket == m_socket && m_response && m_response->state() == THttpResponse::State::Reading) {
            m_response->Finish();
            outcome();
        }
    }

    void outcome()
    {
        if (!m_response)
            return;
        switch (m_response->state()) {
        case THttpResponse::State::Reading:
            return;
        case THttpResponse::State::Failed:
            finish(false);
            return;
        case THttpResponse::State::Done:
            break;
        }
        const int status = m_response->Status();
        if (IsRedirect(status)) {
            const QUrl next = SameOriginRedirect(m_url, m_response->Location());
            if (!next.isValid() || ++m_redirects > kMaxRedirects) {
                finish(false);
                return;
            }
            connectTo(next);
            return;
        }
        const bool ok = status >= 200 && status <= 299;
        finish(ok, ok ? m_response->Body() : QByteArray());
    }

    void failLater()
    {
        QTimer::singleShot(0, &m_context, [this] { finish(false); });
    }

    void dropSocket()
    {
        m_response.reset();
        if (QTcpSocket *socket = m_socket) {
            m_socket = nullptr;
            socket->disconnect(&m_context);
            socket->abort(); // closes the connection now, unread data and all
            socket->deleteLater();
        }
    }

    // Ends the transfer first, so that done may start the next one.
    void finish(bool ok, const QByteArray &body = {})
    {
        Done done = std::move(m_done);
        Abort();
        if (done)
            done(ok, body);
    }

    QObject m_context; // receives the socket's signals; gone with this getter
    QTimer m_timer;
    QTcpSocket *m_socket = nullptr;
    std::optional<THttpResponse> m_response;
    QUrl m_url;
    qint64 m_maxBody = 0;
    int m_redirects = 0;
    Done m_done;
};

} // namespace

} // namespace pt

extern "C" Q_DECL_EXPORT pt::THttpGet *ptNewHttpGet()
{
    return new pt::TSocketHttpGet;
}
