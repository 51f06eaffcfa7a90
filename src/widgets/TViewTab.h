// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CaptionLines.h"
#include "model/PageCommand.h"

#include <QIcon>
#include <QList>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

namespace pt {

struct TElementDatabase;

/// One numbered step of the main window's start-up. Steps run in number
/// order (views in the order they are registered within one number); the
/// number of the first that throws is what the window reports.
struct TSetupStep
{
    int number = 0;
    std::function<void()> run;
};

/// A tab of the main page control. Every view offers the same entry
/// points: it is built from the read-only element database, asks for pages
/// through openPage, applies a loaded language to its own controls, brings
/// its own tab icon, help topic and start-up steps, and answers the page
/// commands it names. The main window calls these; a view never reaches
/// into the main window or another view. A view is added to the program
/// with one line of app/MainViews.cpp.
class TViewTab : public QWidget
{
    Q_OBJECT
public:
    explicit TViewTab(const TElementDatabase &db, QWidget *parent = nullptr);

    /// Refills whatever shows element names, after the language loader
    /// rewrote them.
    virtual void RefreshElementNames() {}
    /// The start-up step that a view without steps of its own runs its
    /// SetupView in (after the element data are read).
    static constexpr int ViewSetupStep = 23;
    /// The view's part of the start-up; by default SetupView at
    /// ViewSetupStep.
    virtual QList<TSetupStep> SetupSteps();
    /// The view's step of the start-up, run once the element data are in.
    virtual void SetupView() {}
    /// The glossary, biography and document titles were (re)loaded, or
    /// their loading failed part-way.
    virtual void TitlesLoaded() {}
    /// The picture of the view's tab (32 x 32).
    virtual QIcon TabIcon() const = 0;
    /// The page commands the view answers ("flash:", or a command of its
    /// own such as TPageCommandSyntax::Number("year:")).
    virtual QList<TPageCommandSyntax> PageCommands() const { return {}; }
    /// Runs a command of PageCommands(); a number that did not convert
    /// throws ConvertError, after doing what the command's numbers so far
    /// allow. The view asks for its tab in front through showRequested.
    virtual void RunPageCommand(const TPageCommand &) {}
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
    /// Elements another view found (a search's results): a view that can
    /// light them does so, with what as the words for what was found, and
    /// returns true. An empty list with an empty what clears them.
    virtual bool ShowFoundElements(const QList<int> &, const QString &) { return false; }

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
    /// A page command asks for the view's tab in front (without the tab
    /// change counting as the user's).
    void showRequested();
    /// The view's tab is shown or hidden in the page control.
    void tabShownChanged(bool shown);
    /// A link to follow in the main page view (a file or an address).
    void followLink(const QString &url);
    /// The "more charts" panel is asked for.
    void moreChartsRequested();
    /// The view found these elements (by atomic number); what says how
    /// ("melting point ≤ 300 K"). With inFront, the view that lights them
    /// is brought to the front.
    void elementsFound(const QList<int> &elements, const QString &what, bool inFront);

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
