// SPDX-License-Identifier: GPL-3.0-or-later
// Every visible text of the main window, the more-charts panel, the about
// box and the version dialog reads in the language chosen: walked in each
// of the eight translated languages on the real data folder, a text that
// is still the English one fails, unless it is a symbol, a number, a unit,
// a proper name, an element name of that language or content the data
// folder keeps in English. English itself shows the source texts.
#include "about/TfrmAbout.h"
#include "about/TfrmCheckVersion.h"
#include "app/TfrmMain.h"
#include "i18n/Languages.h"
#include "i18n/UiTranslation.h"
#include "model/RunError.h"
#include "model/TextFile.h"
#include "pages/TPageView.h"
#include "app/TMainServices.h"
#include "chem/Formula.h"
#include "chem/NuclideColours.h"
#include "chem/NuclideText.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMap>
#include <QMenu>
#include <QPointer>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace pt;

namespace {

// One text on the screen: where it is, and what it says.
using TextMap = QMap<QString, QString>;

QString where(const QObject *o)
{
    QStringList path;
    for (const QObject *p = o; p; p = p->parent())
        path.prepend(p->objectName().isEmpty() ? QString::fromLatin1(p->metaObject()->className()) : p->objectName());
    return path.join(QLatin1Char('/'));
}

// Shown unless itself or a widget above it is hidden; the pages of tab
// widgets count as shown, since a click shows them.
bool shown(const QWidget *w, const QWidget *root)
{
    for (const QWidget *p = w; p && p != root; p = p->parentWidget())
        if (p->isHidden() && !qobject_cast<const QStackedWidget *>(p->parentWidget()))
            return false;
    return true;
}

// Content of the data folder, not of the program: the media catalogue's
// titles and texts and the document titles are written in English only.
bool dataContent(const QWidget *w)
{
    static const QStringList names{"cmMAI", "lMText", "cbDocTitle", "lIVDate", "lIVVersion", "lDate", "lVersion"};
    for (const QWidget *p = w; p; p = p->parentWidget())
        if (names.contains(p->objectName()))
            return true;
    return false;
}

void collect(const QWidget *root, TextMap &texts)
{
    const auto add = [&texts](const QObject *o, const char *kind, const QString &text) {
        if (!text.trimmed().isEmpty())
            texts.insert(where(o) + QLatin1Char('#') + QLatin1String(kind), text);
    };
    QList<const QWidget *> widgets{root};
    for (const QWidget *w : root->findChildren<QWidget *>())
        widgets.append(w);
    for (const QWidget *w : std::as_const(widgets)) {
        if (!shown(w, root) || dataContent(w))
            continue;
        add(w, "tooltip", w->toolTip());
        if (w->isWindow())
            add(w, "title", w->windowTitle());
        if (auto *l = qobject_cast<const QLabel *>(w))
            add(w, "text", l->text());
        else if (auto *b = qobject_cast<const QAbstractButton *>(w))
            add(w, "text", b->text());
        else if (auto *g = qobject_cast<const QGroupBox *>(w))
            add(w, "title", g->title());
        else if (auto *c = qobject_cast<const QComboBox *>(w)) {
            for (int i = 0; i < c->count(); ++i)
                add(w, qPrintable(QStringLiteral("item%1").arg(i)), c->itemText(i));
        } else if (auto *bar = qobject_cast<const QTabBar *>(w)) {
            for (int i = 0; i < bar->count(); ++i)
                add(w, qPrintable(QStringLiteral("tab%1").arg(i)), bar->tabText(i));
        } else if (auto *list = qobject_cast<const QListWidget *>(w)) {
            for (int i = 0; i < list->count(); ++i)
                add(w, qPrintable(QStringLiteral("item%1").arg(i)), list->item(i)->text());
        }
    }
    for (const QMenu *menu : root->findChildren<QMenu *>())
        for (const QAction *a : menu->actions())
            add(a, "text", a->text());
}

// Texts that read the same in every language.
bool sameEverywhere(const QString &text)
{
    // Numbers with a symbol or a unit: "3800K", "0pm", "g/mol",
    // "-273 C"; the two temperature scales are named after people.
    static const QStringList units{"",    "K",    "C",     "F",    "pm",   "gmol", "gcm",    "KJmol", "kJmol",
                                   "JmolK", "WmK", "ummK", "Kelvin", "Celsius"};
    QString letters;
    for (const QChar c : text)
        if (c.isLetter())
            letters.append(c);
    static const QRegularExpression symbol(QStringLiteral("^[A-Z][a-z]?$"));
    return units.contains(letters) || symbol.match(letters).hasMatch();
}

// Proper names: the language names, the program's name, web addresses.
bool properName(const QString &text)
{
    for (int i = 0; i < LanguageCount; ++i)
        if (text == LanguageName(i))
            return true;
    return text.startsWith(QLatin1String("Quenlor Periodic Table")) || text == QLatin1String("Periodic Table") || text.contains(QLatin1String(".org"))
           || text.contains(QLatin1String(".io")) || text.contains(QLatin1String("github.com"))
           || text.contains(QLatin1String("kde.org"));
}

// Words that are the same in English and a language, by language index.
const QMap<int, QStringList> &sameWords()
{
    static const QMap<int, QStringList> words = {
        {1, {"Element:", "contact:", "help", "Help"}},
        {2, {"Pause", "Transactinides", "Version", "Date"}},
        {3, {"Element:", "Pause", "Version", "Symbol"}},
        {4, {"&Formula:"}},
        {7, {"Version"}},
    };
    return words;
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyTextTranslated_data();
    void everyTextTranslated();
    void englishKeepsItsTexts();
    void messagesInTheLanguage_data();
    void messagesInTheLanguage();

private:
    TextMap walk(int language);

    std::unique_ptr<QTemporaryDir> m_program;
    std::unique_ptr<QTemporaryDir> m_config;
    std::unique_ptr<TfrmMain> m_window;
    TextMap m_english;
    QStringList m_boxes;
};

void TestTranslations::initTestCase()
{
    if (!QFileInfo::exists(QStringLiteral(PT_DATA_ROOT "/data/language/text_fr.txt")))
        QSKIP("the build has not laid out the data folder");
    QVERIFY2(QFileInfo::exists(UiTranslation::Folder() + QStringLiteral("/periodictable_fr.qm")),
             qPrintable(UiTranslation::Folder()));
    m_config = std::make_unique<QTemporaryDir>();
    TMainServices services;
    services.settingsPath = m_config->filePath(QStringLiteral("zorv.ini"));
    services.errorBox = [this](const QString &text) { m_boxes.append(text); };
    m_program = std::make_unique<QTemporaryDir>();
    const QDir program(m_program->path());
    // The real data folder, but with a keyword index of its own, so that
    // the search tab states how many words it searches over.
    const QDir realData(QStringLiteral(PT_DATA_ROOT "/data"));
    QVERIFY(program.mkpath(QStringLiteral("data/index")));
    for (const QString &entry : realData.entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
        if (entry != QLatin1String("index"))
            QVERIFY(QFile::link(realData.filePath(entry), program.filePath(QStringLiteral("data/") + entry)));
    QFile count(program.filePath(QStringLiteral("data/index/idx001.cnt")));
    QVERIFY(count.open(QIODevice::WriteOnly));
    count.write("11234\r\n");
    count.close();
    if (QFileInfo::exists(QStringLiteral(PT_DATA_ROOT "/media")))
        QVERIFY(QFile::link(QStringLiteral(PT_DATA_ROOT "/media"), program.filePath(QStringLiteral("media"))));
    m_window = std::make_unique<TfrmMain>(m_program->path() + QLatin1Char('/'), services);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // The temperature panel and the more-charts panel are on the screen too.
    m_window->findChild<QAbstractButton *>(QStringLiteral("sbDynamic"))->click();
    m_window->findChild<QAbstractButton *>(QStringLiteral("BitBtn1"))->click();
    // The search tab on top: its word count appears when it is first shown.
    auto *tabs = m_window->findChild<QTabWidget *>(QStringLiteral("pcMain"));
    tabs->setCurrentIndex(2);
    QVERIFY(m_window->findChild<QLabel *>(QStringLiteral("Label2"))->text().startsWith(QLatin1String("Searching over")));
    m_english = walk(LanguageEnglish);
    QVERIFY(m_english.size() > 300);
}

void TestTranslations::cleanupTestCase()
{
    m_window.reset();
    UiTranslation::Install(LanguageEnglish);
}

TextMap TestTranslations::walk(int language)
{
    m_window->LoadLanguageDetails(language);
    TextMap texts;
    collect(m_window.get(), texts);
    ShowAboutBox(m_window.get());
    auto *about = m_window->findChild<TfrmAbout *>();
    collect(about, texts);
    about->close();
    // The version dialog is made for each check, in the language then on.
    QPointer<TfrmCheckVersion> check = new TfrmCheckVersion(TVersionRequest{}, m_window.get());
    collect(check, texts);
    delete check;
    return texts;
}

void TestTranslations::everyTextTranslated_data()
{
    QTest::addColumn<int>("language");
    for (int language = 1; language < LanguageCount; ++language)
        QTest::newRow(qPrintable(LanguageCode(language))) << language;
}

void TestTranslations::everyTextTranslated()
{
    QFETCH(int, language);
    const TextMap texts = walk(language);
    QStringList names;
    for (int n = 1; n <= ElementCount; ++n)
        names.append(m_window->Database().ElementNames[n]);
    QStringList untranslated;
    for (auto it = m_english.cbegin(); it != m_english.cend(); ++it) {
        const QString now = texts.value(it.key());
        if (now != it.value() || sameEverywhere(now) || properName(now) || names.contains(now.trimmed())
            || sameWords().value(language).contains(now))
            continue;
        untranslated << it.key() + QStringLiteral(": ") + now;
    }
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QLatin1Char('\n'))));
    QCOMPARE(m_boxes, QStringList());
    // The word count is shown whole, clear of the check box beside it.
    const auto *count = m_window->findChild<QLabel *>(QStringLiteral("Label2"));
    const auto *all = m_window->findChild<QCheckBox *>(QStringLiteral("cbSAllKeywords"));
    QVERIFY2(count->fontMetrics().horizontalAdvance(count->text()) <= count->width(), qPrintable(count->text()));
    QVERIFY(all->x() + all->sizeHint().width() <= count->x());
}

