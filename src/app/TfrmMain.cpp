// SPDX-License-Identifier: GPL-3.0-or-later
#include "TfrmMain.h"

#include "Artwork.h"
#include "ErrorBox.h"
#include "model/DataPaths.h"
#include "pages/TPageView.h"
#include "table/TTableTab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QResizeEvent>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QToolButton>

namespace {

// Tab captions of the window design; the first five are replaced by the
// language's captions.
constexpr const char *kTabNames[] = {"tsMain", "tsGraph", "tsSearch", "tsAtomicRadius",
                                     "tsAtomicStructure", "tsMedia", "TabSheet1"};
constexpr const char *kTabCaptions[] = {"..", "..", "..", "..", "..", "Media", "Docs"};

QFont uiFont(int pixels, bool bold = false)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

template <typename W> W *named(W *w, const char *name)
{
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

} // namespace

TfrmMain::TfrmMain(const QString &programFolder, QWidget *parent)
    : QMainWindow(parent), m_programFolder(programFolder)
{
    setObjectName(QStringLiteral("frmMain"));
    setFont(uiFont(11));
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

    pcMain = named(new QTabWidget(client), "pcMain");
    pcMain->setGeometry(0, 0, PageControlWidth, DesignHeight);
    pcMain->setIconSize(QSize(32, 32));
    pcMain->setUsesScrollButtons(false);
    pcMain->setDocumentMode(false);
    for (int i = 0; i < 7; ++i) {
        QWidget *page = nullptr;
        if (i == 0) {
            tableTab = new TTableTab(m_db);
            page = tableTab;
            connect(tableTab, &TTableTab::openPage, this, &TfrmMain::navigateMain);
            connect(tableTab, &TTableTab::moreChartsClicked, this, [this] {
                pExtraCharts->raise();
                pExtraCharts->show();
            });
        } else {
            page = new QWidget;
        }
        page->setObjectName(QString::fromLatin1(kTabNames[i]));
        pcMain->addTab(page, Artwork::TabIcon(i), QString::fromLatin1(kTabCaptions[i]));
    }
    buildSearchTab(pcMain->widget(2));

    cbGraphElement = named(new QComboBox(pcMain->widget(1)), "cbGraphElement");
    cbGraphElement->setGeometry(8, 8, 160, 24);

    iAtomicRadius = named(new QLabel(pcMain->widget(3)), "iAtomicRadius");
    iAtomicRadius->setGeometry(8, 8, 449, 449);
    lbAtomicRadiusA = named(new QListWidget(pcMain->widget(3)), "lbAtomicRadiusA");
    lbAtomicRadiusA->setGeometry(464, 8, 160, 300);
    lbAtomicRadiusB = named(new QListWidget(pcMain->widget(3)), "lbAtomicRadiusB");
    lbAtomicRadiusB->setGeometry(464, 316, 160, 300);

    iAtomicStructure = named(new QLabel(pcMain->widget(4)), "iAtomicStructure");
    iAtomicStructure->setGeometry(8, 8, 449, 449);
    sbPause = named(new QToolButton(pcMain->widget(4)), "sbPause");
    sbPause->setGeometry(8, 464, 25, 25);
    lbElectronShell = named(new QListWidget(pcMain->widget(4)), "lbElectronShell");
    lbElectronShell->setGeometry(464, 8, 160, 600);

    cmMIBE = named(new QComboBox(pcMain->widget(5)), "cmMIBE");
    cmMIBE->setGeometry(8, 8, 160, 24);

    auto *docs = pcMain->widget(6);
    auto *label47 = named(new QLabel(QStringLiteral("Document Title"), docs), "Label47");
    label47->setGeometry(8, 10, 100, 20);
    cbDocTitle = named(new QComboBox(docs), "cbDocTitle");
    cbDocTitle->setGeometry(110, 6, 510, 24);
    wbDocuments = named(new TPageView(docs), "wbDocuments");
    wbDocuments->setGeometry(4, 36, 625, 600);
    connect(cbDocTitle, &QComboBox::activated, this, [this] { Guarded([this] { cbDocTitleChange(); }, this); });
    connect(wbDocuments, &TPageView::beforeNavigate, this, &TfrmMain::wbDocumentsBeforeNavigate2);

    m_rightPanel = new QWidget(client);
    auto *strip = new QWidget(m_rightPanel);
    strip->setGeometry(0, 0, DesignWidth - PageControlWidth, StripHeight);
    buildRightStrip(strip);
    wbMain = named(new TPageView(m_rightPanel), "wbMain");
    connect(wbMain, &TPageView::commandStateChange, this, &TfrmMain::wbMainCommandStateChange);
    connect(wbMain, &TPageView::beforeNavigate, this, &TfrmMain::wbMainBeforeNavigate2);

    buildOverlay();
    buildMenus();
    resizeEvent(nullptr);
}

void TfrmMain::buildRightStrip(QWidget *strip)
{
    bElementLists = named(new QPushButton(QStringLiteral("element lists"), strip), "bElementLists");
    bElementLists->setGeometry(4, 2, 120, 23);
    bBiography = named(new QPushButton(QStringLiteral("biography"), strip), "bBiography");
    bBiography->setGeometry(128, 2, 120, 23);
    bGlossary = named(new QPushButton(QStringLiteral("glossary"), strip), "bGlossary");
    bGlossary->setGeometry(252, 2, 120, 23);

    sbWebPrevious = named(new QToolButton(strip), "sbWebPrevious");
    sbWebPrevious->setArrowType(Qt::LeftArrow);
    sbWebPrevious->setGeometry(4, 27, 30, 23);
    sbWebPrevious->setEnabled(false);
    connect(sbWebPrevious, &QToolButton::clicked, this, [this] { Guarded([this] { wbMain->GoBack(); }, this); });
    sbWebNext = named(new QToolButton(strip), "sbWebNext");
    sbWebNext->setArrowType(Qt::RightArrow);
    sbWebNext->setGeometry(36, 27, 30, 23);
    sbWebNext->setEnabled(false);
    connect(sbWebNext, &QToolButton::clicked, this, [this] { Guarded([this] { wbMain->GoForward(); }, this); });

    bHelp = named(new QPushButton(QStringLiteral("help"), strip), "bHelp");
    bHelp->setGeometry(72, 27, 80, 23);
    bAbout = named(new QPushButton(QStringLiteral("&about"), strip), "bAbout");
    bAbout->setGeometry(156, 27, 80, 23);
    sbLanguage = named(new QToolButton(strip), "sbLanguage");
    sbLanguage->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    sbLanguage->setGeometry(252, 27, 120, 23);
    sbLanguage->setText(QStringLiteral("English"));
    sbLanguage->setIcon(QIcon(Artwork::Flag(0)));

    puElementLists = named(new QMenu(this), "puElementLists");
    puLanguage = named(new QMenu(this), "puLanguage");
}

void TfrmMain::buildSearchTab(QWidget *tab)
{
    auto *group = named(new QGroupBox(QStringLiteral(" Keyword Search "), tab), "GroupBox1");
    group->setGeometry(8, 8, 617, 110);
    auto *lSearchFor = named(new QLabel(QStringLiteral("..."), group), "lSearchFor");
    lSearchFor->setGeometry(10, 26, 90, 20);
    eSearchQuery = named(new QComboBox(group), "eSearchQuery");
    eSearchQuery->setEditable(true);
    eSearchQuery->setInsertPolicy(QComboBox::NoInsert);
    eSearchQuery->setGeometry(104, 24, 380, 24);
    auto *bSearch = named(new QPushButton(QStringLiteral("GO!"), group), "bSearch");
    bSearch->setGeometry(492, 24, 60, 24);
    auto *cbSAllKeywords = named(new QCheckBox(QStringLiteral("....."), group), "cbSAllKeywords");
    cbSAllKeywords->setGeometry(104, 54, 300, 20);
    auto *label2 = named(new QLabel(QStringLiteral("Searching over 92000 words!"), group), "Label2");
    label2->setGeometry(104, 80, 300, 20);

    auto *property = named(new QGroupBox(QStringLiteral(" Property Search "), tab), "GroupBox2");
    property->setGeometry(8, 124, 617, 60);
    auto *bPropertySearch = named(new QPushButton(QStringLiteral("GO!"), property), "bPropertySearch");
    bPropertySearch->setGeometry(492, 24, 60, 24);
}

void TfrmMain::buildOverlay()
{
    pExtraCharts = named(new QWidget(centralWidget()), "pExtraCharts");
    pExtraCharts->setGeometry(0, 0, 1012, 683);
    pExtraCharts->setAutoFillBackground(true);
    pcExtraCharts = named(new QTabWidget(pExtraCharts), "pcExtraCharts");
    pcExtraCharts->setGeometry(0, 0, 1012, 683);

    auto *levels = named(new QWidget, "tsEnergyLevels");
    iEnergyLevels = named(new QLabel(levels), "iEnergyLevels");
    iEnergyLevels->move(8, 8);
    auto *close = named(new QPushButton(QStringLiteral("&close"), levels), "BitBtn2");
    close->setGeometry(900, 610, 90, 28);
    connect(close, &QPushButton::clicked, pExtraCharts, &QWidget::hide);
    pcExtraCharts->addTab(levels, QStringLiteral("Energy Levels"));

    auto *tableView = named(new QWidget, "tsTableView");
    wbTable = named(new TPageView(tableView), "wbTable");
    auto *fill = new QVBoxLayout(tableView);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(wbTable);
    // Links in the table page open in the table page itself.
    pcExtraCharts->addTab(tableView, QStringLiteral("Table View"));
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

void TfrmMain::cbDocTitleChange()
{
    const int i = cbDocTitle->currentIndex();
    if (i < 0 || i >= Titles.DocumentTitles.size())
        return;
    const QString page = TextBeforeSlash(Titles.DocumentTitles[i]);
    wbDocuments->Navigate(DataPath(m_dataFolder, QStringLiteral("data\\document\\") + page + QStringLiteral(".htm")));
}

void TfrmMain::wbDocumentsBeforeNavigate2(const QString &url, bool &cancel)
{
    // Documents open in the Docs tab; anything else (an element page, a
    // glossary entry, a page command) goes to the main page view.
    QString path = url;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (path.contains(QLatin1String("/document/")))
        return;
    cancel = true;
    Guarded([this, &url] { wbMain->Navigate(url); }, this);
}
