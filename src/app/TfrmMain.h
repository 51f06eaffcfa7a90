// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TMainServices.h"
#include "model/ElementDatabase.h"
#include "model/TitleCatalogues.h"

#include "model/PageCommand.h"

#include <QHash>
#include <QMainWindow>

namespace pt {

class TPageControl;
class TExtraChartsPanel;
class TLanguageText;
class TNavigationRequest;
class TNavigationStrip;
class TPageView;
class TSearchTab;
class TViewTab;


/// The main window: it owns the element database, the tabs and the page
/// views, runs the start-up table (FormCreate), hands languages and page
/// commands to the views and saves the settings on close; it only wires.
/// The tabs come from one list (MainViews(), or the services' own), and
/// each brings its icon, start-up steps, help topic and page commands.
class TfrmMain : public QMainWindow
{
    Q_OBJECT
public:
    /// programFolder ends with a separator; custom.ini is looked for there
    /// and, without it, the data folder is programFolder itself. The
    /// services' hooks are in place while the window lives.
    explicit TfrmMain(const QString &programFolder, const TMainServices &services = {}, QWidget *parent = nullptr);
    ~TfrmMain() override;

    static constexpr int DesignWidth = 1022;
    static constexpr int DesignHeight = 719;
    static constexpr int PageControlWidth = 639;
    static constexpr int StripHeight = 51;

    const QString &DataFolder() const { return m_dataFolder; }
    const TElementDatabase &Database() const { return m_db; }
    /// Glossary, biography and document titles and the image catalogue.
    const TTitleCatalogues &Titles() const { return m_titles; }
    /// The set-up step that failed (1..28), or 0 when set-up ran to its end.
    int FailedSetupStep() const { return m_failedStep; }
    /// Opens the page of the element that text names (as on the command
    /// line: a name in the interface language or in English, a symbol or
    /// an atomic number) in the main page view. False when no element is
    /// called so.
    bool OpenElementPage(const QString &text);
    /// Applies language index (0..8; anything else shows English).
    void LoadLanguageDetails(int index);
    /// The language index as stored with the language button.
    int LanguageTag() const { return m_languageTag; }
    /// Entries of the search query box's history, oldest first.
    QStringList SearchHistoryEntries() const;
    /// Whether the settings placed the window; otherwise it is centred.
    bool PositionRestored() const { return m_positionRestored; }
    /// The tabs of the main page control, in tab order.
    const QList<TViewTab *> &Views() const { return m_tabs; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Window parts (TfrmMain.cpp).
    void buildControls();
    void buildTabs(const QList<TViewFactory> &views);
    void connectStrip();
    void buildShortcuts();
    void SetTabOrder();
    void navigateMain(const QString &relativePath);

    // Start-up and shutdown (TfrmMainSetup.cpp).
    void FormCreate();
    void setDataFolder();
    void loadTitles();

    // Languages, menus and settings (TfrmMainLanguage.cpp).
    void applyLanguage(const TLanguageText &text);
    void SpeedButton1Click(int tag);
    void bHelpClick();
    QString settingsFile() const;
    void LoadSettings();
    void SaveSettings();

    // Page commands (TfrmMainCommands.cpp).
    void wbMainBeforeNavigate2(TNavigationRequest &request);
    void runCommandLink(const QString &url);
    void runPageCommand(const TPageCommand &command);
    /// Reads the commands of the tabs and panel pages once (they are fixed).
    void collectCommands();
    void showView(TViewTab *view);
    TSearchTab *searchTab() const;

    TMainServices m_services;
    // The hooks the services replaced, put back on closing.
    ErrorBox::Hook m_oldErrorBox;
    DesktopOpen::Hook m_oldDesktopOpen;
    TElementDatabase m_db;
    TTitleCatalogues m_titles;
    QString m_programFolder;
    QString m_dataFolder;
    int m_failedStep = 0;
    int m_languageTag = 0;
    QString m_updateHost;
    // What set-up read, so closing writes back only what was loaded.
    bool m_settingsLoaded = false;
    bool m_historyLoaded = false;
    bool m_positionRestored = false;

    TPageControl *pcMain = nullptr;
    QList<TViewTab *> m_tabs;
    // The tab that answers each page-command keyword, and the commands that
    // tabs and panel pages added beside the built-in ones.
    QHash<QString, TViewTab *> m_commandTabs;
    QList<TPageCommandSyntax> m_ownCommands;

    QWidget *m_rightPanel = nullptr;
    TNavigationStrip *m_strip = nullptr;
    TPageView *wbMain = nullptr;
    TExtraChartsPanel *m_extraCharts = nullptr;
};

} // namespace pt
