// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgets/TViewTab.h"

#include <array>

class QLabel;
class QListWidget;
class QToolButton;

/// The atomic structure tab: a shell model whose electrons circle the
/// nucleus.
class TShellTab : public TViewTab
{
    Q_OBJECT
public:
    explicit TShellTab(const TElementDatabase &db, QWidget *parent = nullptr);

    /// Prepares the black canvas, the pause glyph and the angle tables
    /// (before any data is loaded).
    void PrepareCanvas();
    void RefreshElementNames() override;
    /// Selects the first element of the list.
    void SetupView() override;
    /// Draws the shell model of element n.
    void ConfigureElectronDisplay(int n);
    /// Shows element n (1..118) and runs the animation.
    void ShowElement(int n);

    /// Sine and cosine of whole degrees 0..359.
    const std::array<double, 360> &SinTable() const { return m_sin; }
    const std::array<double, 360> &CosTable() const { return m_cos; }

private:
    QLabel *iAtomicStructure = nullptr;
    QToolButton *sbPause = nullptr;
    QListWidget *lbElectronShell = nullptr;
    std::array<double, 360> m_sin{};
    std::array<double, 360> m_cos{};
};
