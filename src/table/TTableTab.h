// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

struct TElementDatabase;

/// The periodic-table tab: tiles, legend, state and temperature controls,
/// display modes. Opens pages through openPage.
class TTableTab : public QWidget
{
    Q_OBJECT
public:
    TTableTab(const TElementDatabase &db, QWidget *parent = nullptr);

    /// Builds the colour ramp of the display modes.
    void GenerateGradient();
    /// Fills the tile tables and wires every tile to its element.
    void BuildTileTables();
    /// Sets the symbol tooltips from the element names.
    void RefreshElementHints();
    /// Applies the selected display mode to all tiles.
    void cbDisplayModeChange();

signals:
    /// A page below the data folder, e.g. "data\elements\26.htm".
    void openPage(const QString &relativePath);

private:
    const TElementDatabase &m_db;
};
