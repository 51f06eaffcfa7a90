// SPDX-License-Identifier: GPL-3.0-or-later
// When the electrons move: the pause button, and the timer following the
// tab and the window on and off the screen.
#include "TShellTab.h"

#include "widgets/Artwork.h"

#include <QShowEvent>
#include <QTimer>
#include <QToolButton>

namespace pt {

void TShellTab::sbPauseClick()
{
    const bool running = !m_animation.Running();
    m_animation.SetRunning(running);
    sbPause->setIcon(QIcon(Artwork::SmallIcon(running ? Artwork::IconPause : Artwork::IconPlay)));
    sbPause->setProperty("tag", running ? 1 : 0);
    setTimerEnabled(running);
}

bool TShellTab::TimerActive() const
{
    return TimerElectronShell->isActive();
}

void TShellTab::setTimerEnabled(bool enabled)
{
    m_timerEnabled = enabled;
    updateTimer();
}

void TShellTab::updateTimer()
{
    // Frames are only worth drawing when someone can see them.
    const bool tick = m_timerEnabled && isVisible() && !window()->isMinimized();
    if (tick && !TimerElectronShell->isActive())
        TimerElectronShell->start();
    else if (!tick)
        TimerElectronShell->stop();
}

void TShellTab::showEvent(QShowEvent *event)
{
    TViewTab::showEvent(event);
    // Back on the tab: a running view moves again, a paused one stays.
    if (m_animation.Running())
        m_timerEnabled = true;
    updateTimer();
}

void TShellTab::hideEvent(QHideEvent *event)
{
    TViewTab::hideEvent(event);
    // The tab itself was hidden: the user chose another tab. Otherwise the
    // window was minimised or hidden, which stops the ticks but not the
    // animation.
    if (isHidden())
        m_timerEnabled = false;
    updateTimer();
}

} // namespace pt
