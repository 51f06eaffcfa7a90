// SPDX-License-Identifier: GPL-3.0-or-later
// The version dialog's display of whatever the update server sends: the
// version file's lines and the release history appear exactly as written,
// as plain text, and laying them out never loads anything.
#include "about/TVersionFetcher.h"
#include "about/TfrmCheckVersion.h"
#include "about/VersionFile.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextDocument>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace pt;

namespace {

QApplication &application()
{
    static int argc = 1;
    static char name[] = "fuzz_versiondialog";
    static char *argv[] = {name, nullptr};
    // Made once and kept to the end of the process: the fuzzer ends with
    // exit(), and tearing Qt down among the other static objects is not
    // what is tested here.
    static QApplication *app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    return *app;
}

QLabel *label(const QWidget &dialog, const char *name)
{
    auto *found = dialog.findChild<QLabel *>(QString::fromLatin1(name));
    if (!found)
        std::abort();
    return found;
}

} // namespace

// The system's font library keeps a little memory for the process's life
// once the first font is looked up; that is not a leak of this program.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    application();
    const QByteArray body(reinterpret_cast<const char *>(data), qsizetype(size));
    TfrmCheckVersion dialog(TVersionRequest{});
    TVersionFile latest;
    const bool parsed = ParseVersionFile(body, latest);
    if (parsed)
        emit dialog.Fetcher()->latestRelease(latest, false);
    emit dialog.Fetcher()->historyArrived(DecodeServerText(body));
    for (const auto &[name, text] : {std::pair{"lLADate", latest.date}, std::pair{"lLAVersion", latest.version}}) {
        QLabel *shown = label(dialog, name);
        if (parsed && shown->text() != text)
            std::abort();
        if (shown->textFormat() != Qt::PlainText || !shown->pixmap().isNull())
            std::abort();
        shown->sizeHint(); // lays the text out
    }
    auto *history = dialog.findChild<QPlainTextEdit *>(QStringLiteral("mHistory"));
    if (!history)
        std::abort();
    history->document()->size(); // lays the history out
    return 0;
}
