// SPDX-License-Identifier: GPL-3.0-or-later
// Taking the table out of the program: saved as PDF, SVG or PNG, printed
// or copied, from the tab's shortcuts and its background's context menu.
#include "TTableTab.h"

#include "TTableSurface.h"
#include "TablePicture.h"
#include "model/ElementDatabase.h"
#include "export/ExportDialogs.h"
#include "export/PictureExport.h"
#include "export/TPictureSizeDialog.h"
#include "widgets/ShortcutAction.h"
#include "widgets/TClickLabel.h"
#include "widgets/TColourSwatch.h"
#include "widgets/ErrorBox.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPageLayout>
#include <QSlider>
#include <QToolButton>

namespace pt {

namespace {
// What the last save chose, offered again the next time.
TPictureSize &lastSheet()
{
    // Built on the first call and kept until the program ends. It is handed out by reference, so
    // what the size dialog leaves in it is what the next PDF or SVG save starts from.
    static TPictureSize size;
    return size;
}
TPictureSize &lastPixels()
{
    // Kept apart from the sheet size because a PNG is measured in pixels. The empty QSize() has a
    // width of -1, which SavePicture takes as no choice yet.
    static TPictureSize size{true, QPageSize::A4, QPageLayout::Landscape, QSize()};
    return size;
}
} // namespace

// Makes each action once and shares it between the shortcut, the button's menu and the context
// menu, so a text changed on the action changes wherever it is shown.
void TTableTab::buildExportActions()
{
    // The keys act only while the keyboard is on this tab: the page view
    // beside it has shortcuts of its own.
    m_saveAction = AddShortcutAction(this, "actionSaveTable", tr("&Save Table As..."), QKeySequence::Save,
                                     [this] { SavePicture(); });
    m_printAction = AddShortcutAction(this, "actionPrintTable", tr("&Print Table..."), QKeySequence::Print,
                                      [this] { PrintPicture(); });
    m_copyAction = AddShortcutAction(this, "actionCopyTable", tr("&Copy Table as Picture"), QKeySequence::Copy,
                                     [this] { CopyPicture(); });
    // The same commands where everybody sees them.
    sbExport = AddActionMenuButton(this, "sbExport", QRect(480, 640, 145, 24),
                                   {m_saveAction, m_printAction, m_copyAction});
    sbExport->setText(tr("Save or print"));
}

void TTableTab::contextMenuEvent(QContextMenuEvent *event)
{
    // In the language now on, whichever it was when the actions were made.
    m_saveAction->setText(tr("&Save Table As..."));
    m_printAction->setText(tr("&Print Table..."));
    m_copyAction->setText(tr("&Copy Table as Picture"));
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("tableMenu"));
    // Over a tile, its element's page first.
    const int n = event->reason() == QContextMenuEvent::Mouse ? m_board.HitTest(event->pos()).element : 0;
    // The keyboard gives no tile, hence the 0 above. IsElement is asked first, so the board is
    // never asked for the tile of a number that is no element.
    if (IsElement(n) && m_board.Tile(n).rect.contains(event->pos())) {
        QAction *page = menu.addAction(tr("Open the page of %1").arg(m_db.ElementNames[n].isEmpty()
                                                                         ? QString::fromLatin1(ElementSymbol(n))
                                                                         : m_db.ElementNames[n]));
        page->setObjectName(QStringLiteral("actionOpenTilePage"));
        connect(page, &QAction::triggered, this, [this, n] { Guarded([&] { openElementPage(n); }, this); });
        menu.addSeparator();
    }
    // The menu does not own these three actions; they outlive it and can be added again next time.
    // The page action above belongs to the menu and goes with it.
    menu.addAction(m_saveAction);
    menu.addAction(m_printAction);
    menu.addSeparator();
    menu.addAction(m_copyAction);
    // A menu called up by key has no pointer position to open at, so it opens a third of the way
    // in: at (200, 220) on a tab of 600 by 660.
    const QPoint at = event->reason() == QContextMenuEvent::Keyboard ? mapToGlobal(QPoint(width() / 3, height() / 3))
                                                                     : event->globalPos();
    // Returns only when the menu is closed, which is why the menu can live on the stack.
    menu.exec(at);
    event->accept();
}

// The first state that holds names the picture. The timeline is asked before the display mode,
// because a mode is chosen in the box while the timeline shows and would otherwise give the title.
QString TTableTab::pictureTitle() const
{
    if (!pTemp->isHidden())
        return tr("Periodic Table of the Elements: states of matter at %1 (%2, %3)")
            .arg(lTemp->text(), lTempC->text(), lTempF->text());
    if (TimelineShown())
        return tr("Periodic Table of the Elements: the elements known in %1").arg(lYear->text());
    // The comparison also takes in -1, the index of a box with nothing chosen.
    if (cbDisplayMode->currentIndex() <= DisplayModes::DefaultView)
        return tr("Periodic Table of the Elements");
    if (m_categoryColoursOverMode)
        return tr("Periodic Table of the Elements: categories, with %1").arg(cbDisplayMode->currentText());
    return tr("Periodic Table of the Elements: %1").arg(cbDisplayMode->currentText());
}

