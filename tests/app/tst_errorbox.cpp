// SPDX-License-Identifier: GPL-3.0-or-later
// The real error box: the message as the program words it, the file
// concerned on a line of its own beneath it.
#include "widgets/ErrorBox.h"
#include "model/RunError.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

using namespace pt;

// Throws an IoError inside Guarded and checks the message box that results: its text, the path
// beneath it and the plain-text format of that path. The box is modal, so a timer set beforehand
// reads and closes it from inside the box's own event loop.
class TestErrorBox : public QObject
{
    Q_OBJECT
private slots:
    void detailLine_data();
    void detailLine();
};

void TestErrorBox::detailLine_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("detail");
    QTest::newRow("absolute") << "/opt/pt/data/system/elementdata.data"
                              << "/opt/pt/data/system/elementdata.data";
    QTest::newRow("relative") << "data/x.txt" << QDir::current().absoluteFilePath(QStringLiteral("data/x.txt"));
    QTest::newRow("looks like markup") << "/tmp/<b>x</b>.txt"
                                       << "/tmp/<b>x</b>.txt";
    QTest::newRow("none") << ""
                          << "";
}

void TestErrorBox::detailLine()
{
    QFETCH(QString, path);
    QFETCH(QString, detail);
    QString text, informative;
    bool plain = true;
    // This has to be queued before Guarded runs, since that call does not return until the box is
    // closed.
    QTimer::singleShot(0, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        text = box->text();
        informative = box->informativeText();
        // Without informative text the box has no such label, and the flag keeps its starting
        // value of true.
        if (const auto *line = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel")))
            plain = line->textFormat() == Qt::PlainText; // a path is shown as written
        box->accept();
    });
    // Guarded reports the caught exception by returning false.
    QVERIFY(!Guarded([&path] { throw IoError(QStringLiteral("File not found"), path); }));
    QCOMPARE(text, QStringLiteral("File not found."));
    QCOMPARE(informative, detail);
    QVERIFY(plain);
}

QTEST_MAIN(TestErrorBox)
#include "tst_errorbox.moc"
