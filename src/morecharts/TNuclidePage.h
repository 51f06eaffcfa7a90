// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chem/NuclideTable.h"

#include "TExtraChartsPage.h"

#include <optional>

class QComboBox;
class QLabel;
class QToolButton;

namespace pt {

struct TElementDatabase;
class TNuclideChart;
class TNuclideLegend;

/// The "Nuclides" page of the more-charts panel: the chart of every
/// nuclide of the data folder's isotope table, a choice of colouring, zoom
/// buttons and the legend. The table is read when the page shows and let
/// go, with all that is drawn from it, when it hides.
class TNuclidePage : public TExtraChartsPage
{
    Q_OBJECT
public:
    explicit TNuclidePage(const TElementDatabase &db, QWidget *parent = nullptr);

    /// Centres the chart on element z (the "nuclide:" command).
    void ShowElement(int z);
    TNuclideChart *Chart() const { return m_chart; }
    /// Captions again, after a language change.
    void RetranslateUi() override;
    QString Caption() const override;
    QList<TPageCommandSyntax> PageCommands() const override;
    void RunPageCommand(const TPageCommand &command) override;
    QList<QWidget *> FocusOrder() const override;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void load();
    void retranslate();

    const TElementDatabase &m_db;
    std::optional<TNuclideTable> m_table;

    QLabel *lColouring = nullptr;
    QComboBox *cbColouring = nullptr;
    QToolButton *bZoomIn = nullptr;
    QToolButton *bZoomOut = nullptr;
    QToolButton *bZoomAll = nullptr;
    QLabel *lHint = nullptr;
    TNuclideChart *m_chart = nullptr;
    TNuclideLegend *m_legend = nullptr;
};

} // namespace pt
