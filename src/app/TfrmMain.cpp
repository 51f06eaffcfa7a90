// SPDX-License-Identifier: GPL-3.0-or-later
#include "TfrmMain.h"
#include "FreeMemory.h"

#include "about/TfrmAbout.h"
#include "charts/TChartTab.h"
#include "i18n/Languages.h"
#include "media/TMediaTab.h"
#include "model/DataPaths.h"
#include "pages/HelpPages.h"
#include "pages/TDocumentsTab.h"
#include "pages/TPageView.h"
#include "radius/TRadiusTab.h"
#include "search/TSearchTab.h"
#include "shells/TShellTab.h"
#include "table/TTableTab.h"
#include "widgets/AccessibleNames.h"
#include "widgets/Artwork.h"
#include "widgets/ErrorBox.h"
#include "widgets/FocusChain.h"
#include "widgets/Fonts.h"
#include "widgets/Named.h"
#include "widgets/TPageControl.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QApplication>
#include <QHBoxLayout>
#include <QHash>
#include <QResizeEvent>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace pt {

using pt::Named;

namespace {
// Captions of the media and documents tabs; the other five come from the
// language's captions.
constexpr const char *kTabCaptions[] = {"..", "..", "..", "..", "..", "Media", "Docs"};
} // namespace

TfrmMain::TfrmMain(const QString &programFolder, QWidget *parent)
    : QMainWindow(parent), m_programFolder(programFolder)
{
    setObjectName(QStringLiteral("frmMain"));
    setFont(pt::UiFont(11));
    buildControls();
    FormCreate();
}

TfrmMain::~TfrmMain() = default;

void TfrmMain::buildControls()
{
    auto *client = new QWidget(this);
    setCentralWidget(client);
    // Height is fixed and the width never drops below the design width;
    // extra width goes to the page view.
    setMinimumSize(DesignWidth, DesignHeight);
    setMaximumHeight(DesignHeight);
    resize(DesignWidth, DesignHeight);

    pcMain = Named(new TPageControl(client), "pcMain");
    pcMain->setGeometry(0, 0, PageControlWidth, DesignHeight);
    pcMain->setIconSize(QSize(32, 32));
    pcMain->setDocumentMode(false);
    buildTabs();

    m_rightPanel = new QWidget(client);
    auto *strip = new QWidget(m_rightPanel);
    strip->setGeometry(0, 0, DesignWidth - PageControlWidth, StripHeight);
    buildRightStrip(strip);
    wbMain = Named(new TPageView(m_rightPanel), "wbMain");
    connect(wbMain, &TPageView::commandStateChange, this, &TfrmMain::wbMainCommandStateChange);
    connect(wbMain, &TPageView::beforeNavigate, this, &TfrmMain::wbMainBeforeNavigate2);

    buildOverlay();
    buildMenus();
    buildShortcuts();
    SetTabOrder();
    resizeEvent(nullptr);
}

void TfrmMain::SetTabOrder()
{
    // The tabs and the tab in front, then the buttons above the page view
    // row by row, then the page view, and round again to the tabs; each tab
    // orders its own controls. The overlay reads the same way: its tabs, the
    // buttons, the page. Runs once the controls exist, and may run again.
    // The tab bars are named themselves: ordering a page control by its own
    // name would let Qt cut its pages' controls out of the window's chain.
    const auto tabBar = [](QTabWidget *tabs) {
        return tabs->findChild<QTabBar *>(QString(), Qt::FindDirectChildrenOnly);
    };
    pt::SetFocusChain({bElementLists, bBiography, bGlossary, sbWebPrevious, sbWebNext, bHelp, bAbout, sbLanguage,
                       wbMain, tabBar(pcMain)});
    pt::SetFocusChain({tabBar(pcExtraCharts), findChild<QWidget *>(QStringLiteral("BitBtn2")),
                       findChild<QWidget *>(QStringLiteral("bTableBack")),
                       findChild<QWidget *>(QStringLiteral("bTableHome")),
                       findChild<QWidget *>(QStringLiteral("bTableClose")), wbTable});
}

void TfrmMain::buildTabs()
{
    m_tableTab = new TTableTab(m_db);
    m_chartTab = new TChartTab(m_db);
    m_searchTab = new TSearchTab(m_db, m_titles);
    m_radiusTab = new TRadiusTab(m_db);
    m_shellTab = new TShellTab(m_db);
    m_mediaTab = new TMediaTab(m_db, m_titles);
    m_documentsTab = new TDocumentsTab(m_db, m_titles);
    m_tabs = {m_tableTab, m_chartTab, m_searchTab, m_radiusTab, m_shellTab, m_mediaTab, m_documentsTab};
    for (int i = 0; i < m_tabs.size(); ++i) {
        pcMain->addTab(m_tabs[i], Artwork::TabIcon(i), QString::fromLatin1(kTabCaptions[i]));
        connect(m_tabs[i], &TViewTab::openPage, this, &TfrmMain::navigateMain);
        connect(m_tabs[i], &TViewTab::helpRequested, this,
                [this](int tag) { Guarded([this, tag] { SpeedButton1Click(tag); }, this); });
    }
    // The tab put away has let go of what it can rebuild (see the tabs'
    // hide events); give those pages back once the switch is done.
    connect(pcMain, &QTabWidget::currentChanged, this, [this] { QTimer::singleShot(500, this, &ReturnFreeMemory); });
    connect(m_tableTab, &TTableTab::moreChartsClicked, this, &TfrmMain::showOverlay);
    connect(m_documentsTab, &TDocumentsTab::followLink, this,
            [this](const QString &url) { Guarded([this, &url] { wbMain->Navigate(url); }, this); });
}

