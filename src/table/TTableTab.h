// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FittedCaptions.h"
#include "FlashState.h"
#include "TableColours.h"
#include "TileBoard.h"
#include "widgets/TViewTab.h"

#include <QColor>
#include <array>
#include <memory>
#include <optional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QSlider;
class QTimer;
class QToolButton;
class QAction;

namespace pt {

struct TElementDatabase;
class TClickLabel;
class TTablePicture;
class TTableSurface;

/// The periodic-table tab: tiles, category legend, state and temperature
/// controls, display modes and the flashing tile. Pages are opened through
/// openPage with a path relative to the data folder.
class TTableTab : public TViewTab
{
    Q_OBJECT
public:
    explicit TTableTab(const TElementDatabase &db, QWidget *parent = nullptr);
    ~TTableTab() override;

    // The view's entry points to the main window (its *TabEntry.cpp).
    QIcon TabIcon() const override;
    QList<TSetupStep> SetupSteps() override;
    QList<TPageCommandSyntax> PageCommands() const override;
    void RunPageCommand(const TPageCommand &command) override;

    /// Builds the colour ramp of the display modes and paints the scale.
    void GenerateGradient();
    /// Fills the tile tables and wires every tile to its element.
    void BuildTileTables();
    /// Sets the symbol tooltips from the element names.
    void RefreshElementNames() override;
    int HelpTopic() const override { return 5; }
    /// Sets the tab's own texts in the interface language, then fits the
    /// state captions (the caption lines are in by then) and re-flows the
    /// temperature legend.
    void RetranslateUi() override;
    /// Applies the selected display mode to all tiles.
    void cbDisplayModeChange();

    /// Makes tile n blink for eleven ticks; numbers outside 1..118 are
    /// ignored.
    void StartTileFlash(int n);
    /// One tick of the flash timer.
    void TimerFlashTimer();
    /// Shows the temperature panel and colours the tiles by state.
    void sbDynamicClick();
    /// Moves the slider to kelvin (clamped to 0..6000) and applies it.
    void SetTemperature(int kelvin);
    /// Selects display mode m (0..10) and applies it; any other m leaves
    /// the tiles unchanged.
    void SelectDisplayMode(int m);
    /// Recolours tiles 1..96 by their state at t and repaints.
    void RefreshPT(int t);

    /// Current fill of tile n.
    QColor TileBackground(int n) const;
    /// Whether the number, symbol and value labels of tile n are shown.
    bool TileLabelsVisible(int n) const;
    /// The value line tile n shows.
    QString TileValueText(int n) const;
    /// The caption of the element-name box.
    QString ElementNameCaption() const;
    /// The tooltip of tile n's symbol.
    QString TileHint(int n) const;
    const TTileBoard &Board() const { return m_board; }
    const TFlashState &Flash() const { return m_flash; }
    bool FlashTimerActive() const;

    /// The table as it shows now (the flashing tile in its own colour),
    /// with a title line and the legend or colour scale, for export.
    std::shared_ptr<TTablePicture> Picture() const;
    /// Ctrl+S: asks for a file (PDF, SVG or PNG) and its size, and saves
    /// the picture there.
    void SavePicture();
    /// Ctrl+P: prints the picture through the print dialog.
    void PrintPicture();
    /// Ctrl+C: puts the picture on the clipboard.
    void CopyPicture();

    /// Lights elements (atomic numbers) and dims the rest; what names them
    /// in the line under the table ("search for “iron”").
    bool ShowFoundElements(const QList<int> &elements, const QString &what) override;
    void SetFoundElements(const QList<int> &elements, const QString &what);
    /// Every tile lit again (Escape, the clear button, "display all").
    void ClearFound();
    bool FoundActive() const { return m_found.has_value(); }
    /// The line under the table: what is lit and how many.
    QString FoundText() const;
    /// Lights the elements of category code 1..11 (a click on its legend
    /// caption); a second click on the same one puts the light out.
    void LightCategory(int category);

    /// The timeline: shows the discovery-year colouring with elements not
    /// yet found by year dimmed (year clamped to the slider; anything
    /// before its start stands for antiquity).
    void SetTimelineYear(int year);
    bool TimelineShown() const;
    int TimelineYear() const;
    /// The year's discoveries as the timeline names them.
    QString TimelineNews() const;
    /// Plays the timeline from where it stands (from the start when at the
    /// end), or pauses it.
    void ToggleTimelinePlay();
    bool TimelinePlaying() const;
    /// One step of the timeline while it plays.
    void TimelineTick();
    /// The slider's first position, which stands for antiquity.
    static constexpr int TimelineStart = 1660;
    /// The last year of the slider: this year.
    static int TimelineEnd();

