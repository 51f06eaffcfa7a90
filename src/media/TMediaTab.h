// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgets/TViewTab.h"

class QComboBox;
struct TTitleCatalogues;

/// The media tab: photographs of element samples with their titles,
/// descriptions and credits.
class TMediaTab : public TViewTab
{
    Q_OBJECT
public:
    TMediaTab(const TElementDatabase &db, const TTitleCatalogues &titles, QWidget *parent = nullptr);

    /// Whether the data folder has pictures, so the tab is shown at all.
    void SetGalleryShown(bool shown) { m_shown = shown; }
    bool GalleryShown() const { return m_shown; }
    void RefreshElementNames() override;

private:
    const TTitleCatalogues &m_titles;
    bool m_shown = false;
    QComboBox *cmMIBE = nullptr;
};
