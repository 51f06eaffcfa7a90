// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QSet>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

/// A tiny HTTP server on 127.0.0.1 for the version check's tests: each path
/// gets a fixed status and body, or no answer at all, or a head that never
/// ends (sent as fast as the client takes it, or a byte at a time).
class HttpStub : public QTcpServer
{
public:
    enum class Mode { Answer, Silent, EndlessHead, TrickledHead };
    struct Reply
    {
        Reply(int s = 200, QByteArray b = {}, bool quiet = false, QByteArray h = {}, Mode m = Mode::Answer)
            : status(s), body(std::move(b)), silent(quiet), headers(std::move(h)), mode(m)
        {
        }
        int status;
        QByteArray body;
        bool silent;        ///< accept the connection, never answer
        QByteArray headers; ///< extra header lines, each ending in CR LF
        Mode mode;
    };

    HttpStub()
    {
        connect(this, &QTcpServer::newConnection, this, &HttpStub::accept);
        listen(QHostAddress::LocalHost);
    }

    QString host() const { return QStringLiteral("127.0.0.1:%1").arg(serverPort()); }
    void set(const QByteArray &path, const Reply &reply) { m_replies.insert(path, reply); }
    /// Request heads received so far, in order.
    QList<QByteArray> requests;
    /// Connections accepted, and those the client has since closed.
    int accepted = 0;
    int closedByClient = 0;
    /// Bytes of never-ending heads sent so far.
    qint64 headBytesSent = 0;

private:
    void accept()
    {
        while (QTcpSocket *socket = nextPendingConnection()) {
            ++accepted;
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
            connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
                if (!m_closedHere.remove(socket))
                    ++closedByClient;
                socket->deleteLater();
            });
        }
    }

    void serve(QTcpSocket *socket)
    {
        QByteArray &head = m_pending[socket];
        head += socket->readAll();
        if (!head.contains("\r\n\r\n"))
            return;
        requests.append(head);
        const QByteArray path = head.split(' ').value(1);
        const Reply reply = m_replies.value(path, Reply{404, "not here", false, {}, Mode::Answer});
        m_pending.remove(socket);
        if (reply.silent || reply.mode == Mode::Silent)
            return;
        if (reply.mode == Mode::EndlessHead) {
            socket->write("HTTP/1.1 200 OK\r\nX-Endless: ");
            connect(socket, &QTcpSocket::bytesWritten, this, [this, socket] {
                // Bounded, so that a client that never stops reading ends
                // the test rather than the machine.
                if (socket->bytesToWrite() < 65536 && headBytesSent < (qint64(256) << 20)) {
                    socket->write(QByteArray(65536, 'a'));
                    headBytesSent += 65536;
                }
            });
            return;
        }
        if (reply.mode == Mode::TrickledHead) {
            socket->write("HTTP/1.1 200 OK\r\nX-Slow: ");
            auto *timer = new QTimer(socket);
            connect(timer, &QTimer::timeout, socket, [this, socket] {
                socket->write("a");
                ++headBytesSent;
            });
            timer->start(20);
            return;
        }
        socket->write("HTTP/1.1 " + QByteArray::number(reply.status) +
                      " X\r\nContent-Type: text/plain\r\n" + reply.headers +
                      "Content-Length: " +
                      QByteArray::number(reply.body.size()) + "\r\nConnection: close\r\n\r\n");
        socket->write(reply.body);
        m_closedHere.insert(socket);
        socket->disconnectFromHost();
    }

    QHash<QByteArray, Reply> m_replies;
    QHash<QTcpSocket *, QByteArray> m_pending;
    QSet<QTcpSocket *> m_closedHere;
};
