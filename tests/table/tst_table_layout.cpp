// SPDX-License-Identifier: GPL-3.0-or-later
// Tile geometry, the colour ramp and the category colours.
#include "table/TableColours.h"
#include "table/TableLayout.h"

#include <QTest>
#include <algorithm>
#include <vector>

using namespace pt;

char *toString(const TRgb &c) { return QTest::toString(QStringLiteral("(%1, %2, %3)").arg(c.r).arg(c.g).arg(c.b)); }

using namespace TableLayout;

namespace {
// The 18-column table written out row by row (0 = no tile), independent of
// the rule that computes it.
constexpr int kMainBlock[7][18] = {
    {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2},
    {3, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 6, 7, 8, 9, 10},
    {11, 12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 13, 14, 15, 16, 17, 18},
    {19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36},
    {37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54},
    {55, 56, 57, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81, 82, 83, 84, 85, 86},
    {87, 88, 89, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115, 116, 117, 118},
};
constexpr int kColumnLeft[18] = {16, 48, 80, 120, 152, 184, 216, 248, 280, 312, 344, 376, 408, 440, 472, 504, 536, 568};
constexpr int kRowTop[7] = {16, 64, 112, 160, 208, 256, 304};
} // namespace

class TestTableLayout : public QObject
{
    Q_OBJECT
private slots:
    void tileRects_data();
    void tileRects();
    void everyElementPlacedOnce();
    void keyTileAndOutOfRange();
    void outlineStrips();
    void groupNumberTops_data();
    void groupNumberTops();
    void gradientSegments_data();
    void gradientSegments();
    void categoryColours_data();
    void categoryColours();
};

void TestTableLayout::tileRects_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QRect>("rect");
    for (int p = 0; p < 7; ++p)
        for (int g = 0; g < 18; ++g)
            if (const int n = kMainBlock[p][g])
                QTest::addRow("%d", n) << n << QRect(kColumnLeft[g], kRowTop[p], 33, 49);
    for (int i = 0; i < 14; ++i) {
        QTest::addRow("%d", 58 + i) << 58 + i << QRect(120 + 32 * i, 368, 33, 49);
        QTest::addRow("%d", 90 + i) << 90 + i << QRect(120 + 32 * i, 416, 33, 49);
    }
}

void TestTableLayout::tileRects()
{
    QFETCH(int, n);
    QFETCH(QRect, rect);
    QCOMPARE(TileRect(n), rect);
}

void TestTableLayout::everyElementPlacedOnce()
{
    // 118 distinct tiles that never overlap by more than the shared outline.
    for (int a = 1; a <= 118; ++a) {
        QVERIFY(!TileRect(a).isEmpty());
        for (int b = a + 1; b <= 118; ++b) {
            const QRect overlap = TileRect(a).intersected(TileRect(b));
            QVERIFY2(overlap.isEmpty() || overlap.width() == 1 || overlap.height() == 1,
                     qPrintable(QStringLiteral("%1 and %2").arg(a).arg(b)));
        }
    }
}

void TestTableLayout::keyTileAndOutOfRange()
{
    QCOMPARE(KeyTileRect(), QRect(296, 24, 89, 105));
    QCOMPARE(KeyTileElement, 5);
    QVERIFY(TileRect(0).isEmpty());
    QVERIFY(TileRect(119).isEmpty());
    QCOMPARE(ElementGroup(26), 8);
    QCOMPARE(ElementPeriod(26), 4);
    QCOMPARE(ElementGroup(60), 0);
}

void TestTableLayout::outlineStrips()
{
    // The strips cover the outline pixels of every tile and no others,
    // counted on a grid of the whole tab.
    constexpr int W = 640, H = 480;
    std::vector<int> outline(W * H), strips(W * H);
    for (int n = 1; n <= 118; ++n) {
        const QRect r = TileRect(n);
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (x == r.left() || x == r.right() || y == r.top() || y == r.bottom())
                    outline[y * W + x] = 1;
    }
    const std::vector<QRect> list = TileOutlineStrips();
    for (const QRect &s : list) {
        QVERIFY(s.width() == 1 || s.height() == 1);
        for (int y = s.top(); y <= s.bottom(); ++y)
            for (int x = s.left(); x <= s.right(); ++x)
                strips[y * W + x] = 1;
    }
    QVERIFY(outline == strips);
    // Shared and continued edges are joined: far fewer strips than edges.
    QVERIFY(list.size() < 118);
    // The gap after group 3 splits the rows of periods 6 and 7.
    QVERIFY(std::find(list.begin(), list.end(), QRect(16, 304, 97, 1)) != list.end());
}

void TestTableLayout::groupNumberTops_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("top");
    QTest::newRow("1") << 1 << 0;
    QTest::newRow("18") << 18 << 0;
    QTest::newRow("2") << 2 << 48;
    QTest::newRow("13") << 13 << 48;
    QTest::newRow("17") << 17 << 48;
    QTest::newRow("3") << 3 << 144;
    QTest::newRow("12") << 12 << 144;
}

void TestTableLayout::groupNumberTops()
{
    QFETCH(int, group);
    QFETCH(int, top);
    QCOMPARE(GroupNumberTop(group), top);
}

void TestTableLayout::gradientSegments_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("g");
    QTest::addColumn<int>("b");
    const int rows[][4] = {
        {0, 127, 0, 127},  {31, 3, 0, 251},    // purple to blue
        {32, 0, 0, 255},   {63, 0, 248, 255},  // blue to cyan
        {64, 0, 255, 255}, {95, 0, 255, 7},    // cyan to green
        {96, 0, 255, 0},   {127, 248, 255, 0}, // green to yellow
        {128, 255, 255, 0}, {255, 255, 1, 0},  // yellow to red
        {1, 123, 0, 131},  {200, 255, 111, 0},
    };
    for (const auto &r : rows)
        QTest::addRow("%d", r[0]) << r[0] << r[1] << r[2] << r[3];
}

void TestTableLayout::gradientSegments()
{
    QFETCH(int, index);
    QFETCH(int, r);
    QFETCH(int, g);
    QFETCH(int, b);
    const TGradient ramp = GenerateGradient();
    QCOMPARE(ramp[index], (TRgb{std::uint8_t(r), std::uint8_t(g), std::uint8_t(b)}));
}

void TestTableLayout::categoryColours_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("g");
    QTest::addColumn<int>("b");
    const int rows[][4] = {{1, 156, 151, 255}, {2, 180, 155, 208}, {3, 226, 170, 95}, {4, 36, 159, 54},
                           {5, 26, 210, 35},   {6, 239, 231, 126}, {7, 150, 219, 231}, {8, 214, 120, 130},
                           {9, 192, 192, 192}, {10, 211, 211, 211}, {11, 197, 193, 255}, {0, 0, 0, 0}};
    for (const auto &r : rows)
        QTest::addRow("%d", r[0]) << r[0] << r[1] << r[2] << r[3];
}

void TestTableLayout::categoryColours()
{
    QFETCH(int, code);
    QFETCH(int, r);
    QFETCH(int, g);
    QFETCH(int, b);
    QCOMPARE(CategoryColour(code), (TRgb{std::uint8_t(r), std::uint8_t(g), std::uint8_t(b)}));
}

QTEST_GUILESS_MAIN(TestTableLayout)
#include "tst_table_layout.moc"
