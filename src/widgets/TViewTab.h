// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CaptionLines.h"

#include <QString>
#include <QWidget>
#include <optional>

namespace pt {

struct TElementDatabase;

/// A tab of the main page control. Every view offers the same entry
/// points: it is built from the read-only element database, asks for pages
/// through openPage, applies a loaded language to its own controls and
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
    /// Applies a loaded language to the view's own controls: its element
    /// names (when the language has them; the database already holds
    /// them), the caption lines it registered and its tab caption. Runs
    /// after the language's translation catalogue was installed; the
    /// view's other texts follow the language-change event.
    virtual void ApplyLanguage(const TLanguageText &text);
    /// Sets the view's own texts (those no caption line supplies) in the
    /// interface language just installed; runs on every language change,
    /// after the accessible names of the picture buttons followed it.
    virtual void RetranslateUi() {}
    /// The tag of the view's help page (1..5, see HelpPages::Tag): what its
    /// help button and F1 open while it is in front; 0 for a view without
    /// a help page of its own.
    virtual int HelpTopic() const { return 0; }
    /// The caption of the view's tab in the main page control.
    const QString &TabCaption() const { return m_tabCaption; }
    /// The folder every data path starts from (it ends with a separator).
    void SetDataFolder(const QString &folder) { m_dataFolder = folder; }
    const QString &DataFolder() const { return m_dataFolder; }

signals:
    /// A page below the data folder, e.g. "data\elements\26.htm", to be
    /// shown in the main page view.
    void openPage(const QString &relativePath);
    /// The tab's help button (tag HelpTopic()) was pressed.
    void helpRequested(int tag);

protected:
    void changeEvent(QEvent *event) override;
    /// target shows caption line line of every language applied.
    void AddCaptionLine(QObject *target, CaptionLine line) { m_captionLines.Add(target, line); }
    /// The tab caption is line of every language applied.
    void SetTabCaptionLine(CaptionLine line) { m_tabCaptionLine = line; }
    /// A fixed tab caption, for views whose tab no caption line names.
    void SetTabCaption(const QString &caption) { m_tabCaption = caption; }
    /// The element names in atomic-number order (item i is element i + 1).
    QStringList ElementNameList() const;

    const TElementDatabase &m_db;

private:
    QString m_dataFolder;
    TCaptionLines m_captionLines;
    std::optional<CaptionLine> m_tabCaptionLine;
    // Shown until a language names the tab.
    QString m_tabCaption = QStringLiteral("..");
};

} // namespace pt
