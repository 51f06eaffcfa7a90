// SPDX-License-Identifier: GPL-3.0-or-later
// The table taken out of the program: saved as SVG, PDF and PNG, printed,
// from its shortcuts and the context menu of its background, and read back.
#include "ExportReadBack.h"
#include "NamedControl.h"
#include "TableFixture.h"
#include "export/ExportDialogs.h"
#include "export/TPictureSizeDialog.h"
#include "table/TTableSurface.h"
#include "table/TTableTab.h"
#include "table/TablePicture.h"
#include "table/TableLayout.h"
#include "widgets/ErrorBox.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFontMetricsF>
#include <QPainter>
#include <QMenu>
#include <QPrinter>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

using namespace pt;

namespace {
enum class View { Default, MeltingPoint, Dynamic1500, Flashing, LitSearch, Timeline1800, BackFromTemperature };
}
Q_DECLARE_METATYPE(View)

class TestTableExport : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void svgHoldsTheTableAsText_data();
    void svgHoldsTheTableAsText();
    void pdfIsOneSheet_data();
    void pdfIsOneSheet();
    void pngSizeAndColours_data();
    void pngSizeAndColours();
    void titleShownWhole_data();
    void titleShownWhole();
    void printsOnePage();
    void cancelWritesNothing();
    void failedWriteLeavesNothing();
    void menuEverywhere_data();
    void menuEverywhere();
    void shortcuts();

private:
    void show(View view);
    /// Saves through the tab's own command, answering the dialogs.
    QString save(const QString &name);
    QStringList menuAt(QPoint p);

    TElementDatabase m_db;
    std::unique_ptr<TTableTab> m_tab;
    std::unique_ptr<QTemporaryDir> m_dir;
    TPictureSize m_size;
    QStringList m_errors;
};

void TestTableExport::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QLocale::setDefault(QLocale::c());
    m_db = TableFixture();
    ErrorBox::SetTestHook([this](const QString &text) { m_errors.append(text); });
    TPictureSizeDialog::SetTestHook([this](TPictureSize &size) {
        const bool raster = size.raster;
        size = m_size;
        size.raster = raster;
        return true;
    });
}

void TestTableExport::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_size = TPictureSize();
    m_errors.clear();
    m_tab = std::make_unique<TTableTab>(m_db);
    m_tab->GenerateGradient();
    m_tab->BuildTileTables();
    m_tab->RefreshElementNames();
    m_tab->cbDisplayModeChange();
    m_tab->resize(639, 680);
    m_tab->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_tab.get()));
}

void TestTableExport::cleanup()
{
    m_tab.reset();
    TExportDialogs::SetSaveHook(nullptr);
    TExportDialogs::SetPrintHook(nullptr);
}

void TestTableExport::show(View view)
{
    switch (view) {
    case View::Default:
        break;
    case View::MeltingPoint:
        m_tab->SelectDisplayMode(1);
        break;
    case View::Dynamic1500:
        m_tab->sbDynamicClick();
        m_tab->SetTemperature(1500);
        break;
    case View::Flashing:
        m_tab->StartTileFlash(26);
        m_tab->TimerFlashTimer(); // iron now shows a blink colour
        break;
    case View::LitSearch:
        m_tab->SetFoundElements({26, 27}, QStringLiteral("melting point \u2264 900"));
        break;
    case View::Timeline1800:
        m_tab->SetTimelineYear(1800);
        break;
    case View::BackFromTemperature:
        m_tab->SelectDisplayMode(1);
        m_tab->sbDynamicClick();
        m_tab->findChild<QAbstractButton *>(QStringLiteral("sbBack"))->click();
        break;
    }
}

QString TestTableExport::save(const QString &name)
{
    const QString path = m_dir->filePath(name);
    TExportDialogs::SetSaveHook([path](const QString &) { return path; });
    m_tab->SavePicture();
    return path;
}

void TestTableExport::svgHoldsTheTableAsText_data()
{
    QTest::addColumn<View>("view");
    QTest::addColumn<QStringList>("legend");
    QTest::newRow("default") << View::Default << QStringList{"Metalloids", "Lanthanides", "atomic number", "symbol"};
    QTest::newRow("melting point") << View::MeltingPoint << QStringList{"0K", "3800K", "Kelvin", "melting point (K)"};
    QTest::newRow("states at 1500 K") << View::Dynamic1500 << QStringList{"gas", "liquid", "solid", "1500 K"};
    QTest::newRow("lit search") << View::LitSearch << QStringList{"melting point \u2264 900: 2 elements"};
    QTest::newRow("timeline") << View::Timeline1800 << QStringList{"1800", "Discovered in 1800: Boron, Cobalt"};
    // Category colours again after the temperature view: their legend,
    // and a title that says what the tiles show.
    QTest::newRow("back from the temperature view")
        << View::BackFromTemperature
        << QStringList{"categories, with Melting Point", "Metalloids"};
}

