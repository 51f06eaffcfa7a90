// SPDX-License-Identifier: GPL-3.0-or-later
// The rules that choose a chart axis's range and its round marks, linear
// and logarithmic, for ordinary values and for values no axis expects.
#include "charts/AxisScale.h"

#include <QTest>
#include <cmath>
#include <limits>

using namespace pt;

namespace {

// Both are fed to the axis as input. NaN differs even from itself, so expected NaN results need
// std::isnan.
const double Inf = std::numeric_limits<double>::infinity();
const double NaN = std::numeric_limits<double>::quiet_NaN();

// Equal to within the last few digits a double holds.
bool near(double a, double b)
{
    // The equality test comes first because two equal infinities have NaN as their difference. The
    // tolerance is relative, so it works at 1e300 as well as at 0.001, but an expected 0 is
    // matched by nothing except 0.
    return a == b || std::abs(a - b) <= 1e-12 * std::max(std::abs(a), std::abs(b));
}

// What every axis keeps to, whatever it was given.
void checkSound(const TAxisScale &axis, int maxMarks)
{
    // A failing QVERIFY returns from this helper alone: the test is marked as failed, yet its
    // caller carries on.
    QVERIFY(std::isfinite(axis.low) && std::isfinite(axis.high));
    // Strictly less, so that even a single value or all zeros must give an axis with some width.
    QVERIFY(axis.low < axis.high);
    QVERIFY(axis.marks.size() >= 2);
    QVERIFY(axis.marks.size() <= maxMarks);
    for (qsizetype i = 0; i < axis.marks.size(); ++i) {
        QVERIFY(std::isfinite(axis.marks[i]));
        // Marks must rise strictly; two that round to the same double would fail here.
        QVERIFY(i == 0 || axis.marks[i] > axis.marks[i - 1]);
        // Compared without tolerance: a mark may lie on an end of the range but not a digit beyond
        // it.
        QVERIFY(axis.marks[i] >= axis.low && axis.marks[i] <= axis.high);
    }
    if (axis.logarithmic)
        QVERIFY(axis.low > 0);
}

// Sizes are compared first, which keeps the index below inside both lists.
void checkMarks(const TAxisScale &axis, const QList<double> &marks)
{
    QVERIFY2(axis.marks.size() == marks.size(), qPrintable(QStringLiteral("%1 marks").arg(axis.marks.size())));
    for (qsizetype i = 0; i < marks.size(); ++i)
        QVERIFY2(near(axis.marks[i], marks[i]), qPrintable(AxisScale::MarkText(axis.marks[i])));
}

} // namespace

class TestAxisScale : public QObject
{
    Q_OBJECT
private slots:
    void linear_data();
    void linear();
    void logarithmic_data();
    void logarithmic();
    void forValues_data();
    void forValues();
    void fraction_data();
    void fraction();
    void markText_data();
    void markText();
};

