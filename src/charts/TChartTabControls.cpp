// SPDX-License-Identifier: GPL-3.0-or-later
// The chart tab's controls: the chart on top, one strip of choices below.
#include "TChartCanvas.h"
#include "TChartTab.h"
#include "widgets/AccessibleNames.h"
#include "widgets/Artwork.h"
#include "widgets/ErrorBox.h"
#include "widgets/FocusChain.h"
#include "widgets/Named.h"

#include <QAction>
#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QPainter>
#include <QPainterPath>
#include <QRadioButton>
#include <QToolButton>

namespace pt {

using namespace ChartRules;
using pt::Named;

namespace {

// Builds the chart tab's widgets at fixed positions, connects them to the handlers and renews
// their texts after a language change. buildControls runs its steps in a needed order: the chart,
// the choice boxes, the element row, whose last step sets the enabled state of controls from both,
// then the kind buttons and the export actions. Item and button indexes double as the property,
// range, label and scale numbers that choices() reads, so the order of the items matters. The
// strip begins at y 584, just below the 580 pixels of the chart.
constexpr int kStripTop = 584;

enum class Glyph { Bar, Line, Area, Add, Clear };

// Small pictures for the speed buttons, drawn so they follow the scale.
QIcon glyphIcon(Glyph glyph)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink(37, 75, 139);
    p.setPen(QPen(ink, 2));
    switch (glyph) {
    case Glyph::Bar:
        // Top and height add up to 15 in each bar (9 + 6, 4 + 11, 7 + 8), so the three stand on
        // one baseline.
        p.fillRect(2, 9, 3, 6, ink);
        p.fillRect(7, 4, 3, 11, ink);
        p.fillRect(12, 7, 3, 8, ink);
        break;
    case Glyph::Line:
        p.drawPolyline(QPolygon({QPoint(1, 13), QPoint(6, 6), QPoint(10, 10), QPoint(15, 2)}));
        break;
    case Glyph::Area: {
        // The path goes from the lower left corner up to the curve, along it and down to the lower
        // right; filling closes it along the bottom.
        QPainterPath path(QPointF(1, 15));
        for (QPointF at : {QPointF(1, 11), QPointF(6, 5), QPointF(10, 9), QPointF(15, 3), QPointF(15, 15)})
            path.lineTo(at);
        p.fillPath(path, ink);
        break;
    }
    case Glyph::Add:
        p.drawLine(8, 2, 8, 14);
        p.drawLine(2, 8, 14, 8);
        break;
    case Glyph::Clear:
        p.setPen(QPen(QColor(170, 30, 30), 2));
        p.drawLine(3, 3, 13, 13);
        p.drawLine(13, 3, 3, 13);
        break;
    }
    return QIcon(pixmap);
}

QToolButton *speedButton(QWidget *parent, const char *name, const QString &hint, const QIcon &icon, const QRect &at)
{
    auto *b = Named(new QToolButton(parent), name);
    b->setAutoRaise(true);
    b->setToolTip(hint);
    b->setIcon(icon);
    b->setIconSize(QSize(16, 16));
    b->setGeometry(at);
    return b;
}

// A titled radio group whose button ids are the item indexes.
QButtonGroup *radioGroup(QGroupBox *box, const QStringList &items, int checked)
{
    auto *group = new QButtonGroup(box);
    for (int i = 0; i < items.size(); ++i) {
        auto *radio = new QRadioButton(items[i], box);
        // The box must have its object name before this runs: the radios take theirs from it, as
        // in rgDisplayItem0 and rgDisplayItem1.
        radio->setObjectName(QString::fromLatin1(box->objectName().toLatin1() + "Item" + QByteArray::number(i)));
        // Rows are 18 pixels high from y 18: two items take 18..36 and 36..54 and fit the boxes'
        // height of 60.
        radio->setGeometry(8, 18 + 18 * i, box->width() - 12, 18);
        group->addButton(radio, i);
    }
    // checked must be an index into items, since button() returns null for an unknown id. One
    // radio is thus on from the start and checkedId() has a value to give.
    group->button(checked)->setChecked(true);
    return group;
}

} // namespace

