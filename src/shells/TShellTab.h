// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "AngleTables.h"
#include "ShellAnimation.h"
#include "widgets/TViewTab.h"

class QLabel;
class QListWidget;
class QTimer;
class QToolButton;

namespace pt {

class TShellPicture;

/// The atomic structure tab: a shell model whose electrons circle the
/// nucleus, one degree per 20-ms tick. The timer only ticks while the tab
/// is on the screen: leaving the tab switches it off, coming back switches
/// it on again unless the view is paused, and a minimised or hidden window
/// holds it without changing that choice.
class TShellTab : public TViewTab
{
    Q_OBJECT
public:
    static constexpr int FrameIntervalMs = 20;

    explicit TShellTab(const TElementDatabase &db, QWidget *parent = nullptr);

    // The view's entry points to the main window (its *TabEntry.cpp).
    QIcon TabIcon() const override;
    QList<TSetupStep> SetupSteps() override;
    QList<TPageCommandSyntax> PageCommands() const override;
    void RunPageCommand(const TPageCommand &command) override;

    /// Prepares the black picture, the pause picture and the angle tables
    /// (before any data is loaded).
    void PrepareCanvas();
    /// Refills the list; it keeps no selection until the user picks.
    void RefreshElementNames() override;
    /// Sets the tab's own texts in the interface language.
    int HelpTopic() const override { return 4; }
    void RetranslateUi() override;
    /// Selects the first element of the list.
    void SetupView() override;
    /// Rebuilds the model for element n and sets the captions; draws
    /// nothing. Leaves the view as it was when n is not an element or its
    /// shell text cannot be read.
    void ConfigureElectronDisplay(int n);
    /// Draws one frame, then moves the electrons on when running.
    void ElectronShellDrawFrame();
    /// Selects element n (1..118), shows it and switches the animation on,
    /// even when paused (the electrons then stand still); any other n
    /// changes nothing.
    void ShowElement(int n);
    /// Shows the selected element at once and asks for its page.
    void lbElectronShellDblClick();
    /// Pauses or resumes.
    void sbPauseClick();

    const TShellAnimation &Animation() const { return m_animation; }
    /// Whether the animation is switched on (it ticks only while visible).
    bool TimerEnabled() const { return m_timerEnabled; }
    /// Whether the timer is actually ticking.
    bool TimerActive() const;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void showElementName();
    void SetTabOrder();
    void buildControls();
    void setTimerEnabled(bool enabled);
    void updateTimer();
    void TimerElectronShellTimer();

    TAngleTables m_tables;
    TShellAnimation m_animation;
    bool m_timerEnabled = true;

    QListWidget *lbElectronShell = nullptr;
    QLabel *lElectronShellName = nullptr;
    QLabel *lShellStructure = nullptr;
    int m_shownElement = 0;
    QLabel *lElectronShellConfig = nullptr;
    TShellPicture *iAtomicStructure = nullptr;
    QToolButton *sbPause = nullptr;
    QToolButton *SpeedButton4 = nullptr;
    QTimer *TimerElectronShell = nullptr;
};

} // namespace pt