void TestAxisScale::linear_data()
{
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<int>("maxMarks");
    QTest::addColumn<QList<double>>("marks");
    // The expected axis when the input gives nothing to go by, shared by the rows for zeros, NaN
    // and values too small to count.
    const QList<double> unit{0, 0.2, 0.4, 0.6, 0.8, 1};
    // The top is moved out to a whole step: 3500 with steps of 1000 ends at 4000.
    QTest::newRow("melting points") << 0.0 << 3500.0 << 10 << QList<double>{0, 1000, 2000, 3000, 4000};
    QTest::newRow("zero to one") << 0.0 << 1.0 << 10 << unit;
    QTest::newRow("small fractions") << 0.001 << 0.0042 << 10 << QList<double>{0.001, 0.002, 0.003, 0.004, 0.005};
    QTest::newRow("negative and positive") << -3.0 << 7.0 << 10 << QList<double>{-4, -2, 0, 2, 4, 6, 8};
    QTest::newRow("all negative") << -0.004 << -0.0001 << 10 << QList<double>{-0.004, -0.003, -0.002, -0.001, 0};
    QTest::newRow("reversed") << 10.0 << -10.0 << 10 << QList<double>{-10, -5, 0, 5, 10};
    // The same range as two rows up: steps of 2 need seven marks, so a limit of 4 leads to steps
    // of 5 from -5 to 10.
    QTest::newRow("fewer marks allowed") << -3.0 << 7.0 << 4 << QList<double>{-5, 0, 5, 10};
    // A limit of 1 is raised to 3, which gives steps of 10 from -10 to 10.
    QTest::newRow("at least three marks") << -3.0 << 7.0 << 1 << QList<double>{-10, 0, 10};
    // A single value has no width, so the axis runs from 5 to 6.
    QTest::newRow("single value") << 5.0 << 5.0 << 10 << QList<double>{5, 5.2, 5.4, 5.6, 5.8, 6};
    QTest::newRow("all zero") << 0.0 << 0.0 << 10 << unit;
    // A width of 1 is tiny beside 1e12, so the range is widened to a millionth of the value, 1e6,
    // in steps of 2e5.
    QTest::newRow("far from zero, narrow")
        << 1e12 << 1e12 + 1 << 10 << QList<double>{1e12, 1e12 + 2e5, 1e12 + 4e5, 1e12 + 6e5, 1e12 + 8e5, 1e12 + 1e6};
    // The difference of these two ends, 2e308, is more than a double can hold. Linear ends are
    // therefore held at 1e300 either way, and the infinite row gives the same axis.
    QTest::newRow("largest doubles") << -1e308 << 1e308 << 10 << QList<double>{-1e300, -5e299, 0, 5e299, 1e300};
    QTest::newRow("infinite") << -Inf << Inf << 10 << QList<double>{-1e300, -5e299, 0, 5e299, 1e300};
    // Values below the smallest normal double, about 2.2e-308, are treated as zero.
    QTest::newRow("below the smallest normal") << 1e-310 << 2e-310 << 10 << unit;
    // A NaN end is replaced by the other one, which makes this the single value 5 again.
    QTest::newRow("not a number below") << NaN << 5.0 << 10 << QList<double>{5, 5.2, 5.4, 5.6, 5.8, 6};
    QTest::newRow("not a number at all") << NaN << NaN << 10 << unit;
}

void TestAxisScale::linear()
{
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(int, maxMarks);
    QFETCH(QList<double>, marks);
    const TAxisScale axis = AxisScale::Linear(low, high, maxMarks);
    // The limit is raised to 3 as the axis itself does, or the row that asks for one mark would
    // fail.
    checkSound(axis, std::max(maxMarks, 3));
    QVERIFY(!axis.logarithmic);
    checkMarks(axis, marks);
    // The range runs from the first mark to the last.
    QCOMPARE(axis.low, axis.marks.first());
    QCOMPARE(axis.high, axis.marks.last());
}