void TChartTab::buildControls()
{
    graphMain = new TChartCanvas(m_model, this);
    graphMain->setGeometry(0, 0, 631, 580);
    // A click gives the chart the keyboard, so that Ctrl+S, Ctrl+P and
    // Ctrl+C then act on it; the Tab key passes it by.
    graphMain->setFocusPolicy(Qt::ClickFocus);
    buildChoiceBoxes();
    buildElementRow();
    buildKindButtons();
    buildExportActions();

    // The y of 584 + 62 = 646 is also written as a plain number for the export button in
    // buildExportActions, so a change of kStripTop must be made there too.
    auto *help = speedButton(this, "SpeedButton1", QString(), QIcon(Artwork::SmallIcon(Artwork::IconHelp)),
                             QRect(4, kStripTop + 62, 23, 22));
    help->setProperty("tag", 1);
    pt::SetAccessibleWord(help, AccessibleWords::Help);
    ConnectGuarded(help, &QToolButton::clicked, this, [this] { emit helpRequested(HelpTopic()); });
}

void TChartTab::SetTabOrder()
{
    // The strip below the chart, column by column, then the help button on
    // the line under it. Runs once the controls exist, and may run again.
    QList<QWidget *> chain{cbGraphSelection, cbGraphRange};
    for (const QButtonGroup *group : {m_displayGroup, m_tempGroup})
        for (QAbstractButton *b : group->buttons())
            chain.append(b);
    // The help button has no member pointer and is found by its object name, which must match the
    // one given in buildControls.
    chain << cbGraphElement << sbAddToGraph << cbClearGraph << cbGraphElementGo << sbBar << sbLine << sbArea
          << findChild<QWidget *>(QStringLiteral("SpeedButton1")) << sbExport;
    pt::SetFocusChain(chain);
}

void TChartTab::buildChoiceBoxes()
{
    // One handler serves all four choices, since cbGraphSelectionChange reads the controls afresh.
    const auto redraw = [this] { Guarded([this] { cbGraphSelectionChange(); }, this); };
    cbGraphSelection = Named(new QComboBox(this), "cbGraphSelection");
    cbGraphSelection->setGeometry(4, kStripTop + 4, 160, 24);
    for (int p = 0; p < PropertyCount; ++p)
        cbGraphSelection->addItem(PropertyItem(p));
    cbGraphSelection->setMaxVisibleItems(PropertyCount);
    // activated comes from the user only, not from setCurrentIndex, and also when the same item is
    // picked again, which redraws the chart from the controls after BuildIonisationGraph has drawn
    // one without touching them.
    connect(cbGraphSelection, &QComboBox::activated, this, redraw);

    cbGraphRange = Named(new QComboBox(this), "cbGraphRange");
    cbGraphRange->setGeometry(4, kStripTop + 32, 160, 24);
    for (int r = 0; r < RangeCount; ++r)
        cbGraphRange->addItem(RangeItem(r));
    cbGraphRange->setMaxVisibleItems(RangeCount);
    connect(cbGraphRange, &QComboBox::activated, this, redraw);

    rgDisplay = Named(new QGroupBox(tr("X-Axis label"), this), "rgDisplay");
    rgDisplay->setGeometry(170, kStripTop, 126, 60);
    // The order of the texts must follow the values of LabelNumber and LabelSymbol, because the
    // button id goes into the choices as it is.
    m_displayGroup = radioGroup(rgDisplay, {tr("Atomic Number"), tr("Symbol")}, LabelNumber);
    connect(m_displayGroup, &QButtonGroup::idClicked, this, redraw);

    rgTemp = Named(new QGroupBox(tr("Temperature"), this), "rgTemp");
    rgTemp->setGeometry(300, kStripTop, 88, 60);
    m_tempGroup = radioGroup(rgTemp, {tr("Celsius"), tr("Kelvin")}, Kelvin);
    connect(m_tempGroup, &QButtonGroup::idClicked, this, redraw);
}

