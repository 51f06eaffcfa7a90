// SPDX-License-Identifier: GPL-3.0-or-later
#include "TExtraChartsPage.h"

#include "widgets/ErrorBox.h"

#include <QEvent>

namespace pt {

// Renews the page's texts on a language change, run through Guarded, before QWidget handles the
// event as usual.
void TExtraChartsPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        Guarded([this] { RetranslateUi(); }, this);
    QWidget::changeEvent(event);
}

} // namespace pt
