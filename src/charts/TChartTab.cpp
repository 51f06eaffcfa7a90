// SPDX-License-Identifier: GPL-3.0-or-later
#include "TChartTab.h"

#include "widgets/Named.h"

#include <QComboBox>

using pt::Named;

TChartTab::TChartTab(const TElementDatabase &db, QWidget *parent) : TViewTab(db, parent)
{
    setObjectName(QStringLiteral("tsGraph"));
    cbGraphElement = Named(new QComboBox(this), "cbGraphElement");
    cbGraphElement->setGeometry(8, 8, 160, 24);
}

void TChartTab::RefreshElementNames()
{
    cbGraphElement->clear();
    cbGraphElement->addItems(ElementNameList());
    cbGraphElement->setCurrentIndex(0);
}

void TChartTab::SetupView() {}

void TChartTab::SelectGraphProperty(int) {}

void TChartTab::SelectGraphRange(int) {}

void TChartTab::cbGraphSelectionChange() {}

void TChartTab::BuildIonisationGraph(int) {}
