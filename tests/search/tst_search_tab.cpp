// SPDX-License-Identifier: GPL-3.0-or-later
// The search tab as a user meets it: typing a query, the result tree, the
// history in the query box, the property rows and opening a result.
#include "NamedControl.h"
#include "SearchFixture.h"
#include "i18n/UiTranslation.h"
#include "search/TSearchTab.h"
#include "widgets/ErrorBox.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <memory>

using namespace pt;

class TestSearchTab : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void enterRunsTheSearch();
    void blankQueryChangesNothing();
    void missingIndexLeavesAnEmptyTree();
    void doubleClickOpensItemsOnly_data();
    void doubleClickOpensItemsOnly();
    void historyKeepsTwenty();
    void historyIsOfferedNotWritten_data();
    void historyIsOfferedNotWritten();
    void propertySearch();
    void resultLinesFollowTheLanguage();
    void propertyValueRejected();
    void wordCountFromTheIndex();

private:
    template <typename W> W *child(const char *name) const { return namedControl<W>(m_tab.get(), name); }
    void search(const QString &text);
    QStringList rootCaptions() const;

    QTemporaryDir m_dir;
    QString m_folder;
    TTitleCatalogues m_titles = SearchFixture::Titles();
    TElementDatabase m_db = SearchFixture::Database();
    std::unique_ptr<TSearchTab> m_tab;
    QStringList m_errors;
};

void TestSearchTab::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_folder = m_dir.path() + QLatin1Char('/');
    QVERIFY(SearchFixture::WriteIndex(m_folder));
    ErrorBox::SetTestHook([this](const QString &text) { m_errors.append(text); });
}

void TestSearchTab::init()
{
    m_errors.clear();
    m_tab = std::make_unique<TSearchTab>(m_db, m_titles);
    m_tab->SetDataFolder(m_folder);
    m_tab->resize(631, 670);
    m_tab->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_tab.get()));
}

void TestSearchTab::cleanup()
{
    m_tab.reset();
}

void TestSearchTab::search(const QString &text)
{
    QLineEdit *edit = child<QComboBox>("eSearchQuery")->lineEdit();
    edit->clear();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

QStringList TestSearchTab::rootCaptions() const
{
    QStringList captions;
    auto *tree = child<QTreeWidget>("tvSearch");
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        captions.append(tree->topLevelItem(i)->text(0));
    return captions;
}

void TestSearchTab::enterRunsTheSearch()
{
    auto *box = child<QComboBox>("eSearchQuery");
    const QColor base = box->palette().color(QPalette::Base);
    child<QCheckBox>("cbSAllKeywords")->setChecked(true);
    QSignalSpy found(m_tab.get(), &TViewTab::elementsFound);
    search(QStringLiteral("iron oxide"));
    // The element and its isotopes are one element on the table.
    QVERIFY(!found.isEmpty());
    QCOMPARE(found.last().value(0).value<QList<int>>(), QList<int>{26});
    QCOMPARE(found.last().value(1).toString(), QStringLiteral("search for \u201ciron oxide\u201d"));
    QCOMPARE(found.last().value(2).toBool(), false); // lit, not brought to the front
    QVERIFY(child<QPushButton>("bShowOnTable")->isEnabled());
    found.clear();
    child<QPushButton>("bShowOnTable")->click();
    QCOMPARE(found.count(), 1);
    QCOMPARE(found.value(0).value(0).value<QList<int>>(), QList<int>{26});
    QCOMPARE(found.value(0).value(2).toBool(), true);

    QCOMPARE(rootCaptions(), (QStringList{"Allotrope", "Compounds", "Element", "Isotopes"}));
    QCOMPARE(child<QLabel>("lSearchResults")->text(), QStringLiteral("Found 4 matching items."));
    QCOMPARE(m_tab->SearchHistory(), QStringList{"iron oxide"});
    QCOMPARE(box->currentText(), QStringLiteral("iron oxide"));
    QCOMPARE(box->palette().color(QPalette::Base), base);
    QVERIFY(!QApplication::overrideCursor());
    QCOMPARE(child<QProgressBar>("pbSearch")->value(), 0);
    QVERIFY(m_errors.isEmpty());

    search(QStringLiteral("nothing"));
    QCOMPARE(rootCaptions(), QStringList{"No matches found"});
    QCOMPARE(child<QLabel>("lSearchResults")->text(), QStringLiteral("No matches found."));
    QCOMPARE(found.last().value(0).value<QList<int>>(), QList<int>{});
    QVERIFY(!child<QPushButton>("bShowOnTable")->isEnabled());
}

void TestSearchTab::blankQueryChangesNothing()
{
    search(QStringLiteral("zinc"));
    search(QStringLiteral("   "));
    QCOMPARE(m_tab->SearchHistory(), QStringList{"zinc"});
    QCOMPARE(rootCaptions(), QStringList{"Element"});
    QCOMPARE(child<QLabel>("lSearchResults")->text(), QStringLiteral("Found 1 matching items."));
}

void TestSearchTab::missingIndexLeavesAnEmptyTree()
{
    search(QStringLiteral("zinc"));
    auto *box = child<QComboBox>("eSearchQuery");
    const QColor base = box->palette().color(QPalette::Base);
    m_tab->SetDataFolder(m_folder + QStringLiteral("elsewhere/"));
    QTest::mouseClick(child<QPushButton>("bSearch"), Qt::LeftButton);
    QCOMPARE(m_errors, QStringList{"File not found."});
    QCOMPARE(child<QTreeWidget>("tvSearch")->topLevelItemCount(), 0);
    QCOMPARE(box->palette().color(QPalette::Base), base);
    QVERIFY(!QApplication::overrideCursor());
}

void TestSearchTab::doubleClickOpensItemsOnly_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<bool>("onGroup");
    QTest::addColumn<QStringList>("opened");
    QTest::newRow("element item") << "noble" << false << QStringList{"data\\elements\\10.htm"};
    QTest::newRow("glossary item") << "metal" << false << QStringList{"data\\glossary\\metals.htm"};
    QTest::newRow("group node") << "noble" << true << QStringList{};
    QTest::newRow("no matches node") << "nothing" << true << QStringList{};
}

