// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>

namespace pt {

struct TElementDatabase;

/// A tab of the main page control. Every view offers the same entry
/// points: it is built from the read-only element database, asks for pages
/// through openPage, refreshes its element names after a language load and
/// takes part in the start-up through SetupView. The main window calls
/// these; a view never reaches into the main window or another view.
class TViewTab : public QWidget
{
    Q_OBJECT
public:
    explicit TViewTab(const TElementDatabase &db, QWidget *parent = nullptr);

    /// Refills whatever shows element names, after the language loader
    /// rewrote them.
    virtual void RefreshElementNames() {}
    /// The view's step of the start-up, run once the element data are in.
    virtual void SetupView() {}
    /// Lays out again what depends on caption widths, after a language's
    /// captions were applied.
    virtual void CaptionsChanged() {}
    /// The folder every data path starts from (it ends with a separator).
    void SetDataFolder(const QString &folder) { m_dataFolder = folder; }
    const QString &DataFolder() const { return m_dataFolder; }

signals:
    /// A page below the data folder, e.g. "data\elements\26.htm", to be
    /// shown in the main page view.
    void openPage(const QString &relativePath);
    /// The tab's help button (tag 1..5, see HelpPageName) was pressed.
    void helpRequested(int tag);

protected:
    /// The element names in atomic-number order (item i is element i + 1).
    QStringList ElementNameList() const;

    const TElementDatabase &m_db;

private:
    QString m_dataFolder;
};

} // namespace pt
