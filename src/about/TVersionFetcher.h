// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "VersionFile.h"

#include <QObject>
#include <QTimer>
#include <QUrl>

#include <memory>

namespace pt {

class THttpGet;

/// Asks the update server for the latest release and, when it differs
/// from the installed one, for the release history. The requests run on
/// the event loop, so the program stays responsive; the whole check gives
/// up after a time-out, and a body above MaxBodyBytes is a failure.
/// Nothing fetched is ever run: both files are only read as text.
class TVersionFetcher : public QObject
{
    Q_OBJECT
public:
    explicit TVersionFetcher(QObject *parent = nullptr);
    ~TVersionFetcher() override;

    static constexpr int DefaultTimeoutMs = 10000;
    static constexpr qint64 MaxBodyBytes = qint64(1) << 20;

    /// The time the whole check may take (tests shorten it).
    void setTimeout(int milliseconds) { m_deadline.setInterval(milliseconds); }

    /// Starts a check of the version file fileName on host against the
    /// installed date and version. Any check still running is dropped.
    void Start(const QString &host, const QString &fileName, const QString &installedDate,
               const QString &installedVersion);
    bool isRunning() const { return m_running; }

signals:
    /// The version file arrived; same tells whether it names the installed
    /// release (then the check ends here).
    void latestRelease(const TVersionFile &latest, bool same);
    /// The release history, after a latestRelease that differed.
    void historyArrived(const QString &history);
    /// Anything went wrong: no connection, an error status, a short
    /// version file, a failed history request, a body too large, the time-out.
    void failed();
    /// The network module could not be loaded (reason says why): this
    /// program cannot check at all.
    void networkMissing(const QString &reason);

private:
    void get(const QUrl &url);
    void arrived(const QByteArray &body);
    void fail();
    void stop();

    std::unique_ptr<THttpGet> m_http; // loaded on the first check
    QTimer m_deadline;
    bool m_running = false;
    QUrl m_historyUrl;
    QString m_installedDate;
    QString m_installedVersion;
    bool m_fetchingHistory = false;
};

} // namespace pt
