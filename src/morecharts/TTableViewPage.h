// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TExtraChartsPage.h"

class QPushButton;

namespace pt {

class TNavigationRequest;
class TPageView;

/// The table page of the "more charts" panel. Links open in the page
/// itself; a bar above it leads back, home to the table page, and out of
/// the panel. A command link closes the panel and drives the main window.
class TTableViewPage : public TExtraChartsPage
{
    Q_OBJECT
public:
    explicit TTableViewPage(QWidget *parent = nullptr);

    /// The table page is laid out when the panel first shows, not for
    /// every session that never opens it.
    void Prepare() override { m_pagePending = true; }
    void PanelShown() override;
    QList<QWidget *> FocusOrder() const override;
    void RetranslateUi() override;
    QString Caption() const override;

private:
    void goHome();
    void wbTableBeforeNavigate2(TNavigationRequest &request);

    bool m_pagePending = false;
    QPushButton *bTableBack = nullptr;
    QPushButton *bTableHome = nullptr;
    QPushButton *bTableClose = nullptr;
    TPageView *wbTable = nullptr;
};

} // namespace pt
