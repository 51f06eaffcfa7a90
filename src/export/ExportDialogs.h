// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <functional>

class QPrinter;
class QWidget;

namespace pt {

class TPictureExport;

/// One kind of file a save dialog offers.
struct TFileKind
{
    QString suffix; ///< "pdf", without the dot
    QString name;   ///< "PDF document", in the current language
};

/// The standard file and print dialogs of every export, starting in the
/// folder the user last saved to (kept between runs). Tests install hooks
/// that answer instead of a modal dialog being shown.
class TExportDialogs
{
    Q_DECLARE_TR_FUNCTIONS(TExportDialogs)
public:
    /// Asks where to save, offering kinds (the first preselected) and
    /// suggesting baseName in the last folder. Returns the path, which
    /// always ends with the suffix of one of the kinds, and that kind's
    /// index in kind; an empty path when the user cancelled.
    static QString AskSavePath(QWidget *parent, const QString &caption, const QString &baseName,
                               const QList<TFileKind> &kinds, int *kind);
    /// Shows the print dialog for printer; false when the user cancelled.
    static bool AskPrint(QPrinter &printer, QWidget *parent);
    /// Prints picture on one sheet in its better orientation, after the
    /// print dialog; shows failure when printing fails.
    static void PrintPicture(const TPictureExport &picture, const QString &failure, QWidget *parent);
    /// Shows message in the program's error box.
    static void ShowFailure(const QString &message, QWidget *parent);

    /// The folder a save dialog opens in.
    static QString LastFolder();
    static void SetLastFolder(const QString &folder);

    /// Answers a save dialog: gets the suggested path, returns the chosen
    /// one ("" for cancel).
    using SaveHook = std::function<QString(const QString &suggested)>;
    /// Answers the print dialog: may set the printer up; returns whether to
    /// print.
    using PrintHook = std::function<bool(QPrinter &printer)>;
    /// nullptr restores the dialogs.
    static void SetSaveHook(SaveHook hook);
    static void SetPrintHook(PrintHook hook);
};

} // namespace pt
