// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgets/TViewTab.h"

class QComboBox;

namespace pt {

class TNavigationRequest;
class TPageView;
struct TTitleCatalogues;

/// The documents tab: a chosen document in a page view of its own. Links
/// that lead out of the documents go to the main page view.
class TDocumentsTab : public TViewTab
{
    Q_OBJECT
public:
    TDocumentsTab(const TElementDatabase &db, const TTitleCatalogues &titles, QWidget *parent = nullptr);
    QIcon TabIcon() const override;
    /// Refills the selector, also after a catalogue failed part-way.
    void TitlesLoaded() override { FillDocumentTitles(); }

    /// Refills the selector from the document catalogue.
    void FillDocumentTitles();
    /// Opens the first document.
    void SetupView() override;
    /// Sets the tab's own texts in the interface language.
    void RetranslateUi() override;
    /// Opens the document chosen in the selector.
    void cbDocTitleChange();

private:
    void SetTabOrder();
    void wbDocumentsBeforeNavigate2(TNavigationRequest &request);

    const TTitleCatalogues &m_titles;
    QComboBox *cbDocTitle = nullptr;
    TPageView *wbDocuments = nullptr;
};

} // namespace pt
