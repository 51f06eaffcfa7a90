// SPDX-License-Identifier: GPL-3.0-or-later
// A tab and a "more charts" page added through the registries alone are
// built, set up at their step, given their own icon, reached by F1 and by
// their page commands; the program's own list keeps its tabs, icons and
// start-up numbers.
#include "NamedControl.h"
#include "TestProgram.h"
#include "app/MainViews.h"
#include "app/TfrmMain.h"
#include "model/RunError.h"
#include "morecharts/TExtraChartsPage.h"
#include "pages/TPageView.h"
#include "widgets/TViewTab.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPixmap>
#include <QSet>
#include <QTabWidget>
#include <QTest>

using namespace pt;
using pt::testing::TTestProgram;

namespace {

// A plain 32 by 32 block of one colour, the same size iconImage() asks for, so the picture needs
// no scaling before it is compared.
QIcon squareIcon(const QColor &colour)
{
    QPixmap pm(32, 32);
    pm.fill(colour);
    return QIcon(pm);
}

// Converting to one fixed pixel format lets two icons be compared as images or byte by byte,
// whatever format their pixmaps came in.
QImage iconImage(const QIcon &icon) { return icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32); }

// A view that only records what the main window asked of it.
class TDummyTab : public TViewTab
{
    Q_OBJECT
public:
    // A step of 0 means the tab names no step of its own and keeps the one TViewTab gives it;
    // failing makes its set-up throw.
    explicit TDummyTab(const TElementDatabase &db, QWidget *parent, int step, bool failing)
        : TViewTab(db, parent), m_step(step), m_failing(failing)
    {
        setObjectName(QStringLiteral("tsDummy"));
        SetTabCaption(QStringLiteral("Dummy"));
    }
    QIcon TabIcon() const override { return squareIcon(Qt::magenta); }
    // The F1 test expects this topic to lead to atomicradius.htm, so the number and that file name
    // must change together.
    int HelpTopic() const override { return 3; }
    QList<TSetupStep> SetupSteps() override
    {
        // With step 19 the list holds one entry, number 19, which calls SetupView() on this tab.
        // The lambda keeps a bare pointer to the tab, so it must not be called after the tab is
        // gone.
        return m_step ? QList<TSetupStep>{{m_step, [this] { SetupView(); }}} : TViewTab::SetupSteps();
    }
    void SetupView() override
    {
        // Thrown before the counter moves, so setUp counts just the set-ups that finished.
        if (m_failing)
            throw RunError(QStringLiteral("dummy set-up failed"));
        ++setUp;
    }
    QList<TPageCommandSyntax> PageCommands() const override
    {
        // The colon is part of each keyword. One command takes a number and the other free text,
        // so both ways of reading an argument are covered.
        return {TPageCommandSyntax::Number(QStringLiteral("dummy:")), TPageCommandSyntax::Words(QStringLiteral("dummytext:"))};
    }
    void RunPageCommand(const TPageCommand &command) override
    {
        // A command whose argument could not be read still arrives here, carrying its error.
        // Throwing first means nothing is recorded and the tab does not ask to be shown.
        if (!command.ok())
            throw ConvertError(command.error);
        // Puts the link back together from its parsed parts: "dummy:" and 42 give "dummy:42",
        // while a command without numbers adds its text, as in "dummytext:Na,K".
        commands.append(command.keyword + (command.numbers.isEmpty() ? command.text : QString::number(command.numbers[0])));
        // Asks the window to bring this tab to the front; the inFront column checks that it did.
        emit showRequested();
    }

    int setUp = 0;
    QStringList commands;

private:
    int m_step;
    bool m_failing;
};

// A page of the "more charts" panel with a command of its own.
class TDummyPage : public TExtraChartsPage
{
    Q_OBJECT
public:
    using TExtraChartsPage::TExtraChartsPage;
    QString Caption() const override { return QStringLiteral("Dummy page"); }
    QList<TPageCommandSyntax> PageCommands() const override
    {
        return {TPageCommandSyntax::Number(QStringLiteral("dummypage:"))};
    }
    // value(0) yields a default value when the list is empty, where indexing would read past its
    // end.
    void RunPageCommand(const TPageCommand &command) override { shown = command.numbers.value(0); }
    int shown = 0;
};

// Returns a factory and not a tab, because the window supplies the database and the parent when it
// builds its views. Both settings are captured by value, so the factory can outlive this call.
TViewFactory dummyTab(int step = 0, bool failing = false)
{
    return [step, failing](const TViewContext &c, QWidget *parent) { return new TDummyTab(c.db, parent, step, failing); };
}

