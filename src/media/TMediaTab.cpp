// SPDX-License-Identifier: GPL-3.0-or-later
#include "TMediaTab.h"

#include "MediaGallery.h"
#include "model/TitleCatalogues.h"
#include "widgets/AccessibleNames.h"
#include "widgets/Artwork.h"
#include "widgets/ErrorBox.h"
#include "widgets/FocusChain.h"
#include "widgets/Fonts.h"
#include "widgets/Named.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>

namespace pt {

using pt::Named;

TMediaTab::TMediaTab(const TElementDatabase &db, const TTitleCatalogues &titles, QWidget *parent)
    : TViewTab(db, parent), m_titles(titles)
{
    setObjectName(QStringLiteral("tsMedia"));
    SetTabCaption(tr("Media"));
    buildControls();
    SetTabOrder();
}

void TMediaTab::SetTabOrder()
{
    // The element choice and its page button, then the pictures of it.
    // Runs once the controls exist, and may run again.
    pt::SetFocusChain({cmMIBE, SpeedButton6, cmMAI});
}

void TMediaTab::buildControls()
{
    // The picture at its own size from the top-left corner, clipped to the area.
    iMedia = Named(new QLabel(this), "iMedia");
    iMedia->setTextFormat(Qt::PlainText);
    iMedia->setGeometry(4, 4, 625, 469);
    iMedia->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    iMedia->setScaledContents(false);

    Label42 = Named(new QLabel(tr("Images by Element"), this), "Label42");
    Label42->setTextFormat(Qt::PlainText);
    Label42->setGeometry(8, 480, 200, 16);
    cmMIBE = Named(new QComboBox(this), "cmMIBE");
    cmMIBE->setGeometry(8, 498, 196, 24);
    cmMIBE->setMaxVisibleItems(20);
    SpeedButton6 = Named(new QToolButton(this), "SpeedButton6");
    SpeedButton6->setGeometry(208, 498, 26, 24);
    SpeedButton6->setIcon(QIcon(Artwork::SmallIcon(Artwork::IconBook)));
    SpeedButton6->setToolTip(tr("show"));
    pt::SetAccessibleWord(SpeedButton6, AccessibleWords::ShowElementPage);
    SpeedButton6->setAutoRaise(true);

    lMAIC = Named(new QLabel(tr("Available Image"), this), "lMAIC");
    lMAIC->setTextFormat(Qt::PlainText);
    lMAIC->setGeometry(8, 528, 226, 16);
    cmMAI = Named(new QListWidget(this), "cmMAI");
    cmMAI->setGeometry(8, 546, 226, 96);
    pt::SetAccessibleWord(cmMAI, AccessibleWords::Pictures);

    lMText = Named(new QLabel(this), "lMText");
    lMText->setGeometry(244, 480, 377, 129);
    lMText->setFont(pt::UiFont(16));
    lMText->setWordWrap(true);
    lMText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lMText->setTextFormat(Qt::PlainText);
    lCopyright = Named(new QLabel(QStringLiteral("...."), this), "lCopyright");
    lCopyright->setGeometry(244, 614, 377, 16);
    lCopyright->setFont(pt::UiFont(11));
    lCopyright->setStyleSheet(QStringLiteral("color: rgb(128, 128, 128)"));
    lCopyright->setTextFormat(Qt::PlainText);

    ConnectGuarded(cmMIBE, &QComboBox::activated, this, [this] { cmMIBEChange(); });
    // A click or an arrow key that moves to another picture shows it.
    ConnectGuarded(cmMAI, &QListWidget::currentRowChanged, this, [this] { cmMAIChange(); });
    ConnectGuarded(SpeedButton6, &QToolButton::clicked, this, [this] { SpeedButton6Click(); });
}

void TMediaTab::RetranslateUi()
{
    SetTabCaption(tr("Media"));
    Label42->setText(tr("Images by Element"));
    SpeedButton6->setToolTip(tr("show"));
    if (cmMIBE->currentIndex() < 0) {
        lMAIC->setText(tr("Available Image"));
        return;
    }
    lMAIC->setText(MediaGallery::ImageCountCaption(cmMAI->count()));
    // The credit line of the picture on show.
    const int element = cmMIBE->currentIndex() + 1;
    const int k = cmMAI->currentRow();
    if (element <= ImageElementCount && k >= 0 && k < m_titles.Images.ImageFileNames[element].size())
        lCopyright->setText(MediaGallery::CreditLine(m_titles.Images.ImageFileNames[element][k]));
}

void TMediaTab::RefreshElementNames()
{
    // The names change; the element and the picture chosen stay.
    const int element = cmMIBE->currentIndex();
    const int picture = cmMAI->currentRow();
    {
        const QSignalBlocker quiet(cmMIBE);
        cmMIBE->clear();
        cmMIBE->addItems(ElementNameList().mid(0, ImageElementCount));
        cmMIBE->setCurrentIndex(element >= 0 && element < cmMIBE->count() ? element : 0);
    }
    if (!m_shown)
        return;
    // A picture that cannot be shown is reported here, so the rest of the
    // language load goes on.
    Guarded(
        [this, picture] {
            cmMIBEChange();
            if (picture > 0 && picture < cmMAI->count()) {
                const QSignalBlocker quiet(cmMAI);
                cmMAI->setCurrentRow(picture);
            }
            cmMAIChange();
        },
        this);
}

} // namespace pt