void TfrmMain::buildRightStrip(QWidget *strip)
{
    bElementLists = Named(new QPushButton(QStringLiteral("element lists"), strip), "bElementLists");
    bElementLists->setGeometry(4, 2, 120, 23);
    bBiography = Named(new QPushButton(QStringLiteral("biography"), strip), "bBiography");
    bBiography->setGeometry(128, 2, 120, 23);
    bGlossary = Named(new QPushButton(QStringLiteral("glossary"), strip), "bGlossary");
    bGlossary->setGeometry(252, 2, 120, 23);

    sbWebPrevious = Named(new QToolButton(strip), "sbWebPrevious");
    sbWebPrevious->setArrowType(Qt::LeftArrow);
    sbWebPrevious->setGeometry(4, 27, 30, 23);
    sbWebPrevious->setEnabled(false);
    pt::SetAccessibleWord(sbWebPrevious, AccessibleWords::Back);
    connect(sbWebPrevious, &QToolButton::clicked, this, [this] { Guarded([this] { wbMain->GoBack(); }, this); });
    sbWebNext = Named(new QToolButton(strip), "sbWebNext");
    sbWebNext->setArrowType(Qt::RightArrow);
    sbWebNext->setGeometry(36, 27, 30, 23);
    sbWebNext->setEnabled(false);
    pt::SetAccessibleWord(sbWebNext, AccessibleWords::Forward);
    connect(sbWebNext, &QToolButton::clicked, this, [this] { Guarded([this] { wbMain->GoForward(); }, this); });

    bHelp = Named(new QPushButton(QStringLiteral("help"), strip), "bHelp");
    bHelp->setGeometry(72, 27, 80, 23);
    bAbout = Named(new QPushButton(QStringLiteral("&about"), strip), "bAbout");
    bAbout->setGeometry(156, 27, 80, 23);
    connect(bAbout, &QPushButton::clicked, this, [this] { Guarded([this] { ShowAboutBox(this); }, this); });
    sbLanguage = Named(new QToolButton(strip), "sbLanguage");
    sbLanguage->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    sbLanguage->setGeometry(252, 27, 120, 23);
    sbLanguage->setText(QStringLiteral("English"));
    sbLanguage->setIcon(QIcon(Artwork::Flag(LanguageEnglish)));

    puElementLists = Named(new QMenu(this), "puElementLists");
    puLanguage = Named(new QMenu(this), "puLanguage");
}

void TfrmMain::buildOverlay()
{
    pExtraCharts = Named(new QWidget(centralWidget()), "pExtraCharts");
    pExtraCharts->setGeometry(0, 0, 1012, 683);
    pExtraCharts->setAutoFillBackground(true);
    pcExtraCharts = Named(new QTabWidget(pExtraCharts), "pcExtraCharts");
    pcExtraCharts->setGeometry(0, 0, 1012, 683);

    auto *levels = Named(new QWidget, "tsEnergyLevels");
    iEnergyLevels = Named(new QLabel(levels), "iEnergyLevels");
    iEnergyLevels->move(8, 8);
    auto *close = Named(new QPushButton(QStringLiteral("&close"), levels), "BitBtn2");
    close->setGeometry(900, 610, 90, 28);
    connect(close, &QPushButton::clicked, this, &TfrmMain::hideOverlay);
    pcExtraCharts->addTab(levels, QStringLiteral("Energy Levels"));

    // Links in the table page open in the table page itself; a bar above it
    // leads back, home to the table page, and out of the overlay.
    auto *tableView = Named(new QWidget, "tsTableView");
    auto *bar = new QHBoxLayout;
    auto *back = Named(new QPushButton(QStringLiteral("back"), tableView), "bTableBack");
    auto *home = Named(new QPushButton(QStringLiteral("table page"), tableView), "bTableHome");
    auto *closeTable = Named(new QPushButton(QStringLiteral("close"), tableView), "bTableClose");
    back->setEnabled(false);
    bar->addWidget(back);
    bar->addWidget(home);
    bar->addStretch(1);
    bar->addWidget(closeTable);
    wbTable = Named(new TPageView(tableView), "wbTable");
    auto *fill = new QVBoxLayout(tableView);
    fill->setContentsMargins(4, 4, 4, 0);
    fill->addLayout(bar);
    fill->addWidget(wbTable);
    connect(back, &QPushButton::clicked, this, [this] { Guarded([this] { wbTable->GoBack(); }, this); });
    connect(home, &QPushButton::clicked, this, [this] {
        Guarded([this] { wbTable->Navigate(DataPath(m_dataFolder, QStringLiteral("data\\idx_tableview.htm"))); }, this);
    });
    connect(closeTable, &QPushButton::clicked, this, &TfrmMain::hideOverlay);
    connect(wbTable, &TPageView::commandStateChange, back, [back](int command, bool enable) {
        if (command == TPageView::CommandBack)
            back->setEnabled(enable);
    });
    connect(wbTable, &TPageView::beforeNavigate, this, &TfrmMain::wbTableBeforeNavigate2);
    pcExtraCharts->addTab(tableView, QStringLiteral("Table View"));

    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), pExtraCharts);
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, &TfrmMain::hideOverlay);
    pExtraCharts->hide();
}

