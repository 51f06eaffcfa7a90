// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgets/TViewTab.h"

#include <QStringList>

class QComboBox;

/// The search tab: the keyword search over the index and the property
/// search, sharing one result tree.
class TSearchTab : public TViewTab
{
    Q_OBJECT
public:
    explicit TSearchTab(const TElementDatabase &db, QWidget *parent = nullptr);

    /// The query box's history, oldest first.
    QStringList SearchHistory() const;
    /// Replaces the history by entries and leaves the query box empty.
    void SetSearchHistory(const QStringList &entries);

private:
    QComboBox *eSearchQuery = nullptr;
};
