// SPDX-License-Identifier: GPL-3.0-or-later
// Every control a screen reader announces has a name, in every language,
// and the keyboard reaches every tab's controls.
#include "about/TfrmAbout.h"
#include "export/ExportDialogs.h"
#include "app/TfrmMain.h"
#include "i18n/Languages.h"
#include "i18n/UiTranslation.h"
#include "model/ElementDatabase.h"
#include "morecharts/TMolarMassPage.h"
#include "table/TTableTab.h"
#include "pages/TPageView.h"
#include "widgets/AccessibleNames.h"
#include "widgets/ErrorBox.h"
#include "widgets/TViewTab.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <array>

using namespace pt;

namespace {

// A view with nothing of its own but the picture buttons a test gives it.
class TPlainView : public TViewTab
{
public:
    using TViewTab::TViewTab;
    QIcon TabIcon() const override { return {}; }
};

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase() { ErrorBox::SetTestHook(nullptr); }
    void everyControlIsNamed_data();
    void everyControlIsNamed();
    void picturesButtonsFollowTheLanguage();
    void accessibleWordsInEveryLanguage_data();
    void accessibleWordsInEveryLanguage();
    void tabKeyWalksTheView_data();
    void tabKeyWalksTheView();
    void keysDoWhatClicksDo_data();
    void keysDoWhatClicksDo();
    void labelsSayTheirValue();
    void windowKeys();

private:
    std::unique_ptr<QTemporaryDir> m_program;
    std::unique_ptr<QTemporaryDir> m_config;
    TMainServices m_services;
    QStringList m_boxes;
};

void TestAccessibility::initTestCase()
{
    m_config = std::make_unique<QTemporaryDir>();
    m_services.settingsPath = m_config->filePath(QStringLiteral("zorv.ini"));
    ErrorBox::SetTestHook([this](const QString &text) { m_boxes.append(text); });
    m_program = std::make_unique<QTemporaryDir>();
    QFile::link(QStringLiteral(PT_DATA_ROOT "/data"), m_program->filePath(QStringLiteral("data")));
    QFile::link(QStringLiteral(PT_DATA_ROOT "/media"), m_program->filePath(QStringLiteral("media")));
}

void TestAccessibility::everyControlIsNamed_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("English") << 0;
    QTest::newRow("Czech") << 8;
}

void TestAccessibility::everyControlIsNamed()
{
    QFETCH(int, language);
    TfrmMain w(m_program->path() + QLatin1Char('/'), m_services);
    w.LoadLanguageDetails(language);
    QCOMPARE(m_boxes, QStringList());
    const QList<QWidget *> controls = w.findChildren<QWidget *>();
    QStringList unnamed;
    for (QWidget *c : controls) {
        const bool announced = qobject_cast<QAbstractButton *>(c) || qobject_cast<QComboBox *>(c)
                               || (qobject_cast<QAbstractItemView *>(c) && !qobject_cast<QComboBox *>(c->parentWidget())
                                   && !c->parentWidget()->inherits("QComboBoxPrivateContainer"));
        if (!announced || c->isHidden() || c->objectName().startsWith(QLatin1String("qt_")) || c->inherits("QTabBar"))
            continue;
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(c);
        if (!iface || iface->text(QAccessible::Name).trimmed().isEmpty())
            unnamed.append(c->objectName().isEmpty() ? QString::fromLatin1(c->metaObject()->className()) : c->objectName());
    }
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
}

