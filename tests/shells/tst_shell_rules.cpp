// SPDX-License-Identifier: GPL-3.0-or-later
// The shell model without a screen: where electrons start, which texts are
// shell texts, and what one frame shows.
#include "shells/AngleTables.h"
#include "shells/ShellAnimation.h"
#include "shells/ShellLayout.h"

#include <QTest>
#include <cmath>

using namespace pt;

using Slots = std::vector<TElectronSlot>;
// addColumn and QFETCH carry values in a QVariant, which needs Slots known as a metatype. The
// macro has to stand at global scope, outside the anonymous namespace.
Q_DECLARE_METATYPE(Slots)

namespace {
// Builds one ring. The angles keep their order, which the comparisons below depend on, and share
// one radius.
Slots shell(std::initializer_list<int> angles, int radius)
{
    Slots s;
    for (int a : angles)
        s.push_back({a, radius});
    return s;
}
// The left side is taken by value, so rings can be chained from the inside outwards without
// changing an operand.
Slots operator+(Slots a, const Slots &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
} // namespace

class TestShellRules : public QObject
{
    Q_OBJECT
private slots:
    void startPositions_data();
    void startPositions();
    void rejectedTexts_data();
    void rejectedTexts();
    void captions();
    void angleTables();
    void hydrogenFrame();
    void nucleusTextsCentre_data();
    void nucleusTextsCentre();
    void heaviestStaysInside();
    void stepping();
    void badInputKeepsTheModel();

private:
    // Built once with the test object, then handed to Configure and Frame by the tests.
    TAngleTables m_tables = BuildAngleTables();
};

// Electron k of n starts at k * 360 / n degrees, rounded to a whole degree with halves going to
// even: among 32 electrons, 22.5 becomes 22 and 67.5 becomes 68. Radii begin at 24 and grow by 30
// per shell.
void TestShellRules::startPositions_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("shells");
    QTest::addColumn<Slots>("expected");
    QTest::newRow("1") << "1," << 1 << shell({0}, 24);
    QTest::newRow("3") << "3," << 1 << shell({0, 120, 240}, 24);
    QTest::newRow("7") << "7," << 1 << shell({0, 51, 103, 154, 206, 257, 309}, 24);
    QTest::newRow("32, halves to even") << "32," << 1
                                        << shell({0,   11,  22,  34,  45,  56,  68,  79,  90,  101, 112,
                                                  124, 135, 146, 158, 169, 180, 191, 202, 214, 225, 236,
                                                  248, 259, 270, 281, 292, 304, 315, 326, 338, 349},
                                                 24);
    // The empty shell yields no electrons but still counts, so the last electron lands at 24 + 2 *
    // 30 = 84 and not at 54.
    QTest::newRow("empty shell keeps the next radii") << "2,0,1," << 3 << shell({0, 180}, 24) + shell({0}, 84);
    QTest::newRow("sodium") << "2,8,1," << 3
                            << shell({0, 180}, 24) + shell({0, 45, 90, 135, 180, 225, 270, 315}, 54) + shell({0}, 84);
    QTest::newRow("text after the last comma") << "2,1,junk" << 2 << shell({0, 180}, 24) + shell({0}, 54);
    QTest::newRow("blanks before a count") << " 2, 1," << 2 << shell({0, 180}, 24) + shell({0}, 54);
    // Empty text is a valid layout without shells, unlike the rejected lone comma, which ends an
    // empty field.
    QTest::newRow("no shells") << "" << 0 << Slots{};
}

void TestShellRules::startPositions()
{
    QFETCH(QString, text);
    const std::optional<TShellLayout> layout = ShellRules::ReadShells(text);
    // QVERIFY returns from the test on failure, so an empty optional is never dereferenced below.
    QVERIFY(layout);
    QTEST(layout->ShellCount, "shells");
    QTEST(layout->Electrons, "expected");
}

