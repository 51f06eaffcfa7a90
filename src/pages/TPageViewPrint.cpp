// SPDX-License-Identifier: GPL-3.0-or-later
// The page view on paper: printed through the print dialog or saved as
// PDF, from its shortcuts and its context menu.
#include "TPageView.h"

#include "export/ExportDialogs.h"
#include "export/ExportFile.h"
#include "widgets/ShortcutAction.h"
#include "widgets/ErrorBox.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QLocale>
#include <QMenu>
#include <QPdfWriter>
#include <QPrinter>
#include <QTextDocument>

namespace pt {

void TPageView::buildPrintActions()
{
    // The keys act only while the keyboard is in the page: the tab beside it
    // has shortcuts of its own.
    m_printAction = AddShortcutAction(this, "actionPrintPage", tr("&Print Page..."), QKeySequence::Print,
                                      [this] { PrintPage(); });
    m_savePdfAction = AddShortcutAction(this, "actionSavePagePdf", tr("Save Page as P&DF..."), QKeySequence::Save,
                                        [this] { SavePdf(); });
}

void TPageView::contextMenuEvent(QContextMenuEvent *event)
{
    // In the language now on, whichever it was when the actions were made.
    m_printAction->setText(tr("&Print Page..."));
    m_savePdfAction->setText(tr("Save Page as P&DF..."));
    QMenu *menu = createStandardContextMenu(event->pos());
    menu->setObjectName(QStringLiteral("pageMenu"));
    menu->addSeparator();
    menu->addAction(m_printAction);
    menu->addAction(m_savePdfAction);
    menu->exec(event->globalPos());
    delete menu;
    event->accept();
}

QPageSize TPageView::LocalSheet()
{
    return QPageSize(QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter : QPageSize::A4);
}

QString TPageView::suggestedName() const
{
    const QString title = documentTitle().simplified();
    if (!title.isEmpty()) {
        QString name = title;
        // Characters no file name may hold on common systems.
        for (QChar c : QStringLiteral("/\\:*?\"<>|"))
            name.replace(c, QLatin1Char('-'));
        return name;
    }
    const QString base = QFileInfo(currentUrl()).completeBaseName();
    return base.isEmpty() ? tr("page") : base;
}

bool TPageView::WritePdf(const QString &path, const QPageSize &page, QString *error) const
{
    return TExportFile::Write(
        path,
        [&](QIODevice &device) {
            QPdfWriter pdf(&device);
            pdf.setTitle(documentTitle());
            pdf.setCreator(QCoreApplication::applicationName());
            pdf.setPageLayout(QPageLayout(page, QPageLayout::Portrait, QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
            document()->print(&pdf);
            return true;
        },
        error);
}

void TPageView::SavePdf()
{
    const QString path = TExportDialogs::AskSavePath(this, tr("Save the Page as PDF"), suggestedName(),
                                                     {{QStringLiteral("pdf"), tr("PDF document")}}, nullptr);
    if (path.isEmpty())
        return;
    QString error;
    if (!WritePdf(path, LocalSheet(), &error))
        TExportDialogs::ShowFailure(error, this);
}

void TPageView::PrintPage()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(suggestedName());
    printer.setPageSize(LocalSheet());
    if (!TExportDialogs::AskPrint(printer, this))
        return;
    document()->print(&printer);
    if (printer.printerState() == QPrinter::Error)
        TExportDialogs::ShowFailure(tr("The page could not be printed."), this);
}

} // namespace pt