// A label whose accessible name is set is read by that name alone: the
// name must carry what the label shows ("Molar mass: 18.015 g/mol").
void TestAccessibility::labelsSayTheirValue()
{
    TfrmMain w(m_program->path() + QLatin1Char('/'), m_services);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTest::mouseClick(w.findChild<QWidget *>(QStringLiteral("BitBtn1")), Qt::LeftButton);
    auto *molar = w.findChild<TMolarMassPage *>();
    QVERIFY(molar);
    molar->ShowFormula(QStringLiteral("H2O"));
    auto *table = w.findChild<TTableTab *>();
    table->SetFoundElements({26}, QStringLiteral("iron"));
    table->SetTimelineYear(1898);
    QStringList hidden;
    for (const QLabel *label : w.findChildren<QLabel *>()) {
        const QString name = label->accessibleName();
        const QString text = label->text();
        if (name.isEmpty() || text.isEmpty() || label->textFormat() != Qt::PlainText || text.endsWith(QChar(0x2026)))
            continue;
        if (!name.contains(text))
            hidden.append(QStringLiteral("%1: \"%2\" hides \"%3\"").arg(label->objectName(), name, text));
    }
    QVERIFY2(hidden.isEmpty(), qPrintable(hidden.join(QLatin1Char('\n'))));
    const auto *mass = w.findChild<QLabel *>(QStringLiteral("lMolarMass"));
    QVERIFY(mass);
    QVERIFY2(mass->accessibleName().startsWith(QStringLiteral("Molar mass: 18.01")), qPrintable(mass->accessibleName()));
    m_boxes.clear();
}

void TestAccessibility::picturesButtonsFollowTheLanguage()
{
    TfrmMain w(m_program->path() + QLatin1Char('/'), m_services);
    auto *back = w.findChild<QWidget *>(QStringLiteral("sbWebPrevious"));
    auto *pause = w.findChild<QWidget *>(QStringLiteral("sbPause"));
    w.LoadLanguageDetails(3);
    QCOMPARE(back->accessibleName(), QStringLiteral("Zurück"));
    QCOMPARE(pause->accessibleName(), QStringLiteral("Pause"));
    w.LoadLanguageDetails(8);
    QCOMPARE(back->accessibleName(), QStringLiteral("Zpět"));
    QCOMPARE(pause->accessibleName(), QStringLiteral("Pozastavit"));
}

// Each picture button's name as a screen reader has always read it, by
// language index (English, Dutch, French, German, Italian, Portuguese,
// Spanish, Swedish, Czech), in the order of AccessibleWords::Word.
constexpr std::array<std::array<const char *, AccessibleWords::WordCount>, LanguageCount> kExpectedWords = {{
    {"Back", "Forward", "Help", "Pause", "Language", "Close", "Add element to graph", "Clear graph",
     "Show the element's page", "Elements", "Atom A", "Atom B", "Search results", "Pictures"},
    {"Terug", "Vooruit", "Help", "Pauze", "Taal", "Sluiten", "Element aan grafiek toevoegen", "Grafiek wissen",
     "Pagina van het element tonen", "Elementen", "Atoom A", "Atoom B", "Zoekresultaten", "Afbeeldingen"},
    {"Précédent", "Suivant", "Aide", "Pause", "Langue", "Fermer", "Ajouter l'élément au graphique",
     "Effacer le graphique", "Afficher la page de l'élément", "Éléments", "Atome A", "Atome B",
     "Résultats de la recherche", "Images"},
    {"Zurück", "Vorwärts", "Hilfe", "Pause", "Sprache", "Schließen", "Element zum Diagramm hinzufügen",
     "Diagramm leeren", "Seite des Elements zeigen", "Elemente", "Atom A", "Atom B", "Suchergebnisse", "Bilder"},
    {"Indietro", "Avanti", "Aiuto", "Pausa", "Lingua", "Chiudi", "Aggiungi l'elemento al grafico",
     "Svuota il grafico", "Mostra la pagina dell'elemento", "Elementi", "Atomo A", "Atomo B",
     "Risultati della ricerca", "Immagini"},
    {"Voltar", "Avançar", "Ajuda", "Pausa", "Idioma", "Fechar", "Adicionar o elemento ao gráfico",
     "Limpar o gráfico", "Mostrar a página do elemento", "Elementos", "Átomo A", "Átomo B",
     "Resultados da pesquisa", "Imagens"},
    {"Atrás", "Adelante", "Ayuda", "Pausa", "Idioma", "Cerrar", "Añadir el elemento al gráfico",
     "Borrar el gráfico", "Mostrar la página del elemento", "Elementos", "Átomo A", "Átomo B",
     "Resultados de la búsqueda", "Imágenes"},
    {"Bakåt", "Framåt", "Hjälp", "Paus", "Språk", "Stäng", "Lägg till grundämnet i diagrammet", "Töm diagrammet",
     "Visa grundämnets sida", "Grundämnen", "Atom A", "Atom B", "Sökresultat", "Bilder"},
    {"Zpět", "Vpřed", "Nápověda", "Pozastavit", "Jazyk", "Zavřít", "Přidat prvek do grafu", "Vymazat graf",
     "Zobrazit stránku prvku", "Prvky", "Atom A", "Atom B", "Výsledky hledání", "Obrázky"},
}};

