// SPDX-License-Identifier: GPL-3.0-or-later
#include "TShellTab.h"

#include "widgets/AccessibleNames.h"
#include "widgets/Artwork.h"
#include "widgets/Named.h"

#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QToolButton>
#include <cmath>
#include <numbers>

using pt::Named;

TShellTab::TShellTab(const TElementDatabase &db, QWidget *parent) : TViewTab(db, parent)
{
    setObjectName(QStringLiteral("tsAtomicStructure"));
    iAtomicStructure = Named(new QLabel(this), "iAtomicStructure");
    iAtomicStructure->setGeometry(8, 8, 449, 449);
    sbPause = Named(new QToolButton(this), "sbPause");
    pt::SetAccessibleWord(sbPause, AccessibleWords::Pause);
    sbPause->setGeometry(8, 464, 25, 25);
    lbElectronShell = Named(new QListWidget(this), "lbElectronShell");
    lbElectronShell->setGeometry(464, 8, 160, 600);
}

void TShellTab::PrepareCanvas()
{
    QPixmap canvas(449, 449);
    canvas.fill(Qt::black);
    iAtomicStructure->setPixmap(canvas);
    sbPause->setIcon(QIcon(Artwork::SmallIcon(Artwork::IconPause)));
    for (int i = 0; i < 360; ++i) {
        const double rad = i * std::numbers::pi / 180.0;
        m_sin[i] = std::sin(rad);
        m_cos[i] = std::cos(rad);
    }
}

void TShellTab::RefreshElementNames()
{
    lbElectronShell->clear();
    lbElectronShell->addItems(ElementNameList());
}

void TShellTab::SetupView()
{
    if (lbElectronShell->count() > 0)
        lbElectronShell->setCurrentRow(0);
}

void TShellTab::ConfigureElectronDisplay(int) {}

void TShellTab::ShowElement(int n)
{
    if (n >= 1 && n <= lbElectronShell->count())
        lbElectronShell->setCurrentRow(n - 1);
    ConfigureElectronDisplay(n);
}