// Controls are looked up by object name, so renaming pcMain or wbMain in the window breaks these
// tests.
QTabWidget *pcMain(const QWidget &w) { return namedControl<QTabWidget>(&w, "pcMain"); }
TPageView *wbMain(const QWidget &w) { return namedControl<TPageView>(&w, "wbMain"); }

} // namespace

// Qt Test runs the private slots in the order declared and feeds each one from the slot of the
// same name ending in _data. Each test builds its own program and window, so no state passes
// between them.
class TestViewRegistry : public QObject
{
    Q_OBJECT
private slots:
    void programTabsKeepTheirIcons();
    void addedTabIsBuiltAndSetUp();
    void addedTabAnswersF1();
    void addedTabAnswersItsCommands_data();
    void addedTabAnswersItsCommands();
    void addedTabStepRunsInOrder_data();
    void addedTabStepRunsInOrder();
    void addedPanelPageAnswersItsCommand();
};

// Each of the program's tabs brings an icon of its own.
void TestViewRegistry::programTabsKeepTheirIcons()
{
    // Declared before the window so that it is destroyed after it; the window is given this
    // program's folder and services.
    TTestProgram program;
    TfrmMain w(program.Folder(), program.Services());
    QCOMPARE(pcMain(w)->count(), MainViews().size());
    QSet<QByteArray> pictures;
    for (int i = 0; i < pcMain(w)->count(); ++i) {
        const QImage image = iconImage(pcMain(w)->tabIcon(i));
        QVERIFY(!image.isNull());
        // The bytes are copied, as the image goes away at the end of each turn. Equal pictures
        // fall together in the set, so two tabs sharing an icon leave it smaller than the tab
        // count.
        pictures.insert(QByteArray(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes()));
    }
    QCOMPARE(pictures.size(), pcMain(w)->count());
    QCOMPARE(w.FailedSetupStep(), 0);
}

void TestViewRegistry::addedTabIsBuiltAndSetUp()
{
    TTestProgram program;
    // The list has to be complete before the window is constructed, because the constructor builds
    // the tabs and runs their set-up.
    program.Services().views = MainViews() << dummyTab();
    TfrmMain w(program.Folder(), program.Services());
    QCOMPARE(w.FailedSetupStep(), 0);
    QCOMPARE(program.Boxes(), QStringList());
    const int last = pcMain(w)->count() - 1;
    auto *dummy = qobject_cast<TDummyTab *>(pcMain(w)->widget(last));
    // The cast gives null if the last tab is of another type, and the test stops here before using
    // it.
    QVERIFY(dummy);
    QCOMPARE(w.Views().last(), dummy);
    QCOMPARE(pcMain(w)->tabText(last), QStringLiteral("Dummy"));
    QCOMPARE(iconImage(pcMain(w)->tabIcon(last)), iconImage(squareIcon(Qt::magenta)));
    // Exactly one: the set-up was neither left out nor run twice.
    QCOMPARE(dummy->setUp, 1);
    QCOMPARE(dummy->DataFolder(), program.Folder());
}

void TestViewRegistry::addedTabAnswersF1()
{
    TTestProgram program;
    QDir data(program.FilePath(QStringLiteral("data")));
    QVERIFY(data.mkpath(QStringLiteral("help/uk")));
    // The page can stay empty, since the test looks at the address shown and not at the content.
    QFile(data.filePath(QStringLiteral("help/uk/atomicradius.htm"))).open(QIODevice::WriteOnly);
    program.Services().views = MainViews() << dummyTab();
    TfrmMain w(program.Folder(), program.Services());
    w.show();
    w.activateWindow();
    // The key press has to reach an active window; if activation times out, the test ends here.
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // F1 is answered for the tab in front, so the dummy is selected first.
    pcMain(w)->setCurrentIndex(pcMain(w)->count() - 1);
    QTest::keyClick(&w, Qt::Key_F1);
    // Separators are made alike so that the ending matches on Windows too.
    const QString now = wbMain(w)->currentUrl().replace(QLatin1Char('\\'), QLatin1Char('/'));
    QVERIFY2(now.endsWith(QLatin1String("data/help/uk/atomicradius.htm")), qPrintable(now));
}