void TestAccessibility::accessibleWordsInEveryLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("word");
    QTest::addColumn<QString>("expected");
    for (int language = 0; language < LanguageCount; ++language)
        for (int word = 0; word < AccessibleWords::WordCount; ++word)
            QTest::addRow("%s %s", qPrintable(LanguageName(language)), kExpectedWords[0][std::size_t(word)])
                << language << word
                << QString::fromUtf8(kExpectedWords[std::size_t(language)][std::size_t(word)]);
}

// A picture button of a view, named in English, takes its name from the
// catalogue installed on a switch, as a screen reader reads it; its
// tooltip, which only repeated the name, follows.
void TestAccessibility::accessibleWordsInEveryLanguage()
{
    QFETCH(int, language);
    QFETCH(int, word);
    QFETCH(QString, expected);
    QVERIFY(UiTranslation::Install(LanguageEnglish));
    TElementDatabase db;
    TPlainView view(db);
    auto *button = new QToolButton(&view);
    pt::SetAccessibleWord(button, AccessibleWords::Word(word));
    const QString english = QString::fromUtf8(kExpectedWords[0][std::size_t(word)]);
    QCOMPARE(button->accessibleName(), english);

    QVERIFY(UiTranslation::Install(language));
    QTRY_COMPARE(button->accessibleName(), expected);
    QCOMPARE(QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name), expected);
    QCOMPARE(button->toolTip(), expected);
    QCOMPARE(AccessibleWords::Text(AccessibleWords::Word(word)), expected);

    QVERIFY(UiTranslation::Install(LanguageEnglish));
    QTRY_COMPARE(button->accessibleName(), english);
    QCOMPARE(button->toolTip(), english);
}

namespace {
// What a key press left focused: the object name, or for the tab bar of a
// page control the control's name.
QString focusName()
{
    const QWidget *f = QApplication::focusWidget();
    if (!f)
        return QStringLiteral("(none)");
    if (f->inherits("QTabBar") && f->parentWidget())
        return f->parentWidget()->objectName();
    return f->objectName();
}

// The names one round of key presses reaches from the focused control
// until it comes back; a page view stepping through its links counts once.
QStringList focusRound(Qt::KeyboardModifiers modifiers)
{
    const QString start = focusName();
    QStringList round{start};
    for (int press = 0; press < 400; ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
        const QString now = focusName();
        if (now == start)
            return round;
        if (round.last() != now)
            round.append(now);
    }
    round.append(QStringLiteral("(no way back)"));
    return round;
}
} // namespace

