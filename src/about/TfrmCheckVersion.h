// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "VersionFile.h"

#include <QDialog>
#include <optional>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace pt {

class TVersionFetcher;

/// "New version check": shows the installed release beside the latest one
/// the update server names, says whether a new version is out and, when
/// one is, lets the user unfold its release history. The dialog appears at
/// once with "......" in the latest-release labels; the requests run on the
/// event loop while the dialog stays modal, and give up after a time-out.
/// Its texts follow a language change while it is open.
/// What a version check asks: the installed release, the version file's
/// name on the server ("pt.dat") and the server (host or host:port).
struct TVersionRequest
{
    QString installedVersion;
    QString installedDate;
    QString fileName;
    QString host;
};

class TfrmCheckVersion : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmCheckVersion(const TVersionRequest &request, QWidget *parent = nullptr);

    static constexpr int ClientWidth = 374;
    static constexpr int OpenHeight = 226;
    static constexpr int FoldedHeight = 224;
    static constexpr int UnfoldedHeight = 455;

    const TVersionRequest &Request() const { return m_request; }
    /// The check's network side (tests shorten its time-out).
    TVersionFetcher *Fetcher() const { return m_fetcher; }

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void buildControls();
    void retranslateUi();
    void showVerdict(TCheckVerdict verdict);
    void FormShow();
    void bHistoryClick();
    void latestRelease(const TVersionFile &latest, bool same);
    void checkFailed();
    void networkMissing(const QString &reason);

    TVersionRequest m_request;
    TVersionFetcher *m_fetcher = nullptr;
    int m_historyTag = 0;
    // What the history button and the verdict line say, kept so that they
    // can be said again in another language.
    const char *m_historyCaption = nullptr;
    std::optional<TCheckVerdict> m_verdict;
    bool m_failed = false;
    QLabel *lIVDate = nullptr;
    QLabel *lIVVersion = nullptr;
    QLabel *lLADate = nullptr;
    QLabel *lLAVersion = nullptr;
    QLabel *lWhat = nullptr;
    QPushButton *bHistory = nullptr;
    QPlainTextEdit *mHistory = nullptr;
};

/// Creates a version-check dialog for request, shows it modally without
/// blocking the event loop, and lets it delete itself when closed. Returns
/// the dialog.
TfrmCheckVersion *ShowVersionCheck(const TVersionRequest &request, QWidget *parent = nullptr);

} // namespace pt