void TTableTab::addLabelTo(TTablePicture &picture, const QLabel *label) const
{
    // The label may be null, since callers pass on what findChild returns. isVisibleTo asks
    // whether the label would show if the tab did, so the picture comes out the same while another
    // tab is in front.
    if (!label || label->text().isEmpty() || !label->isVisibleTo(this))
        return;
    TTablePicture::TText text;
    // Labels may sit inside a frame such as pTimeline, so their corner is mapped to the tab; their
    // own geometry counts from the frame.
    text.box = QRect(label->mapTo(this, QPoint(0, 0)), label->size());
    text.text = label->text();
    text.font = label->font();
    text.colour = label->palette().color(label->foregroundRole());
    // Alignment and word wrap share one number, as QPainter's text flags do.
    text.flags = int(label->alignment()) | (label->wordWrap() ? int(Qt::TextWordWrap) : 0);
    picture.AddText(text);
}

std::shared_ptr<TTablePicture> TTableTab::Picture() const
{
    // A copy, so that the change below leaves the board on the screen alone.
    TTileBoard board = m_board;
    // While a tile flashes its colour is a passing one; the picture gets the colour saved before
    // the flash.
    if (m_flash.Running())
        board.SetBackground(m_flash.Element(), m_flash.SavedColour());
    auto picture = std::make_shared<TTablePicture>(std::move(board), pictureTitle());

    for (const char *name : {"lKeyNumber", "lKeySymbol"})
        addLabelTo(*picture, findChild<QLabel *>(QLatin1String(name), Qt::FindDirectChildrenOnly));
    addLabelTo(*picture, lLegendProperty);

    if (!pTemp->isHidden()) {
        // The states of matter, with the temperature they stand for.
        for (const auto *swatch : pTemp->findChildren<TColourSwatch *>())
            picture->AddSwatch(QRect(swatch->mapTo(this, QPoint(0, 0)), swatch->size()), swatch->colour());
        for (const char *name : {"lLegend1", "lLegend2", "lLegend3", "lTemp", "lTempC", "lTempF"})
            addLabelTo(*picture, pTemp->findChild<QLabel *>(QLatin1String(name)));
    } else if (cbDisplayMode->currentIndex() > DisplayModes::DefaultView && !m_categoryColoursOverMode) {
        QList<QColor> ramp;
        for (const TRgb &c : m_gradient)
            ramp.append(QColor(c.r, c.g, c.b));
        picture->AddScale(iScale->geometry(), ramp);
        for (const QLabel *label : {lSpectraLow, lSpectraHigh, lDisplayModeThing})
            addLabelTo(*picture, label);
    } else {
        // The category legend: each swatch with the caption lying on it.
        const auto swatches = findChildren<TColourSwatch *>(QString(), Qt::FindDirectChildrenOnly);
        // Direct children only: their geometry already counts from the tab, and the swatches
        // inside pTemp stay out.
        for (const auto *swatch : swatches)
            picture->AddSwatch(swatch->geometry(), swatch->colour());
        for (const auto *caption : findChildren<TClickLabel *>(QString(), Qt::FindDirectChildrenOnly)) {
            for (const auto *swatch : swatches) {
                // Only click labels that overlap a swatch are captions of the legend. The break
                // keeps a caption that touches two swatches from being added twice.
                if (swatch->geometry().intersects(caption->geometry())) {
                    addLabelTo(*picture, caption);
                    break;
                }
            }
        }
    }
    // What is lit, the timeline's year and the trend arrows, as shown.
    for (const QLabel *label : {lFound, lYear, lYearKnown, lYearNews, lScaleNote, lTrendAcross, lTrendDown})
        addLabelTo(*picture, label);
    // The arrows have no members of their own and are found by the names buildTrendBox gave them.
    // A hidden down arrow is left out by addLabelTo.
    if (TrendArrowsShown()) {
        for (const char *name : {"lArrowAcross", "lArrowDown"})
            addLabelTo(*picture, pTrends->findChild<QLabel *>(QLatin1String(name)));
    }
    return picture;
}

void TTableTab::SavePicture()
{
    // The order must match the list of kinds below, as the chosen kind comes back as a position in
    // that list.
    enum Kind { Pdf, Svg, Png };
    const QList<TFileKind> kinds{{QStringLiteral("pdf"), tr("PDF document")},
                                 {QStringLiteral("svg"), tr("SVG drawing")},
                                 {QStringLiteral("png"), tr("PNG picture")}};
    int kind = Pdf;
    const QString path =
        TExportDialogs::AskSavePath(this, tr("Save the Periodic Table"), tr("periodic-table"), kinds, &kind);
    // With no path, or with the size dialog refused further down, nothing is written and no
    // message appears.
    if (path.isEmpty())
        return;
    const TPictureExport out = TTablePicture::Export(Picture());
    TPictureSize &size = kind == Png ? lastPixels() : lastSheet();
    if (!TPictureSizeDialog::Ask(this, out.Size(), size))
        return;
    QString error;
    bool written = false;
    // With no width chosen the picture is made for 2400 pixels.
    if (kind == Png)
        written = out.WritePng(path, out.PixelsForWidth(size.pixels.width() > 0 ? size.pixels.width() : 2400), &error);
    else if (kind == Svg)
        written = out.WriteSvg(path, QPageSize(size.paper), size.orientation, &error);
    else
        written = out.WritePdf(path, QPageSize(size.paper), size.orientation, &error);
    if (!written)
        TExportDialogs::ShowFailure(error, this);
}

void TTableTab::PrintPicture()
{
    TExportDialogs::PrintPicture(TTablePicture::Export(Picture()), tr("The table could not be printed."), this);
}

void TTableTab::CopyPicture()
{
    const TPictureExport out = TTablePicture::Export(Picture());
    // Twice the picture's width in pixels keeps the copy sharp when enlarged: 625 units wide
    // becomes 1250 pixels.
    QApplication::clipboard()->setImage(out.Render(out.PixelsForWidth(2 * int(out.Size().width()))));
}

} // namespace pt
