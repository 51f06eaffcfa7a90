// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>
#include <functional>

class QIODevice;

namespace pt {

/// Writes a file whole or not at all: the content goes into a temporary
/// file beside the target, which takes the target's place only once every
/// byte is written. A failure leaves the folder as it was.
class TExportFile
{
    Q_DECLARE_TR_FUNCTIONS(TExportFile)
public:
    /// Writes the content into the open device; false when it could not.
    using Writer = std::function<bool(QIODevice &device)>;

    /// Writes path through writer. On failure returns false and sets error
    /// to a message the user can act on.
    static bool Write(const QString &path, const Writer &writer, QString *error);
};

} // namespace pt
