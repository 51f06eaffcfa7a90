// SPDX-License-Identifier: GPL-3.0-or-later
#include "TfrmCheckVersion.h"

#include "TVersionFetcher.h"
#include "UpdateServer.h"
#include "widgets/ErrorBox.h"
#include "widgets/Fonts.h"
#include "widgets/Named.h"

#include <QEvent>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

namespace pt {

using pt::Named;

namespace {

const QString kWaiting = QStringLiteral("......");

QLabel *label(QWidget *parent, const char *name, const QString &text, int x, int y, bool bold = false)
{
    auto *l = Named(new QLabel(parent), name);
    // What the labels show comes from the update server and the settings:
    // always characters as written, never markup that could load a file.
    l->setTextFormat(Qt::PlainText);
    l->setText(text);
    l->setFont(pt::UiFont(11, bold));
    l->move(x, y);
    l->resize(120, 16);
    return l;
}

} // namespace

TfrmCheckVersion::TfrmCheckVersion(const TVersionRequest &request, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_request(request)
{
    setObjectName(QStringLiteral("frmCheckVersion"));
    setAttribute(Qt::WA_DeleteOnClose);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);
    setFixedSize(ClientWidth, OpenHeight);
    m_fetcher = new TVersionFetcher(this);
    connect(m_fetcher, &TVersionFetcher::latestRelease, this, &TfrmCheckVersion::latestRelease);
    connect(m_fetcher, &TVersionFetcher::historyArrived, this,
            [this](const QString &history) { mHistory->setPlainText(history); });
    connect(m_fetcher, &TVersionFetcher::failed, this, &TfrmCheckVersion::checkFailed);
    connect(m_fetcher, &TVersionFetcher::networkMissing, this, &TfrmCheckVersion::networkMissing);
    buildControls();
    lIVDate->setText(m_request.installedDate);
    lIVVersion->setText(m_request.installedVersion);
    retranslateUi();
}

void TfrmCheckVersion::buildControls()
{
    auto *image = Named(new QLabel(this), "Image1");
    image->setGeometry(8, 8, 48, 48);
    image->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(48, 48));

    label(this, "Label1", QString(), 120, 16, true);
    label(this, "Label2", QString(), 250, 16, true);
    for (QLabel *heading : {label(this, "Label3", QString(), 70, 40), label(this, "Label4", QString(), 70, 60)}) {
        QPalette p = heading->palette();
        p.setColor(QPalette::WindowText, QColor(128, 0, 255));
        heading->setPalette(p);
    }
    lIVDate = label(this, "lIVDate", kWaiting, 120, 40);
    lIVVersion = label(this, "lIVVersion", kWaiting, 120, 60);
    lLADate = label(this, "lLADate", kWaiting, 250, 40);
    lLAVersion = label(this, "lLAVersion", kWaiting, 250, 60);
    lWhat = label(this, "lWhat", QStringLiteral("...."), 70, 100, true);
    lWhat->resize(ClientWidth - 78, 16);

    auto *close = Named(new QPushButton(this), "BitBtn1");
    close->setGeometry(ClientWidth - 98, 188, 90, 25);
    close->setDefault(true);
    ConnectGuarded(close, &QPushButton::clicked, this, [this] { accept(); });

    m_historyCaption = QT_TR_NOOP("&History >>");
    bHistory = Named(new QPushButton(this), "bHistory");
    bHistory->setGeometry(8, 188, 90, 25);
    bHistory->setEnabled(false);
    ConnectGuarded(bHistory, &QPushButton::clicked, this, [this] { bHistoryClick(); });

    // Below the visible area until the history is unfolded; shown as plain
    // text, whatever markup the server's file holds.
    mHistory = Named(new QPlainTextEdit(this), "mHistory");
    mHistory->setGeometry(6, 230, 361, 217);
    mHistory->setReadOnly(true);
    mHistory->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    mHistory->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    mHistory->setLineWrapMode(QPlainTextEdit::NoWrap);
}

void TfrmCheckVersion::retranslateUi()
{
    setWindowTitle(tr("New version check"));
    const std::pair<const char *, QString> texts[] = {
        {"Label1", tr("Installed Version")},
        {"Label2", tr("Latest Available")},
        {"Label3", tr("Date")},
        {"Label4", tr("Version")},
    };
    for (const auto &[name, text] : texts)
        findChild<QLabel *>(QLatin1String(name))->setText(text);
    findChild<QPushButton *>(QStringLiteral("BitBtn1"))->setText(tr("&Close"));
    bHistory->setText(tr(m_historyCaption));
    if (m_failed) {
        lLADate->setText(tr("Error"));
        lLAVersion->setText(tr("Error"));
    }
    if (m_verdict)
        lWhat->setText(VerdictText(*m_verdict, m_request.host));
}

void TfrmCheckVersion::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

void TfrmCheckVersion::showVerdict(TCheckVerdict verdict)
{
    m_verdict = verdict;
    lWhat->setText(VerdictText(verdict, m_request.host));
}

void TfrmCheckVersion::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    Guarded([this] { FormShow(); }, this);
}

void TfrmCheckVersion::FormShow()
{
    lLADate->setText(kWaiting);
    lLAVersion->setText(kWaiting);
    m_failed = false;
    showVerdict(TCheckVerdict::Pending);
    m_fetcher->Start(m_request.host, m_request.fileName, lIVDate->text(), lIVVersion->text());
}

void TfrmCheckVersion::latestRelease(const TVersionFile &latest, bool same)
{
    lLADate->setText(latest.date);
    lLAVersion->setText(latest.version);
    showVerdict(same ? TCheckVerdict::SameRelease : TCheckVerdict::NewRelease);
    if (!same)
        bHistory->setEnabled(true);
}

void TfrmCheckVersion::checkFailed()
{
    m_failed = true;
    lLADate->setText(tr("Error"));
    lLAVersion->setText(tr("Error"));
    showVerdict(TCheckVerdict::Failed);
}

void TfrmCheckVersion::networkMissing(const QString &reason)
{
    checkFailed();
    showVerdict(TCheckVerdict::NetworkMissing);
    lWhat->setToolTip(reason);
}

void TfrmCheckVersion::bHistoryClick()
{
    if (m_historyTag == 0) {
        m_historyTag = 1;
        m_historyCaption = QT_TR_NOOP("History <<");
        bHistory->setText(tr(m_historyCaption));
        setFixedSize(ClientWidth, UnfoldedHeight);
    } else {
        m_historyTag = 0;
        m_historyCaption = QT_TR_NOOP("History >>");
        bHistory->setText(tr(m_historyCaption));
        setFixedSize(ClientWidth, FoldedHeight);
    }
}

TfrmCheckVersion *ShowVersionCheck(const TVersionRequest &request, QWidget *parent)
{
    auto *dialog = new TfrmCheckVersion(request, parent);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->show();
    return dialog;
}

} // namespace pt
