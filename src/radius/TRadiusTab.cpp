// SPDX-License-Identifier: GPL-3.0-or-later
#include "TRadiusTab.h"

#include "RadiusComparison.h"
#include "TRadiusPicture.h"
#include "model/ElementDatabase.h"
#include "widgets/AccessibleNames.h"
#include "widgets/Artwork.h"
#include "widgets/CaptionFit.h"
#include "widgets/Colours.h"
#include "widgets/ErrorBox.h"
#include "widgets/FocusChain.h"
#include "widgets/ListSelection.h"
#include "widgets/Fonts.h"
#include "widgets/Named.h"
#include "widgets/TClickLabel.h"
#include "widgets/TColourSwatch.h"
#include "model/DataPaths.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>
#include <QToolButton>
#include <algorithm>

namespace pt {

using pt::Named;

namespace {
constexpr int ListWidth = 137;
// Rows of the atoms shown at start: hydrogen as A, oxygen as B.
constexpr int StartRowA = 0;
constexpr int StartRowB = 7;

// Selects a row as the program does: the list's own change handler stays
// quiet (-1 leaves the list without a selection), and the row is scrolled
// into view.
void selectRow(QListWidget *list, int row)
{
    pt::SelectRowQuietly(list, row);
}
} // namespace

TRadiusTab::TRadiusTab(const TElementDatabase &db, QWidget *parent) : TViewTab(db, parent)
{
    setObjectName(QStringLiteral("tsAtomicRadius"));
    SetTabCaptionLine(CaptionLine::RadiusTab);
    buildControls();
    SetTabOrder();
}

void TRadiusTab::SetTabOrder()
{
    // Down the column of choices; the picture beside it only shows. Runs
    // once the controls exist, and may run again.
    pt::SetFocusChain(
        {lAtomicRadiusA, lbAtomicRadiusA, lAtomicRadiusB, lbAtomicRadiusB, cbAtomicRadiusType, SpeedButton3});
}

void TRadiusTab::buildControls()
{
    using namespace RadiusComparison;
    // First, so that a long caption runs over the picture's white corner
    // rather than under it.
    iAtomicRadius = Named(new TRadiusPicture(this), "iAtomicRadius");
    iAtomicRadius->move(148, 8);
    auto caption = [this](const char *name, int y, QListWidget *&list, const char *listName, int listY, int listH) {
        auto *label = Named(new TClickLabel(QString(), this), name);
        label->setFont(pt::UiFont(16));
        label->move(29, y);
        list = Named(new QListWidget(this), listName);
        list->setGeometry(0, listY, ListWidth, listH);
        return label;
    };
    Named(new TColourSwatch(pt::ToQColor(ColourA), this), "Shape5")->setGeometry(1, 5, 22, 20);
    lAtomicRadiusA = caption("lAtomicRadiusA", 7, lbAtomicRadiusA, "lbAtomicRadiusA", 32, 129);
    Named(new TColourSwatch(pt::ToQColor(ColourB), this), "Shape4")->setGeometry(1, 173, 22, 20);
    lAtomicRadiusB = caption("lAtomicRadiusB", 174, lbAtomicRadiusB, "lbAtomicRadiusB", 200, 145);

    lDisplayType = Named(new QLabel(tr("Display Type"), this), "lDisplayType");
    lDisplayType->setTextFormat(Qt::PlainText);
    lDisplayType->move(0, 360);
    cbAtomicRadiusType = Named(new QComboBox(this), "cbAtomicRadiusType");
    for (int k = 0; k < RadiusKindCount; ++k)
        cbAtomicRadiusType->addItem(KindCaption(k));
    cbAtomicRadiusType->setGeometry(0, 376, ListWidth, cbAtomicRadiusType->sizeHint().height());

    SpeedButton3 = Named(new QToolButton(this), "SpeedButton3");
    SpeedButton3->setGeometry(0, 408, ListWidth, 22);
    SpeedButton3->setIcon(QIcon(Artwork::SmallIcon(Artwork::IconHelp)));
    SpeedButton3->setIconSize(QSize(16, 16));
    SpeedButton3->setProperty("tag", 3);
    pt::SetAccessibleWord(SpeedButton3, AccessibleWords::Help);
    pt::SetAccessibleWord(lbAtomicRadiusA, AccessibleWords::AtomA);
    pt::SetAccessibleWord(lbAtomicRadiusB, AccessibleWords::AtomB);

    ConnectGuarded(lbAtomicRadiusA, &QListWidget::currentRowChanged, this, [this] { lbAtomicRadiusAClick(); });
    ConnectGuarded(lbAtomicRadiusB, &QListWidget::currentRowChanged, this, [this] { lbAtomicRadiusBClick(); });
    ConnectGuarded(cbAtomicRadiusType, &QComboBox::currentIndexChanged, this, [this] { cbAtomicRadiusTypeChange(); });
    ConnectGuarded(lAtomicRadiusA, &TClickLabel::clicked, this, [this] { lAtomicRadiusAClick(m_elementA); });
    ConnectGuarded(lAtomicRadiusB, &TClickLabel::clicked, this, [this] { lAtomicRadiusAClick(m_elementB); });
    ConnectGuarded(SpeedButton3, &QToolButton::clicked, this, [this] { emit helpRequested(HelpTopic()); });
}

void TRadiusTab::PrepareCanvas()
{
    iAtomicRadius->SetCircles({});
}

void TRadiusTab::RefreshElementNames()
{
    // The names change; the atoms chosen stay.
    const QStringList names = ElementNameList();
    for (QListWidget *list : {lbAtomicRadiusA, lbAtomicRadiusB}) {
        const QSignalBlocker quiet(list);
        const int row = list->currentRow();
        list->clear();
        list->addItems(names);
        selectRow(list, row < list->count() ? row : -1);
    }
    // The captions name the atoms in the new language at once.
    lbAtomicRadiusAClick();
    lbAtomicRadiusBClick();
}

void TRadiusTab::RetranslateUi()
{
    lDisplayType->setText(tr("Display Type"));
    lDisplayType->adjustSize();
    const QSignalBlocker quiet(cbAtomicRadiusType);
    for (int k = 0; k < RadiusKindCount; ++k)
        cbAtomicRadiusType->setItemText(k, RadiusComparison::KindCaption(k));
    // A longer kind ("Radio de van der Waals") steps the face down to fit.
    pt::RestoreDesignFace(cbAtomicRadiusType);
    pt::FitCaption(cbAtomicRadiusType, ListWidth);
    lbAtomicRadiusAClick();
    lbAtomicRadiusBClick();
}

void TRadiusTab::SetupView()
{
    selectRow(lbAtomicRadiusA, StartRowA);
    selectRow(lbAtomicRadiusB, StartRowB);
    lbAtomicRadiusAClick();
    lbAtomicRadiusBClick();
}

void TRadiusTab::ShowElementA(int n)
{
    if (!IsElement(n) || n > lbAtomicRadiusA->count())
        return;
    selectRow(lbAtomicRadiusA, n - 1);
    lbAtomicRadiusAClick();
    ConfigureAtomicRadius();
}

void TRadiusTab::selectAtom(QListWidget *list, TClickLabel *caption, int &element)
{
    // With no selected item (after the names were reloaded) the atom shown
    // so far stays, and only its caption follows the radius kind.
    const int row = list->currentRow();
    const int n = row >= 0 && row < ElementCount ? row + 1 : element;
    if (!IsElement(n))
        return;
    const QString name = row >= 0 ? list->item(row)->text() : m_db.ElementNames[n];
    caption->setText(
        RadiusComparison::Caption(name, RadiusComparison::Radius(m_db, cbAtomicRadiusType->currentIndex(), n)));
    caption->adjustSize();
    element = n;
    ConfigureAtomicRadius();
}

void TRadiusTab::lbAtomicRadiusAClick()
{
    selectAtom(lbAtomicRadiusA, lAtomicRadiusA, m_elementA);
}

void TRadiusTab::lbAtomicRadiusBClick()
{
    selectAtom(lbAtomicRadiusB, lAtomicRadiusB, m_elementB);
}

void TRadiusTab::cbAtomicRadiusTypeChange()
{
    lbAtomicRadiusAClick();
    lbAtomicRadiusBClick();
}

void TRadiusTab::ConfigureAtomicRadius()
{
    const auto circles = RadiusComparison::FitToPicture(
        RadiusComparison::Drawing(m_db, cbAtomicRadiusType->currentIndex(), m_elementA, m_elementB));
    iAtomicRadius->SetCircles(circles);
    // A long caption may reach over the picture's white corner, never onto
    // a circle: it gets a narrower face where it would.
    for (TClickLabel *caption : {lAtomicRadiusA, lAtomicRadiusB}) {
        pt::RestoreDesignFace(caption);
        caption->adjustSize();
        const int top = caption->y() - iAtomicRadius->y();
        const int room = iAtomicRadius->x() + RadiusComparison::LeftmostCovered(circles, top, top + caption->height()) -
                         caption->x() - 2;
        if (caption->width() > room)
            pt::FitCaption(caption, std::max(room, 0));
    }
}

void TRadiusTab::lAtomicRadiusAClick(int element)
{
    if (element != 0)
        emit openPage(DataFiles::ElementPage(element));
}

} // namespace pt
