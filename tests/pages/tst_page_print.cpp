// SPDX-License-Identifier: GPL-3.0-or-later
// The page view on paper: saved as PDF and printed, read back.
#include "ExportReadBack.h"
#include "export/ExportDialogs.h"
#include "pages/TPageView.h"
#include "widgets/ErrorBox.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QMenu>
#include <QPrinter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace pt;

class TestPagePrint : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void pdfOfThePage_data();
    void pdfOfThePage();
    void savedThroughTheDialog();
    void printed();
    void failedWriteLeavesNothing();
    void contextMenu();

private:
    static QString page(const char *rel) { return QStringLiteral(PT_FIXTURES "/datafolder/") + QLatin1String(rel); }
    std::unique_ptr<TPageView> m_view;
    std::unique_ptr<QTemporaryDir> m_dir;
    QStringList m_errors;
};

void TestPagePrint::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    ErrorBox::SetTestHook([this](const QString &text) { m_errors.append(text); });
}

void TestPagePrint::init()
{
    m_errors.clear();
    m_dir = std::make_unique<QTemporaryDir>();
    m_view = std::make_unique<TPageView>();
    m_view->SetDataFolder(QStringLiteral(PT_FIXTURES "/datafolder/"));
    m_view->Navigate(page("data\\elements\\26.htm"));
    m_view->resize(400, 500);
    m_view->QWidget::show();
}

void TestPagePrint::cleanup()
{
    m_view.reset();
    TExportDialogs::SetSaveHook(nullptr);
    TExportDialogs::SetPrintHook(nullptr);
}

void TestPagePrint::pdfOfThePage_data()
{
    QTest::addColumn<int>("sheet");
    QTest::addColumn<QSize>("points");
    QTest::newRow("A4") << int(QPageSize::A4) << QSize(595, 842);
    QTest::newRow("Letter") << int(QPageSize::Letter) << QSize(612, 792);
}

void TestPagePrint::pdfOfThePage()
{
    QFETCH(int, sheet);
    QFETCH(QSize, points);
    const QString path = m_dir->filePath(QStringLiteral("page.pdf"));
    QString error;
    QVERIFY2(m_view->WritePdf(path, QPageSize(QPageSize::PageSizeId(sheet)), &error), qPrintable(error));
    const QByteArray pdf = readback::bytes(path);
    const QList<QSizeF> pages = readback::pdfPages(pdf);
    QCOMPARE(pages.size(), 1);
    QCOMPARE(pages[0].toSize(), points);
}

void TestPagePrint::savedThroughTheDialog()
{
    QString suggested;
    const QString path = m_dir->filePath(QStringLiteral("iron"));
    TExportDialogs::SetSaveHook([&](const QString &s) {
        suggested = s;
        return path;
    });
    m_view->SavePdf();
    QVERIFY2(suggested.endsWith(QStringLiteral(".pdf")), qPrintable(suggested));
    QCOMPARE(readback::pdfPages(readback::bytes(path + QStringLiteral(".pdf"))).size(), 1);
    QVERIFY(m_errors.isEmpty());
}

void TestPagePrint::printed()
{
    const QString path = m_dir->filePath(QStringLiteral("printed.pdf"));
    TExportDialogs::SetPrintHook([path](QPrinter &printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        return true;
    });
    m_view->PrintPage();
    QCOMPARE(readback::pdfPages(readback::bytes(path)).size(), 1);
    QVERIFY(m_errors.isEmpty());
}

void TestPagePrint::failedWriteLeavesNothing()
{
    TExportDialogs::SetSaveHook([this](const QString &) { return m_dir->filePath(QStringLiteral("no/page.pdf")); });
    m_view->SavePdf();
    QCOMPARE(m_errors.size(), 1);
    QVERIFY(QDir(m_dir->path()).isEmpty());
}

void TestPagePrint::contextMenu()
{
    QStringList shown;
    QTimer::singleShot(0, this, [&shown] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            for (const QAction *a : menu->actions())
                shown.append(a->objectName());
            menu->close();
        }
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(20, 20), m_view->mapToGlobal(QPoint(20, 20)));
    QApplication::sendEvent(m_view->viewport(), &event);
    QCoreApplication::processEvents();
    QVERIFY2(shown.contains(QStringLiteral("actionPrintPage")), qPrintable(shown.join(u',')));
    QVERIFY(shown.contains(QStringLiteral("actionSavePagePdf")));
}

QTEST_MAIN(TestPagePrint)
#include "tst_page_print.moc"