void TChartTab::buildElementRow()
{
    cbGraphElement = Named(new QComboBox(this), "cbGraphElement");
    cbGraphElement->setGeometry(394, kStripTop + 4, 112, 24);
    cbGraphElement->setMaxVisibleItems(20);
    // Unlike activated, this signal also follows changes made by code, so RefreshElementNames
    // blocks it while it fills the list, which is still empty here.
    ConnectGuarded(cbGraphElement, &QComboBox::currentIndexChanged, this, [this] { cbGraphElementChange(); });

    sbAddToGraph = speedButton(this, "sbAddToGraph", tr("add element to graph"), glyphIcon(Glyph::Add),
                               QRect(394, kStripTop + 32, 26, 24));
    pt::SetAccessibleWord(sbAddToGraph, AccessibleWords::AddToGraph);
    ConnectGuarded(sbAddToGraph, &QToolButton::clicked, this, [this] { sbAddToGraphClick(); });
    cbClearGraph = speedButton(this, "cbClearGraph", tr("clear graph"), glyphIcon(Glyph::Clear),
                               QRect(422, kStripTop + 32, 26, 24));
    pt::SetAccessibleWord(cbClearGraph, AccessibleWords::ClearGraph);
    ConnectGuarded(cbClearGraph, &QToolButton::clicked, this, [this] { cbClearGraphClick(); });
    cbGraphElementGo = speedButton(this, "cbGraphElementGo", tr("show"),
                                   QIcon(Artwork::SmallIcon(Artwork::IconBook)), QRect(480, kStripTop + 32, 26, 24));
    pt::SetAccessibleWord(cbGraphElementGo, AccessibleWords::ShowElementPage);
    ConnectGuarded(cbGraphElementGo, &QToolButton::clicked, this, [this] { cbGraphElementGoClick(); });
    applyControlStates(TChartModel::ControlStates(PropMeltingPoint, RangeAll));
}

void TChartTab::buildKindButtons()
{
    auto *box = Named(new QGroupBox(tr("Graph Display "), this), "gbGraphDisplay");
    box->setGeometry(512, kStripTop, 115, 60);
    auto *group = new QButtonGroup(this);
    group->setExclusive(true);
    struct Kind
    {
        const char *name;
        const char *hint;
        Glyph glyph;
        SeriesKind kind;
    };
    const Kind kinds[] = {{"sbBar", QT_TR_NOOP("bar"), Glyph::Bar, SeriesKind::Bar},
                          {"sbLine", QT_TR_NOOP("line"), Glyph::Line, SeriesKind::Line},
                          {"sbArea", QT_TR_NOOP("area"), Glyph::Area, SeriesKind::Area}};
    QToolButton **buttons[] = {&sbBar, &sbLine, &sbArea};
    for (int i = 0; i < 3; ++i) {
        const Kind &k = kinds[i];
        QToolButton *b =
            speedButton(box, k.name, tr(k.hint), glyphIcon(k.glyph), QRect(8 + 34 * i, 22, 30, 28));
        b->setCheckable(true);
        group->addButton(b);
        // Copied because kinds is gone when the click comes; a captured reference would dangle.
        const SeriesKind kind = k.kind;
        connect(b, &QToolButton::clicked, this, [this, kind] { Guarded([this, kind] { setSeriesKind(kind); }, this); });
        *buttons[i] = b;
    }
    // Matches the kind the model starts with; setChecked does not raise clicked, so nothing is
    // redrawn yet.
    sbBar->setChecked(true);
}

void TChartTab::RetranslateUi()
{
    // Texts are replaced in place, so the selected item stays and no redraw is triggered; the
    // element names are left to RefreshElementNames.
    for (int p = 0; p < PropertyCount; ++p)
        cbGraphSelection->setItemText(p, PropertyItem(p));
    for (int r = 0; r < RangeCount; ++r)
        cbGraphRange->setItemText(r, RangeItem(r));
    rgDisplay->setTitle(tr("X-Axis label"));
    m_displayGroup->button(LabelNumber)->setText(tr("Atomic Number"));
    m_displayGroup->button(LabelSymbol)->setText(tr("Symbol"));
    rgTemp->setTitle(tr("Temperature"));
    m_tempGroup->button(Celsius)->setText(tr("Celsius"));
    m_tempGroup->button(Kelvin)->setText(tr("Kelvin"));
    // The source text is the key of the translation, so the space at its end must stay the same as
    // in buildKindButtons.
    findChild<QGroupBox *>(QStringLiteral("gbGraphDisplay"))->setTitle(tr("Graph Display "));
    const std::pair<QToolButton *, QString> tips[] = {
        {sbAddToGraph, tr("add element to graph")}, {cbClearGraph, tr("clear graph")}, {cbGraphElementGo, tr("show")},
        {sbBar, tr("bar")}, {sbLine, tr("line")}, {sbArea, tr("area")}};
    for (const auto &[button, tip] : tips)
        button->setToolTip(tip);
    sbExport->setText(tr("Save or print"));
    m_saveAction->setText(tr("&Save Chart As..."));
    m_copyAction->setText(tr("&Copy Values"));
    m_printAction->setText(tr("&Print Chart..."));
    // The axis titles are read again from the model.
    rebuildChart();
}

} // namespace pt
