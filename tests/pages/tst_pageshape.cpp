// SPDX-License-Identifier: GPL-3.0-or-later
// The quick look at a page's nesting and size taken before it is laid out.
#include "pages/PageShape.h"

#include <QTest>

using namespace pt;

class TestPageShape : public QObject
{
    Q_OBJECT
private slots:
    void shape_data();
    void shape();
};

namespace {
QByteArray times(const QByteArray &piece, int n)
{
    return piece.repeated(n);
}
} // namespace

void TestPageShape::shape_data()
{
    QTest::addColumn<QByteArray>("html");
    QTest::addColumn<int>("depth");
    QTest::addColumn<qsizetype>("elements");
    QTest::addColumn<bool>("showable");

    QTest::newRow("plain page") << QByteArray("<HTML><body><h1>Iron</h1><p>A <b>metal</b>.<br><img src=a.jpg></p>"
                                              "</body></html>")
                                << 2 << qsizetype(5) << true;
    QTest::newRow("paragraphs left open") << times("<p>text", 500) << 1 << qsizetype(500) << true;
    QTest::newRow("list items left open") << "<ul>" + times("<li>item", 500) + "</ul>" << 2 << qsizetype(501) << true;
    QTest::newRow("table without end tags")
        << "<table>" + times("<tr><td>a<td>b<th>c", 300) + "</table>" << 3 << qsizetype(1201) << true;
    QTest::newRow("definition list") << "<dl>" + times("<dt>a<dd>b", 100) + "</dl>" << 2 << qsizetype(201) << true;
    QTest::newRow("self-closed and empty") << times("<div/><br/><hr><img src='x'>", 100) << 0 << qsizetype(400) << true;
    QTest::newRow("quoted >") << QByteArray("<a title=\"1 > 0 <b>\" href='x'>y</a><i>z</i>") << 1 << qsizetype(2)
                              << true;
    QTest::newRow("comment") << QByteArray("<!-- <b><b><b> --><b>x</b><!DOCTYPE html>") << 1 << qsizetype(1) << true;
    QTest::newRow("style text") << QByteArray("<STYLE>a<b{}</Style><i>x</i>") << 1 << qsizetype(2) << true;
    QTest::newRow("stray <") << QByteArray("1 < 2 <= 3 <3") << 0 << qsizetype(0) << true;
    QTest::newRow("unknown end tags") << QByteArray("</b></table><i>x</i></i></i>") << 1 << qsizetype(1) << true;
    QTest::newRow("at the depth limit") << times("<div>", TPageShape::MaxDepth) << TPageShape::MaxDepth
                                        << qsizetype(TPageShape::MaxDepth) << true;
    QTest::newRow("one past the depth limit") << times("<div>", TPageShape::MaxDepth + 1) << TPageShape::MaxDepth + 1
                                              << qsizetype(TPageShape::MaxDepth + 1) << false;
    QTest::newRow("nested bold") << times("<b>", 100000) << TPageShape::MaxDepth + 1
                                 << qsizetype(TPageShape::MaxDepth + 1) << false;
    QTest::newRow("nested table cells") << times("<table><tr><td>", 20000) << TPageShape::MaxDepth + 1
                                        << qsizetype(TPageShape::MaxDepth + 1) << false;
    QTest::newRow("nested list items") << times("<ul><li>", 20000) << TPageShape::MaxDepth + 1
                                       << qsizetype(TPageShape::MaxDepth + 1) << false;
    QTest::newRow("many flat elements") << times("<b>x</b>", 200000) << 1 << TPageShape::MaxElements + 1 << false;
    QTest::newRow("long list") << "<ul>" + times("<li>a", 5000) + "</ul>" << 2 << TPageShape::MaxListItems + 2 << false;
    QTest::newRow("longest list") << "<ol>" + times("<li>a</li>", int(TPageShape::MaxListItems)) + "</ol>" << 2
                                  << TPageShape::MaxListItems + 1 << true;
    QTest::newRow("many pictures") << times("<img src=a.png>", 5000) << 0 << TPageShape::MaxPictures + 1 << false;
}

void TestPageShape::shape()
{
    QFETCH(QByteArray, html);
    const TPageShape shape = TPageShape::Of(html);
    QTEST(shape.Depth, "depth");
    QTEST(shape.Elements, "elements");
    QTEST(shape.IsShowable(), "showable");
}

QTEST_GUILESS_MAIN(TestPageShape)
#include "tst_pageshape.moc"
