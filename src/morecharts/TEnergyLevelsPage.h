// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TExtraChartsPage.h"

#include <QPixmap>

class QLabel;
class QPushButton;

namespace pt {

/// The energy-level picture of the "more charts" panel. It is checked at
/// start, but decoded only while the panel is on the screen: decoded it
/// takes 2 MiB that most sessions never look at.
class TEnergyLevelsPage : public TExtraChartsPage
{
    Q_OBJECT
public:
    explicit TEnergyLevelsPage(QWidget *parent = nullptr);

    void Prepare() override;
    void PanelShown() override;
    void PanelHidden() override;
    QList<QWidget *> FocusOrder() const override;
    void RetranslateUi() override;
    QString Caption() const override;

private:
    /// The picture, read and checked; throws RunError.
    QPixmap picture() const;

    QLabel *iEnergyLevels = nullptr;
    QPushButton *BitBtn2 = nullptr;
};

} // namespace pt
