// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chem/MolarMass.h"
#include "chem/NuclideTable.h"

#include "TExtraChartsPage.h"

#include <optional>

class QLabel;
class QLineEdit;
class QTableWidget;

namespace pt {

struct TElementDatabase;

/// The "Molar Mass" page of the more-charts panel: a formula box, the molar
/// mass in g/mol and the composition (element, atoms, atomic weight, mass,
/// mass per cent), updated as the user types. Each element of the
/// composition opens its page; a fault in the formula is named with its
/// place and marked in a copy of the formula.
class TMolarMassPage : public TExtraChartsPage
{
    Q_OBJECT
public:
    explicit TMolarMassPage(const TElementDatabase &db, QWidget *parent = nullptr);

    /// Puts formula in the box and works it out (the "mass:" command).
    void ShowFormula(const QString &formula);
    QString Formula() const;
    /// The last result, as shown.
    const TMolarMass &Result() const { return m_result; }
    /// Captions and element names again, after a language change.
    void RetranslateUi() override;
    QString Caption() const override;
    QList<TPageCommandSyntax> PageCommands() const override;
    void RunPageCommand(const TPageCommand &command) override;
    void PanelHidden() override;
    QList<QWidget *> FocusOrder() const override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void retranslate();
    void recalculate();
    void showMolarMass(const QString &text);
    void showResult(const TFormula &formula);
    void showFault(const QString &formula);
    void openElementOfRow(int row);
    double isotopeMass(int z, int a);

    const TElementDatabase &m_db;
    TMolarMass m_result;
    // Read when a formula first names an isotope; let go when the panel closes.
    std::optional<TNuclideTable> m_isotopes;

    QLabel *lFormula = nullptr;
    QLineEdit *eFormula = nullptr;
    QLabel *lExamples = nullptr;
    QLabel *lMolarMass = nullptr;
    QLabel *lMessage = nullptr;
    QLabel *lFault = nullptr;
    QTableWidget *tvComposition = nullptr;
    QLabel *lNote = nullptr;
};

} // namespace pt
