// SPDX-License-Identifier: GPL-3.0-or-later
// Taking the chart out of the program: the picture as PNG or SVG, the
// values as CSV or on the clipboard, and a print, from the tab's
// shortcuts and the chart's context menu.
#include "TChartTab.h"

#include "ChartValues.h"
#include "TChartCanvas.h"
#include "export/ExportDialogs.h"
#include "export/ExportFile.h"
#include "export/PictureExport.h"
#include "model/ElementDatabase.h"
#include "widgets/ShortcutAction.h"
#include "widgets/ErrorBox.h"

#include <QToolButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QIODevice>
#include <QMenu>
#include <QPainter>
#include <QPointer>

namespace pt {

void TChartTab::buildExportActions()
{
    // The keys act only while the keyboard is on this tab: the page view
    // beside it has shortcuts of its own.
    m_saveAction = AddShortcutAction(this, "actionSaveChart", tr("&Save Chart As..."), QKeySequence::Save,
                                     [this] { SaveChart(); });
    m_copyAction = AddShortcutAction(this, "actionCopyValues", tr("&Copy Values"), QKeySequence::Copy,
                                     [this] { CopyValues(); });
    m_printAction = AddShortcutAction(this, "actionPrintChart", tr("&Print Chart..."), QKeySequence::Print,
                                      [this] { PrintChart(); });
    // The same commands where everybody sees them.
    sbExport = AddActionMenuButton(this, "sbExportChart", QRect(482, 646, 145, 22),
                                   {m_saveAction, m_printAction, m_copyAction});
    sbExport->setText(tr("Save or print"));
    graphMain->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(graphMain, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { Guarded([this, at] { showChartMenu(graphMain->mapToGlobal(at)); }, this); });
}

void TChartTab::showChartMenu(const QPoint &at)
{
    // In the language now on, whichever it was when the actions were made.
    m_saveAction->setText(tr("&Save Chart As..."));
    m_copyAction->setText(tr("&Copy Values"));
    m_printAction->setText(tr("&Print Chart..."));
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("chartMenu"));
    menu.addAction(m_saveAction);
    menu.addAction(m_printAction);
    menu.addSeparator();
    menu.addAction(m_copyAction);
    menu.exec(at);
}

TPictureExport TChartTab::ChartPicture() const
{
    QPointer<TChartCanvas> canvas = graphMain;
    const QSizeF size = graphMain->size();
    return TPictureExport(
        size,
        [canvas, size](QPainter &p) {
            if (!canvas)
                return;
            p.setRenderHint(QPainter::Antialiasing);
            canvas->render(&p, QPoint(), QRegion(QRect(QPoint(0, 0), size.toSize())));
        },
        m_model.ValueTitle());
}

QString TChartTab::valuesText(bool csv) const
{
    // A file is read by programs: plain decimal points. The clipboard goes
    // to a spreadsheet working in the user's language.
    const auto rows = TChartValues::Rows(m_model, m_db, csv ? QLocale::c() : QLocale());
    return csv ? TChartValues::Csv(rows) : TChartValues::TabSeparated(rows);
}

void TChartTab::SaveChart()
{
    enum Kind { Png, Svg, Csv };
    const QList<TFileKind> kinds{{QStringLiteral("png"), tr("PNG picture")},
                                 {QStringLiteral("svg"), tr("SVG drawing")},
                                 {QStringLiteral("csv"), tr("Values, comma-separated")}};
    int kind = Png;
    const QString path = TExportDialogs::AskSavePath(this, tr("Save the Chart"), tr("chart"), kinds, &kind);
    if (path.isEmpty())
        return;
    QString error;
    bool written = false;
    if (kind == Csv) {
        const QByteArray bytes = valuesText(true).toUtf8();
        written = TExportFile::Write(
            path, [&bytes](QIODevice &device) { return device.write(bytes) == bytes.size(); }, &error);
    } else {
        const TPictureExport out = ChartPicture();
        written = kind == Svg ? out.WriteSvg(path, &error)
                              : out.WritePng(path, (out.Size() * 2).toSize(), &error);
    }
    if (!written)
        TExportDialogs::ShowFailure(error, this);
}

void TChartTab::CopyValues()
{
    QApplication::clipboard()->setText(valuesText(false));
}

void TChartTab::PrintChart()
{
    TExportDialogs::PrintPicture(ChartPicture(), tr("The chart could not be printed."), this);
}

} // namespace pt
