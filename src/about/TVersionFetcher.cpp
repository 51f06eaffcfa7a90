// SPDX-License-Identifier: GPL-3.0-or-later
#include "TVersionFetcher.h"

#include "HttpGet.h"
#include "UpdateServer.h"

namespace pt {

TVersionFetcher::TVersionFetcher(QObject *parent) : QObject(parent)
{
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
    QString reason;
    if (!m_http)
        m_http = LoadHttpGet(&reason);
    if (!m_http) {
        QTimer::singleShot(0, this, [this, reason] { emit networkMissing(reason); });
        return;
    }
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
    m_running = true;
    m_http->Get(url, m_deadline.interval(), MaxBodyBytes, [this](bool ok, const QByteArray &body) {
        m_running = false;
        if (ok)
            arrived(body);
        else
            fail();
    });
}

void TVersionFetcher::arrived(const QByteArray &body)
{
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
    m_running = false;
    if (m_http)
        m_http->Abort();
}

} // namespace pt
