// SPDX-License-Identifier: GPL-3.0-or-later
// Every caption line of a language reaches the controls that show it: in
// each of the nine languages on the real captions, each line lands on the
// controls named for it, and on a captions file of distinct markers every
// line in use shows somewhere in the window.
#include "FixtureTree.h"
#include "app/TfrmMain.h"
#include "i18n/LanguageText.h"
#include "widgets/ErrorBox.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace pt;
using pt::testing::CopyTree;

namespace {

// The controls each caption line names, by object name. A tab of the main
// page control shows its line as the tab's caption.
const QMap<CaptionLine, QStringList> &expectedTargets()
{
    // A caption line with no entry here counts as unused: value() then gives an empty list, which
    // the test compares with IsCaptionLineUsed. One line may feed several controls, as Solid does
    // with a button and a legend label.
    static const QMap<CaptionLine, QStringList> table = {
        {CaptionLine::ListByName, {"miName"}},
        {CaptionLine::ListByAtomicNumber, {"miAtomicNumber"}},
        {CaptionLine::ListByDiscoveryDate, {"miDiscoDate"}},
        {CaptionLine::ListByDiscoverer, {"miDisco"}},
        {CaptionLine::Glossary, {"bGlossary"}},
        {CaptionLine::Biography, {"bBiography"}},
        {CaptionLine::About, {"bAbout"}},
        {CaptionLine::SearchTab, {"tsSearch"}},
        {CaptionLine::SearchButton, {"bSearch", "bPropertySearch"}},
        {CaptionLine::StateBack, {"sbBack"}},
        {CaptionLine::StateExplanation, {"Label1"}},
        {CaptionLine::Solid, {"sbStateSolid", "lLegend3"}},
        {CaptionLine::Liquid, {"sbStateLiquid", "lLegend2"}},
        {CaptionLine::Gas, {"sbStateGas", "lLegend1"}},
        {CaptionLine::Synthetic, {"sbStateSynthetic"}},
        {CaptionLine::Dynamic, {"sbDynamic"}},
        {CaptionLine::DisplayAll, {"sbDisplayAll"}},
        {CaptionLine::DisplayModeBox, {"gbDM"}},
        {CaptionLine::SearchFor, {"lSearchFor"}},
        {CaptionLine::AllKeywords, {"cbSAllKeywords"}},
        {CaptionLine::TableTab, {"tsMain"}},
        {CaptionLine::ChartTab, {"tsGraph"}},
        {CaptionLine::RadiusTab, {"tsAtomicRadius"}},
        {CaptionLine::ShellTab, {"tsAtomicStructure"}},
        {CaptionLine::ListByMeltingPoint, {"miMeltingPoint"}},
        {CaptionLine::ListByBoilingPoint, {"miBoilingPoint"}},
        {CaptionLine::ElementLists, {"bElementLists"}},
        {CaptionLine::ListByDensity, {"miDensity"}},
        {CaptionLine::ListByAtomicRadius, {"miAR"}},
        {CaptionLine::ListBySpecificHeat, {"miBH"}},
    };
    return table;
}

// What a control shows as its caption; a null string when the window has
// no control of that name.
QString shownCaption(const QWidget &window, const QString &name)
{
    // Tabs are tried first because the caption belongs to the tab widget and not to the page that
    // carries the name.
    const auto *pages = window.findChild<QTabWidget *>(QStringLiteral("pcMain"));
    for (int i = 0; i < pages->count(); ++i)
        if (pages->widget(i)->objectName() == name)
            return pages->tabText(i);
    // The search is for QObject, since menu actions are not widgets and a search for widgets would
    // miss them.
    const QObject *target = window.findChild<QObject *>(name);
    if (auto *button = qobject_cast<const QAbstractButton *>(target))
        return button->text();
    if (auto *label = qobject_cast<const QLabel *>(target))
        return label->text();
    if (auto *group = qobject_cast<const QGroupBox *>(target))
        return group->title();
    if (auto *action = qobject_cast<const QAction *>(target))
        return action->text();
    return QString();
}

// Every caption the window shows: tabs, buttons, labels, boxes, actions.
QStringList allCaptions(const QWidget &window)
{
    // Controls are gathered by type and not by name, so a caption that lands on an unexpected
    // control is still found.
    QStringList shown;
    for (const QTabWidget *tabs : window.findChildren<QTabWidget *>())
        for (int i = 0; i < tabs->count(); ++i)
            shown << tabs->tabText(i);
    for (const QAbstractButton *b : window.findChildren<QAbstractButton *>())
        shown << b->text();
    for (const QLabel *l : window.findChildren<QLabel *>())
        shown << l->text();
    for (const QGroupBox *g : window.findChildren<QGroupBox *>())
        shown << g->title();
    for (const QAction *a : window.findChildren<QAction *>())
        shown << a->text();
    return shown;
}

} // namespace