void TestAccessibility::tabKeyWalksTheView_data()
{
    QTest::addColumn<QString>("view");
    QTest::addColumn<QStringList>("round");
    // The page's controls come between the tabs and the buttons above the
    // page view (back and forward are off until a page was followed).
    const QStringList strip{"bElementLists", "bBiography", "bGlossary", "bHelp", "bAbout", "sbLanguage", "wbMain"};
    // The legend's captions open their glossary pages; they follow the
    // table row by row, as they stand.
    const QStringList legend{"d",        "Label304", "Label296", "Label300", "Label297", "Label301",
                             "Label303", "Label305", "Label112", "Label299", "Label298"};
    QTest::newRow("table") << QStringLiteral("tsMain")
                           << QStringList{"pcMain"} + QStringList{"tableSurface"} + legend +
                                  QStringList{"cbDisplayMode", "BitBtn1", "cbTrends", "Label1", "sbStateSolid", "sbDynamic",
                                              "sbExport"} +
                                  strip;
    // The temperature panel lies over the state row and its caption, which
    // leave the order.
    QTest::newRow("temperature") << QStringLiteral("pTemp")
                                 << QStringList{"pcMain", "tableSurface"} + legend +
                                        QStringList{"cbDisplayMode", "BitBtn1", "cbTrends", "tbTemperature",
                                                    "SpeedButton5", "sbBack", "sbExport"} +
                                        strip;
    QTest::newRow("chart") << QStringLiteral("tsGraph")
                           << QStringList{"pcMain", "cbGraphSelection", "cbGraphRange", "rgDisplayItem0", "rgTempItem0",
                                          "sbBar",  "SpeedButton1", "sbExportChart"} +
                                  strip; // the element row is off for melting points
    QTest::newRow("search") << QStringLiteral("tsSearch")
                            << QStringList{"pcMain",       "eSearchQuery",   "bSearch",      "cbSAllKeywords",
                                           "cbPS1",        "cbPSC1",         "ePSV1",        "bPropertySearch",
                                           "cbPS2",        "cbPSC2",         "ePSV2",        "cbPS3",
                                           "cbPSC3",       "ePSV3",          "cbPS4",        "cbPSC4",
                                           "ePSV4",        "cbPS5",          "cbPSC5",       "ePSV5",
                                           "sbSExpandAll", "sbSCollapseAll", "SpeedButton2", "tvSearch"} +
                                   strip;
    QTest::newRow("radius") << QStringLiteral("tsAtomicRadius")
                            << QStringList{"pcMain",          "lAtomicRadiusA",     "lbAtomicRadiusA", "lAtomicRadiusB",
                                           "lbAtomicRadiusB", "cbAtomicRadiusType", "SpeedButton3"} +
                                   strip;
    QTest::newRow("shells") << QStringLiteral("tsAtomicStructure")
                            << QStringList{"pcMain", "lbElectronShell", "sbPause", "SpeedButton4"} + strip;
    QTest::newRow("media") << QStringLiteral("tsMedia")
                           << QStringList{"pcMain", "cmMIBE", "SpeedButton6", "cmMAI"} + strip;
    QTest::newRow("documents") << QStringLiteral("TabSheet1")
                               << QStringList{"pcMain", "cbDocTitle", "wbDocuments"} + strip;
    // The overlay keeps the keyboard to itself.
    // The panel's own language button comes after the page.
    QTest::newRow("energy levels") << QStringLiteral("tsEnergyLevels")
                                   << QStringList{"pcExtraCharts", "BitBtn2", "sbPanelLanguage"};
    QTest::newRow("table page") << QStringLiteral("tsTableView")
                                << QStringList{"pcExtraCharts", "bTableHome", "bTableClose", "wbTable", "sbPanelLanguage"};
    // The about box from top to bottom: the addresses, the button beside
    // them, the credits, the home page at the foot.
    QTest::newRow("about box") << QStringLiteral("frmAbout")
                               << QStringList{"SpeedButton1", "ASLink4", "ASLink5", "ASLink6",
                                              "ASLink7",      "ASLink3", "ASLink2", "ASLink1"};
}

void TestAccessibility::tabKeyWalksTheView()
{
    QFETCH(QString, view);
    QFETCH(QStringList, round);
    TfrmMain w(m_program->path() + QLatin1Char('/'), m_services);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QWidget *window = &w;
    if (view == QLatin1String("frmAbout")) {
        QTest::mouseClick(w.findChild<QWidget *>(QStringLiteral("bAbout")), Qt::LeftButton);
        window = w.findChild<TfrmAbout *>();
    } else if (view.startsWith(QLatin1String("tsEnergy")) || view == QLatin1String("tsTableView")) {
        QTest::mouseClick(w.findChild<QWidget *>(QStringLiteral("BitBtn1")), Qt::LeftButton);
        w.findChild<QTabWidget *>(QStringLiteral("pcExtraCharts"))->setCurrentWidget(w.findChild<QWidget *>(view));
    } else if (view == QLatin1String("pTemp")) {
        QTest::mouseClick(w.findChild<QWidget *>(QStringLiteral("sbDynamic")), Qt::LeftButton);
    } else {
        w.findChild<QTabWidget *>(QStringLiteral("pcMain"))->setCurrentWidget(w.findChild<QWidget *>(view));
    }
    QVERIFY(window);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTRY_COMPARE(QApplication::activeWindow(), window);
    QWidget *first = window->findChild<QWidget *>(round.value(0));
    QVERIFY2(first, qPrintable(round.value(0)));
    first->setFocus(Qt::TabFocusReason);
    QCOMPARE(focusRound(Qt::NoModifier), round);
    // Shift+Tab walks the same round backwards.
    QStringList back = round.mid(1);
    std::reverse(back.begin(), back.end());
    back.prepend(round.first());
    QCOMPARE(focusRound(Qt::ShiftModifier), back);
}

