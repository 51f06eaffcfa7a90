// SPDX-License-Identifier: GPL-3.0-or-later
#include "ListSelection.h"

#include <QEvent>
#include <QListWidget>
#include <QSignalBlocker>
#include <QVariant>

namespace pt {

namespace {

// Scrolls its list to the current row whenever the list is shown.
class TCurrentRowInView : public QObject
{
public:
    explicit TCurrentRowInView(QListWidget *list) : QObject(list), m_list(list) { list->installEventFilter(this); }

    static void Scroll(QListWidget *list)
    {
        if (QListWidgetItem *item = list->currentItem())
            list->scrollToItem(item, QAbstractItemView::EnsureVisible);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_list && event->type() == QEvent::Show)
            Scroll(m_list);
        return false;
    }

private:
    QListWidget *m_list;
};

} // namespace

void SelectRowQuietly(QListWidget *list, int row)
{
    {
        const QSignalBlocker quiet(list);
        list->setCurrentRow(row);
        if (row < 0)
            list->clearSelection();
    }
    constexpr const char *watched = "currentRowKeptInView";
    if (!list->property(watched).toBool()) {
        new TCurrentRowInView(list);
        list->setProperty(watched, true);
    }
    if (list->isVisible())
        TCurrentRowInView::Scroll(list);
}

} // namespace pt
