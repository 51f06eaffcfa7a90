// SPDX-License-Identifier: GPL-3.0-or-later
#include "TMediaTab.h"

#include "model/TitleCatalogues.h"
#include "widgets/Named.h"

#include <QComboBox>

using pt::Named;

TMediaTab::TMediaTab(const TElementDatabase &db, const TTitleCatalogues &titles, QWidget *parent)
    : TViewTab(db, parent), m_titles(titles)
{
    setObjectName(QStringLiteral("tsMedia"));
    cmMIBE = Named(new QComboBox(this), "cmMIBE");
    cmMIBE->setGeometry(8, 8, 160, 24);
}

void TMediaTab::RefreshElementNames()
{
    cmMIBE->clear();
    cmMIBE->addItems(ElementNameList().mid(0, ImageElementCount));
    if (m_shown)
        cmMIBE->setCurrentIndex(0);
}
