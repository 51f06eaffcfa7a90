// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgets/TViewTab.h"

class QComboBox;
class QLabel;
class QListWidget;
class QToolButton;

namespace pt {

struct TTitleCatalogues;

/// The media tab: pictures of the elements with their titles, descriptions
/// and credit lines, chosen by element and then by title.
class TMediaTab : public TViewTab
{
    Q_OBJECT
public:
    TMediaTab(const TElementDatabase &db, const TTitleCatalogues &titles, QWidget *parent = nullptr);
    // The view's entry points to the main window (TMediaTabEntry.cpp).
    QIcon TabIcon() const override;
    /// Shows the tab only when the data folder has a media folder.
    QList<TSetupStep> SetupSteps() override;

    /// Whether the data folder has pictures, so the tab is shown at all.
    void SetGalleryShown(bool shown) { m_shown = shown; }
    /// Refills the element list in the current language; with the gallery
    /// shown, hydrogen's first picture follows.
    void RefreshElementNames() override;
    /// Sets the tab's own texts in the interface language.
    void RetranslateUi() override;

    /// The element list changed: lists the element's pictures and shows the first.
    void cmMIBEChange();
    /// A picture was chosen: shows it with its description and credit line.
    /// Throws when the picture cannot be shown; what was shown stays.
    void cmMAIChange();
    /// The "show" button: asks for the chosen element's page.
    void SpeedButton6Click();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void SetTabOrder();
    void buildControls();

    const TTitleCatalogues &m_titles;
    bool m_shown = false;
    /// The picture on show, decoded again when a hidden tab comes back.
    QString m_picturePath;
    bool m_pictureReleased = false;
    QLabel *iMedia = nullptr;
    QLabel *Label42 = nullptr;
    QComboBox *cmMIBE = nullptr;
    QToolButton *SpeedButton6 = nullptr;
    QLabel *lMAIC = nullptr;
    QListWidget *cmMAI = nullptr;
    QLabel *lMText = nullptr;
    QLabel *lCopyright = nullptr;
};

} // namespace pt
