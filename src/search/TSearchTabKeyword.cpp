// SPDX-License-Identifier: GPL-3.0-or-later
// The keyword search frame and its search over the index.
#include "TSearchTab.h"

#include "KeywordIndexBuilder.h"
#include "KeywordSearch.h"
#include "widgets/CaptionFit.h"
#include "widgets/ErrorBox.h"
#include "widgets/Named.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QTreeWidget>

namespace pt {

using pt::Named;

namespace {

// The query box turns grey and the busy cursor shows while a search runs;
// both come back however the search ends.
class BusyQueryBox
{
public:
    // Lays out the keyword search frame and runs a query from the typed text to the filled tree.
    // bSearchClick turns blank input away and records the query, then runKeywordSearch splits it,
    // scans the index and hands the groups to the shared tree and the found elements to
    // publishFound. RetranslateUi calls runKeywordSearch directly, which leaves the history alone.
    // The scan runs in the calling thread, with a BusyQueryBox on the stack: it saves the box's
    // palette here and puts it back when it goes out of scope.
    explicit BusyQueryBox(QComboBox *box) : m_box(box), m_palette(box->palette())
    {
        QPalette grey = m_palette;
        grey.setColor(QPalette::Base, QColor(128, 128, 128));
        m_box->setPalette(grey);
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~BusyQueryBox()
    {
        QApplication::restoreOverrideCursor();
        m_box->setPalette(m_palette);
    }
    // Override cursors are stacked, so a copy would take one off a second time when it was
    // destroyed, and restore the palette twice.
    BusyQueryBox(const BusyQueryBox &) = delete;
    BusyQueryBox &operator=(const BusyQueryBox &) = delete;

private:
    QComboBox *m_box;
    QPalette m_palette;
};

} // namespace

void TSearchTab::buildKeywordSearch()
{
    auto *group = Named(new QGroupBox(tr(" Keyword Search "), this), "GroupBox1");
    group->setGeometry(8, 6, 615, 124);
    auto *lSearchFor = Named(new QLabel(QStringLiteral("Search for:"), group), "lSearchFor");
    lSearchFor->setTextFormat(Qt::PlainText);
    lSearchFor->move(12, 27);
    AddCaptionLine(lSearchFor, CaptionLine::SearchFor);
    eSearchQuery = Named(new QComboBox(group), "eSearchQuery");
    eSearchQuery->setEditable(true);
    // Without this the combo box would add the text itself on Enter. Entries come from
    // rememberQuery and SetSearchHistory instead.
    eSearchQuery->setInsertPolicy(QComboBox::NoInsert);
    eSearchQuery->setMaxVisibleItems(20);
    // Earlier queries are offered in a list below the box, never written
    // into it: Enter searches what was typed, in the case it was typed.
    eSearchQuery->setDuplicatesEnabled(true);
    eSearchQuery->completer()->setCompletionMode(QCompleter::PopupCompletion);
    // Typing "iron" therefore doesn't offer an earlier "Iron".
    eSearchQuery->completer()->setCaseSensitivity(Qt::CaseSensitive);
    eSearchQuery->completer()->setFilterMode(Qt::MatchStartsWith);
    eSearchQuery->setGeometry(120, 22, 360, 24);
    bSearch = Named(new QPushButton(QStringLiteral("GO!"), group), "bSearch");
    bSearch->setGeometry(488, 22, 60, 24);
    pt::SetCaptionBox(bSearch, bSearch->width());
    AddCaptionLine(bSearch, CaptionLine::SearchButton);
    cbSAllKeywords = Named(new QCheckBox(QStringLiteral("Match all keywords"), group), "cbSAllKeywords");
    cbSAllKeywords->setGeometry(120, 50, 300, 20);
    AddCaptionLine(cbSAllKeywords, CaptionLine::AllKeywords);
    Label2 = Named(new QLabel(group), "Label2");
    Label2->setTextFormat(Qt::PlainText);
    // The right edge lies at 605, with the box starting at 605 - 205 = 400. showWordCount keeps
    // that edge and widens the box to the left.
    Label2->setGeometry(605 - kWordCountWidth, 50, kWordCountWidth, 20);
    Label2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    pbSearch = Named(new QProgressBar(group), "pbSearch");
    pbSearch->setGeometry(120, 76, 360, 12);
    pbSearch->setRange(0, 26);
    pbSearch->setValue(0);
    pbSearch->setTextVisible(false);
    lSearchResults = Named(new QLabel(group), "lSearchResults");
    lSearchResults->setTextFormat(Qt::PlainText);
    lSearchResults->setGeometry(120, 94, 485, 20);

    ConnectGuarded(bSearch, &QPushButton::clicked, this, [this] { bSearchClick(); });
    // eSearchQueryKeyPress: Enter in the query box searches.
    ConnectGuarded(eSearchQuery->lineEdit(), &QLineEdit::returnPressed, this, [this] { bSearchClick(); });
}

void TSearchTab::bSearchClick()
{
    if (SplitSearchQuery(eSearchQuery->currentText()).IsEmpty())
        return; // nothing typed but blanks
    // Leaves the typed text in the box, so the next line can read it again.
    rememberQuery();
    runKeywordSearch(eSearchQuery->currentText(), cbSAllKeywords->isChecked(), true);
}

void TSearchTab::runKeywordSearch(const QString &text, bool allKeywords, bool beep)
{
    // Declared first and so destroyed last: the box stays grey and the cursor busy until the tree
    // and the result line are filled, and also if the search throws.
    const BusyQueryBox busy(eSearchQuery);
    const TSearchQuery query = SplitSearchQuery(text);
    m_lastSearch = LastSearch::Keyword;
    // RetranslateUi passes m_lastQuery itself as text, so this may assign the string to itself,
    // which QString allows.
    m_lastQuery = text;
    m_lastAllKeywords = allKeywords;
    // 'A' is code 65, so the bar ends at 1 for A and 26 for Z; "iron zinc" has HighBound 90 and
    // gives 26. A query of digits such as "26" gives 50 - 64 = -14, raised to 1 because a range of
    // 0 to 0 would turn the bar into a busy indicator.
    pbSearch->setRange(0, qMax(1, query.HighBound - 64));
    tvSearch->clear();
    // Runs on leaving the method, by an exception too, so the bar doesn't stay part filled.
    const auto resetProgress = qScopeGuard([this] { pbSearch->setValue(0); });
    const TKeywordSearchResult result =
        RunKeywordSearch(KeywordIndexBuilder::IndexPath(DataFolder()), query, allKeywords, m_titles,
                         m_db, [this](int initial) { showProgress(initial); });
    for (const TSearchGroup &group : result.Roots) {
        QTreeWidgetItem *root = addRoot(group.Caption, group.Icon);
        for (const TSearchItem &item : group.Items)
            addItem(root, item);
    }
    lSearchResults->setText(KeywordResultText(result));
    m_keywordFound = result.Found;
    // simplified() trims the ends and joins runs of blanks, so "  iron   ore " is shown as "iron
    // ore".
    publishFound(FoundElements(result.Roots), tr("search for \u201c%1\u201d").arg(text.simplified()));
    if (beep)
        QApplication::beep();
}

// QProgressBar ignores a value outside its range, so initial is clamped first; a higher one shows
// a full bar.
void TSearchTab::showProgress(int initial)
{
    // No events are handled during the scan, so the bar is repainted at once.
    pbSearch->setValue(qBound(pbSearch->minimum(), initial, pbSearch->maximum()));
    pbSearch->repaint();
}

} // namespace pt