void TestAxisScale::logarithmic_data()
{
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<int>("maxMarks");
    QTest::addColumn<QList<double>>("marks");
    // The range is checked apart from the marks, because a logarithmic axis may reach beyond its
    // outermost marks.
    QTest::addColumn<double>("rangeLow");
    QTest::addColumn<double>("rangeHigh");
    // Three marks in each of three decades and the closing 1000 make ten, just within the default
    // row's limit; with 9 allowed, the marks drop to whole decades.
    const QList<double> threeDecades{1, 2, 5, 10, 20, 50, 100, 200, 500, 1000};
    QTest::newRow("three decades") << 1.0 << 1000.0 << 10 << threeDecades << 1.0 << 1000.0;
    QTest::newRow("reversed") << 1000.0 << 1.0 << 10 << threeDecades << 1.0 << 1000.0;
    QTest::newRow("out to whole decades")
        << 0.5 << 20.0 << 10 << QList<double>{0.1, 0.2, 0.5, 1, 2, 5, 10, 20, 50, 100} << 0.1 << 100.0;
    QTest::newRow("too many for 1-2-5") << 1.0 << 1000.0 << 9 << QList<double>{1, 10, 100, 1000} << 1.0 << 1000.0;
    QTest::newRow("single value") << 3.0 << 3.0 << 10 << QList<double>{1, 2, 5, 10} << 1.0 << 10.0;
    // Thirteen whole decades are too many for 10 marks, so the even powers from -4 to 6 are
    // marked. The range keeps its ends at 1e-5 and 1e7, which carry no mark.
    QTest::newRow("every second decade")
        << 1e-5 << 1e7 << 10 << QList<double>{1e-4, 1e-2, 1, 1e2, 1e4, 1e6} << 1e-5 << 1e7;
    QTest::newRow("nine decades") << 2e300 << 1e308 << 10
                                  << QList<double>{1e300, 1e301, 1e302, 1e303, 1e304, 1e305, 1e306, 1e307, 1e308}
                                  << 1e300 << 1e308;
    // The ends are held at 1e-308 and 1e308. Marks every hundred decades, from -300 to 300, make
    // seven.
    QTest::newRow("every double above zero")
        << 1e-320 << Inf << 10 << QList<double>{1e-300, 1e-200, 1e-100, 1, 1e100, 1e200, 1e300} << 1e-308 << 1e308;
    // With just two marks allowed, the ends of the range serve as the marks.
    QTest::newRow("too few round decades") << 10.0 << 1e9 << 2 << QList<double>{10, 1e9} << 10.0 << 1e9;
    // A low end that has no logarithm is dropped, leaving the single value 100, which is given one
    // decade upwards.
    QTest::newRow("negative low left out") << -5.0 << 100.0 << 10 << QList<double>{100, 200, 500, 1000} << 100.0
                                           << 1000.0;
    // With nothing positive to go by, the axis falls back to the decade from 1 to 10, as in the
    // next two rows.
    QTest::newRow("all zero") << 0.0 << 0.0 << 10 << QList<double>{1, 2, 5, 10} << 1.0 << 10.0;
    QTest::newRow("all negative") << -10.0 << -1.0 << 10 << QList<double>{1, 2, 5, 10} << 1.0 << 10.0;
    QTest::newRow("not a number") << NaN << NaN << 10 << QList<double>{1, 2, 5, 10} << 1.0 << 10.0;
}

void TestAxisScale::logarithmic()
{
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(int, maxMarks);
    QFETCH(QList<double>, marks);
    QFETCH(double, rangeLow);
    QFETCH(double, rangeHigh);
    const TAxisScale axis = AxisScale::Logarithmic(low, high, maxMarks);
    // Two marks are the least here, against three on a linear axis.
    checkSound(axis, std::max(maxMarks, 2));
    QVERIFY(axis.logarithmic);
    checkMarks(axis, marks);
    QVERIFY(near(axis.low, rangeLow));
    QVERIFY(near(axis.high, rangeHigh));
}

void TestAxisScale::forValues_data()
{
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<bool>("logarithmic");
    QTest::addColumn<bool>("withZero");
    QTest::addColumn<QList<double>>("marks");
    // Zero joins the values, so 3 and 7 give an axis from 0 to 8; the next row, without it, starts
    // at 3.
    QTest::newRow("from zero, NaN left out") << QList<double>{3, NaN, 7} << false << true << QList<double>{0, 2, 4, 6, 8};
    QTest::newRow("lowest to highest") << QList<double>{7, 3} << false << false << QList<double>{3, 4, 5, 6, 7};
    QTest::newRow("no values") << QList<double>{} << false << false << QList<double>{0, 0.2, 0.4, 0.6, 0.8, 1};
    // Unlike NaN, infinities are not left out but held at the largest linear ends.
    QTest::newRow("infinite values")
        << QList<double>{Inf, -Inf} << false << true << QList<double>{-1e300, -5e299, 0, 5e299, 1e300};
    // Just 0.5 and 40 remain, and they are taken out to whole decades, 0.1 and 100.
    QTest::newRow("log leaves out zero and below")
        << QList<double>{-2, 0, 0.5, 40, NaN} << true << false << QList<double>{0.1, 0.2, 0.5, 1, 2, 5, 10, 20, 50, 100};
    QTest::newRow("log of nothing positive") << QList<double>{0, -1} << true << false << QList<double>{1, 2, 5, 10};
}