void TestTableExport::svgHoldsTheTableAsText()
{
    QFETCH(View, view);
    QFETCH(QStringList, legend);
    show(view);
    m_size.paper = QPageSize::A1;
    const QStringList texts = readback::svgTexts(readback::bytes(save(QStringLiteral("table.svg"))));
    QVERIFY2(!texts.isEmpty(), "no text in the drawing");
    QVERIFY2(texts.front().startsWith(QStringLiteral("Periodic Table of the Elements")), qPrintable(texts.front()));
    for (int n = 1; n <= ElementCount; ++n)
        QVERIFY2(texts.contains(QString::fromLatin1(ElementSymbol(n))), ElementSymbol(n));
    for (const QString &word : legend)
        QVERIFY2(texts.contains(word), qPrintable(word + QStringLiteral(" missing from ") + texts.join(u'|')));
    QVERIFY(m_errors.isEmpty());
}

void TestTableExport::pdfIsOneSheet_data()
{
    QTest::addColumn<int>("sheet");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QSize>("points");
    QTest::newRow("A4 across") << int(QPageSize::A4) << int(QPageLayout::Landscape) << QSize(842, 595);
    QTest::newRow("A2 upright") << int(QPageSize::A2) << int(QPageLayout::Portrait) << QSize(1191, 1684);
    QTest::newRow("A0 across") << int(QPageSize::A0) << int(QPageLayout::Landscape) << QSize(3370, 2384);
}

void TestTableExport::pdfIsOneSheet()
{
    QFETCH(int, sheet);
    QFETCH(int, orientation);
    QFETCH(QSize, points);
    m_size.paper = QPageSize::PageSizeId(sheet);
    m_size.orientation = QPageLayout::Orientation(orientation);
    const QList<QSizeF> pages = readback::pdfPages(readback::bytes(save(QStringLiteral("table.pdf"))));
    QCOMPARE(pages.size(), 1);
    QCOMPARE(pages[0].toSize(), points);
    QVERIFY(m_errors.isEmpty());
}

void TestTableExport::pngSizeAndColours_data()
{
    QTest::addColumn<View>("view");
    QTest::addColumn<int>("width");
    QTest::newRow("default, small") << View::Default << 800;
    QTest::newRow("melting point") << View::MeltingPoint << 1900;
    QTest::newRow("states at 1500 K") << View::Dynamic1500 << 1300;
    QTest::newRow("flashing tile in its own colour") << View::Flashing << 1300;
}

void TestTableExport::pngSizeAndColours()
{
    QFETCH(View, view);
    QFETCH(int, width);
    show(view);
    m_size.pixels = QSize(width, 1);
    const QImage image(save(QStringLiteral("table.png")));
    const auto picture = m_tab->Picture();
    const double scale = width / picture->Size().width();
    QCOMPARE(image.size(), QSize(width, qRound(picture->Size().height() * scale)));
    for (int n : {1, 5, 26, 31, 57, 80, 95, 118}) {
        // Between the symbol and the value, where no label reaches.
        const QPointF at = picture->FromTab(TableLayout::TileRect(n).topLeft() + QPointF(3, 33.5)) * scale;
        const QColor expected =
            view == View::Flashing && n == 26 ? QColor(m_tab->Flash().SavedColour().r,
                                                       m_tab->Flash().SavedColour().g,
                                                       m_tab->Flash().SavedColour().b)
                                              : m_tab->TileBackground(n);
        QCOMPARE(image.pixelColor(at.toPoint()), expected);
    }
    QVERIFY(m_errors.isEmpty());
}

void TestTableExport::titleShownWhole_data()
{
    QTest::addColumn<int>("kelvin"); // 0: the default view
    QTest::addColumn<int>("lineCount");
    QTest::newRow("default view") << 0 << 1;
    QTest::newRow("states at 300 K") << 300 << 2;
    QTest::newRow("states at 2513 K") << 2513 << 2;
}

void TestTableExport::titleShownWhole()
{
    QFETCH(int, kelvin);
    QFETCH(int, lineCount);
    const double defaultWidth = m_tab->Picture()->Size().width();
    if (kelvin > 0) {
        m_tab->sbDynamicClick();
        m_tab->SetTemperature(kelvin);
    }
    const auto picture = m_tab->Picture();
    const QSize size = picture->Size().toSize();
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        picture->Paint(p);
    }
    // The title's ink, line by line: together the lines reach as far as
    // the whole title does, none is cut at the right, and the picture is
    // no wider than its tiles and captions need.
    const int band = picture->TitleBandHeight();
    QList<QPair<int, int>> lines; // left and right ink column of each line
    bool inLine = false;
    for (int y = 0; y < band; ++y) {
        int left = size.width(), right = -1;
        for (int x = 0; x < size.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        if (right < 0) {
            inLine = false;
            continue;
        }
        if (!inLine)
            lines.append({left, right});
        lines.last() = {std::min(lines.last().first, left), std::max(lines.last().second, right)};
        inLine = true;
    }
    double inked = 0;
    for (const auto &line : std::as_const(lines)) {
        inked += line.second - line.first;
        QVERIFY2(line.second < size.width() - TTablePicture::Margin / 2, qPrintable(picture->Title()));
    }
    const double advance = QFontMetricsF(TTablePicture::TitleFont()).horizontalAdvance(picture->Title());
    QVERIFY2(inked >= 0.9 * advance,
             qPrintable(QStringLiteral("%1: %2 of %3 px inked").arg(picture->Title()).arg(inked).arg(advance)));
    QCOMPARE(lines.size(), lineCount);
    QVERIFY2(size.width() <= defaultWidth, qPrintable(QStringLiteral("%1 > %2").arg(size.width()).arg(defaultWidth)));
}

