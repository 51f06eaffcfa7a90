// SPDX-License-Identifier: GPL-3.0-or-later
// The chart tab's handlers: each reads the controls, asks the model for
// the new content and hands it to the chart widget.
#include "TChartTab.h"

#include "TChartCanvas.h"
#include "model/ElementDatabase.h"
#include "model/DataPaths.h"

#include <QGroupBox>
#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QSignalBlocker>
#include <QToolButton>

namespace pt {

using namespace ChartRules;

// Connects the chart controls with m_model and m_customGraphList. A change of property or range
// sets which controls are enabled, refills the model and then redraws through rebuildChart, while
// adding, clearing or changing the kind alters the model directly before the same redraw. The
// canvas draws from m_model, so the model must be changed before rebuildChart is called. The
// constructor builds the controls before the tab order, which needs their pointers.
TChartTab::TChartTab(const TElementDatabase &db, QWidget *parent) : TViewTab(db, parent), m_model(db)
{
    setObjectName(QStringLiteral("tsGraph"));
    SetTabCaptionLine(CaptionLine::ChartTab);
    buildControls();
    SetTabOrder();
}

void TChartTab::RefreshElementNames()
{
    // Refilling would otherwise raise currentIndexChanged, and on an ionisation chart
    // cbGraphElementChange would then replace the element shown with element 1.
    const QSignalBlocker quiet(cbGraphElement);
    cbGraphElement->clear();
    cbGraphElement->addItems(ElementNameList());
    cbGraphElement->setCurrentIndex(0);
    // An ionisation chart's title names its element in the new language
    // (a chart out of sight takes it when it shows again).
    if (graphMain->HasSeries())
        rebuildChart();
}

void TChartTab::SetupView()
{
    SelectGraphProperty(PropMeltingPoint);
    cbGraphSelectionChange();
}

void TChartTab::SelectGraphProperty(int a)
{
    // The box is set silently, so the caller must call cbGraphSelectionChange itself; this lets a
    // property and a range be set together with one redraw.
    const QSignalBlocker quiet(cbGraphSelection);
    cbGraphSelection->setCurrentIndex(IsProperty(a) ? a : -1);
}

void TChartTab::SelectGraphRange(int b)
{
    const QSignalBlocker quiet(cbGraphRange);
    cbGraphRange->setCurrentIndex(IsRange(b) ? b : -1);
}

void TChartTab::rebuildChart()
{
    const TChartChoices c = choices();
    // The ionisation chart ignores the range, so the hint stays away there even when the custom
    // range is selected and its list is empty.
    const bool emptyCustom = c.range == RangeCustom && c.property != PropIonisation && m_customGraphList.isEmpty();
    graphMain->SetEmptyHint(emptyCustom ? tr("Your own chart is empty: choose an element in the list below and press "
                                             "\"add element to graph\" (+), once for each element you want.")
                                        : QString());
    graphMain->Rebuild();
}

TChartChoices TChartTab::choices() const
{
    TChartChoices c;
    c.property = cbGraphSelection->currentIndex();
    c.range = cbGraphRange->currentIndex();
    c.labelChoice = m_displayGroup->checkedId();
    c.scale = m_tempGroup->checkedId();
    // Index 0 is element 1; with nothing selected, -1 becomes 0, which lies outside 1..118.
    c.element = cbGraphElement->currentIndex() + 1;
    return c;
}

void TChartTab::applyControlStates(const TChartControlStates &states)
{
    cbGraphElement->setEnabled(states.elementList);
    cbGraphElementGo->setEnabled(states.show);
    cbGraphRange->setEnabled(states.rangeList);
    sbAddToGraph->setEnabled(states.addToGraph);
    cbClearGraph->setEnabled(states.clearGraph);
    rgDisplay->setEnabled(states.axisChoices);
    rgTemp->setEnabled(states.axisChoices);
}

void TChartTab::cbGraphSelectionChange()
{
    const TChartChoices c = choices();
    applyControlStates(TChartModel::ControlStates(c.property, c.range));
    m_model.Redraw(c, m_customGraphList);
    rebuildChart();
}

void TChartTab::BuildIonisationGraph(int n)
{
    if (!IsElement(n))
        return;
    m_model.BuildIonisation(n);
    rebuildChart();
}

void TChartTab::cbGraphElementChange()
{
    if (cbGraphSelection->currentIndex() == PropIonisation)
        BuildIonisationGraph(cbGraphElement->currentIndex() + 1);
}

void TChartTab::sbAddToGraphClick()
{
    m_model.AddToCustomList(m_customGraphList, choices());
    rebuildChart();
}

void TChartTab::cbClearGraphClick()
{
    m_model.ClearPoints();
    // The list goes with the points, because the next Redraw of the custom range would bring them
    // back from it.
    m_customGraphList.clear();
    rebuildChart();
}

void TChartTab::cbGraphElementGoClick()
{
    const int n = cbGraphElement->currentIndex() + 1;
    if (IsElement(n))
        emit openPage(DataFiles::ElementPage(n));
}

void TChartTab::setSeriesKind(SeriesKind kind)
{
    // A click on the button already checked still raises clicked, so this spares a redraw that
    // would change nothing.
    if (m_model.Kind() == kind)
        return;
    m_model.SetKind(kind);
    rebuildChart();
}

} // namespace pt
