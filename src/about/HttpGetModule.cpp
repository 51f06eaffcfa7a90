// SPDX-License-Identifier: GPL-3.0-or-later
// The version check's network side, built as a module of its own that links
// Qt Network; the program loads it on the first check (see HttpGet.h).
#include "HttpGet.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

namespace pt {

namespace {

class TQtHttpGet final : public THttpGet
{
public:
    TQtHttpGet() { m_nam.setProxy(QNetworkProxy::NoProxy); }
    ~TQtHttpGet() override { Abort(); }

    void Get(const QUrl &url, int transferTimeoutMs, qint64 maxBodyBytes, Done done) override
    {
        Abort();
        QNetworkRequest request(url);
        request.setRawHeader("Accept", "text/html, */*");
        request.setRawHeader("User-Agent", "Mozilla/3.0 (compatible; Indy Library)");
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("text/html"));
        request.setMaximumRedirectsAllowed(5);
        request.setTransferTimeout(transferTimeoutMs);
        QNetworkReply *reply = m_nam.get(request);
        m_reply = reply;
        m_done = std::move(done);
        QObject::connect(reply, &QNetworkReply::finished, &m_context, [this, reply, maxBodyBytes] {
            if (reply != m_reply)
                return;
            const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            const bool ok = reply->error() == QNetworkReply::NoError && status >= 200 && status <= 299 &&
                            reply->bytesAvailable() <= maxBodyBytes;
            finish(ok, ok ? reply->readAll() : QByteArray());
        });
        QObject::connect(reply, &QNetworkReply::downloadProgress, &m_context,
                         [this, reply, maxBodyBytes](qint64 received, qint64 total) {
                             if (reply == m_reply && (received > maxBodyBytes || total > maxBodyBytes))
                                 finish(false, {});
                         });
    }

    void Abort() override
    {
        m_done = nullptr;
        if (QNetworkReply *reply = m_reply) {
            m_reply = nullptr;
            reply->disconnect(&m_context);
            reply->abort();
            reply->deleteLater();
        }
    }

private:
    // Ends the transfer first, so that done may start the next one.
    void finish(bool ok, const QByteArray &body)
    {
        Done done = std::move(m_done);
        Abort();
        if (done)
            done(ok, body);
    }

    QNetworkAccessManager m_nam;
    QObject m_context; // receives the reply's signals; gone with this getter
    QPointer<QNetworkReply> m_reply;
    Done m_done;
};

} // namespace

} // namespace pt

extern "C" Q_DECL_EXPORT pt::THttpGet *ptNewHttpGet()
{
    return new pt::TQtHttpGet;
}