void TestViewRegistry::addedTabAnswersItsCommands_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QStringList>("run");
    QTest::addColumn<bool>("inFront");
    QTest::addColumn<QString>("error");
    QTest::newRow("number") << "dummy:42" << QStringList{"dummy:42"} << true << "";
    // "%2C" has to reach the tab as a comma, which shows that the text is decoded before the
    // command runs.
    QTest::newRow("text, percent-encoded") << "dummytext:Na%2CK" << QStringList{"dummytext:Na,K"} << true << "";
    QTest::newRow("bad number") << "dummy:x" << QStringList{} << false << "'x' is not a valid integer value.";
    // The built-in commands are tested first: this link is the table's
    // "flash:", whose number is read where the keyword would end.
    QTest::newRow("built-in first") << "dummy:flash:3" << QStringList{} << false
                                    << "'flash:3' is not a valid integer value.";
}

void TestViewRegistry::addedTabAnswersItsCommands()
{
    QFETCH(QString, url);
    QFETCH(QStringList, run);
    QFETCH(bool, inFront);
    QFETCH(QString, error);
    TTestProgram program;
    program.Services().views = MainViews() << dummyTab();
    TfrmMain w(program.Folder(), program.Services());
    auto *dummy = qobject_cast<TDummyTab *>(w.Views().last());
    // Remembered so that the last check can show the browser stayed on the same page.
    const QString page = wbMain(w)->currentUrl();
    TNavigationRequest request(url);
    // The request is a local object filled in during the emit, so its answer can be read on the
    // next line.
    emit wbMain(w)->beforeNavigate(request);
    QVERIFY(request.Cancelled()); // a command never loads as a page
    QCOMPARE(dummy->commands, run);
    QCOMPARE(pcMain(w)->currentWidget() == dummy, inFront);
    // An expected error must appear in exactly one box, and a good command must open none.
    QCOMPARE(program.Boxes(), error.isEmpty() ? QStringList() : QStringList{error});
    QCOMPARE(wbMain(w)->currentUrl(), page);
}

// A tab's own step runs at its number among the program's; a failing one
// is reported with that number and stops the steps after it.
void TestViewRegistry::addedTabStepRunsInOrder_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<bool>("failing");
    QTest::addColumn<int>("failed");
    QTest::addColumn<bool>("startPageShown");
    // In the failed column 0 stands for no failure. The last two rows place the start page between
    // the steps: a failure at 19 prevents it, while one at 28 comes after it is shown.
    QTest::newRow("default step") << 0 << false << 0 << true;
    QTest::newRow("default step failing") << 0 << true << TViewTab::ViewSetupStep << false;
    QTest::newRow("own step failing") << 19 << true << 19 << false;
    QTest::newRow("last step failing") << 28 << true << 28 << true;
}

void TestViewRegistry::addedTabStepRunsInOrder()
{
    QFETCH(int, step);
    QFETCH(bool, failing);
    QFETCH(int, failed);
    QFETCH(bool, startPageShown);
    TTestProgram program;
    program.Services().views = MainViews() << dummyTab(step, failing);
    TfrmMain w(program.Folder(), program.Services());
    QCOMPARE(w.FailedSetupStep(), failed);
    // The box shows the thrown message with a full stop added.
    QCOMPARE(program.Boxes(), failing ? QStringList{QStringLiteral("dummy set-up failed.")} : QStringList());
    QCOMPARE(wbMain(w)->currentUrl().endsWith(QLatin1String("idx_main.htm")), startPageShown);
}

void TestViewRegistry::addedPanelPageAnswersItsCommand()
{
    TTestProgram program;
    // Filled in by the factory below, which holds it by reference, so it is declared ahead of the
    // window that calls the factory.
    TDummyPage *page = nullptr;
    program.Services().chartPages = ExtraChartsPages();
    program.Services().chartPages << [&page](const TElementDatabase &, QWidget *parent) {
        page = new TDummyPage(parent);
        return page;
    };
    TfrmMain w(program.Folder(), program.Services());
    // A widget counts as visible just when its parents are shown too, so the isVisible() check
    // below depends on this.
    w.show();
    QVERIFY(page);
    auto *tabs = namedControl<QTabWidget>(&w, "pcExtraCharts");
    QCOMPARE(tabs->tabText(tabs->count() - 1), QStringLiteral("Dummy page"));
    TNavigationRequest request(QStringLiteral("dummypage:7"));
    emit wbMain(w)->beforeNavigate(request);
    QVERIFY(request.Cancelled());
    QVERIFY(namedControl<QWidget>(&w, "pExtraCharts")->isVisible());
    QCOMPARE(tabs->currentWidget(), page);
    QCOMPARE(page->shown, 7);
    QCOMPARE(program.Boxes(), QStringList());
}

// The window and its tabs are widgets and need a full QApplication, which this macro creates. The
// moc file is included because classes with Q_OBJECT are defined in this source file.
QTEST_MAIN(TestViewRegistry)
#include "tst_viewregistry.moc"
