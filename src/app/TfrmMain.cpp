// SPDX-License-Identifier: GPL-3.0-or-later
#include "TfrmMain.h"
#include "FreeMemory.h"
#include "TPageControl.h"

#include "about/TfrmAbout.h"
#include "about/UpdateServer.h"
#include "model/DataPaths.h"
#include "morecharts/TExtraChartsPanel.h"
#include "pages/TNavigationStrip.h"
#include "pages/TPageView.h"
#include "search/TSearchTab.h"
#include "widgets/ErrorBox.h"
#include "widgets/FocusChain.h"
#include "widgets/Fonts.h"
#include "widgets/Named.h"
#include "widgets/TabPages.h"

#include <QApplication>
#include <QResizeEvent>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

namespace pt {

TfrmMain::TfrmMain(const QString &programFolder, const TMainServices &services, QWidget *parent)
    : QMainWindow(parent), m_services(services), m_programFolder(programFolder),
      m_updateHost(UpdateServer::HostOrDefault({}))
{
    if (m_services.errorBox)
        m_oldErrorBox = ErrorBox::SetTestHook(m_services.errorBox);
    if (m_services.desktopOpen)
        m_oldDesktopOpen = DesktopOpen::SetTestHook(m_services.desktopOpen);
    setObjectName(QStringLiteral("frmMain"));
    setFont(pt::UiFont(11));
    buildControls();
    FormCreate();
}

TfrmMain::~TfrmMain()
{
    if (m_services.errorBox)
        ErrorBox::SetTestHook(m_oldErrorBox);
    if (m_services.desktopOpen)
        DesktopOpen::SetTestHook(m_oldDesktopOpen);
}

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
    buildTabs(m_services.views.isEmpty() ? MainViews() : m_services.views);

    m_rightPanel = new QWidget(client);
    m_strip = new TNavigationStrip(m_rightPanel);
    m_strip->setGeometry(0, 0, DesignWidth - PageControlWidth, StripHeight);
    wbMain = Named(new TPageView(m_rightPanel), "wbMain");
    connect(wbMain, &TPageView::commandStateChange, m_strip, &TNavigationStrip::SetCommandState);
    connect(wbMain, &TPageView::beforeNavigate, this, &TfrmMain::wbMainBeforeNavigate2);
    connectStrip();

    m_extraCharts = new TExtraChartsPanel(m_db, client,
                                          m_services.chartPages.isEmpty() ? ExtraChartsPages() : m_services.chartPages);
    collectCommands();
    m_extraCharts->SetOwnCommands(m_ownCommands);
    m_extraCharts->SetCovered({pcMain, m_rightPanel});
    m_extraCharts->SetLanguageMenu(m_strip->LanguageMenu());
    connect(m_extraCharts, &TExtraChartsPanel::commandLink, this, &TfrmMain::runCommandLink);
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
    pt::SetFocusChain(m_strip->FocusOrder() + QList<QWidget *>{wbMain, tabBar(pcMain)});
    pt::SetFocusChain(m_extraCharts->FocusOrder());
}

void TfrmMain::buildTabs(const QList<TViewFactory> &views)
{
    QWidget *pages = TabPageParent(pcMain);
    const TViewContext context{m_db, m_titles};
    for (const TViewFactory &make : views) {
        TViewTab *tab = make(context, pages);
        m_tabs.append(tab);
        pcMain->addTab(tab, tab->TabIcon(), tab->TabCaption());
        connect(tab, &TViewTab::openPage, this, &TfrmMain::navigateMain);
        connect(tab, &TViewTab::helpRequested, this,
                [this](int tag) { Guarded([this, tag] { SpeedButton1Click(tag); }, this); });
        connect(tab, &TViewTab::showRequested, this, [this, tab] { showView(tab); });
        connect(tab, &TViewTab::tabShownChanged, this,
                [this, tab](bool shown) { pcMain->SetTabShown(pcMain->indexOf(tab), shown); });
        connect(tab, &TViewTab::moreChartsRequested, this, [this] { m_extraCharts->Show(); });
        connect(tab, &TViewTab::followLink, this,
                [this](const QString &url) { Guarded([this, &url] { wbMain->Navigate(url); }, this); });
        connect(tab, &TViewTab::elementsFound, this,
                [this, tab](const QList<int> &elements, const QString &what, bool inFront) {
                    Guarded(
                        [&] {
                            for (TViewTab *other : std::as_const(m_tabs)) {
                                if (other != tab && other->ShowFoundElements(elements, what) && inFront)
                                    showView(other);
                            }
                        },
                        this);
                });
    }
    // The tab put away has let go of what it can rebuild (see the tabs'
    // hide events); give those pages back once the switch is done.
    connect(pcMain, &QTabWidget::currentChanged, this, [this] { QTimer::singleShot(500, this, &ReturnFreeMemory); });
}

