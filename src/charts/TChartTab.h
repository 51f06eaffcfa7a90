// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TChartModel.h"
#include "widgets/TViewTab.h"

#include <QStringList>

class QAction;
class QButtonGroup;
class QComboBox;
class QGroupBox;
class QToolButton;

namespace pt {

class TChartCanvas;
class TPictureExport;

/// The chart tab: a property of many elements, or the ionisation energies
/// of one element, drawn as bars, a line or an area.
class TChartTab : public TViewTab
{
    Q_OBJECT
public:
    explicit TChartTab(const TElementDatabase &db, QWidget *parent = nullptr);

    // The view's entry points to the main window (its *TabEntry.cpp).
    QIcon TabIcon() const override;
    QList<TSetupStep> SetupSteps() override;
    QList<TPageCommandSyntax> PageCommands() const override;
    void RunPageCommand(const TPageCommand &command) override;

    void RefreshElementNames() override;
    /// Sets the tab's own texts in the interface language.
    int HelpTopic() const override { return 1; }
    void RetranslateUi() override;
    /// Draws the first chart of the start-up: melting points of 1..103 in
    /// kelvin as bars.
    void SetupView() override;

    /// Selects item a of the property box without raising its change event
    /// (an a outside the list leaves no item selected).
    void SelectGraphProperty(int a);
    /// Selects item b of the element-range box without raising its event.
    void SelectGraphRange(int b);
    /// Redraws the chart for the selected property and range.
    void cbGraphSelectionChange();
    /// Charts the ionisation energies of element n; an n outside 1..118
    /// leaves the chart as it is. The controls are not touched.
    void BuildIonisationGraph(int n);

    const TChartModel &Model() const { return m_model; }
    const QStringList &CustomGraphList() const { return m_customGraphList; }
    TChartCanvas *Canvas() const { return graphMain; }

    /// The chart as drawn, for export.
    TPictureExport ChartPicture() const;
    /// Ctrl+S: saves the chart as PNG or SVG, or its values as CSV.
    void SaveChart();
    /// Ctrl+C: puts the values on the clipboard as tab-separated text.
    void CopyValues();
    /// Ctrl+P: prints the chart through the print dialog.
    void PrintChart();

private:
    void SetTabOrder();
    void buildExportActions();
    void showChartMenu(const QPoint &at);
    QString valuesText(bool csv) const;
    void buildControls();
    void buildChoiceBoxes();
    void buildElementRow();
    void buildKindButtons();

    TChartChoices choices() const;
    /// Rebuilds the chart, with a word on how to fill an empty own chart.
    void rebuildChart();
    void applyControlStates(const TChartControlStates &states);
    void cbGraphElementChange();
    void sbAddToGraphClick();
    void cbClearGraphClick();
    void cbGraphElementGoClick();
    void setSeriesKind(SeriesKind kind);

    TChartModel m_model;
    /// The user's own elements, as decimal atomic numbers; lives as long
    /// as the program and is never saved.
    QStringList m_customGraphList;

    TChartCanvas *graphMain = nullptr;
    QComboBox *cbGraphSelection = nullptr;
    QComboBox *cbGraphRange = nullptr;
    QGroupBox *rgDisplay = nullptr;
    QButtonGroup *m_displayGroup = nullptr;
    QGroupBox *rgTemp = nullptr;
    QButtonGroup *m_tempGroup = nullptr;
    QComboBox *cbGraphElement = nullptr;
    QToolButton *sbAddToGraph = nullptr;
    QToolButton *cbClearGraph = nullptr;
    QToolButton *cbGraphElementGo = nullptr;
    QToolButton *sbBar = nullptr;
    QToolButton *sbLine = nullptr;
    QToolButton *sbArea = nullptr;
    QToolButton *sbExport = nullptr;
    QAction *m_saveAction = nullptr;
    QAction *m_copyAction = nullptr;
    QAction *m_printAction = nullptr;
};

} // namespace pt
