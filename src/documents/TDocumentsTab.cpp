// SPDX-License-Identifier: GPL-3.0-or-later
#include "TDocumentsTab.h"

#include "pages/TPageView.h"
#include "model/DataPaths.h"
#include "model/TitleCatalogues.h"
#include "widgets/ErrorBox.h"
#include "widgets/FocusChain.h"
#include "widgets/Named.h"

#include <QComboBox>
#include <QLabel>

namespace pt {

using pt::Named;

TDocumentsTab::TDocumentsTab(const TElementDatabase &db, const TTitleCatalogues &titles, QWidget *parent)
    : TViewTab(db, parent), m_titles(titles)
{
    setObjectName(QStringLiteral("TabSheet1"));
    SetTabCaption(tr("Docs"));
    auto *label47 = Named(new QLabel(tr("Document Title"), this), "Label47");
    label47->setTextFormat(Qt::PlainText);
    label47->setGeometry(8, 10, 100, 20);
    cbDocTitle = Named(new QComboBox(this), "cbDocTitle");
    cbDocTitle->setGeometry(110, 6, 510, 24);
    wbDocuments = Named(new TPageView(this), "wbDocuments");
    wbDocuments->setGeometry(4, 36, 625, 600);
    ConnectGuarded(cbDocTitle, &QComboBox::activated, this, [this] { cbDocTitleChange(); });
    connect(wbDocuments, &TPageView::beforeNavigate, this, &TDocumentsTab::wbDocumentsBeforeNavigate2);
    SetTabOrder();
}

void TDocumentsTab::RetranslateUi()
{
    SetTabCaption(tr("Docs"));
    findChild<QLabel *>(QStringLiteral("Label47"))->setText(tr("Document Title"));
}

void TDocumentsTab::SetTabOrder()
{
    // The title choice, then the document. Runs once the controls exist,
    // and may run again.
    pt::SetFocusChain({cbDocTitle, wbDocuments});
}

void TDocumentsTab::FillDocumentTitles()
{
    cbDocTitle->clear();
    for (const QString &entry : std::as_const(m_titles.DocumentTitles))
        cbDocTitle->addItem(TextAfterSlash(entry));
}

void TDocumentsTab::SetupView()
{
    if (cbDocTitle->count() > 0) {
        cbDocTitle->setCurrentIndex(0);
        cbDocTitleChange();
    }
}

void TDocumentsTab::cbDocTitleChange()
{
    const int i = cbDocTitle->currentIndex();
    if (i < 0 || i >= m_titles.DocumentTitles.size())
        return;
    const QString page = TextBeforeSlash(m_titles.DocumentTitles[i]);
    wbDocuments->Navigate(DataPath(DataFolder(), DataFiles::DocumentPage(page)));
}

void TDocumentsTab::wbDocumentsBeforeNavigate2(TNavigationRequest &request)
{
    const QString &url = request.Url();
    // Documents open here; anything else (an element page, a glossary
    // entry, a page command) goes to the main page view.
    QString path = url;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (path.contains(QLatin1String("/document/")))
        return;
    request.Cancel();
    emit followLink(url);
}

} // namespace pt
