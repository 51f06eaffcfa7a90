// SPDX-License-Identifier: GPL-3.0-or-later
#include "CaptionLines.h"

#include "CaptionFit.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>

namespace pt {

void SetCaption(QObject *target, const QString &caption)
{
    if (auto *button = qobject_cast<QAbstractButton *>(target)) {
        button->setText(caption);
        if (const int box = pt::CaptionBox(button))
            pt::FitCaption(button, box);
    } else if (auto *label = qobject_cast<QLabel *>(target)) {
        label->setTextFormat(Qt::PlainText);
        label->setText(caption);
        if (const int box = pt::CaptionBox(label))
            pt::FitCaption(label, box);
        else if (!label->wordWrap())
            label->adjustSize(); // captions of other languages differ in width
    } else if (auto *group = qobject_cast<QGroupBox *>(target)) {
        group->setTitle(caption);
    } else if (auto *action = qobject_cast<QAction *>(target)) {
        action->setText(caption);
    }
}

void TCaptionLines::Add(QObject *target, CaptionLine line) { m_targets.append({target, line}); }

void TCaptionLines::Apply(const TLanguageText &text) const
{
    for (const auto &[target, line] : m_targets)
        if (target && text.HasCaption(line))
            SetCaption(target, text.Caption(line));
}

} // namespace pt