// Compares the captions in a language file with what the window shows after LoadLanguageDetails.
// The first test goes from line to named control on the real files. The second goes from marker to
// any control on a made-up file, which also catches controls missing from the table.
class TestLanguageCaptions : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    // The hook captures this object, so it is removed before the object goes away.
    void cleanupTestCase() { ErrorBox::SetTestHook(nullptr); }
    void everyLineReachesItsControls_data();
    void everyLineReachesItsControls();
    void everyLineInUseIsShown();

private:
    std::unique_ptr<QTemporaryDir> m_config;
    TMainServices m_services;
    // Nothing empties this list between tests, so a message box raised in one row also fails the
    // rows after it.
    QStringList m_boxes;
};

void TestLanguageCaptions::initTestCase()
{
    m_config = std::make_unique<QTemporaryDir>();
    // A settings file in a temporary folder keeps the user's own settings out of the test and
    // unchanged by it.
    m_services.settingsPath = m_config->filePath(QStringLiteral("zorv.ini"));
    ErrorBox::SetTestHook([this](const QString &text) { m_boxes.append(text); });
}

void TestLanguageCaptions::everyLineReachesItsControls_data()
{
    QTest::addColumn<int>("language");
    // The position in this array is the language number given to the window: German is at index 3,
    // the number the marker test uses.
    const char *names[] = {"English", "Dutch", "French", "German", "Italian", "Portuguese", "Spanish", "Swedish", "Czech"};
    for (int i = 0; i < 9; ++i)
        QTest::newRow(names[i]) << i;
}

void TestLanguageCaptions::everyLineReachesItsControls()
{
    QFETCH(int, language);
    QTemporaryDir program;
    // The real data is linked and not copied, as this test only reads it.
    QVERIFY(QFile::link(QStringLiteral(PT_DATA_ROOT "/data"), program.filePath(QStringLiteral("data"))));
    const QString folder = program.path() + QLatin1Char('/');
    TfrmMain w(folder, m_services);
    w.LoadLanguageDetails(language);
    QCOMPARE(m_boxes, QStringList());

    // The same captions file is read a second time, apart from the window, to get the expected
    // texts.
    TLanguageText text(language);
    text.ReadCaptions(folder);
    for (int i = 0; i < CaptionLineCount; ++i) {
        const auto line = CaptionLine(i);
        const QStringList targets = expectedTargets().value(line);
        // This fails both ways: for a line in use that the table leaves out, and for an unused
        // line that the table lists.
        QCOMPARE(targets.isEmpty(), !IsCaptionLineUsed(line));
        if (targets.isEmpty())
            continue;
        QVERIFY2(text.HasCaption(line), qPrintable(QStringLiteral("no line %1").arg(i)));
        // An empty caption would equal the text of a control that was never filled, so it has to
        // be ruled out before the comparison.
        QVERIFY2(!text.Caption(line).isEmpty(), qPrintable(QStringLiteral("line %1 is empty").arg(i)));
        for (const QString &name : targets) {
            const QString shown = shownCaption(w, name);
            QVERIFY2(!shown.isNull(), qPrintable(QStringLiteral("no control named %1").arg(name)));
            QCOMPARE(shown, text.Caption(line));
        }
    }
}

void TestLanguageCaptions::everyLineInUseIsShown()
{
    // A captions file whose every line is a marker of its own, so that a
    // line that reaches no control is seen whatever the controls' names.
    QTemporaryDir program;
    // A copy is needed here because the captions file is overwritten below.
    CopyTree(QStringLiteral(PT_FIXTURES "/datafolder"), program.path());
    QFile captions(program.filePath(QStringLiteral("data/language/text_de.txt")));
    QVERIFY(captions.open(QIODevice::WriteOnly | QIODevice::Truncate));
    for (int i = 0; i < CaptionLineCount; ++i)
        captions.write(QByteArrayLiteral("Zeile ") + QByteArray::number(i) + QByteArrayLiteral("\r\n"));
    // Closing flushes the buffered lines to disk before the window reads the file.
    captions.close();

    TfrmMain w(program.path() + QLatin1Char('/'), m_services);
    // Taken before the switch, to prove that the markers come from the captions file and from
    // nowhere else.
    const QStringList before = allCaptions(w);
    w.LoadLanguageDetails(3);
    QCOMPARE(m_boxes, QStringList());
    const QStringList shown = allCaptions(w);
    for (int i = 0; i < CaptionLineCount; ++i) {
        const QString marker = QStringLiteral("Zeile %1").arg(i);
        QVERIFY(!before.contains(marker));
        // The list compares whole strings, so "Zeile 1" is not found in "Zeile 10". Unused lines
        // are checked as well: their markers must not show anywhere.
        QCOMPARE(shown.contains(marker), IsCaptionLineUsed(CaptionLine(i)));
    }
}

QTEST_MAIN(TestLanguageCaptions)
#include "tst_languagecaptions.moc"