void TestShellRules::rejectedTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty field") << "2,,1,";
    QTest::newRow("lone comma") << ",";
    QTest::newRow("letters") << "2,x,";
    QTest::newRow("fraction") << "2,1.5,";
    QTest::newRow("negative") << "2,-1,";
    // Blanks are accepted before a count but not after it.
    QTest::newRow("trailing blank") << "2 ,";
    // 100 + 19 is 119, one electron more than the 118 that heaviestStaysInside accepts.
    QTest::newRow("too many electrons") << "100,19,";
    QTest::newRow("beyond 32 bits") << "2147483648,";
    // These counts add up to 0 electrons, so it is the number of shells, 119, that gets the text
    // refused.
    QTest::newRow("more shells than electrons") << QString(QStringLiteral("0,")).repeated(119);
}

void TestShellRules::rejectedTexts()
{
    QFETCH(QString, text);
    QVERIFY(!ShellRules::ReadShells(text));
}

void TestShellRules::captions()
{
    QCOMPARE(ShellRules::NameCaption(QStringLiteral("Sodium"), QStringLiteral("Na")), QStringLiteral("Sodium (Na)"));
    QCOMPARE(ShellRules::ConfigCaption(QStringLiteral("2,8,1,")), QStringLiteral("(2,8,1)"));
    QCOMPARE(ShellRules::ConfigCaption(QString()), QStringLiteral("()"));
}

void TestShellRules::angleTables()
{
    QCOMPARE(m_tables.Sin[0], 0.0);
    QCOMPARE(m_tables.Cos[0], 1.0);
    QCOMPARE(m_tables.Sin[90], 1.0);
    QCOMPARE(m_tables.Cos[180], -1.0);
    QVERIFY(std::abs(m_tables.Sin[30] - 0.5) < 1e-15);
}

void TestShellRules::hydrogenFrame()
{
    TShellAnimation a;
    QVERIFY(a.Configure(1, QStringLiteral("1,"), 0, m_tables));
    // Frame asks the callback for text widths. With 7 per character both texts are 14 wide,
    // whatever fonts the machine has.
    const TShellFrame f = a.Frame(m_tables, [](const QString &t) { return int(t.size()) * 7; });
    QCOMPARE(f.Nucleus[0].text, QStringLiteral("0N"));
    QCOMPARE(f.Nucleus[1].text, QStringLiteral("1P"));
    QCOMPARE(f.Nucleus[0].at, QPoint(220, 215)); // (455 - 14) / 2 = 220.5
    QCOMPARE(f.Nucleus[1].at, QPoint(220, 227));
    // Straight below the nucleus, and the marker's middle on its ring.
    QCOMPARE(f.Electrons, QList<QPoint>{QPoint(220, 244)});
    QCOMPARE(f.RingDots.size(), 360);
    // Dots sit on whole pixels, so their distance from the centre (227, 227) may miss 24 by a
    // fraction.
    for (const QPoint &d : f.RingDots) {
        const double r = std::hypot(d.x() - 227, d.y() - 227);
        QVERIFY2(std::abs(r - 24) < 1, qPrintable(QStringLiteral("%1,%2").arg(d.x()).arg(d.y())));
    }
    // Angle 0 points down and angles grow towards the right: x takes the sine, y the cosine. The
    // last point is 30 degrees: 227 + 12 = 239 and 227 + 20.78, rounded to 248.
    for (QPoint d : {QPoint(227, 251), QPoint(251, 227), QPoint(227, 203), QPoint(203, 227), QPoint(239, 248)})
        QVERIFY(f.RingDots.contains(d));
}

void TestShellRules::nucleusTextsCentre_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("x");
    // The rows pin x = (455 - width) / 2 with halves to even. Rounding down would give 219 for
    // width 16, rounding halves up 221 for width 14.
    QTest::newRow("exact") << 15 << 220;
    QTest::newRow("half up to even") << 16 << 220;   // 219.5
    QTest::newRow("half down to even") << 14 << 220; // 220.5
    QTest::newRow("wider") << 41 << 207;
}

