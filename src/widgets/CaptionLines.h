// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "i18n/LanguageText.h"

#include <QList>
#include <QPointer>
#include <utility>

class QObject;

namespace pt {

/// Shows caption on target: the text of a button, label, group box or menu
/// action. A button or label with a caption box (SetCaptionBox) is fitted
/// to it; any other label that does not wrap is sized to its caption.
void SetCaption(QObject *target, const QString &caption);

/// The controls of one view that show a caption line, so that the view
/// applies a language to them in one go.
class TCaptionLines
{
public:
    /// target shows line from now on.
    void Add(QObject *target, CaptionLine line);
    /// Gives every target the caption of its line, where text has it.
    void Apply(const TLanguageText &text) const;

private:
    QList<std::pair<QPointer<QObject>, CaptionLine>> m_targets;
};

} // namespace pt