void TestAxisScale::forValues()
{
    QFETCH(QList<double>, values);
    QFETCH(bool, logarithmic);
    QFETCH(bool, withZero);
    QFETCH(QList<double>, marks);
    // withZero matters for the linear axis alone, since a logarithmic one has no place for zero.
    const TAxisScale axis = logarithmic ? AxisScale::LogarithmicFor(values) : AxisScale::LinearFor(values, withZero);
    checkSound(axis, AxisScale::DefaultMarks);
    checkMarks(axis, marks);
}

void TestAxisScale::fraction_data()
{
    QTest::addColumn<bool>("logarithmic");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("fraction");
    // Tells whether the axis can place the value, not whether the value lies within its range.
    QTest::addColumn<bool>("held");
    QTest::newRow("linear low") << false << -10.0 << 0.0 << true;
    QTest::newRow("linear middle") << false << 0.0 << 0.5 << true;
    // Values outside the range are not cut off: 20 lies 30 above the low end of an axis 20 wide,
    // hence 1.5.
    QTest::newRow("linear beyond") << false << 20.0 << 1.5 << true;
    QTest::newRow("linear NaN") << false << NaN << NaN << false;
    QTest::newRow("log low") << true << 1.0 << 0.0 << true;
    // Distance is counted in decades: 10 is one of the three between 1 and 1000.
    QTest::newRow("log one decade up") << true << 10.0 << 1.0 / 3 << true;
    QTest::newRow("log high") << true << 1000.0 << 1.0 << true;
    QTest::newRow("log zero") << true << 0.0 << NaN << false;
    QTest::newRow("log negative") << true << -5.0 << NaN << false;
}

void TestAxisScale::fraction()
{
    QFETCH(bool, logarithmic);
    QFETCH(double, value);
    QFETCH(double, fraction);
    QFETCH(bool, held);
    // Both ranges already end on round marks, so the axis keeps them unchanged and the expected
    // fractions can be worked out by hand.
    const TAxisScale axis = logarithmic ? AxisScale::Logarithmic(1, 1000) : AxisScale::Linear(-10, 10);
    QCOMPARE(axis.Holds(value), held);
    // near() is false whenever a NaN is involved, so that case is checked on its own.
    if (std::isnan(fraction))
        QVERIFY(std::isnan(axis.Fraction(value)));
    else
        QVERIFY(near(axis.Fraction(value), fraction));
}

void TestAxisScale::markText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole") << 4000.0 << QStringLiteral("4000");
    QTest::newRow("fraction") << 0.25 << QStringLiteral("0.25");
    // In doubles 3 * 0.2 comes out slightly above 0.6, and that stray last digit must not show in
    // the label.
    QTest::newRow("step sum") << 3 * 0.2 << QStringLiteral("0.6");
    // From a million up the text changes to an exponent, while 4000 and 0.0001 are written out in
    // full.
    QTest::newRow("million") << 1e6 << QStringLiteral("1e+06");
    QTest::newRow("negative huge") << -1e300 << QStringLiteral("-1e+300");
    QTest::newRow("small") << 0.0001 << QStringLiteral("0.0001");
}

void TestAxisScale::markText()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(AxisScale::MarkText(value), text);
}

// No widgets are used, so the test runs without a display.
QTEST_GUILESS_MAIN(TestAxisScale)
#include "tst_axis_scale.moc"
