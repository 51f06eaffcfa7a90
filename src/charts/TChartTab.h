// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgets/TViewTab.h"

class QComboBox;

/// The chart tab: a property of many elements, or the ionisation energies
/// of one element.
class TChartTab : public TViewTab
{
    Q_OBJECT
public:
    explicit TChartTab(const TElementDatabase &db, QWidget *parent = nullptr);

    void RefreshElementNames() override;
    /// Draws the first chart of the start-up.
    void SetupView() override;

    /// Selects item a of the property box without raising its change event.
    void SelectGraphProperty(int a);
    /// Selects item b of the element-range box without raising its event.
    void SelectGraphRange(int b);
    /// Redraws the chart for the selected property and range.
    void cbGraphSelectionChange();
    /// Charts the ionisation energies of element n.
    void BuildIonisationGraph(int n);

private:
    QComboBox *cbGraphElement = nullptr;
};
