// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExportDialogs.h"

#include "PictureExport.h"
#include "widgets/ErrorBox.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QSettings>
#include <QStandardPaths>

namespace pt {

namespace {
TExportDialogs::SaveHook &saveHook()
{
    static TExportDialogs::SaveHook hook;
    return hook;
}
TExportDialogs::PrintHook &printHook()
{
    static TExportDialogs::PrintHook hook;
    return hook;
}

// Beside the user settings, in a file of its own: the settings file keeps
// the keys it has always had.
QString settingsPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/quenlor-periodic-table/export.ini");
}
const QString kFolderKey = QStringLiteral("export/lastFolder");

QString &sessionFolder()
{
    static QString folder;
    return folder;
}

QString filterOf(const TFileKind &kind)
{
    return QStringLiteral("%1 (*.%2)").arg(kind.name, kind.suffix);
}
} // namespace

QString TExportDialogs::LastFolder()
{
    if (sessionFolder().isEmpty()) {
        const QString kept = QSettings(settingsPath(), QSettings::IniFormat).value(kFolderKey).toString();
        if (!kept.isEmpty() && QFileInfo(kept).isDir())
            sessionFolder() = kept;
        else
            sessionFolder() = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        if (sessionFolder().isEmpty() || !QFileInfo(sessionFolder()).isDir())
            sessionFolder() = QDir::homePath();
    }
    return sessionFolder();
}

void TExportDialogs::SetLastFolder(const QString &folder)
{
    if (folder.isEmpty() || folder == sessionFolder())
        return;
    sessionFolder() = folder;
    QSettings settings(settingsPath(), QSettings::IniFormat);
    settings.setValue(kFolderKey, folder);
}

QString TExportDialogs::AskSavePath(QWidget *parent, const QString &caption, const QString &baseName,
                                    const QList<TFileKind> &kinds, int *kind)
{
    if (kinds.isEmpty())
        return {};
    const QString suggested = QDir(LastFolder()).filePath(baseName + QLatin1Char('.') + kinds.front().suffix);
    QString path;
    QString chosenFilter = filterOf(kinds.front());
    if (saveHook()) {
        path = saveHook()(suggested);
    } else {
        QStringList filters;
        for (const TFileKind &k : kinds)
            filters.append(filterOf(k));
        QFileDialog dialog(parent, caption, suggested);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setNameFilters(filters);
        dialog.selectFile(suggested);
        // A name typed without a suffix gets the chosen kind's, before the
        // dialog asks whether to replace an existing file.
        dialog.setDefaultSuffix(kinds.front().suffix);
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, &kinds](const QString &filter) {
            for (const TFileKind &k : kinds) {
                if (filterOf(k) == filter)
                    dialog.setDefaultSuffix(k.suffix);
            }
        });
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return {};
        path = dialog.selectedFiles().front();
        chosenFilter = dialog.selectedNameFilter();
    }
    if (path.isEmpty())
        return {};
    // A typed suffix of one of the kinds chooses that kind; otherwise the
    // chosen filter's suffix is added.
    const QString typed = QFileInfo(path).suffix().toLower();
    int index = -1;
    for (int i = 0; i < kinds.size(); ++i) {
        if (kinds[i].suffix == typed)
            index = i;
    }
    if (index < 0) {
        index = 0;
        for (int i = 0; i < kinds.size(); ++i) {
            if (filterOf(kinds[i]) == chosenFilter)
                index = i;
        }
        path += QLatin1Char('.') + kinds[index].suffix;
    }
    if (kind)
        *kind = index;
    SetLastFolder(QFileInfo(path).absolutePath());
    return path;
}

bool TExportDialogs::AskPrint(QPrinter &printer, QWidget *parent)
{
    if (printHook())
        return printHook()(printer);
    QPrintDialog dialog(&printer, parent);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    return dialog.exec() == QDialog::Accepted;
}

void TExportDialogs::PrintPicture(const TPictureExport &picture, const QString &failure, QWidget *parent)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(TPictureExport::BestOrientation(picture.Size()));
    const qreal margin = TPictureExport::MarginMm;
    printer.setPageMargins(QMarginsF(margin, margin, margin, margin), QPageLayout::Millimeter);
    if (AskPrint(printer, parent) && !picture.Print(printer))
        ShowFailure(failure, parent);
}

void TExportDialogs::ShowFailure(const QString &message, QWidget *parent)
{
    ErrorBox::ShowWarning(message, parent);
}

void TExportDialogs::SetSaveHook(SaveHook hook) { saveHook() = std::move(hook); }
void TExportDialogs::SetPrintHook(PrintHook hook) { printHook() = std::move(hook); }

} // namespace pt
