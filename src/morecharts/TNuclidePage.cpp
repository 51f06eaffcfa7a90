// SPDX-License-Identifier: GPL-3.0-or-later
#include "TNuclidePage.h"

#include "TNuclideChart.h"
#include "TNuclideLegend.h"
#include "model/DataPaths.h"
#include "model/ElementTables.h"
#include "model/RunError.h"
#include "widgets/Named.h"

#include <QTimer>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace pt {

// Holds the nuclide table only between being shown and being hidden, and lends it to the chart by
// pointer. showEvent() goes through load() to fill m_table and hand over its address; hideEvent()
// takes the pointer back before the table goes. The combo box sets the colouring of chart and
// legend together, and a nuclide activated in the chart leaves the page as a commandLink.
// retranslate() comes last in the constructor because it fills in captions on widgets that must
// already exist.
TNuclidePage::TNuclidePage(const TElementDatabase &db, QWidget *parent) : TExtraChartsPage(parent), m_db(db)
{
    setObjectName(QStringLiteral("tsNuclides"));
    lColouring = Named(new QLabel(this), "lColouring");
    cbColouring = Named(new QComboBox(this), "cbColouring");
    // The "&" in the label's text works as a keyboard shortcut to the combo box only through this
    // link.
    lColouring->setBuddy(cbColouring);
    bZoomIn = Named(new QToolButton(this), "bZoomIn");
    bZoomOut = Named(new QToolButton(this), "bZoomOut");
    bZoomAll = Named(new QToolButton(this), "bZoomAll");
    lHint = Named(new QLabel(this), "lNuclideHint");
    lHint->setWordWrap(true);
    lHint->setTextFormat(Qt::PlainText);
    lColouring->setTextFormat(Qt::PlainText);
    m_chart = new TNuclideChart(m_db, this);
    m_legend = new TNuclideLegend(this);

    auto *bar = new QHBoxLayout;
    bar->addWidget(lColouring);
    bar->addWidget(cbColouring);
    bar->addSpacing(16);
    bar->addWidget(bZoomIn);
    bar->addWidget(bZoomOut);
    bar->addWidget(bZoomAll);
    bar->addSpacing(16);
    bar->addWidget(lHint, 1);
    auto *body = new QHBoxLayout;
    body->addWidget(m_chart, 1);
    auto *side = new QVBoxLayout;
    side->addWidget(m_legend);
    side->addStretch(1);
    body->addLayout(side);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addLayout(bar);
    layout->addLayout(body, 1);

    // Goes by position, so the order of the items added in retranslate() must stay decay mode,
    // then half-life. An index of -1 counts as decay mode.
    connect(cbColouring, &QComboBox::currentIndexChanged, this, [this](int index) {
        const auto colouring = index == 1 ? NuclideColouring::HalfLife : NuclideColouring::DecayMode;
        m_chart->SetColouring(colouring);
        m_legend->SetColouring(colouring);
    });
    connect(bZoomIn, &QToolButton::clicked, m_chart, [this] { m_chart->ZoomBy(1.5); });
    // The inverse of the zoom-in factor, so one click on each multiplies out to 1.
    connect(bZoomOut, &QToolButton::clicked, m_chart, [this] { m_chart->ZoomBy(1 / 1.5); });
    connect(bZoomAll, &QToolButton::clicked, m_chart, &TNuclideChart::FitAll);
    connect(m_chart, &TNuclideChart::nuclideActivated, this, [this](int index) {
        // The element's isotope page, at that nuclide's row.
        if (m_table && index >= 0 && index < m_table->All().size() && IsElement(m_table->All()[index].z)) {
            const TNuclide &nuclide = m_table->All()[index];
            // The fragment names the row by mass number: iron 56 ends in "#a56".
            emit commandLink(DataPath(DataFolder(), DataFiles::IsotopePage(nuclide.z))
                             + QStringLiteral("#a%1").arg(nuclide.a));
        }
    });
    retranslate();
}

void TNuclidePage::RetranslateUi() { retranslate(); }

