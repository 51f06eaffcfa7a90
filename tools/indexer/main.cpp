// SPDX-License-Identifier: GPL-3.0-or-later
// Builds the keyword index of a data folder:
//   ptindexer <folder that holds "data">
// writes data/index/idx001.idx and prints how many lines and pages it holds.
#include "model/RunError.h"
#include "search/KeywordIndexBuilder.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>
#include <cstdio>

using namespace pt;

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: ptindexer <data folder root>\n");
        return 2;
    }
    try {
        KeywordIndexBuilder builder(args[1]);
        builder.Scan();
        for (const QString &file : builder.SkippedFiles())
            std::fprintf(stderr, "ptindexer: skipped %s (not a page name the index can hold)\n", qPrintable(file));
        builder.Write();
        std::printf("%s: %lld lines, %d keywords, from %d pages\n",
                    qPrintable(QFileInfo(KeywordIndexBuilder::IndexPath(args[1])).fileName()),
                    static_cast<long long>(builder.Lines().size()), builder.KeywordCount(), builder.PageCount());
    } catch (const RunError &e) {
        std::fprintf(stderr, "ptindexer: %s\n", qPrintable(e.message()));
        return 1;
    }
    return 0;
}
