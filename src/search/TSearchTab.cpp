// SPDX-License-Identifier: GPL-3.0-or-later
// The search tab: its frames, the shared result tree and the history.
#include "TSearchTab.h"

#include "IndexWordCount.h"
#include "KeywordSearch.h"
#include "QueryHistory.h"
#include "widgets/AccessibleNames.h"
#include "widgets/Artwork.h"
#include "widgets/ErrorBox.h"
#include "widgets/FocusChain.h"
#include "widgets/KeyPress.h"
#include "widgets/Named.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <algorithm>

namespace pt {

using pt::Named;

namespace {
// Builds the result tree with its buttons and holds what the keyword and the property search
// share: filling the tree, passing on the elements found, the query history and the change of
// language. A search clears the tree, adds its nodes through addRoot and addItem, then calls
// publishFound, which keeps the elements for the "Show on the table" button. A node carries its
// entry under kEntryRole, and a double-click reads it back to ask for the page. The m_last members
// record the search on show so that RetranslateUi can run it again.
constexpr int kEntryRole = Qt::UserRole;
constexpr int kMatchCountRole = Qt::UserRole + 1;
constexpr int kTreeTop = 344;
constexpr int kMargin = 8;

// The pictures of the shared icon list, drawn once.
const QIcon &listIcon(int index)
{
    // Filled on the first call and kept for later ones. Nodes are given copies of these icons,
    // which share their picture data.
    static const auto icons = [] {
        std::array<QIcon, Artwork::SmallIconCount> all;
        for (int i = 0; i < Artwork::SmallIconCount; ++i)
            all[i] = Artwork::SmallIconSet(i);
        return all;
    }();
    // An index outside the list is clamped, so it shows the first or last picture instead of
    // reading past the array.
    return icons[std::size_t(qBound(0, index, Artwork::SmallIconCount - 1))];
}
} // namespace

// The catalogues are kept by reference and read by later searches, so they must outlive the tab.
// SetTabOrder comes last because it uses controls from the three builders before it.
TSearchTab::TSearchTab(const TElementDatabase &db, const TTitleCatalogues &titles, QWidget *parent)
    : TViewTab(db, parent), m_titles(titles)
{
    setObjectName(QStringLiteral("tsSearch"));
    SetTabCaptionLine(CaptionLine::SearchTab);
    buildKeywordSearch();
    buildPropertySearch();
    buildResultTree();
    SetTabOrder();
}

void TSearchTab::SetTabOrder()
{
    // The query box first, then as the tab reads: the keyword line, each
    // property row (its search button stands at the end of the first), the
    // tree buttons and the results. Runs once the controls exist, and may
    // run again.
    QList<QWidget *> chain{eSearchQuery, bSearch, cbSAllKeywords};
    for (int r = 0; r < PropertySearchRows; ++r) {
        chain << PropertySearchFields[r] << PropertySearchComparators[r] << PropertySearchValues[r];
        if (r == 0)
            chain << bPropertySearch;
    }
    // The help button has no member, so it is looked up by the object name buildResultTree gives
    // it; a change of that name must be made in both places.
    chain << sbSExpandAll << sbSCollapseAll << findChild<QWidget *>(QStringLiteral("SpeedButton2")) << bShowOnTable
          << tvSearch;
    pt::SetFocusChain(chain);
}

void TSearchTab::buildResultTree()
{
    sbSExpandAll = Named(new QToolButton(this), "sbSExpandAll");
    sbSExpandAll->setText(QStringLiteral("+"));
    sbSExpandAll->setToolTip(tr("Expand all"));
    sbSExpandAll->setAccessibleName(sbSExpandAll->toolTip());
    sbSExpandAll->setGeometry(kMargin, kTreeTop - 26, 24, 22);
    ConnectGuarded(sbSExpandAll, &QToolButton::clicked, this, [this] { sbSExpandAllClick(); });
    sbSCollapseAll = Named(new QToolButton(this), "sbSCollapseAll");
    sbSCollapseAll->setText(QStringLiteral("\u2212"));
    sbSCollapseAll->setToolTip(tr("Collapse all"));
    sbSCollapseAll->setAccessibleName(sbSCollapseAll->toolTip());
    sbSCollapseAll->setGeometry(kMargin + 26, kTreeTop - 26, 24, 22);
    ConnectGuarded(sbSCollapseAll, &QToolButton::clicked, this, [this] { sbSCollapseAllClick(); });

    auto *help = Named(new QToolButton(this), "SpeedButton2");
    help->setIcon(Artwork::SmallIconSet(Artwork::IconHelp));
    help->setAutoRaise(true);
    help->setGeometry(kMargin + 56, kTreeTop - 26, 24, 22);
    help->setProperty("tag", 2);
    pt::SetAccessibleWord(help, AccessibleWords::Help);
    ConnectGuarded(help, &QToolButton::clicked, this, [this] { emit helpRequested(HelpTopic()); });

    bShowOnTable = Named(new QPushButton(tr("Show on the table"), this), "bShowOnTable");
    bShowOnTable->setGeometry(kMargin + 86, kTreeTop - 27, 190, 24);
    // Stays disabled until publishFound receives a list that isn't empty.
    bShowOnTable->setEnabled(false);
    bShowOnTable->setToolTip(tr("Light the elements found on the periodic table"));
    ConnectGuarded(bShowOnTable, &QPushButton::clicked, this, [this] { bShowOnTableClick(); });

    tvSearch = Named(new QTreeWidget(this), "tvSearch");
    pt::SetAccessibleWord(tvSearch, AccessibleWords::SearchResults);
    tvSearch->setHeaderHidden(true);
    tvSearch->setColumnCount(1);
    tvSearch->setIndentation(19);
    tvSearch->setIconSize(QSize(16, 16));
    tvSearch->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tvSearch->setSelectionMode(QAbstractItemView::SingleSelection);
    tvSearch->setUniformRowHeights(true);
    tvSearch->setGeometry(kMargin, kTreeTop, 615, 300);
    // The signal's own item is ignored: tvSearchDblClick works on the current item, which lets the
    // mouse and the Return key share one method.
    ConnectGuarded(tvSearch, &QTreeWidget::itemDoubleClicked, this, [this] { tvSearchDblClick(); });
    // The keyboard's way to the same place.
    OnReturnKey(tvSearch, [this] { Guarded([this] { tvSearchDblClick(); }, this); });
}

void TSearchTab::showEvent(QShowEvent *event)
{
    TViewTab::showEvent(event);
    // Replaces the builder's starting size with one that fits the tab, but at least 60 high. A tab
    // 700 high gives 700 - 344 - 8 = 348; one 400 high would give 48 and gets 60.
    tvSearch->setGeometry(kMargin, kTreeTop, width() - 2 * kMargin, qMax(60, height() - kTreeTop - kMargin));
    showWordCount();
}

// Reads the count once per data folder. A changed folder has it read again, and RetranslateUi
// clears m_wordCountShown to force the same for a new language.
void TSearchTab::showWordCount()
{
    // The count is written beside the index when the index is built.
    if (m_wordCountShown && m_wordCountFolder == DataFolder())
        return;
    m_wordCountShown = true;
    m_wordCountFolder = DataFolder();
    Label2->setText(IndexWordCount::Caption(IndexWordCount::Read(DataFolder())));
    // Right-aligned in its box; a longer text (another language) takes the
    // room to its left, up to the caption of the check box beside it.
    const int right = Label2->geometry().right() + 1;
    const int left = cbSAllKeywords->x() + cbSAllKeywords->sizeHint().width() + 8;
    const int needed = Label2->fontMetrics().horizontalAdvance(Label2->text()) + 4;
    // At least kWordCountWidth, and beyond that no wider than the free room. With right 605 and
    // left 308 there is room for 297: a text needing 100 gets 205, one needing 250 gets 250, and
    // one needing 400 gets 297.
    const int width = std::max(kWordCountWidth, std::min(needed, right - left));
    Label2->setGeometry(right - width, Label2->y(), width, Label2->height());
}

// Changes the texts in place, then repeats the search on show. A keyword search is repeated from
// the stored query, not from what the box now holds; a property search reads the rows as they
// stand.
void TSearchTab::RetranslateUi()
{
    findChild<QGroupBox *>(QStringLiteral("GroupBox1"))->setTitle(tr(" Keyword Search "));
    findChild<QGroupBox *>(QStringLiteral("GroupBox2"))->setTitle(tr(" Element Property Search "));
    const QStringList headings{tr("Parameter"), tr("Test"), tr("Value")};
    for (int i = 0; i < headings.size(); ++i) {
        m_headings[i]->setText(headings[i]);
        m_headings[i]->adjustSize();
    }
    // The items are renamed where they are, so each row keeps its chosen index. This relies on the
    // captions coming in the same order in both languages.
    const QStringList captions = PropertySearchCaptions();
    for (QComboBox *field : PropertySearchFields)
        for (int i = 0; i < captions.size() && i < field->count(); ++i)
            field->setItemText(i, captions[i]);
    for (QToolButton *b : {sbSExpandAll, sbSCollapseAll}) {
        b->setToolTip(b == sbSExpandAll ? tr("Expand all") : tr("Collapse all"));
        b->setAccessibleName(b->toolTip());
    }
    bShowOnTable->setText(tr("Show on the table"));
    bShowOnTable->setToolTip(tr("Light the elements found on the periodic table"));
    m_wordCountShown = false;
    if (isVisible())
        showWordCount();
    // The results on show are found again, so that their groups, names
    // and counts read in the new language.
    if (m_lastSearch == LastSearch::Keyword)
        runKeywordSearch(m_lastQuery, m_lastAllKeywords, false);
    else if (m_lastSearch == LastSearch::Property)
        Guarded([this] { bPropertySearchClick(); }, this);
    // The other search's line says its count again, in the new language.
    if (m_lastSearch != LastSearch::Keyword && m_keywordFound >= 0) {
        // KeywordResultText takes a whole result, so the stored count is put into an otherwise
        // default one. The search itself isn't run again, as its items aren't in the tree.
        TKeywordSearchResult counted;
        counted.Found = m_keywordFound;
        lSearchResults->setText(KeywordResultText(counted));
    }
    if (m_lastSearch != LastSearch::Property && m_propertyFound >= 0)
        lSearchResultsProperty->setText(PropertyResultText(m_propertyFound));
}

// Sent with false after a search; bShowOnTableClick sends the same stored list and words with
// true. An empty list is sent as well, so listeners hear of a search that found no elements.
void TSearchTab::publishFound(const QList<int> &elements, const QString &what)
{
    m_found = elements;
    m_foundWhat = what;
    bShowOnTable->setEnabled(!elements.isEmpty());
    emit elementsFound(m_found, m_foundWhat, false);
}

void TSearchTab::bShowOnTableClick()
{
    // The method is public and can be called while the button is disabled, hence its own test for
    // an empty list.
    if (!m_found.isEmpty())
        emit elementsFound(m_found, m_foundWhat, true);
}

QTreeWidgetItem *TSearchTab::addRoot(const QString &caption, int icon)
{
    // The tree given as parent appends the node and owns it, so tvSearch->clear() deletes it and
    // the returned pointer is good only until the next search.
    auto *root = new QTreeWidgetItem(tvSearch, QStringList{caption});
    if (icon >= 0)
        root->setIcon(0, listIcon(icon));
    return root;
}

void TSearchTab::addItem(QTreeWidgetItem *root, const TSearchItem &item)
{
    auto *node = new QTreeWidgetItem(root, QStringList{item.Caption});
    if (item.Icon >= 0)
        node->setIcon(0, listIcon(item.Icon));
    node->setData(0, kEntryRole, item.Match.Entry);
    node->setData(0, kMatchCountRole, item.Match.MatchCount);
}

void TSearchTab::tvSearchDblClick()
{
    const QTreeWidgetItem *node = tvSearch->currentItem();
    // Root nodes are the groups and have no parent, which is how they are told from results.
    if (!node || !node->parent())
        return;
    const QString entry = node->data(0, kEntryRole).toString();
    if (!entry.isEmpty())
        emit openPage(EntryPage(entry));
}

void TSearchTab::sbSExpandAllClick()
{
    tvSearch->expandAll();
}

void TSearchTab::sbSCollapseAllClick()
{
    tvSearch->collapseAll();
}

// The box's own item list is the history, so it is read from there; text typed but not yet
// searched for isn't part of it.
QStringList TSearchTab::SearchHistory() const
{
    QStringList entries;
    for (int i = 0; i < eSearchQuery->count(); ++i)
        entries.append(eSearchQuery->itemText(i));
    return entries;
}

void TSearchTab::SetSearchHistory(const QStringList &entries)
{
    m_loadedHistory = entries;
    eSearchQuery->clear();
    eSearchQuery->addItems(entries);
    // Filling an empty combo box selects its first entry and writes it into the edit field, so the
    // selection and the text are both cleared afterwards.
    eSearchQuery->setCurrentIndex(-1);
    eSearchQuery->setEditText(QString());
}

void TSearchTab::rememberQuery()
{
    const QString query = eSearchQuery->currentText();
    QStringList history = SearchHistory();
    // Works on a copy of the list. When RememberQuery returns false the box is left as it is.
    if (!RememberQuery(history, query))
        return;
    // Rebuilding the list would clear the box; only the oldest entry can go.
    if (history.size() == eSearchQuery->count()) {
        // An unchanged size means the oldest entry made way for the new one: with 3 entries before
        // and 3 after, entry 0 goes here and the query is added below. Removing the current entry
        // can change the edit field, so the typed text is put back.
        eSearchQuery->removeItem(0);
        eSearchQuery->setEditText(query);
    }
    eSearchQuery->addItem(query);
    eSearchQuery->setEditText(query);
}

} // namespace pt
