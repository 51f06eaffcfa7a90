// SPDX-License-Identifier: GPL-3.0-or-later
#include "FittedCaptions.h"

#include <QLabel>

namespace pt {

namespace {
// Eleven display modes with a few captions each; the bound only guards
// against callers that never repeat themselves.
constexpr std::size_t MaxKept = 256;
} // namespace

void TFittedCaptions::setText(QLabel *label, const QString &text)
{
    label->setText(text);
    for (const TKnown &k : m_known) {
        if (k.label == label && k.style == label->style() && k.text == text && k.font == label->font()) {
            label->resize(k.size);
            return;
        }
    }
    label->adjustSize();
    if (m_known.size() >= MaxKept)
        m_known.clear();
    m_known.push_back({label, text, label->font(), label->style(), label->size()});
}

} // namespace pt
