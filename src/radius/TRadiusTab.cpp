// SPDX-License-Identifier: GPL-3.0-or-later
#include "TRadiusTab.h"

#include "widgets/Named.h"

#include <QLabel>
#include <QListWidget>
#include <QPixmap>

using pt::Named;

TRadiusTab::TRadiusTab(const TElementDatabase &db, QWidget *parent) : TViewTab(db, parent)
{
    setObjectName(QStringLiteral("tsAtomicRadius"));
    iAtomicRadius = Named(new QLabel(this), "iAtomicRadius");
    iAtomicRadius->setGeometry(8, 8, 449, 449);
    lbAtomicRadiusA = Named(new QListWidget(this), "lbAtomicRadiusA");
    lbAtomicRadiusA->setGeometry(464, 8, 160, 300);
    lbAtomicRadiusB = Named(new QListWidget(this), "lbAtomicRadiusB");
    lbAtomicRadiusB->setGeometry(464, 316, 160, 300);
}

void TRadiusTab::PrepareCanvas()
{
    QPixmap canvas(449, 449);
    canvas.fill(Qt::white);
    iAtomicRadius->setPixmap(canvas);
}

void TRadiusTab::RefreshElementNames()
{
    const QStringList names = ElementNameList();
    lbAtomicRadiusA->clear();
    lbAtomicRadiusB->clear();
    lbAtomicRadiusA->addItems(names);
    lbAtomicRadiusB->addItems(names);
}

void TRadiusTab::SetupView()
{
    if (lbAtomicRadiusA->count() > 7) {
        lbAtomicRadiusA->setCurrentRow(0);
        lbAtomicRadiusB->setCurrentRow(7);
    }
}

void TRadiusTab::ShowElementA(int n)
{
    if (n >= 1 && n <= lbAtomicRadiusA->count())
        lbAtomicRadiusA->setCurrentRow(n - 1);
}
