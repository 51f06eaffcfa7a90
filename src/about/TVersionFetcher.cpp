// SPDX-License-Identifier: GPL-3.0-or-later
#include "TVersionFetcher.h"

#include "UpdateServer.h"

#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace pt {

TVersionFetcher::TVersionFetcher(QObject *parent) : QObject(parent)
{
    m_nam.setProxy(QNetworkProxy::NoProxy);
    m_deadline.setSingleShot(true);
    m_deadline.setInterval(DefaultTimeoutMs);
    connect(&m_deadline, &QTimer::timeout, this, &TVersionFetcher::fail);
}

TVersionFetcher::~TVersionFetcher()
{
    stop();
}

void TVersionFetcher::Start(const QString &host, const QString &fileName, const QString &installedDate,
                            const QString &installedVersion)
{
    stop();
    m_installedDate = installedDate;
    m_installedVersion = installedVersion;
    m_fetchingHistory = false;
    const QUrl versionUrl = UpdateServer::FileUrl(host, fileName, false);
    m_historyUrl = UpdateServer::FileUrl(host, fileName, true);
    if (!versionUrl.isValid()) {
        // Reported from the event loop, like every other outcome.
        QTimer::singleShot(0, this, &TVersionFetcher::failed);
        return;
    }
    m_deadline.start();
    get(versionUrl);
}

void TVersionFetcher::get(const QUrl &url)
{
    QNetworkRequest request(url);
    request.setRawHeader("Accept", "text/html, */*");
    request.setRawHeader("User-Agent", "Mozilla/3.0 (compatible; Indy Library)");
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("text/html"));
    request.setMaximumRedirectsAllowed(5);
    request.setTransferTimeout(m_deadline.interval());
    m_reply = m_nam.get(request);
    QNetworkReply *reply = m_reply;
    connect(reply, &QNetworkReply::finished, this, &TVersionFetcher::replyFinished);
    connect(reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
        if (received > MaxBodyBytes || total > MaxBodyBytes)
            fail();
    });
}

void TVersionFetcher::replyFinished()
{
    QNetworkReply *reply = m_reply;
    if (!reply || sender() != reply)
        return;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError || status < 200 || status > 299 ||
        reply->bytesAvailable() > MaxBodyBytes) {
        fail();
        return;
    }
    const QByteArray body = reply->readAll();
    m_reply = nullptr;
    reply->deleteLater();

    if (m_fetchingHistory) {
        m_deadline.stop();
        emit historyArrived(DecodeServerText(body));
        return;
    }
    TVersionFile latest;
    if (!ParseVersionFile(body, latest)) {
        fail();
        return;
    }
    const bool same = IsSameRelease(latest, m_installedDate, m_installedVersion);
    if (same)
        m_deadline.stop();
    emit latestRelease(latest, same);
    if (!same) {
        m_fetchingHistory = true;
        get(m_historyUrl);
    }
}

void TVersionFetcher::fail()
{
    stop();
    emit failed();
}

void TVersionFetcher::stop()
{
    m_deadline.stop();
    if (QNetworkReply *reply = m_reply) {
        m_reply = nullptr;
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
}

} // namespace pt
