// SPDX-License-Identifier: GPL-3.0-or-later
#include "TMolarMassPage.h"

#include "model/DataPaths.h"
#include "model/ElementDatabase.h"
#include "model/RunError.h"
#include "widgets/KeyPress.h"
#include "widgets/Named.h"

#include <QFontDatabase>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QAbstractButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cstdlib>

namespace pt {

namespace {

// Turns the typed formula into a molar mass and a composition table. An edit, a language change,
// showing the page and the page command all end in recalculate, which parses the text of the box,
// keeps the outcome in m_result and fills the page through either showFault or showResult. Row r
// of a filled table stands for m_result.rows[r], which is how a click or Enter finds its element.
// Isotope masses come from a table that is loaded on first need and dropped when the panel hides.
enum Column { ColElement, ColAtoms, ColWeight, ColMass, ColPercent, ColumnCount };

// Makes a cell that can be selected but not edited. Figures take the right-aligned default; the
// table owns the cell once setItem has been called.
QTableWidgetItem *item(const QString &text, Qt::Alignment align = Qt::AlignRight | Qt::AlignVCenter)
{
    auto *cell = new QTableWidgetItem(text);
    cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    cell->setTextAlignment(align);
    return cell;
}

} // namespace

TMolarMassPage::TMolarMassPage(const TElementDatabase &db, QWidget *parent) : TExtraChartsPage(parent), m_db(db)
{
    setObjectName(QStringLiteral("tsMolarMass"));
    lFormula = Named(new QLabel(this), "lFormula");
    eFormula = Named(new QLineEdit(this), "eFormula");
    eFormula->setMaxLength(Formula::MaxLength + 1); // one over, so the limit is reported
    // With a buddy, the mnemonic in the label's text ("&Formula:") moves the keyboard to the box.
    lFormula->setBuddy(eFormula);
    lExamples = Named(new QLabel(this), "lExamples");
    lExamples->setWordWrap(true);
    lMolarMass = Named(new QLabel(this), "lMolarMass");
    QFont big = lMolarMass->font();
    big.setPixelSize(22);
    big.setBold(true);
    lMolarMass->setFont(big);
    lMolarMass->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    lMessage = Named(new QLabel(this), "lMessage");
    lMessage->setWordWrap(true);
    // The formula again beneath a fault, a caret under the faulty place.
    lFault = Named(new QLabel(this), "lFault");
    // The caret is placed by counting spaces, so it stands under its character only in a
    // fixed-width font.
    lFault->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    lFault->setAccessibleName(tr("Place of the fault"));
    tvComposition = Named(new QTableWidget(0, ColumnCount, this), "tvComposition");
    tvComposition->verticalHeader()->hide();
    tvComposition->verticalHeader()->setAccessibleName(tr("Rows"));
    // Without row headers there is no corner to click; the table would
    // hide its button only at its first layout.
    if (auto *corner = tvComposition->findChild<QAbstractButton *>(QString(), Qt::FindDirectChildrenOnly))
        corner->hide();
    tvComposition->horizontalHeader()->setAccessibleName(tr("Columns"));
    tvComposition->setSelectionBehavior(QAbstractItemView::SelectRows);
    tvComposition->setSelectionMode(QAbstractItemView::SingleSelection);
    tvComposition->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tvComposition->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Tab leaves the table instead of walking through its cells; the arrow keys still move inside
    // it.
    tvComposition->setTabKeyNavigation(false);
    lNote = Named(new QLabel(this), "lNote");
    lNote->setWordWrap(true);
    // QLabel would otherwise guess the format, and a typed formula echoed in lFault could be taken
    // for rich text.
    for (QLabel *label : {lFormula, lExamples, lMolarMass, lMessage, lFault, lNote})
        label->setTextFormat(Qt::PlainText);

    auto *row = new QHBoxLayout;
    row->addWidget(lFormula);
    row->addWidget(eFormula, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addLayout(row);
    layout->addWidget(lExamples);
    layout->addWidget(lMolarMass);
    layout->addWidget(lMessage);
    layout->addWidget(lFault);
    layout->addWidget(tvComposition, 1);
    layout->addWidget(lNote);

    // textChanged also fires for setText, so a formula set from code takes the same path as
    // typing.
    connect(eFormula, &QLineEdit::textChanged, this, &TMolarMassPage::recalculate);
    // The element column reads as a link: a click on it, or Enter on a row,
    // opens the element's page.
    connect(tvComposition, &QTableWidget::cellClicked, this, [this](int r, int column) {
        if (column == ColElement)
            openElementOfRow(r);
    });
    OnReturnKey(tvComposition, [this] { openElementOfRow(tvComposition->currentRow()); });
    // Comes last because it ends in recalculate, which writes to nearly every widget made above.
    retranslate();
}

void TMolarMassPage::RetranslateUi() { retranslate(); }

QList<QWidget *> TMolarMassPage::FocusOrder() const { return {eFormula, tvComposition}; }

void TMolarMassPage::retranslate()
{
    lFormula->setText(tr("&Formula:"));
    eFormula->setPlaceholderText(tr("for example CuSO4·5H2O"));
    eFormula->setAccessibleName(tr("Formula"));
    lExamples->setText(tr("Symbols are case-sensitive (Co is cobalt, CO carbon monoxide). Write groups in brackets, "
                          "as in Ca(OH)2 or K4[Fe(CN)6]; hydrates with ·, * or . as in CuSO4·5H2O; a coefficient in "
                          "front, as in 2H2O; isotopes as [13C] or D; a charge at the end, as in SO4^2- or NH4+."));
    tvComposition->setHorizontalHeaderLabels(
        {tr("Element"), tr("Atoms"), tr("Atomic weight"), tr("Mass (g/mol)"), tr("Mass %")});
    tvComposition->setAccessibleName(tr("Composition"));
    // The message, the element names and the note are built while the result is shown, so they are
    // renewed by working the formula out again.
    recalculate();
}

void TMolarMassPage::ShowFormula(const QString &formula)
{
    // The box's maximum length holds for setText too: a longer formula is cut to MaxLength + 1
    // characters.
    eFormula->setText(formula);
    recalculate(); // also when the text did not change
    eFormula->setFocus(Qt::OtherFocusReason);
}

QString TMolarMassPage::Formula() const { return eFormula->text(); }

void TMolarMassPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    recalculate(); // element names may have changed meanwhile
}

// The panel calls this just before it returns freed memory to the system; isotopeMass loads the
// table again when it is next needed.
void TMolarMassPage::PanelHidden() { m_isotopes.reset(); }

// Loads the table on the first call and keeps it. A failed load stores an empty table, so the file
// is not tried again on every keystroke; the next attempt comes after PanelHidden has reset
// m_isotopes.
double TMolarMassPage::isotopeMass(int z, int a)
{
    if (!m_isotopes) {
        try {
            m_isotopes = TNuclideTable::Load(DataFolder());
        } catch (const RunError &) {
            m_isotopes = TNuclideTable(); // reported as an unknown isotope
        }
    }
    return m_isotopes->Mass(z, a);
}

void TMolarMassPage::recalculate()
{
    const QString text = eFormula->text();
    const TFormula formula = ParseFormula(text);
    // Only this result is checked below, so a fault found by ParseFormula has to reach the page
    // through it.
    m_result = ComputeMolarMass(formula, m_db, [this](int z, int a) { return isotopeMass(z, a); });
    if (!m_result.ok())
        showFault(text);
    else
        showResult(formula);
}

void TMolarMassPage::showMolarMass(const QString &text)
{
    // A screen reader reads the name: it says the value too.
    lMolarMass->setText(text);
    lMolarMass->setAccessibleName(text.isEmpty() ? tr("Molar mass") : tr("Molar mass: %1").arg(text));
}

void TMolarMassPage::showFault(const QString &formula)
{
    // errorPosition counts from 1, and at is the number of spaces before the caret. For "2Hx" with
    // position 3, at is 2 and the caret stands under the x. Position 4 is still accepted and marks
    // the place just past the end; position 0 gives -1 and no marked copy.
    const int at = m_result.errorPosition - 1;
    if (at >= 0 && at <= formula.size() && formula.size() <= Formula::MaxLength)
        lFault->setText(formula + QLatin1Char('\n') + QString(at, QLatin1Char(' ')) + QLatin1Char('^'));
    else
        lFault->clear();
    // A hidden label takes no room in the layout, so no blank line stays when there is no place to
    // mark.
    lFault->setVisible(!lFault->text().isEmpty());
    lMessage->setStyleSheet(QStringLiteral("color: #b00000"));
    lFault->setStyleSheet(QStringLiteral("color: #b00000"));
    lMessage->setText(m_result.error);
    lMessage->setAccessibleName(m_result.error);
    // The keyboard stays in the box while typing, so the fault is also attached there for a screen
    // reader.
    eFormula->setAccessibleDescription(m_result.error);
    showMolarMass(QStringLiteral("–"));
    tvComposition->setRowCount(0);
    lNote->clear();
}

void TMolarMassPage::showResult(const TFormula &formula)
{
    const QLocale locale;
    // The call before may have shown a fault, so its description, colour and marked copy are taken
    // back first.
    eFormula->setAccessibleDescription(QString());
    lMessage->setAccessibleName(QString());
    lMessage->setStyleSheet(QString());
    lFault->clear();
    lFault->hide();
    // An empty box is not a fault but has no mass either: all outputs are cleared, and no "0
    // g/mol" appears.
    if (formula.blank()) {
        showMolarMass(QString());
        lMessage->clear();
        tvComposition->setRowCount(0);
        lNote->clear();
        return;
    }
    QString total = tr("%1 g/mol").arg(locale.toString(m_result.total, 'f', 3));
    // The star refers to the note under the table and to the starred weights in it.
    if (m_result.estimated)
        total += QStringLiteral(" *");
    showMolarMass(total);
    if (formula.charged) {
        const QString sign = formula.charge > 0 ? QStringLiteral("+") : QStringLiteral("−");
        const int size = std::abs(formula.charge);
        // A charge of one shows the sign alone: +1 gives "+", while -2 gives "2−".
        lMessage->setText(tr("Charge %1 (the electrons' mass is left out)")
                              .arg(size == 1 ? sign : QString::number(size) + sign));
    } else {
        lMessage->clear();
    }

    // Surplus rows go with their cells, and setItem deletes the cell it replaces, so refilling
    // needs no clearing first.
    tvComposition->setRowCount(static_cast<int>(m_result.rows.size()));
    for (int r = 0; r < m_result.rows.size(); ++r) {
        const TCompositionRow &row = m_result.rows[r];
        const QString symbol = QString::fromLatin1(ElementSymbol(row.z));
        const QString name = m_db.ElementNames[static_cast<std::size_t>(row.z)];
        QString element = name.isEmpty() ? symbol : QStringLiteral("%1 (%2)").arg(name, symbol);
        // A mass number other than 0 means one isotope: 13 with the name Carbon gives "Carbon-13
        // (13C)", and without a name "C-13 (13C)".
        if (row.massNumber)
            element = QStringLiteral("%1-%2 (%3)")
                          .arg(name.isEmpty() ? symbol : name, QString::number(row.massNumber),
                               QString::number(row.massNumber) + symbol);
        auto *link = item(element, Qt::AlignLeft | Qt::AlignVCenter);
        QFont font = link->font();
        font.setUnderline(true);
        link->setFont(font);
        link->setForeground(palette().color(QPalette::Link));
        link->setToolTip(tr("Open the page of %1").arg(name.isEmpty() ? symbol : name));
        tvComposition->setItem(r, ColElement, link);
        tvComposition->setItem(r, ColAtoms, item(locale.toString(row.count)));
        // A mass number is shown whole, as in "[209] *". Other weights use up to ten significant
        // digits without trailing zeros, so 15.999 stays 15.999.
        const QString weight = row.massNumberOnly ? QStringLiteral("[%1] *").arg(locale.toString(row.atomMass, 'f', 0))
                                                  : locale.toString(row.atomMass, 'g', 10);
        tvComposition->setItem(r, ColWeight, item(weight));
        tvComposition->setItem(r, ColMass, item(locale.toString(row.mass, 'f', 3)));
        tvComposition->setItem(r, ColPercent, item(locale.toString(row.percent, 'f', 2)));
    }
    lNote->setText(m_result.estimated ? tr("* No standard atomic weight: the mass number of the element's longest-lived "
                                           "isotope is used, shown in brackets.")
                                      : QString());
}

// currentRow() is -1 when no cell is current, hence the lower bound. The panel hides itself before
// it passes the link on.
void TMolarMassPage::openElementOfRow(int row)
{
    if (row < 0 || row >= m_result.rows.size())
        return;
    emit commandLink(DataPath(DataFolder(), DataFiles::ElementPage(m_result.rows[row].z)));
}

QString TMolarMassPage::Caption() const { return tr("Molar Mass"); }

// The panel reads this once, while adding the page, and from then on sends commands with this
// keyword to RunPageCommand.
QList<TPageCommandSyntax> TMolarMassPage::PageCommands() const
{
    return {PageCommandSyntax(PageCommandKind::MolarMass)};
}

// The panel has already opened at this page, so ShowFormula can give the keyboard to a visible
// box.
void TMolarMassPage::RunPageCommand(const TPageCommand &command) { ShowFormula(command.text); }

} // namespace pt
