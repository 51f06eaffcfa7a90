// SPDX-License-Identifier: GPL-3.0-or-later
// The controls of the periodic-table tab, at their fixed positions.
#include "widgets/TClickLabel.h"
#include "widgets/Colours.h"
#include "widgets/Fonts.h"
#include "widgets/TColourSwatch.h"
#include "TTableSurface.h"
#include "TTableTab.h"
#include "TableArtwork.h"
#include "TableLayout.h"
#include "Temperature.h"
#include "widgets/AccessibleNames.h"
#include "widgets/Artwork.h"
#include "widgets/CaptionFit.h"
#include "widgets/ErrorBox.h"
#include "widgets/FocusChain.h"
#include "model/DataPaths.h"

#include <algorithm>
#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>

namespace pt {

namespace {

// Hands back the pointer it was given, so creation and naming fit in one expression. The object
// names are lookup keys: SetTabOrder and RetranslateUi find widgets again through findChild, so a
// name changed here must change there too.
template <typename W> W *named(W *w, const char *name)
{
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// The size is fitted to the text and font given at this moment. Whoever changes either one later
// has to call adjustSize again, as RetranslateUi does for the key labels.
QLabel *label(QWidget *parent, const char *name, const QString &text, int x, int y)
{
    auto *l = named(new QLabel(text, parent), name);
    l->setTextFormat(Qt::PlainText); // names and captions come from the data files
    l->move(x, y);
    l->adjustSize();
    return l;
}


// Unlike label(), this keeps the given rectangle whatever the text, so a longer translation does
// not widen the button. Buttons whose captions must fit get a caption box from the caller.
QToolButton *flatButton(QWidget *parent, const char *name, const QString &text, const QRect &geometry)
{
    auto *b = named(new QToolButton(parent), name);
    b->setAutoRaise(true);
    b->setText(text);
    b->setGeometry(geometry);
    return b;
}

// The category swatches, and the white box that holds the element name.
constexpr int kSwatchWidth = 92;
constexpr int kNameBoxLeft = 408;
constexpr int kNameBoxRight = 408 + 145;

// One row serves three methods: buildLegend places the swatch and caption from it, SetTabOrder
// sorts by y and x, and RetranslateUi finds the caption by name and refreshes its text from
// category.
struct LegendEntry
{
    int x;
    int y;
    int category;
    const char *name;
    const char *page;
};
// Two columns of swatches; each caption opens its glossary page.
constexpr LegendEntry kLegend[] = {
    {96, 8, CatMetalloids, "d", "metalloid.htm"},
    {96, 24, CatAlkaliEarthMetals, "Label296", "aem.htm"},
    {96, 40, CatTransitionMetals, "Label297", "tm.htm"},
    {96, 56, CatNonMetals, "Label303", "nm.htm"},
    {96, 72, CatAlkaliMetals, "Label112", "alkalimetal.htm"},
    {96, 88, CatActinides, "Label298", "actinides.htm"},
    {187, 8, CatMetals, "Label304", "metals.htm"},
    {187, 24, CatHalogens, "Label300", "halogens.htm"},
    {187, 40, CatNobleGases, "Label301", "noble.htm"},
    {187, 56, CatTransactinides, "Label305", "transactinides.htm"},
    {187, 72, CatLanthanides, "Label299", "lanthanides.htm"},
};

// The state filter buttons: caption, state code, position.
struct StateButton
{
    const char *name;
    const char *caption;
    int state;
    int x;
    CaptionLine line;
};
// The x positions step by 89, the button width set in buildStateRow, so the buttons touch: 4, 93,
// 182, 271, and the last one ends at 360, before the dynamic button at 368.
constexpr StateButton kStateButtons[] = {
    {"sbStateSolid", "solid", StateSolid, 4, CaptionLine::Solid},
    {"sbStateLiquid", "liquid", StateLiquid, 93, CaptionLine::Liquid},
    {"sbStateGas", "gas", StateGas, 182, CaptionLine::Gas},
    {"sbStateSynthetic", "synthetic", StateSynthetic, 271, CaptionLine::Synthetic},
};

// Controls on the temperature panel sit right of its 9-px grip.
constexpr int kPanelInner = 9;

} // namespace

// Creation order is stacking order, since Qt puts a new child above its earlier siblings. The
// surface comes first because its 4000 by 4000 area would otherwise lie over the controls, and the
// temperature panel comes after the state row it has to cover. fitCaptions runs last because it
// reads the state buttons and the panel's swatches.
void TTableTab::buildControls()
{
    m_surface = new TTableSurface(m_board, this);
    m_surface->setDescriber([this](int n) { return tileDescription(n); });
    m_surface->setGeometry(0, 0, 4000, 4000);
    connect(m_surface, &TTableSurface::tileMouseMove, this,
            [this](int n) { Guarded([this, n] { s1MouseMove(n); }, this); });
    ConnectGuarded(m_surface, &TTableSurface::bareMouseMove, this, [this] { tsMainMouseMove(); });
    connect(m_surface, &TTableSurface::tileMouseDown, this, [this](int n, TilePart part, Qt::MouseButtons held) {
        Guarded([=, this] { tileMouseDown(n, part, held); }, this);
    });

    // The name follows its caption inside the white name box.
    lElementCaption = label(this, "lElementCaption", tr("Element:"), kNameBoxLeft + 4, 14);
    lElementName = label(this, "lElementName", QString(), 456, 14);
    // Replaces the provisional x of 456 with one measured from the caption's real width, which
    // depends on language and font.
    placeElementName();

    buildKeyTile();
    buildLegend();
    buildDisplayModeBox();
    buildStateRow();
    buildTemperaturePanel();
    buildTimelinePanel();
    buildTrendBox();
    buildFoundBar();
    buildExportActions();
    SetTabCaptionLine(CaptionLine::TableTab);
    fitCaptions();
}

void TTableTab::buildKeyTile()
{
    using namespace TableLayout;
    label(this, "lKeyNumber", tr("atomic number"), 298, 24);
    QLabel *symbol = label(this, "lKeySymbol", tr("symbol"), 320, 72);
    // The label was sized in the default font when it was created, so the new font needs a second
    // adjustSize.
    symbol->setFont(TTableSurface::CaptionFont());
    symbol->adjustSize();
    // The x of 0 is a placeholder: the caption's width is known once the label exists, and the
    // next line centres it on the key tile. For instance, a label 20 px narrower than the tile
    // starts 10 px in from its left edge. Mode 0 supplies the first text.
    lLegendProperty = label(this, "lLegendProperty", DisplayModes::Text(DisplayModes::Mode(0).keyCaption), 0, KeyCaptionTop);
    lLegendProperty->move(KeyTileLeft + (KeyTileWidth - lLegendProperty->width()) / 2, KeyCaptionTop);
}

// Swatches and captions are made in two separate loops so that each caption stacks above every
// swatch. The swatches overlap by one pixel: 96 + 92 reaches 188 while the second column starts at
// 187, and a height of 17 meets a row step of 16.
void TTableTab::buildLegend()
{
    // Captions lie above every swatch, so a long one may run over its
    // neighbour's swatch; a slightly narrowed face keeps them apart.
    for (const LegendEntry &e : kLegend)
        (new TColourSwatch(pt::ToQColor(CategoryColour(e.category)), this))->setGeometry(e.x, e.y, kSwatchWidth, 17);
    const QFont captionFont = pt::UiCondensedFont(11);
    for (const LegendEntry &e : kLegend) {
        auto *caption = named(new TClickLabel(CategoryText(e.category), this), e.name);
        caption->setFont(captionFont);
        caption->move(e.x + 2, e.y + 2);
        // The box is 88 px wide, 2 px in from each side of the 92 px swatch. RetranslateUi fits
        // the translated text to the same width, so the two must stay equal.
        pt::SetCaptionBox(caption, kSwatchWidth - 4);
        pt::FitCaption(caption, kSwatchWidth - 4);
        const QString page = DataFiles::GlossaryPage(QString::fromLatin1(e.page));
        // A click lights the category's elements (a second one puts the
        // light out) and opens the page that describes them.
        const int category = e.category;
        // The page is emitted on every click, including the second one that puts the light out.
        // Page and category are captured by value because the loop variables are gone by the time
        // a click arrives.
        connect(caption, &TClickLabel::clicked, this, [this, page, category] {
            Guarded(
                [&] {
                    LightCategory(category);
                    emit openPage(page);
                },
                this);
        });
    }
}

// Items are added in mode order, so an item's index is its mode number. RetranslateUi relies on
// this when it replaces the texts in place, which also keeps the current selection.
void TTableTab::buildDisplayModeBox()
{
    gbDM = named(new QGroupBox(QStringLiteral("Display Mode"), this), "gbDM");
    AddCaptionLine(gbDM, CaptionLine::DisplayModeBox);
    gbDM->setGeometry(6, 482, 275, 55);
    cbDisplayMode = named(new QComboBox(gbDM), "cbDisplayMode");
    cbDisplayMode->setEditable(false);
    for (int m = 0; m < DisplayModes::Count; ++m)
        cbDisplayMode->addItem(DisplayModes::ItemText(m));
    cbDisplayMode->setMaxVisibleItems(DisplayModes::Count);
    cbDisplayMode->setGeometry(8, 19, 177, 24);
    // QComboBox emits activated for a choice by the user, not for setCurrentIndex. Code that
    // changes the mode itself therefore has to call cbDisplayModeChange as well.
    ConnectGuarded(cbDisplayMode, &QComboBox::activated, this, [this] { cbDisplayModeChange(); });
    BitBtn1 = named(new QPushButton(tr("more charts"), gbDM), "BitBtn1");
    BitBtn1->setGeometry(190, 18, 78, 26);
    pt::SetCaptionBox(BitBtn1, BitBtn1->width());
    ConnectGuarded(BitBtn1, &QPushButton::clicked, this, [this] { emit moreChartsClicked(); });

    // The scale and its three labels are hidden explicitly below, because child widgets otherwise
    // appear together with their parent.
    iScale = named(new QLabel(this), "iScale");
    iScale->setGeometry(344, 496, 256, 20);
    lSpectraLow = label(this, "lSpectraLow", QString(), 339, 520);
    lSpectraHigh = label(this, "lSpectraHigh", QString(), 592, 520);
    lDisplayModeThing = label(this, "lDisplayModeThing", QString(), 424, 528);
    for (QWidget *w : {static_cast<QWidget *>(iScale), static_cast<QWidget *>(lSpectraLow),
                       static_cast<QWidget *>(lSpectraHigh), static_cast<QWidget *>(lDisplayModeThing)})
        w->hide();
}

void TTableTab::buildStateRow()
{
    Label1 = named(new TClickLabel(QStringLiteral("physical state of element under standard conditions"), this),
                   "Label1");
    AddCaptionLine(Label1, CaptionLine::StateExplanation);
    Label1->setGeometry(4, 564, 317, 21);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setToolTip(tr("standard refers to a temperature of 298K at 1 atmosphere pressure"));
    ConnectGuarded(Label1, &TClickLabel::clicked, this,
                   [this] { emit openPage(DataFiles::GlossaryPage(QStringLiteral("stp.htm"))); });

    // The four state buttons and "display all" share this exclusive group, so checking one
    // releases the others. The dynamic button stays outside it: it opens a panel and holds no
    // checked state.
    m_stateGroup = new QButtonGroup(this);
    m_stateGroup->setExclusive(true);
    for (const StateButton &s : kStateButtons) {
        QToolButton *b = flatButton(this, s.name, QString::fromLatin1(s.caption), QRect(s.x, 592, 89, 41));
        b->setCheckable(true);
        b->setProperty("state", s.state);
        b->setIcon(QIcon(TableArtwork::StatePicture(s.state)));
        b->setIconSize(QSize(32, 32));
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        m_stateGroup->addButton(b);
        pt::SetCaptionBox(b, b->width());
        AddCaptionLine(b, s.line);
        const int state = s.state;
        // An exclusive group keeps a checked button checked when it is clicked again, but clicked
        // is still emitted. ToggleStateDisplay therefore also hears the second click on the same
        // state.
        connect(b, &QToolButton::clicked, this,
                [this, state] { Guarded([this, state] { ToggleStateDisplay(state); }, this); });
    }
    sbDynamic = flatButton(this, "sbDynamic", QStringLiteral("dynamic"), QRect(368, 592, 97, 41));
    connect(sbDynamic, &QToolButton::clicked, this, [this] { sbDynamicClick(); });
    sbDisplayAll = flatButton(this, "sbDisplayAll", QStringLiteral("display all"), QRect(528, 592, 97, 41));
    sbDisplayAll->setCheckable(true);
    pt::SetCaptionBox(sbDynamic, sbDynamic->width());
    pt::SetCaptionBox(sbDisplayAll, sbDisplayAll->width());
    AddCaptionLine(sbDynamic, CaptionLine::Dynamic);
    AddCaptionLine(sbDisplayAll, CaptionLine::DisplayAll);
    m_stateGroup->addButton(sbDisplayAll);
    sbDisplayAll->setChecked(true);
    ConnectGuarded(sbDisplayAll, &QToolButton::clicked, this, [this] { sbDisplayAllClick(); });
}

// The panel spans y 544 to 636 and x 0 to 625. That takes in the state buttons, which end at y
// 633, and "display all", which ends at x 625.
void TTableTab::buildTemperaturePanel()
{
    pTemp = named(new QFrame(this), "pTemp");
    // Down to the foot of the state buttons it covers, so that none of
    // them shows below it.
    pTemp->setGeometry(0, 544, 625, 92);
    pTemp->setFrameStyle(QFrame::Panel | QFrame::Raised);
    // A plain child widget lets what lies behind it show through; the filled background is what
    // hides the covered state row.
    pTemp->setAutoFillBackground(true);
    constexpr int x0 = kPanelInner;

    tbTemperature = named(new QSlider(Qt::Horizontal, pTemp), "tbTemperature");
    tbTemperature->setGeometry(x0, 1, 537, 28);
    tbTemperature->setRange(Temperature::Minimum, Temperature::Maximum);
    tbTemperature->setTickInterval(1500);
    tbTemperature->setTickPosition(QSlider::TicksBelow);
    tbTemperature->setPageStep(100);
    tbTemperature->setToolTip(
        tr("drag this slider to see how the state of the elements changes with temperature"));
    // Connected after the range is set, so setting up the slider does not call the handler while
    // the temperature labels do not exist yet.
    ConnectGuarded(tbTemperature, &QSlider::valueChanged, this, [this] { tbTemperatureChange(); });

    QPalette grey = pTemp->palette();
    grey.setColor(QPalette::WindowText, QColor(128, 128, 128));
    struct Mark { const char *name; const char *text; int x; };
    constexpr Mark scale[] = {{"lScale0", "0K", 6}, {"lScale3000", "3000K", 253}, {"lScale6000", "6000K", 509}};
    for (const Mark &m : scale)
        label(pTemp, m.name, QString::fromLatin1(m.text), x0 + m.x, 31)->setPalette(grey);

    lTemp = label(pTemp, "lTemp", QStringLiteral("0K"), x0 + 551, 3);
    lTempC = label(pTemp, "lTempC", Temperature::CelsiusText(0), x0 + 551, 17);
    lTempF = label(pTemp, "lTempF", Temperature::FahrenheitText(0, QLocale()), x0 + 551, 31);

    struct Legend { const char *swatch; const char *caption; const char *text; TRgb colour; int x; CaptionLine line; };
    const Legend legend[] = {
        {"stC1", "lLegend1", "gas", TableColours::Gas, 11, CaptionLine::Gas},
        {"stC2", "lLegend2", "liquid", TableColours::Liquid, 67, CaptionLine::Liquid},
        {"stC3", "lLegend3", "solid", TableColours::Solid, 131, CaptionLine::Solid},
    };
    // The index ties this list to m_stateSwatches and m_stateCaptions, so order and length must
    // match those arrays of three: gas, liquid, solid. The x positions are provisional, as
    // fitCaptions lays the row out again from the caption widths.
    for (std::size_t i = 0; i < std::size(legend); ++i) {
        const Legend &l = legend[i];
        m_stateSwatches[i] = named(new TColourSwatch(pt::ToQColor(l.colour), pTemp), l.swatch);
        m_stateSwatches[i]->setGeometry(x0 + l.x, 53, 10, 10);
        m_stateCaptions[i] = label(pTemp, l.caption, QString::fromLatin1(l.text), x0 + l.x + 12, 51);
        AddCaptionLine(m_stateCaptions[i], l.line);
    }

    auto *help = flatButton(pTemp, "SpeedButton5", QString(), QRect(x0 + 469, 48, 23, 22));
    pt::SetAccessibleWord(help, AccessibleWords::Help);
    help->setIcon(QIcon(Artwork::SmallIcon(Artwork::IconHelp)));
    help->setIconSize(QSize(16, 16));
    help->setProperty("tag", 5);
    ConnectGuarded(help, &QToolButton::clicked, this, [this] { emit helpRequested(HelpTopic()); });
    auto *back = flatButton(pTemp, "sbBack", QStringLiteral("back"), QRect(x0 + 496, 48, 94, 21));
    AddCaptionLine(back, CaptionLine::StateBack);
    ConnectGuarded(back, &QToolButton::clicked, this, [this] { sbBackClick(); });

    pTemp->hide();
}

void TTableTab::SetTabOrder()
{
    // The order the tab reads in: the table, the display-mode box, then the
    // state row and the temperature panel that takes its place. Runs once
    // the controls exist, and may run again after one is rebuilt.
    // The legend's captions follow the table, row by row as they stand.
    QList<const LegendEntry *> legend;
    for (const LegendEntry &e : kLegend)
        legend.append(&e);
    // Sorting by y and then x turns the column-wise table into reading order: (96, 8), (187, 8),
    // (96, 24), (187, 24), and so on, with the lone (96, 88) last.
    std::stable_sort(legend.begin(), legend.end(),
                     [](const LegendEntry *a, const LegendEntry *b) { return std::pair(a->y, a->x) < std::pair(b->y, b->x); });
    QList<QWidget *> chain{m_surface};
    for (const LegendEntry *e : legend)
        chain.append(findChild<QWidget *>(QString::fromLatin1(e->name)));
    chain << cbDisplayMode << BitBtn1 << cbTrends << lTrendMore << Label1;
    for (const StateButton &s : kStateButtons)
        chain.append(findChild<QWidget *>(QString::fromLatin1(s.name)));
    // Both panels stay in the chain permanently. Qt passes over hidden widgets when tabbing, so
    // the chain needs no rebuilding when a panel opens or closes.
    chain << sbDynamic << sbDisplayAll << tbTemperature << findChild<QWidget *>(QStringLiteral("SpeedButton5"))
          << findChild<QWidget *>(QStringLiteral("sbBack")) << sbPlay << tbYear
          << findChild<QWidget *>(QStringLiteral("sbTimelineBack")) << sbClearFound << sbExport;
    pt::SetFocusChain(chain);
}

void TTableTab::setStateRowCovered(bool covered)
{
    // The temperature panel lies over the state row and its caption: they
    // leave the Tab order meanwhile, and a focus on one moves to the panel.
    QList<QWidget *> row;
    // The group's buttons include "display all", so just the dynamic button and the caption need
    // adding by hand.
    for (QAbstractButton *b : m_stateGroup->buttons())
        row.append(b);
    row << sbDynamic << Label1;
    bool focused = false;
    for (QWidget *b : std::as_const(row)) {
        // The focus is noted before the policy changes and carried through the loop, as any one of
        // the widgets may hold it.
        focused = focused || b->hasFocus();
        b->setFocusPolicy(covered ? Qt::NoFocus : Qt::TabFocus);
    }
    // The timeline panel covers the same row, so TimelineShown picks the slider that receives the
    // focus. It must already give the right answer when this method is called.
    if (focused && covered)
        (TimelineShown() ? tbYear : tbTemperature)->setFocus(Qt::OtherFocusReason);
}

// With a caption 40 px wide, the name starts at 412 + 40 + 4 = 456 and its box is 553 - 3 - 456 =
// 94 px wide. A longer caption leaves the name less room.
void TTableTab::placeElementName()
{
    // The name starts a few pixels after its caption and gets the rest of
    // the box; a long name steps its face down to fit.
    lElementCaption->adjustSize();
    const int left = lElementCaption->x() + lElementCaption->width() + 4;
    lElementName->move(left, lElementName->y());
    pt::SetCaptionBox(lElementName, kNameBoxRight - 3 - left);
}

void TTableTab::RetranslateUi()
{
    lElementCaption->setText(tr("Element:"));
    for (const char *name : {"lKeyNumber", "lKeySymbol"}) {
        auto *key = findChild<QLabel *>(QLatin1String(name));
        // The fifth character tells the two names apart: 'N' in lKeyNumber, 'S' in lKeySymbol.
        // Another label added to this list would get the symbol text.
        key->setText(name[4] == 'N' ? tr("atomic number") : tr("symbol"));
        key->adjustSize();
    }
    for (const LegendEntry &e : kLegend) {
        auto *caption = findChild<TClickLabel *>(QLatin1String(e.name));
        caption->setText(CategoryText(e.category));
        pt::FitCaption(caption, kSwatchWidth - 4);
    }
    for (int m = 0; m < DisplayModes::Count; ++m)
        cbDisplayMode->setItemText(m, DisplayModes::ItemText(m));
    BitBtn1->setText(tr("more charts"));
    pt::FitCaption(BitBtn1, pt::CaptionBox(BitBtn1));
    Label1->setToolTip(tr("standard refers to a temperature of 298K at 1 atmosphere pressure"));
    tbTemperature->setToolTip(tr("drag this slider to see how the state of the elements changes with temperature"));
    showTemperatureTexts();
    showTimelineTexts();
    showFoundLine();
    updateTrendBox();
    sbExport->setText(tr("Save or print"));
    m_saveAction->setText(tr("&Save Table As..."));
    m_printAction->setText(tr("&Print Table..."));
    m_copyAction->setText(tr("&Copy Table as Picture"));
    m_surface->RetranslateUi();
    // The key tile's caption and the scale follow the mode's captions.
    m_board.ForgetKeyCaption();
    // The language can be set before the tiles exist. Recolouring is skipped then, and the last of
    // the SetupSteps applies the display mode once BuildTileTables has run.
    if (m_board.IsBuilt())
        cbDisplayModeChange();
    fitCaptions();
}

void TTableTab::fitCaptions()

{
    placeElementName();
    for (QAbstractButton *b : m_stateGroup->buttons())
        pt::FitCaption(b, pt::CaptionBox(b));
    pt::FitCaption(sbDynamic, pt::CaptionBox(sbDynamic));
    // The three state swatches of the temperature panel follow each other,
    // each after the caption of the one before.
    int x = kPanelInner + 11;
    // The first swatch stands at 9 + 11 = 20 and its caption at 32. If that caption is 20 px wide,
    // the next swatch goes to 20 + 12 + 20 + 10 = 62. Only x changes; the heights from
    // buildTemperaturePanel stay.
    for (std::size_t i = 0; i < m_stateSwatches.size(); ++i) {
        QWidget *swatch = m_stateSwatches[i];
        QLabel *caption = m_stateCaptions[i];
        swatch->move(x, swatch->y());
        caption->adjustSize();
        caption->move(x + 12, caption->y());
        x += 12 + caption->width() + 10;
    }
}

} // namespace pt
