// SPDX-License-Identifier: GPL-3.0-or-later
#include "TViewTab.h"

#include "AccessibleNames.h"
#include "ErrorBox.h"
#include "model/ElementDatabase.h"

#include <QEvent>
#include <QStringList>

namespace pt {

TViewTab::TViewTab(const TElementDatabase &db, QWidget *parent) : QWidget(parent), m_db(db) {}

QList<TSetupStep> TViewTab::SetupSteps()
{
    return {{ViewSetupStep, [this] { SetupView(); }}};
}

void TViewTab::ApplyLanguage(const TLanguageText &text)
{
    if (text.HasElementNames())
        RefreshElementNames();
    m_captionLines.Apply(text);
    if (m_tabCaptionLine && text.HasCaption(*m_tabCaptionLine))
        m_tabCaption = text.Caption(*m_tabCaptionLine);
}

void TViewTab::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        Guarded(
            [this] {
                pt::NameAccessibleControls(this);
                RetranslateUi();
            },
            this);
    }
    QWidget::changeEvent(event);
}

QStringList TViewTab::ElementNameList() const
{
    QStringList names;
    names.reserve(ElementCount);
    for (int n = 1; n <= ElementCount; ++n)
        names.append(m_db.ElementNames[n]);
    return names;
}

} // namespace pt