void TestAccessibility::keysDoWhatClicksDo_data()
{
    QTest::addColumn<QString>("view");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("page");
    QTest::newRow("legend caption") << "tsMain" << "d" << int(Qt::Key_Return) << "glossary/metalloid.htm";
    QTest::newRow("state caption") << "tsMain" << "Label1" << int(Qt::Key_Space) << "glossary/stp.htm";
    QTest::newRow("radius caption") << "tsAtomicRadius" << "lAtomicRadiusA" << int(Qt::Key_Enter) << "elements/1.htm";
    QTest::newRow("shell list") << "tsAtomicStructure" << "lbElectronShell" << int(Qt::Key_Return) << "elements/1.htm";
}

void TestAccessibility::keysDoWhatClicksDo()
{
    QFETCH(QString, view);
    QFETCH(QString, control);
    QFETCH(int, key);
    QFETCH(QString, page);
    TfrmMain w(m_program->path() + QLatin1Char('/'), m_services);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.findChild<QTabWidget *>(QStringLiteral("pcMain"))->setCurrentWidget(w.findChild<QWidget *>(view));
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QWidget *target = w.findChild<QWidget *>(control);
    QVERIFY(target);
    target->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(target->hasFocus());
    QTest::keyClick(target, Qt::Key(key));
    const QString shown = w.findChild<TPageView *>(QStringLiteral("wbMain"))->currentUrl();
    QVERIFY2(shown.endsWith(page), qPrintable(shown));
    QCOMPARE(m_boxes, QStringList());
}

// Keys a newcomer tries: Ctrl+PageDown/Up through the tabs, Ctrl+S after a
// click on the chart, Return in the about box.
void TestAccessibility::windowKeys()
{
    TfrmMain w(m_program->path() + QLatin1Char('/'), m_services);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    auto *tabs = w.findChild<QTabWidget *>(QStringLiteral("pcMain"));
    tabs->setCurrentIndex(0);
    QTest::keyClick(&w, Qt::Key_PageDown, Qt::ControlModifier);
    QCOMPARE(tabs->currentIndex(), 1);
    QTest::keyClick(&w, Qt::Key_PageUp, Qt::ControlModifier);
    QTest::keyClick(&w, Qt::Key_PageUp, Qt::ControlModifier);
    QCOMPARE(tabs->currentIndex(), tabs->count() - 1);

    tabs->setCurrentWidget(w.findChild<QWidget *>(QStringLiteral("tsGraph")));
    auto *canvas = w.findChild<QWidget *>(QStringLiteral("graphMain"));
    QVERIFY(canvas);
    QTest::mouseClick(canvas, Qt::LeftButton, {}, canvas->rect().center());
    QTRY_VERIFY(canvas->hasFocus());
    bool asked = false;
    TExportDialogs::SetSaveHook([&asked](const QString &) { return asked = true, QString(); });
    const auto unhook = qScopeGuard([] { TExportDialogs::SetSaveHook(nullptr); });
    QTest::keyClick(canvas, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(asked);

    QTest::mouseClick(w.findChild<QWidget *>(QStringLiteral("bAbout")), Qt::LeftButton);
    auto *about = w.findChild<TfrmAbout *>();
    QVERIFY(about);
    QTRY_VERIFY(about->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(about));
    // The box opens with its button in charge of the keyboard.
    QCOMPARE(about->focusWidget(), about->findChild<QWidget *>(QStringLiteral("SpeedButton1")));
    const QString page = w.findChild<TPageView *>(QStringLiteral("wbMain"))->currentUrl();
    QTest::keyClick(about->focusWidget(), Qt::Key_Return);
    QTRY_VERIFY(!about->isVisible());
    QCOMPARE(w.findChild<TPageView *>(QStringLiteral("wbMain"))->currentUrl(), page);
    m_boxes.clear();
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