void TfrmMain::resizeEvent(QResizeEvent *event)
{
    if (event)
        QMainWindow::resizeEvent(event);
    const int w = centralWidget()->width();
    const int h = centralWidget()->height();
    pcMain->setGeometry(0, 0, PageControlWidth, h);
    m_rightPanel->setGeometry(PageControlWidth, 0, qMax(0, w - PageControlWidth), h);
    wbMain->setGeometry(0, StripHeight, m_rightPanel->width(), qMax(0, h - StripHeight));
    // The overlay covers the whole client area whatever its width.
    pExtraCharts->resize(w, h);
    pcExtraCharts->resize(w, h);
}

void TfrmMain::buildShortcuts()
{
    // Back and forward act on the page view that has the keyboard, else on
    // the main one; Ctrl+F goes to the keyword search; F1 opens the help of
    // the tab in front.
    auto pageView = [this] {
        auto *focused = qobject_cast<TPageView *>(QApplication::focusWidget());
        return focused ? focused : wbMain;
    };
    auto *back = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Left), this);
    connect(back, &QShortcut::activated, this, [this, pageView] { Guarded([&] { pageView()->GoBack(); }, this); });
    auto *forward = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Right), this);
    connect(forward, &QShortcut::activated, this, [this, pageView] { Guarded([&] { pageView()->GoForward(); }, this); });
    auto *find = new QShortcut(QKeySequence::Find, this);
    connect(find, &QShortcut::activated, this, [this] {
        pcMain->setCurrentWidget(m_searchTab);
        if (auto *query = m_searchTab->findChild<QWidget *>(QStringLiteral("eSearchQuery")))
            query->setFocus(Qt::ShortcutFocusReason);
    });
    auto *help = new QShortcut(QKeySequence::HelpContents, this);
    connect(help, &QShortcut::activated, this, [this] {
        Guarded(
            [this] {
                // The help button of the tab in front; tabs without one open
                // the guide.
                static const QHash<QString, int> tags = {
                    {QStringLiteral("tsMain"), HelpPages::Temperature}, {QStringLiteral("tsGraph"), HelpPages::Chart},
                    {QStringLiteral("tsSearch"), HelpPages::Search},    {QStringLiteral("tsAtomicRadius"), HelpPages::Radius},
                    {QStringLiteral("tsAtomicStructure"), HelpPages::Shells}};
                const int tag = tags.value(pcMain->currentWidget()->objectName());
                if (tag)
                    SpeedButton1Click(tag);
                else
                    bHelpClick();
            },
            this);
    });
}

void TfrmMain::showOverlay()
{
    // What the overlay covers leaves the keyboard's reach until it closes.
    if (!pExtraCharts->isVisible())
        m_focusBeforeOverlay = QApplication::focusWidget();
    pcMain->setEnabled(false);
    m_rightPanel->setEnabled(false);
    if (iEnergyLevels->pixmap().isNull()) {
        Guarded(
            [this] {
                iEnergyLevels->setPixmap(energyLevelsPicture());
                iEnergyLevels->adjustSize();
            },
            this);
    }
    if (m_tablePagePending) {
        m_tablePagePending = false;
        Guarded([this] { wbTable->Navigate(DataPath(m_dataFolder, QStringLiteral("data\\idx_tableview.htm"))); }, this);
    }
    pExtraCharts->raise();
    pExtraCharts->show();
    pcExtraCharts->setFocus(Qt::OtherFocusReason);
}

void TfrmMain::hideOverlay()
{
    const bool hadFocus = pExtraCharts->isAncestorOf(QApplication::focusWidget());
    pcMain->setEnabled(true);
    m_rightPanel->setEnabled(true);
    pExtraCharts->hide();
    iEnergyLevels->clear(); // read again when the overlay next shows
    if (hadFocus)
        (m_focusBeforeOverlay ? m_focusBeforeOverlay.data() : pcMain)->setFocus(Qt::OtherFocusReason);
}

void TfrmMain::navigateMain(const QString &relativePath)
{
    Guarded([&] { wbMain->Navigate(DataPath(m_dataFolder, relativePath)); }, this);
}

void TfrmMain::wbMainCommandStateChange(int command, bool enable)
{
    if (command == TPageView::CommandForward)
        sbWebNext->setEnabled(enable);
    else if (command == TPageView::CommandBack)
        sbWebPrevious->setEnabled(enable);
}

} // namespace pt
