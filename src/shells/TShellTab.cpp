// SPDX-License-Identifier: GPL-3.0-or-later
#include "TShellTab.h"

#include "TShellPicture.h"
#include "model/ElementDatabase.h"
#include "widgets/AccessibleNames.h"
#include "widgets/Artwork.h"
#include "widgets/ErrorBox.h"
#include "widgets/FocusChain.h"
#include "widgets/Fonts.h"
#include "widgets/KeyPress.h"
#include "widgets/ListSelection.h"
#include "widgets/Named.h"
#include "model/DataPaths.h"

#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolButton>

namespace pt {

using pt::Named;

namespace {
constexpr int ListWidth = 137;
} // namespace

TShellTab::TShellTab(const TElementDatabase &db, QWidget *parent) : TViewTab(db, parent)
{
    setObjectName(QStringLiteral("tsAtomicStructure"));
    SetTabCaptionLine(CaptionLine::ShellTab);
    buildControls();
    SetTabOrder();
}

void TShellTab::SetTabOrder()
{
    // The element list, the pause button under the picture, then help.
    // Runs once the controls exist, and may run again.
    pt::SetFocusChain({lbElectronShell, sbPause, SpeedButton4});
}

void TShellTab::buildControls()
{
    lbElectronShell = Named(new QListWidget(this), "lbElectronShell");
    lbElectronShell->setGeometry(8, 8, ListWidth, 585);
    lElectronShellName = Named(new QLabel(this), "lElectronShellName");
    lElectronShellName->setTextFormat(Qt::PlainText); // element names come from the language files
    lElectronShellName->setFont(pt::UiFont(19));
    lElectronShellName->move(160, 8);
    lShellStructure = Named(new QLabel(tr("shell structure"), this), "lShellStructure");
    lShellStructure->setTextFormat(Qt::PlainText);
    lShellStructure->move(488, 4);
    lElectronShellConfig = Named(new QLabel(this), "lElectronShellConfig");
    lElectronShellConfig->setTextFormat(Qt::PlainText);
    lElectronShellConfig->move(488, 18);
    iAtomicStructure = Named(new TShellPicture(this), "iAtomicStructure");
    iAtomicStructure->move(160, 40);

    sbPause = Named(new QToolButton(this), "sbPause");
    pt::SetAccessibleWord(sbPause, AccessibleWords::Pause);
    sbPause->setAutoRaise(true);
    sbPause->setGeometry(160, 496, 33, 25);
    sbPause->setIconSize(QSize(16, 16));
    sbPause->setProperty("tag", 1);
    SpeedButton4 = Named(new QToolButton(this), "SpeedButton4");
    pt::SetAccessibleWord(SpeedButton4, AccessibleWords::Help);
    pt::SetAccessibleWord(lbElectronShell, AccessibleWords::Elements);
    SpeedButton4->setGeometry(8, 600, ListWidth, 22);
    SpeedButton4->setIcon(QIcon(Artwork::SmallIcon(Artwork::IconHelp)));
    SpeedButton4->setIconSize(QSize(16, 16));
    SpeedButton4->setProperty("tag", 4);

    TimerElectronShell = new QTimer(this);
    TimerElectronShell->setObjectName(QStringLiteral("TimerElectronShell"));
    TimerElectronShell->setInterval(FrameIntervalMs);

    // One click (or an arrow key) shows the element's shells, as in the
    // radius view's lists; a double click opens its page as well.
    ConnectGuarded(lbElectronShell, &QListWidget::currentRowChanged, this, [this] {
        const int n = lbElectronShell->currentRow() + 1;
        if (IsElement(n)) {
            ConfigureElectronDisplay(n);
            ElectronShellDrawFrame();
        }
    });
    ConnectGuarded(lbElectronShell, &QListWidget::itemDoubleClicked, this, [this] { lbElectronShellDblClick(); });
    // Enter opens the page as a double click does.
    OnReturnKey(lbElectronShell, [this] { Guarded([this] { lbElectronShellDblClick(); }, this); });
    ConnectGuarded(sbPause, &QToolButton::clicked, this, [this] { sbPauseClick(); });
    ConnectGuarded(SpeedButton4, &QToolButton::clicked, this, [this] { emit helpRequested(HelpTopic()); });
    ConnectGuarded(TimerElectronShell, &QTimer::timeout, this, [this] { TimerElectronShellTimer(); });
}

void TShellTab::PrepareCanvas()
{
    iAtomicStructure->SetFrame(TShellFrame{});
    sbPause->setIcon(QIcon(Artwork::SmallIcon(Artwork::IconPause)));
    m_tables = BuildAngleTables();
}

void TShellTab::RefreshElementNames()
{
    // The names change; the element chosen stays.
    const QSignalBlocker quiet(lbElectronShell);
    const int row = lbElectronShell->currentRow();
    lbElectronShell->clear();
    lbElectronShell->addItems(ElementNameList());
    lbElectronShell->setCurrentRow(row < lbElectronShell->count() ? row : -1);
    showElementName();
}

void TShellTab::RetranslateUi()
{
    lShellStructure->setText(tr("shell structure"));
    lShellStructure->adjustSize();
}

void TShellTab::showElementName()
{
    // The title names the atom on show in the current language.
    if (!IsElement(m_shownElement))
        return;
    lElectronShellName->setText(
        ShellRules::NameCaption(m_db.ElementNames[m_shownElement], QString::fromLatin1(ElementSymbol(m_shownElement))));
    lElectronShellName->adjustSize();
}

void TShellTab::SetupView()
{
    pt::SelectRowQuietly(lbElectronShell, 0);
}

void TShellTab::ConfigureElectronDisplay(int n)
{
    if (!IsElement(n))
        return;
    if (!m_animation.Configure(n, m_db.ElectronShells[n], m_db.NeutronCount[n], m_tables))
        return;
    m_shownElement = n;
    showElementName();
    lElectronShellConfig->setText(ShellRules::ConfigCaption(m_db.ElectronShells[n]));
    lElectronShellConfig->adjustSize();
}

void TShellTab::ElectronShellDrawFrame()
{
    iAtomicStructure->SetFrame(
        m_animation.Frame(m_tables, [this](const QString &text) { return iAtomicStructure->TextWidth(text); }));
    m_animation.Step();
}

void TShellTab::TimerElectronShellTimer()
{
    ElectronShellDrawFrame();
}

void TShellTab::ShowElement(int n)
{
    if (!IsElement(n) || n > lbElectronShell->count())
        return;
    pt::SelectRowQuietly(lbElectronShell, n - 1);
    ConfigureElectronDisplay(n);
    setTimerEnabled(true);
}

void TShellTab::lbElectronShellDblClick()
{
    const int n = lbElectronShell->currentRow() + 1;
    if (!IsElement(n))
        return; // no selected item
    ConfigureElectronDisplay(n);
    ElectronShellDrawFrame();
    emit openPage(DataFiles::ElementPage(n));
}

} // namespace pt
