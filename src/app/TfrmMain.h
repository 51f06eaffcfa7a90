// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/ElementDatabase.h"

#include <QMainWindow>
#include <QStringList>
#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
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
    QStringList BiographyTitles;
    QStringList DocumentTitles;
    QStringList GlossaryTitles;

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
    void wbMainCommandStateChange(int command, bool enable);

    TElementDatabase m_db;
    QString m_programFolder;
    QString m_dataFolder;
    int m_failedStep = 0;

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
};
