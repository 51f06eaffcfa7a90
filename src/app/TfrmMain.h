// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/ElementDatabase.h"
#include "model/TitleCatalogues.h"
#include "pages/PageCommand.h"

#include <QMainWindow>
#include <QStringList>
#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QTabWidget;
class QToolButton;
class TPageView;
class TTableTab;

/// The main window. It owns every control and the element database, runs
/// the start-up sequence in FormCreate and saves the settings on close.
/// Each tab's behaviour lives in its own class; this class wires them.
class TfrmMain : public QMainWindow
{
    Q_OBJECT
public:
    /// programFolder ends with a separator; custom.ini is looked for there
    /// and, without it, the data folder is programFolder itself.
    explicit TfrmMain(const QString &programFolder, QWidget *parent = nullptr);
    ~TfrmMain() override;

    static constexpr int DesignWidth = 1022;
    static constexpr int DesignHeight = 719;
    static constexpr int PageControlWidth = 639;
    static constexpr int StripHeight = 51;

    const QString &DataFolder() const { return m_dataFolder; }
    const TElementDatabase &Database() const { return m_db; }
    /// The set-up step that failed (1..28), or 0 when set-up ran to its end.
    int FailedSetupStep() const { return m_failedStep; }

    QTabWidget *pcMain = nullptr;
    TPageView *wbMain = nullptr;
    TPageView *wbTable = nullptr;
    TTableTab *tableTab = nullptr;

    std::array<double, 360> SinTable{};
    std::array<double, 360> CosTable{};
    QStringList CustomGraphList;
    /// Glossary, biography and document titles and the image catalogue.
    TTitleCatalogues Titles;

    /// Applies language index (0..8; anything else shows English).
    void LoadLanguageDetails(int index);
    /// The language index as stored with the language button.
    int LanguageTag() const { return m_languageTag; }
    /// Entries of the search query box's history, oldest first.
    QStringList SearchHistoryEntries() const;
    QString SettingsPath() const { return m_settingsPath; }
    /// Where zorv.ini is kept; tests point it at a temporary folder.
    static void SetSettingsPathOverride(const QString &path);

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildControls();
    void buildRightStrip(QWidget *strip);
    void buildSearchTab(QWidget *tab);
    void buildOverlay();
    void FormCreate();
    void runSetupStep(int step);
    void FormClose();
    void navigateMain(const QString &relativePath);
    QString settingsFile() const;
    void LoadSettings();
    void SaveSettings();
    void applyCaption(const QString &objectName, const QString &caption);
    void sbLanguageClick();
    void bElementListsClick();
    void buildMenus();
    void wbMainCommandStateChange(int command, bool enable);
    void wbMainBeforeNavigate2(const QString &url, bool &cancel);
    void runPageCommand(PageCommandKind kind, const QString &url);
    void cbDocTitleChange();
    void wbDocumentsBeforeNavigate2(const QString &url, bool &cancel);

    TElementDatabase m_db;
    QString m_programFolder;
    QString m_dataFolder;
    int m_failedStep = 0;
    int m_languageTag = 0;
    QString m_settingsPath;

    QWidget *m_rightPanel = nullptr;
    QWidget *pExtraCharts = nullptr;
    QTabWidget *pcExtraCharts = nullptr;
    QLabel *iEnergyLevels = nullptr;
    QLabel *iAtomicStructure = nullptr;
    QLabel *iAtomicRadius = nullptr;
    QToolButton *sbPause = nullptr;
    QToolButton *sbWebPrevious = nullptr;
    QToolButton *sbWebNext = nullptr;
    QToolButton *sbLanguage = nullptr;
    QPushButton *bElementLists = nullptr;
    QPushButton *bGlossary = nullptr;
    QPushButton *bBiography = nullptr;
    QPushButton *bHelp = nullptr;
    QPushButton *bAbout = nullptr;
    QComboBox *eSearchQuery = nullptr;
    QComboBox *cbDocTitle = nullptr;
    TPageView *wbDocuments = nullptr;
    QMenu *puElementLists = nullptr;
    QMenu *puLanguage = nullptr;
    QListWidget *lbElectronShell = nullptr;
    QListWidget *lbAtomicRadiusA = nullptr;
    QListWidget *lbAtomicRadiusB = nullptr;
    QComboBox *cbGraphElement = nullptr;
    QComboBox *cmMIBE = nullptr;
};
