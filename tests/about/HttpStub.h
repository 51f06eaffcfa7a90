// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QTcpServer>
#include <QTcpSocket>

/// A tiny HTTP server on 127.0.0.1 for the version check's tests: each path
/// gets a fixed status and body, or no answer at all.
class HttpStub : public QTcpServer
{
public:
    struct Reply
    {
        int status = 200;
        QByteArray body;
        bool silent = false; ///< accept the connection, never answer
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

private:
    void accept()
    {
        while (QTcpSocket *socket = nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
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
        const Reply reply = m_replies.value(path, Reply{404, "not here", false});
        m_pending.remove(socket);
        if (reply.silent)
            return;
        socket->write("HTTP/1.1 " + QByteArray::number(reply.status) +
                      " X\r\nContent-Type: text/plain\r\n"
                      "Content-Length: " +
                      QByteArray::number(reply.body.size()) + "\r\nConnection: close\r\n\r\n");
        socket->write(reply.body);
        socket->disconnectFromHost();
    }

    QHash<QByteArray, Reply> m_replies;
    QHash<QTcpSocket *, QByteArray> m_pending;
};