void TestShellRules::nucleusTextsCentre()
{
    QFETCH(int, width);
    TShellAnimation a;
    QVERIFY(a.Configure(26, QStringLiteral("2,8,14,2,"), 30, m_tables));
    const TShellFrame f = a.Frame(m_tables, [width](const QString &) { return width; });
    QTEST(f.Nucleus[0].at.x(), "x");
    QTEST(f.Nucleus[1].at.x(), "x");
    QCOMPARE(f.Nucleus[0].text, QStringLiteral("30N"));
    QCOMPARE(f.Nucleus[1].text, QStringLiteral("26P"));
}

void TestShellRules::heaviestStaysInside()
{
    TShellAnimation a;
    QVERIFY(a.Configure(118, QStringLiteral("2,8,18,32,32,18,8,"), 176, m_tables));
    QCOMPARE(a.ShellCount(), 7);
    QCOMPARE(int(a.Electrons().size()), 118);
    // Electrons are listed from the inside outwards, so the last one is on the seventh ring: 24 +
    // 6 * 30 = 204.
    QCOMPARE(a.Electrons().back().OrbitRadius, 204);
    const TShellFrame f = a.Frame(m_tables, [](const QString &) { return 20; });
    QCOMPARE(f.RingDots.size(), 7 * 360);
    const QRect picture(0, 0, TShellAnimation::PictureSize, TShellAnimation::PictureSize);
    for (const QPoint &d : f.RingDots)
        QVERIFY(picture.contains(d));
    // The whole 16 pixel marker must fit. At its lowest its corner is at 227 + 204 - 7 = 424, so
    // it reaches pixel 439.
    for (const QPoint &e : f.Electrons)
        QVERIFY(picture.contains(QRect(e, QSize(16, 16))));
}

void TestShellRules::stepping()
{
    TShellAnimation a;
    QVERIFY(a.Configure(3, QStringLiteral("2,1,"), 4, m_tables));
    a.Step();
    QCOMPARE(a.Electrons(), shell({1, 181}, 24) + shell({1}, 54));
    // With the step above this makes 180 steps of one degree, which brings the electron that began
    // at 180 to a full turn.
    for (int i = 0; i < 179; ++i)
        a.Step();
    QCOMPARE(a.Electrons()[1].Angle, 0); // 359 wraps to 0
    a.SetRunning(false);
    a.Step();
    QCOMPARE(a.Electrons(), shell({180, 0}, 24) + shell({180}, 54));
}

void TestShellRules::badInputKeepsTheModel()
{
    TShellAnimation a;
    const TShellFrame blank = a.Frame(m_tables, [](const QString &) { return 0; });
    QVERIFY(blank.Nucleus[0].text.isEmpty() && blank.RingDots.isEmpty() && blank.Electrons.isEmpty());
    QVERIFY(a.Configure(3, QStringLiteral("2,1,"), 4, m_tables));
    // Moves the electrons off their start angles, so a refused Configure that reset them would
    // show up below.
    a.Step();
    // The shell text is valid here, so the refusal comes from the element number alone; the call
    // after the loop is the reverse case.
    for (int n : {0, 119, -1})
        QVERIFY(!a.Configure(n, QStringLiteral("1,"), 0, m_tables));
    QVERIFY(!a.Configure(5, QStringLiteral("2,x,"), 6, m_tables));
    QCOMPARE(a.Element(), 3);
    QCOMPARE(a.ShellCount(), 2);
    QCOMPARE(a.Electrons(), shell({1, 181}, 24) + shell({1}, 54));
    QCOMPARE(a.Frame(m_tables, [](const QString &) { return 0; }).RingDots.size(), 720);
}

// The model needs neither widgets nor fonts, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(TestShellRules)
#include "tst_shell_rules.moc"