void TestTableExport::printsOnePage()
{
    const QString path = m_dir->filePath(QStringLiteral("printed.pdf"));
    TExportDialogs::SetPrintHook([path](QPrinter &printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        return true;
    });
    m_tab->PrintPicture();
    const QList<QSizeF> pages = readback::pdfPages(readback::bytes(path));
    QCOMPARE(pages.size(), 1);
    QVERIFY2(pages[0].width() > pages[0].height(), "the wide table is printed across the sheet");
    QVERIFY(m_errors.isEmpty());
}

void TestTableExport::cancelWritesNothing()
{
    TExportDialogs::SetSaveHook([](const QString &) { return QString(); });
    m_tab->SavePicture();
    TPictureSizeDialog::SetTestHook([](TPictureSize &) { return false; });
    save(QStringLiteral("table.pdf"));
    TPictureSizeDialog::SetTestHook([this](TPictureSize &size) {
        size = m_size;
        return true;
    });
    bool asked = false;
    TExportDialogs::SetPrintHook([&asked](QPrinter &) { return asked = true, false; });
    m_tab->PrintPicture();
    QVERIFY(asked);
    QVERIFY(QDir(m_dir->path()).isEmpty());
    QVERIFY(m_errors.isEmpty());
}

void TestTableExport::failedWriteLeavesNothing()
{
    const QString path = save(QStringLiteral("gone/table.pdf"));
    QCOMPARE(m_errors.size(), 1);
    QVERIFY2(m_errors[0].contains(QDir::toNativeSeparators(path)), qPrintable(m_errors[0]));
    QVERIFY(QDir(m_dir->path()).isEmpty());
}

QStringList TestTableExport::menuAt(QPoint p)
{
    QStringList shown;
    QTimer::singleShot(0, this, [&shown] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            for (const QAction *a : menu->actions())
                shown.append(a->objectName());
            menu->close();
        }
    });
    auto *surface = namedControl<TTableSurface>(m_tab.get(), "tableSurface");
    QContextMenuEvent event(QContextMenuEvent::Mouse, p, surface->mapToGlobal(p));
    QApplication::sendEvent(surface, &event);
    QCoreApplication::processEvents();
    shown.removeAll(QString()); // the separator
    return shown;
}

void TestTableExport::menuEverywhere_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<bool>("tile");
    // Save, print and copy on every right click; over a tile, its page too.
    QTest::newRow("bare background") << QPoint(250, 140) << false;
    QTest::newRow("below the series") << QPoint(300, 470 + 20) << false;
    QTest::newRow("tile background") << TableLayout::TileRect(26).topLeft() + QPoint(2, 33) << true;
    QTest::newRow("tile symbol") << TableLayout::TileRect(26).center() << true;
    QTest::newRow("key tile") << TableLayout::KeyTileRect().center() << false;
}

void TestTableExport::menuEverywhere()
{
    QFETCH(QPoint, point);
    QFETCH(bool, tile);
    const QStringList shown = menuAt(point);
    const QStringList exports{"actionSaveTable", "actionPrintTable", "actionCopyTable"};
    QCOMPARE(shown, tile ? QStringList{"actionOpenTilePage"} + exports : exports);
}

void TestTableExport::shortcuts()
{
    // The keys act while the keyboard is on the table; a right press on a
    // tile opens its menu, not yet the element's page.
    auto *surface = namedControl<TTableSurface>(m_tab.get(), "tableSurface");
    m_tab->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_tab.get()));
    surface->setFocus(Qt::OtherFocusReason);
    const QString path = m_dir->filePath(QStringLiteral("keys.svg"));
    TExportDialogs::SetSaveHook([path](const QString &) { return path; });
    QTest::keyClick(surface, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(QFile::exists(path));

    bool printAsked = false;
    TExportDialogs::SetPrintHook([&printAsked](QPrinter &) { return printAsked = true, false; });
    QTest::keyClick(surface, Qt::Key_P, Qt::ControlModifier);
    QVERIFY(printAsked);

    QTest::keyClick(surface, Qt::Key_C, Qt::ControlModifier);
    const QImage copied = QApplication::clipboard()->image();
    QCOMPARE(copied.width(), 2 * qRound(m_tab->Picture()->Size().width()));

    QSignalSpy opened(m_tab.get(), &TViewTab::openPage);
    QTest::mousePress(surface, Qt::RightButton, {}, TableLayout::TileRect(26).center());
    QCOMPARE(opened.size(), 0);
    QVERIFY(m_errors.isEmpty());
}

QTEST_MAIN(TestTableExport)
#include "tst_table_export.moc"