    /// Shows or hides the trend arrows of the colouring shown.
    void SetTrendArrows(bool on);
    bool TrendArrowsShown() const;
    /// The trend box's text (what the arrows say), empty when hidden.
    QString TrendText() const;

signals:
    /// The "more charts" button was pressed.
    void moreChartsClicked();

private:
    void buildControls();
    void buildKeyTile();
    void buildLegend();
    void buildStateRow();
    void buildTemperaturePanel();
    void placeElementName();
    void buildDisplayModeBox();
    void SetTabOrder();
    void setStateRowCovered(bool covered);
    void fitCaptions();

    void s1MouseMove(int n);
    void tsMainMouseMove();
    void tileMouseDown(int n, TilePart part, Qt::MouseButtons held);
    void ToggleStateDisplay(int state);
    void sbDisplayAllClick();
    void tbTemperatureChange();
    void showTemperatureTexts();
    void sbBackClick();
    void openElementPage(int n);
    QString tileDescription(int n) const;
    void showScale(int m);
    void showKeyCaption();
    void buildExportActions();
    void buildFoundBar();
    void buildTimelinePanel();
    void buildTrendBox();
    /// Lights what is found and, in the timeline, what is discovered.
    void applyLit();
    void showFoundLine();
    void showTimeline(bool shown);
    void timelineChanged();
    void showTimelineTexts();
    void updateTrendBox();
    QString litWords(int n) const;
    void uncheckStateButtons();
    QString pictureTitle() const;
    void addLabelTo(TTablePicture &picture, const QLabel *label) const;

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:

    TTileBoard m_board;
    // The element whose name the name box shows (0: none).
    int m_namedElement = 0;
    TGradient m_gradient{};
    TFlashState m_flash;
    TFittedCaptions m_fitted;
    QTimer *m_timerFlash = nullptr;
    TTableSurface *m_surface = nullptr;

    QLabel *lElementCaption = nullptr;
    QLabel *lElementName = nullptr;
    QLabel *lLegendProperty = nullptr;
    TClickLabel *Label1 = nullptr;
    QButtonGroup *m_stateGroup = nullptr;
    QToolButton *sbDynamic = nullptr;
    QToolButton *sbDisplayAll = nullptr;
    QFrame *pTemp = nullptr;
    QSlider *tbTemperature = nullptr;
    QLabel *lTemp = nullptr;
    QLabel *lTempC = nullptr;
    QLabel *lTempF = nullptr;
    QGroupBox *gbDM = nullptr;
    QComboBox *cbDisplayMode = nullptr;
    QPushButton *BitBtn1 = nullptr;
    QLabel *iScale = nullptr;
    QLabel *lSpectraLow = nullptr;
    QLabel *lSpectraHigh = nullptr;
    QLabel *lDisplayModeThing = nullptr;
    // The temperature panel's gas, liquid and solid swatches and captions.
    std::array<QWidget *, 3> m_stateSwatches{};
    std::array<QLabel *, 3> m_stateCaptions{};
    // What is lit: the elements found, what found them and, for a legend
    // category, which one (0: none).
    std::optional<TLitSet> m_found;
    QString m_foundWhat;
    int m_foundCategory = 0;
    // The state whose button lit the elements (0: none).
    int m_foundState = 0;
    // After the temperature view's "back": category colours, the values of
    // the mode still chosen.
    bool m_categoryColoursOverMode = false;
    QLabel *lFound = nullptr;
    QToolButton *sbClearFound = nullptr;
    // The timeline panel, over the state row like the temperature panel.
    QFrame *pTimeline = nullptr;
    QSlider *tbYear = nullptr;
    QToolButton *sbPlay = nullptr;
    QLabel *lYear = nullptr;
    QLabel *lYearKnown = nullptr;
    QLabel *lYearNews = nullptr;
    QTimer *m_timelineTimer = nullptr;
    // The trend arrows, in the place of the category legend.
    QCheckBox *cbTrends = nullptr;
    QFrame *pTrends = nullptr;
    QLabel *lTrendAcross = nullptr;
    QLabel *lTrendDown = nullptr;
    QLabel *lTrendMore = nullptr;
    QLabel *lScaleNote = nullptr;
    QToolButton *sbExport = nullptr;
    QAction *m_saveAction = nullptr;
    QAction *m_printAction = nullptr;
    QAction *m_copyAction = nullptr;
};

} // namespace pt