void TestTranslations::englishKeepsItsTexts()
{
    // Back from another language, English shows the very texts it showed
    // at first.
    const TextMap czech = walk(8);
    QCOMPARE(walk(LanguageEnglish), m_english);
    // The temperature reads "-273 C" in English and "-273 °C" elsewhere.
    const QString celsius = m_english.keys().filter(QStringLiteral("/lTempC#text")).value(0);
    QVERIFY(!celsius.isEmpty());
    QCOMPARE(m_english.value(celsius), QStringLiteral("-273 C"));
    QCOMPARE(czech.value(celsius), QString::fromUtf8("-273 °C"));
}

void TestTranslations::messagesInTheLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("missingFile");
    QTest::addColumn<QString>("notANumber");
    QTest::addColumn<QString>("missingPage");
    QTest::addColumn<QString>("fission");
    QTest::addColumn<QString>("halfLifeUnknown");
    QTest::addColumn<QString>("notAnElement");
    QTest::newRow("English") << int(LanguageEnglish) << "File not found" << "'x' is not a valid integer value"
                             << "This page cannot be shown" << "fission" << "half-life unknown"
                             << "Xx is not an element (at 3)";
    QTest::newRow("German") << 3 << "Datei nicht gefunden" << "„x“ ist keine gültige ganze Zahl"
                            << "Diese Seite kann nicht angezeigt werden" << "Spaltung" << "Halbwertszeit unbekannt"
                            << "Xx ist kein Element (an Stelle 3)";
    QTest::newRow("Czech") << 8 << "Soubor nenalezen" << "„x“ není platné celé číslo" << "Tuto stránku nelze zobrazit"
                           << "štěpení" << "poločas rozpadu neznámý" << "Xx není prvek (na pozici 3)";
}

