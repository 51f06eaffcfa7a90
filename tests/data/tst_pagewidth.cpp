// SPDX-License-Identifier: GPL-3.0-or-later
// The laid-out pages read well in the main window's narrow page view: no
// word of a fact table, label or heading is broken in the middle to fit.
#include "pages/TPageView.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

using namespace pt;

namespace {

const QString kData = QStringLiteral(PT_DATA_ROOT "/data/");
constexpr int kPageViewWidth = 383; // the page view's width in the main window

// "Abunda|nce": a line that ends inside a word, where a layout that found no
// break opportunity cut it.
QStringList brokenWords(const QTextDocument &document)
{
    QStringList broken;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout *layout = block.layout();
        const QString text = block.text();
        for (int i = 0; layout && i + 1 < layout->lineCount(); ++i) {
            const int end = layout->lineAt(i).textStart() + layout->lineAt(i).textLength();
            if (end > 0 && end < text.size() && text[end - 1].isLetterOrNumber() && text[end].isLetterOrNumber())
                broken << text.mid(0, end) + QLatin1Char('|') + text.mid(end);
        }
    }
    return broken;
}

} // namespace

class TestPageWidth : public QObject
{
    Q_OBJECT
private slots:
    void noWordBrokenMidWord_data();
    void noWordBrokenMidWord();
};

void TestPageWidth::noWordBrokenMidWord_data()
{
    QTest::addColumn<QString>("page");
    if (!QFile::exists(kData + QStringLiteral("elements/26.htm")))
        QSKIP("the data folder has not been built");
    for (int n = 1; n <= 118; ++n)
        QTest::newRow(qPrintable(QStringLiteral("elements/%1").arg(n))) << QStringLiteral("elements/%1.htm").arg(n);
    for (const QString &folder : {QStringLiteral("isotope"), QStringLiteral("glossary")})
        for (const QString &name : QDir(kData + folder).entryList({QStringLiteral("*.htm")}, QDir::Files, QDir::Name))
            QTest::newRow(qPrintable(folder + QLatin1Char('/') + name)) << folder + QLatin1Char('/') + name;
    QTest::newRow("sources") << QStringLiteral("sources.htm");
}

void TestPageWidth::noWordBrokenMidWord()
{
    QFETCH(QString, page);
    TPageView view;
    view.resize(kPageViewWidth, 600);
    view.QWidget::show();
    view.Navigate(kData + page);
    QCoreApplication::processEvents();
    QTextDocument *document = view.document();
    document->setTextWidth(view.viewport()->width());
    QVERIFY(!document->isEmpty());
    const QStringList broken = brokenWords(*document);
    QVERIFY2(broken.isEmpty(), qPrintable(broken.join(QStringLiteral("\n"))));
}

QTEST_MAIN(TestPageWidth)
#include "tst_pagewidth.moc"
