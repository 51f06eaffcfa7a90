// SPDX-License-Identifier: GPL-3.0-or-later
#include "TEnergyLevelsPage.h"

#include "model/DataPaths.h"
#include "model/RunError.h"
#include "model/TextFile.h"
#include "widgets/ErrorBox.h"
#include "widgets/Named.h"

#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>

namespace pt {

TEnergyLevelsPage::TEnergyLevelsPage(QWidget *parent) : TExtraChartsPage(parent)
{
    setObjectName(QStringLiteral("tsEnergyLevels"));
    iEnergyLevels = Named(new QLabel(this), "iEnergyLevels");
    iEnergyLevels->setTextFormat(Qt::PlainText);
    iEnergyLevels->move(8, 8);
    BitBtn2 = Named(new QPushButton(tr("&close"), this), "BitBtn2");
    BitBtn2->setGeometry(900, 610, 90, 28);
    connect(BitBtn2, &QPushButton::clicked, this, &TExtraChartsPage::closeRequested);
}

QPixmap TEnergyLevelsPage::picture() const
{
    const QString path = DataPath(DataFolder(), DataFiles::EnergyLevelsPicture());
    // Named as a bitmap so that the reader tries its own format first
    // instead of loading every picture plug-in to ask each of them.
    const QImage image = QImage::fromData(TextFile::ReadAll(path, FileLimit::Picture), "BMP");
    if (image.isNull())
        throw RunError(QCoreApplication::translate("RunError", "Bitmap image is not valid"));
    return QPixmap::fromImage(image);
}

void TEnergyLevelsPage::Prepare() { (void)picture(); }

void TEnergyLevelsPage::PanelShown()
{
    if (!iEnergyLevels->pixmap().isNull())
        return;
    Guarded(
        [this] {
            iEnergyLevels->setPixmap(picture());
            iEnergyLevels->adjustSize();
        },
        window());
}

void TEnergyLevelsPage::PanelHidden()
{
    iEnergyLevels->clear(); // read again when the panel next shows
}

QList<QWidget *> TEnergyLevelsPage::FocusOrder() const { return {BitBtn2}; }

void TEnergyLevelsPage::RetranslateUi() { BitBtn2->setText(tr("&close")); }

QString TEnergyLevelsPage::Caption() const { return tr("Energy Levels"); }

} // namespace pt