QList<QWidget *> TNuclidePage::FocusOrder() const { return {cbColouring, bZoomIn, bZoomOut, bZoomAll, m_chart}; }

void TNuclidePage::retranslate()
{
    lColouring->setText(tr("&Colour by:"));
    // Clearing the box loses the selection, so it is kept here and restored below. On the first
    // call the box is empty and gives -1, which becomes 0.
    const int current = cbColouring->currentIndex();
    {
        // Without the blocker, emptying and refilling the box would report index changes and
        // recolour the chart for a mere change of language.
        const QSignalBlocker quiet(cbColouring);
        cbColouring->clear();
        cbColouring->addItems({tr("main decay mode"), tr("half-life")});
        cbColouring->setCurrentIndex(qMax(0, current));
    }
    bZoomIn->setText(tr("+"));
    bZoomIn->setToolTip(tr("Zoom in (+)"));
    bZoomIn->setAccessibleName(tr("Zoom in"));
    bZoomOut->setText(tr("−"));
    bZoomOut->setToolTip(tr("Zoom out (-)"));
    bZoomOut->setAccessibleName(tr("Zoom out"));
    bZoomAll->setText(tr("Whole chart"));
    bZoomAll->setToolTip(tr("Show the whole chart (0)"));
    lHint->setText(tr("Neutrons across, protons up; lines mark the magic numbers. Wheel or + and - zoom, drag or "
                      "Ctrl+arrows pan, arrows move between nuclides, Enter or a click opens the isotopes."));
    m_chart->setAccessibleName(tr("Chart of the nuclides"));
    m_chart->update();
    // The blocked signals did not reach the legend, so it is told directly; this also rebuilds its
    // accessible text in the new language.
    m_legend->SetColouring(cbColouring->currentIndex() == 1 ? NuclideColouring::HalfLife : NuclideColouring::DecayMode);
}

void TNuclidePage::ShowElement(int z)
{
    // A hidden page does not load, since no hideEvent() would follow to release the table;
    // showEvent() loads it later. When visible, the chart gets its nuclides before it is asked to
    // centre on one.
    if (isVisible())
        load();
    m_chart->ShowElement(z);
}

void TNuclidePage::load()
{
    // Both ShowElement() and showEvent() come through here, so a table already held is not read
    // again.
    if (m_table)
        return;
    try {
        m_table = TNuclideTable::Load(DataFolder());
        lHint->setStyleSheet(QString());
    } catch (const RunError &e) {
        // After a failed read an empty table stands in: the chart still gets a valid pointer, and
        // the file is not tried again until hiding the page resets m_table.
        m_table = TNuclideTable();
        lHint->setText(tr("The isotope table cannot be read: %1 %2").arg(e.message(), e.detail()));
        lHint->setStyleSheet(QStringLiteral("color: #b00000"));
    }
    // Points inside the optional, so it holds only until m_table is reset or assigned anew.
    m_chart->SetTable(&*m_table);
}

void TNuclidePage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    load();
    // The chart takes the keyboard as its page opens (after the panel has
    // given it to its tabs), so that the arrow keys walk the nuclides.
    QTimer::singleShot(0, m_chart, [chart = m_chart] {
        // The page may have been hidden again before the timer fires.
        if (chart->isVisible())
            chart->setFocus(Qt::OtherFocusReason);
    });
}

void TNuclidePage::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // Nothing of the chart stays in memory while it is out of sight.
    m_chart->SetTable(nullptr);
    // Must follow the chart's release, which would otherwise be left pointing at a destroyed
    // table.
    m_table.reset();
}

QString TNuclidePage::Caption() const { return tr("Nuclides"); }

QList<TPageCommandSyntax> TNuclidePage::PageCommands() const
{
    return {PageCommandSyntax(PageCommandKind::Nuclide)};
}

void TNuclidePage::RunPageCommand(const TPageCommand &command)
{
    // A command without a number passes 0 on, as value() falls back to the default.
    ShowElement(command.numbers.value(0));
    Chart()->setFocus(Qt::OtherFocusReason);
}

} // namespace pt