void TestSearchTab::doubleClickOpensItemsOnly()
{
    QFETCH(QString, query);
    QFETCH(bool, onGroup);
    search(query);
    auto *tree = child<QTreeWidget>("tvSearch");
    tree->expandAll();
    QTreeWidgetItem *target = tree->topLevelItem(0);
    if (!onGroup)
        target = target->child(0);
    QSignalSpy opened(m_tab.get(), &TViewTab::openPage);
    const QPoint at = tree->visualItemRect(target).center();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
    QStringList pages;
    for (const QList<QVariant> &call : opened)
        pages.append(call.front().toString());
    QTEST(pages, "opened");
}

void TestSearchTab::historyKeepsTwenty()
{
    QStringList twenty;
    for (int i = 1; i <= 20; ++i)
        twenty.append(QStringLiteral("q%1").arg(i));
    m_tab->SetSearchHistory(twenty);
    QCOMPARE(child<QComboBox>("eSearchQuery")->currentText(), QString());
    search(QStringLiteral("Q3"));
    QCOMPARE(m_tab->SearchHistory(), twenty);
    search(QStringLiteral("zinc"));
    QCOMPARE(m_tab->SearchHistory(), twenty.mid(1) << QStringLiteral("zinc"));
    QCOMPARE(child<QComboBox>("eSearchQuery")->currentText(), QStringLiteral("zinc"));
}

// Earlier queries are offered in a list; Enter searches what was typed.
void TestSearchTab::historyIsOfferedNotWritten_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("offered");
    QTest::newRow("beginning of a longer entry") << "iron" << 1;
    QTest::newRow("other case of an entry") << "Aberdeen" << 0;
    QTest::newRow("nothing alike") << "zinc" << 0;
}

void TestSearchTab::historyIsOfferedNotWritten()
{
    QFETCH(QString, typed);
    m_tab->SetSearchHistory({QStringLiteral("ironstone"), QStringLiteral("ABERDEEN")});
    auto *box = child<QComboBox>("eSearchQuery");
    QLineEdit *edit = box->lineEdit();
    QTest::keyClicks(edit, typed);
    QCOMPARE(edit->text(), typed); // nothing completed inline
    QTEST(box->completer()->completionCount(), "offered");
    QCOMPARE(box->completer()->popup()->isVisible(), box->completer()->completionCount() > 0);
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(box->currentText(), typed);
    QCOMPARE(m_tab->SearchHistory().last().toLower(), typed.toLower());
    QVERIFY(m_errors.isEmpty());
}