// The program's own error messages are read in the language on.
void TestTranslations::messagesInTheLanguage()
{
    QFETCH(int, language);
    QFETCH(QString, missingFile);
    QFETCH(QString, notANumber);
    UiTranslation::Install(language);
    QString message;
    try {
        TextFile::ReadAll(m_config->filePath(QStringLiteral("no such file")));
    } catch (const RunError &e) {
        message = e.message();
    }
    QCOMPARE(message, missingFile);
    QCOMPARE(ConvertError::integer(QStringLiteral("x")).message(), notANumber);
    QFETCH(QString, missingPage);
    TPageView page;
    page.SetDataFolder(m_config->path() + QLatin1Char('/'));
    page.Navigate(m_config->filePath(QStringLiteral("gone.htm")));
    QVERIFY2(page.toPlainText().startsWith(missingPage), qPrintable(page.toPlainText()));
    QVERIFY(page.toPlainText().contains(QLatin1String("gone.htm")));
    // The nuclide chart's legend and what it says of a nuclide, which are
    // drawn rather than shown in controls the window walk reads.
    QTEST(NuclideColours::ModeName(DecayMode::Fission), "fission");
    TNuclide unmeasured;
    unmeasured.z = 118;
    unmeasured.a = 295;
    QFETCH(QString, halfLifeUnknown);
    const QString summary = NuclideText::Summary(unmeasured, QStringLiteral("Oganesson"));
    QVERIFY2(summary.contains(halfLifeUnknown), qPrintable(summary));
    // The molar-mass page's messages about a faulty formula.
    QTEST(ParseFormula(QStringLiteral("H2Xx")).error, "notAnElement");
    UiTranslation::Install(LanguageEnglish);
}

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
