// SPDX-License-Identifier: GPL-3.0-or-later
#include "TTableViewPage.h"

#include "model/PageCommand.h"
#include "pages/TPageView.h"
#include "model/DataPaths.h"
#include "widgets/ErrorBox.h"
#include "widgets/Named.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace pt {

// Wraps a page view in a bar with back, home and close buttons. Each navigation passes through
// wbTableBeforeNavigate2(), which lets pages load in the view and turns commands into commandLink.
// The start page is not loaded here but in PanelShown(), so building the page reads nothing from
// the data folder.
TTableViewPage::TTableViewPage(QWidget *parent) : TExtraChartsPage(parent)
{
    setObjectName(QStringLiteral("tsTableView"));
    auto *bar = new QHBoxLayout;
    bTableBack = Named(new QPushButton(tr("back"), this), "bTableBack");
    bTableHome = Named(new QPushButton(tr("table page"), this), "bTableHome");
    bTableClose = Named(new QPushButton(tr("close"), this), "bTableClose");
    bTableBack->setEnabled(false);
    bar->addWidget(bTableBack);
    bar->addWidget(bTableHome);
    bar->addStretch(1);
    bar->addWidget(bTableClose);
    wbTable = Named(new TPageView(this), "wbTable");
    auto *fill = new QVBoxLayout(this);
    fill->setContentsMargins(4, 4, 4, 0);
    fill->addLayout(bar);
    fill->addWidget(wbTable);
    connect(bTableBack, &QPushButton::clicked, this, [this] { Guarded([this] { wbTable->GoBack(); }, window()); });
    connect(bTableHome, &QPushButton::clicked, this, [this] { Guarded([this] { goHome(); }, window()); });
    connect(bTableClose, &QPushButton::clicked, this, &TExtraChartsPage::closeRequested);
    // The back button starts disabled and follows what the view reports; state changes of other
    // commands are ignored.
    connect(wbTable, &TPageView::commandStateChange, this, [this](int command, bool enable) {
        if (command == TPageView::CommandBack)
            bTableBack->setEnabled(enable);
    });
    connect(wbTable, &TPageView::beforeNavigate, this, &TTableViewPage::wbTableBeforeNavigate2);
}

void TTableViewPage::goHome() { wbTable->Navigate(DataPath(DataFolder(), DataFiles::TableViewIndex())); }

void TTableViewPage::PanelShown()
{
    if (!m_pagePending)
        return;
    // Cleared before navigating, so a start page that fails to load is not tried again at the next
    // showing. Later showings leave the view on the page last read.
    m_pagePending = false;
    Guarded([this] { goHome(); }, window());
}

QList<QWidget *> TTableViewPage::FocusOrder() const { return {bTableBack, bTableHome, bTableClose, wbTable}; }

void TTableViewPage::wbTableBeforeNavigate2(TNavigationRequest &request)
{
    const QString &url = request.Url();
    // Pages open here; a command never loads as a page, and drives the
    // main window instead.
    if (IsPageBelowFolder(url, DataFolder()) || !FindPageCommand(url, OwnCommands()))
        return;
    // Cancelled before the signal goes out, so the view keeps its current page while the command
    // runs. An address that is neither below the data folder nor a known command has already been
    // left to the view.
    request.Cancel();
    emit commandLink(url);
}

// Repeats the captions set in the constructor, so a changed text must be changed in both places.
void TTableViewPage::RetranslateUi()
{
    bTableBack->setText(tr("back"));
    bTableHome->setText(tr("table page"));
    bTableClose->setText(tr("close"));
}

QString TTableViewPage::Caption() const { return tr("Table View"); }

} // namespace pt