void TfrmMain::showView(TViewTab *view)
{
    // Chosen by a command, so the tab's own change handler does not run.
    const QSignalBlocker quiet(pcMain);
    pcMain->setCurrentWidget(view);
}

TSearchTab *TfrmMain::searchTab() const
{
    for (TViewTab *tab : m_tabs)
        if (auto *search = qobject_cast<TSearchTab *>(tab))
            return search;
    return nullptr;
}

void TfrmMain::connectStrip()
{
    connect(m_strip, &TNavigationStrip::pageRequested, this, &TfrmMain::navigateMain);
    ConnectGuarded(m_strip, &TNavigationStrip::backClicked, this, [this] { wbMain->GoBack(); });
    ConnectGuarded(m_strip, &TNavigationStrip::forwardClicked, this, [this] { wbMain->GoForward(); });
    ConnectGuarded(m_strip, &TNavigationStrip::helpClicked, this, [this] { bHelpClick(); });
    ConnectGuarded(m_strip, &TNavigationStrip::aboutClicked, this, [this] { ShowAboutBox(this); });
    connect(m_strip, &TNavigationStrip::languageChosen, this,
            [this](int index) { Guarded([this, index] { LoadLanguageDetails(index); }, this); });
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
    m_extraCharts->Cover(QSize(w, h));
}

void TfrmMain::buildShortcuts()
{
    // Back and forward act on the page view that has the keyboard, else on
    // the main one; Ctrl+F goes to the keyword search; F1 opens the help of
    // the tab in front.
    auto view = [this] {
        auto *focused = qobject_cast<TPageView *>(QApplication::focusWidget());
        return focused ? focused : wbMain;
    };
    const auto shortcut = [this](const QKeySequence &keys) { return new QShortcut(keys, this); };
    ConnectGuarded(shortcut(Qt::ALT | Qt::Key_Left), &QShortcut::activated, this, [view] { view()->GoBack(); });
    ConnectGuarded(shortcut(Qt::ALT | Qt::Key_Right), &QShortcut::activated, this, [view] { view()->GoForward(); });
    connect(shortcut(QKeySequence::Find), &QShortcut::activated, this, [this] {
        TSearchTab *search = searchTab();
        if (!search)
            return;
        pcMain->setCurrentWidget(search);
        if (auto *query = search->findChild<QWidget *>(QStringLiteral("eSearchQuery")))
            query->setFocus(Qt::ShortcutFocusReason);
    });
    // Ctrl+PageDown and Ctrl+PageUp step through the tabs, as in a browser.
    for (const auto &[keys, step] : {std::pair{QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1},
                                     std::pair{QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1}}) {
        connect(shortcut(keys), &QShortcut::activated, this, [this, step = step] {
            const int count = pcMain->count();
            if (count > 0)
                pcMain->setCurrentIndex((pcMain->currentIndex() + step + count) % count);
        });
    }
    ConnectGuarded(shortcut(QKeySequence::HelpContents), &QShortcut::activated, this, [this] {
        // The help of the tab in front; tabs without one open the guide.
        // The "more charts" panel steps aside so that the help shows.
        if (m_extraCharts->isVisible())
            m_extraCharts->Hide();
        const auto *front = qobject_cast<const TViewTab *>(pcMain->currentWidget());
        const int tag = front ? front->HelpTopic() : 0;
        tag ? SpeedButton1Click(tag) : bHelpClick();
    });
}

void TfrmMain::navigateMain(const QString &relativePath)
{
    Guarded([&] { wbMain->Navigate(DataPath(m_dataFolder, relativePath)); }, this);
}

} // namespace pt
