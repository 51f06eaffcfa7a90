// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgets/TViewTab.h"

class QLabel;
class QListWidget;

/// The atomic radius tab: two atoms drawn to scale.
class TRadiusTab : public TViewTab
{
    Q_OBJECT
public:
    explicit TRadiusTab(const TElementDatabase &db, QWidget *parent = nullptr);

    /// Prepares the drawing canvas (before any data is loaded).
    void PrepareCanvas();
    void RefreshElementNames() override;
    /// Starts with hydrogen against oxygen.
    void SetupView() override;
    /// Shows element n (1..118) as atom A, as if picked in the left list.
    void ShowElementA(int n);

private:
    QLabel *iAtomicRadius = nullptr;
    QListWidget *lbAtomicRadiusA = nullptr;
    QListWidget *lbAtomicRadiusB = nullptr;
};
