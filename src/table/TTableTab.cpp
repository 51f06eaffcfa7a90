// SPDX-License-Identifier: GPL-3.0-or-later
#include "TTableTab.h"

#include "model/ElementDatabase.h"

TTableTab::TTableTab(const TElementDatabase &db, QWidget *parent) : QWidget(parent), m_db(db)
{
    setObjectName(QStringLiteral("tsMain"));
}

void TTableTab::GenerateGradient() {}
void TTableTab::BuildTileTables() {}
void TTableTab::RefreshElementHints() {}
void TTableTab::cbDisplayModeChange() {}