void TestSearchTab::propertySearch()
{
    auto *tree = child<QTreeWidget>("tvSearch");
    child<QComboBox>("cbPS2")->setCurrentIndex(1);  // Melting Point
    child<QComboBox>("cbPSC2")->setCurrentIndex(0); // <=
    QTest::keyClicks(child<QLineEdit>("ePSV2"), QStringLiteral("50"));
    QSignalSpy found(m_tab.get(), &TViewTab::elementsFound);
    QTest::mouseClick(child<QPushButton>("bPropertySearch"), Qt::LeftButton);
    QCOMPARE(found.count(), 1);
    QCOMPARE(found.value(0).value(0).value<QList<int>>(), (QList<int>{1, 2, 4, 5}));
    QCOMPARE(found.value(0).value(1).toString(), QStringLiteral("Melting Point \u2264 50"));

    QCOMPARE(rootCaptions(), QStringList{"Elements"});
    QTreeWidgetItem *root = tree->topLevelItem(0);
    QVERIFY(root->isExpanded());
    QStringList names;
    for (int i = 0; i < root->childCount(); ++i)
        names.append(root->child(i)->text(0));
    // Element 80's melting point is not known: it is not below 50 K.
    QCOMPARE(names, (QStringList{"Name001", "Name002", "Name004", "Name005"}));
    QCOMPARE(child<QLabel>("lSearchResultsProperty")->text(), QStringLiteral("Found 4 matching elements."));

    QSignalSpy opened(m_tab.get(), &TViewTab::openPage);
    tree->setCurrentItem(root->child(3));
    m_tab->tvSearchDblClick();
    QCOMPARE(opened.value(0).value(0).toString(), QStringLiteral("data\\elements\\5.htm"));
}

// Both result lines speak the new language, not only the last search's.
void TestSearchTab::resultLinesFollowTheLanguage()
{
    search(QStringLiteral("iron oxide"));
    const int items = child<QLabel>("lSearchResults")->text().section(QLatin1Char(' '), 1, 1).toInt();
    QVERIFY(items > 0);
    child<QComboBox>("cbPS1")->setCurrentIndex(4); // Atomic Weight
    QTest::mouseClick(child<QPushButton>("bPropertySearch"), Qt::LeftButton);
    QVERIFY(UiTranslation::Install(3));
    const auto english = qScopeGuard([] { UiTranslation::Install(0); });
    QCoreApplication::processEvents();
    const QString keyword = QCoreApplication::translate("KeywordSearch", "Found %n matching items.", nullptr, items);
    const QString property = QCoreApplication::translate("PropertySearch", "Found %n matching elements.", nullptr, 118);
    QVERIFY(!keyword.startsWith(QStringLiteral("Found")));
    QTRY_COMPARE(child<QLabel>("lSearchResults")->text(), keyword);
    QCOMPARE(child<QLabel>("lSearchResultsProperty")->text(), property);
}

void TestSearchTab::propertyValueRejected()
{
    child<QComboBox>("cbPS1")->setCurrentIndex(4); // Atomic Weight
    QTest::mouseClick(child<QPushButton>("bPropertySearch"), Qt::LeftButton);
    QCOMPARE(child<QLabel>("lSearchResultsProperty")->text(), QStringLiteral("Found 118 matching elements."));

    QTest::keyClicks(child<QLineEdit>("ePSV1"), QStringLiteral("1,5"));
    QTest::keyClick(child<QLineEdit>("ePSV1"), Qt::Key_Return);
    QCOMPARE(m_errors, QStringList{"'1,5' is not a valid floating point value."});
    auto *tree = child<QTreeWidget>("tvSearch");
    QCOMPARE(rootCaptions(), QStringList{"Elements"});
    QCOMPARE(tree->topLevelItem(0)->childCount(), 0);
    QCOMPARE(child<QLabel>("lSearchResultsProperty")->text(), QStringLiteral("Found 118 matching elements."));

    // A language that writes decimal commas takes them.
    UiTranslation::Install(6);
    const auto english = qScopeGuard([] { UiTranslation::Install(0); });
    m_errors.clear();
    child<QLineEdit>("ePSV1")->setText(QStringLiteral("2,5"));
    QTest::keyClick(child<QLineEdit>("ePSV1"), Qt::Key_Return);
    QVERIFY(m_errors.isEmpty());
    QCOMPARE(tree->topLevelItem(0)->childCount(), 1); // element 1's weight, 2.5
}

void TestSearchTab::wordCountFromTheIndex()
{
    auto *label = child<QLabel>("Label2");
    QCOMPARE(label->text(), QString()); // the fixture has no count: no claim
    QFile count(m_folder + QStringLiteral("data/index/idx001.cnt"));
    QVERIFY(count.open(QIODevice::WriteOnly));
    count.write("9499\r\n");
    count.close();
    m_tab = std::make_unique<TSearchTab>(m_db, m_titles);
    m_tab->SetDataFolder(m_folder);
    m_tab->show();
    QCOMPARE(child<QLabel>("Label2")->text(), QStringLiteral("Searching over 9000 words!"));
    QVERIFY(count.remove());
}

QTEST_MAIN(TestSearchTab)
#include "tst_search_tab.moc"
