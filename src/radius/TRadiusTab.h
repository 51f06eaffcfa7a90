// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgets/TViewTab.h"

class QComboBox;
class QLabel;
class QListWidget;
class QToolButton;

namespace pt {

class TClickLabel;
class TRadiusPicture;

/// The atomic radius tab: two atoms drawn to scale, A from the upper list
/// and B from the lower one, by one of four radius kinds. Each caption
/// names its atom and radius and opens the atom's page.
class TRadiusTab : public TViewTab
{
    Q_OBJECT
public:
    explicit TRadiusTab(const TElementDatabase &db, QWidget *parent = nullptr);

    // The view's entry points to the main window (its *TabEntry.cpp).
    QIcon TabIcon() const override;
    QList<TSetupStep> SetupSteps() override;
    QList<TPageCommandSyntax> PageCommands() const override;
    void RunPageCommand(const TPageCommand &command) override;

    /// Clears the picture (before any data is loaded).
    void PrepareCanvas();
    /// Refills both lists; they keep no selection, and the captions and the
    /// picture keep the atoms shown so far.
    void RefreshElementNames() override;
    /// Sets the tab's own texts in the interface language.
    int HelpTopic() const override { return 3; }
    void RetranslateUi() override;
    /// Starts with hydrogen as A against oxygen as B.
    void SetupView() override;
    /// Selects element n (1..118) in list A and shows it as A; any other n
    /// changes nothing.
    void ShowElementA(int n);

    /// Caption and atom of the selected item of list A (or, with nothing
    /// selected, of the atom A already shown), then the picture.
    void lbAtomicRadiusAClick();
    void lbAtomicRadiusBClick();
    /// Redraws the picture for A, B and the radius kind.
    void ConfigureAtomicRadius();

    /// The atoms shown, 0 before the first selection.
    int ElementA() const { return m_elementA; }
    int ElementB() const { return m_elementB; }

private:
    void SetTabOrder();
    void buildControls();
    void cbAtomicRadiusTypeChange();
    void lAtomicRadiusAClick(int element);
    void selectAtom(QListWidget *list, TClickLabel *caption, int &element);

    int m_elementA = 0;
    int m_elementB = 0;
    TClickLabel *lAtomicRadiusA = nullptr;
    TClickLabel *lAtomicRadiusB = nullptr;
    QListWidget *lbAtomicRadiusA = nullptr;
    QListWidget *lbAtomicRadiusB = nullptr;
    QComboBox *cbAtomicRadiusType = nullptr;
    QLabel *lDisplayType = nullptr;
    QToolButton *SpeedButton3 = nullptr;
    TRadiusPicture *iAtomicRadius = nullptr;
};

} // namespace pt
