// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PropertySearch.h"
#include "SearchResults.h"
#include "widgets/TViewTab.h"

#include <QStringList>
#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace pt {

struct TTitleCatalogues;

/// The search tab: the keyword search over the prebuilt index and the
/// search of the element properties, sharing one result tree. A
/// double-click on a result asks for its page through openPage.
class TSearchTab : public TViewTab
{
    Q_OBJECT
public:
    TSearchTab(const TElementDatabase &db, const TTitleCatalogues &titles, QWidget *parent = nullptr);
    QIcon TabIcon() const override;

    /// The query box's history, oldest first.
    QStringList SearchHistory() const;
    /// Replaces the history by entries and leaves the query box empty.
    void SetSearchHistory(const QStringList &entries);
    /// The entries as SetSearchHistory last set them (read at start), so
    /// that saving can tell this run's queries from another copy's.
    QStringList LoadedSearchHistory() const { return m_loadedHistory; }

    /// The keyword search over data\index\idx001.idx.
    void bSearchClick();
    /// The search of the element properties by the five criterion rows.
    void bPropertySearchClick();
    /// Opens the selected result's page; group nodes open nothing.
    void tvSearchDblClick();
    void sbSExpandAllClick();
    void sbSCollapseAllClick();
    /// Lights the elements of the last search on the table and shows it.
    void bShowOnTableClick();
    /// The elements the last search found, by atomic number.
    const QList<int> &FoundElementList() const { return m_found; }
    /// Sets the tab's own texts in the interface language and finds the
    /// results on show again.
    int HelpTopic() const override { return 2; }
    void RetranslateUi() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void SetTabOrder();
    void buildKeywordSearch();
    void buildPropertySearch();
    void buildResultTree();
    /// Puts the query box's text into the history (RememberQuery).
    void rememberQuery();
    /// Searches the index for text and fills the tree; beep says it is done.
    void runKeywordSearch(const QString &text, bool allKeywords, bool beep);
    void showProgress(int initial);
    QTreeWidgetItem *addRoot(const QString &caption, int icon);
    void addItem(QTreeWidgetItem *root, const TSearchItem &item);
    void showWordCount();
    /// Keeps the elements the last search found and offers them to the
    /// table, with what as the words for the search.
    void publishFound(const QList<int> &elements, const QString &what);
    /// "melting point ≤ 300": the property rows in use.
    QString propertyCriteriaText() const;
    /// A typed value as the search reads it.
    static QString typedNumber(const QString &typed);

    /// The word count's box at its narrowest, right-aligned.
    static constexpr int kWordCountWidth = 205;
    const TTitleCatalogues &m_titles;
    QString m_wordCountFolder;
    bool m_wordCountShown = false;
    QStringList m_loadedHistory;
    // The search whose results the tree shows, to find them again in
    // another language.
    enum class LastSearch { None, Keyword, Property };
    LastSearch m_lastSearch = LastSearch::None;
    QString m_lastQuery;
    bool m_lastAllKeywords = false;
    std::array<QLabel *, 3> m_headings{};

    QComboBox *eSearchQuery = nullptr;
    QCheckBox *cbSAllKeywords = nullptr;
    QPushButton *bSearch = nullptr;
    QProgressBar *pbSearch = nullptr;
    QLabel *lSearchResults = nullptr;
    QLabel *Label2 = nullptr;
    QToolButton *sbSExpandAll = nullptr;
    QToolButton *sbSCollapseAll = nullptr;
    QTreeWidget *tvSearch = nullptr;
    QPushButton *bShowOnTable = nullptr;
    QList<int> m_found;
    // What each result line counted, to say it again in another language
    // (-1: nothing searched yet).
    int m_keywordFound = -1;
    int m_propertyFound = -1;
    QString m_foundWhat;

    std::array<QComboBox *, PropertySearchRows> PropertySearchFields{};
    std::array<QComboBox *, PropertySearchRows> PropertySearchComparators{};
    std::array<QLineEdit *, PropertySearchRows> PropertySearchValues{};
    QPushButton *bPropertySearch = nullptr;
    QLabel *lSearchResultsProperty = nullptr;
};

} // namespace pt
