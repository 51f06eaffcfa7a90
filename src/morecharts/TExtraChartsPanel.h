// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TExtraChartsPage.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QWidget>

class QIcon;
class QMenu;
class QTabWidget;

namespace pt {


/// The "more charts" panel: a set of pages that covers the main window's
/// client area until it is closed (its buttons, or Escape). While it is
/// shown, what it covers leaves the keyboard's reach; on closing, the
/// keyboard goes back where it was. A page is one TExtraChartsPage (or any
/// widget) added in one line of the constructor. On a language change the
/// tabs take the pages' captions in the new language.
class TExtraChartsPanel : public QWidget
{
    Q_OBJECT
public:
    /// db: the element data the pages read (names, atomic weights); pages:
    /// the pages to make, in tab order.
    explicit TExtraChartsPanel(const TElementDatabase &db, QWidget *parent = nullptr,
                               const QList<TExtraChartsPageFactory> &pages = ExtraChartsPages());

    /// Adds page as a tab with caption. A TExtraChartsPage also learns of
    /// the panel opening and closing and the data folder, and may close the
    /// panel or pass on command links.
    void AddPage(QWidget *page, const QString &caption);

    /// The widgets the panel lies over; disabled while it shows.
    void SetCovered(const QList<QWidget *> &covered) { m_covered = covered; }
    void SetDataFolder(const QString &folder);
    /// Tells every page the commands views added (see TExtraChartsPage).
    void SetOwnCommands(const QList<TPageCommandSyntax> &commands);
    /// Runs every page's start-up check in page order; throws RunError.
    void Prepare();

    /// Makes the panel and its pages size (the window's client area).
    void Cover(const QSize &size);
    /// Opens the panel over the window, or brings it to the front.
    void Show();
    /// A button beside the page tabs that opens menu (the language menu:
    /// the panel covers the button that opens it on the main window).
    void SetLanguageMenu(QMenu *menu);
    /// The language that button names, with its flag.
    void ShowLanguage(const QIcon &flag, const QString &name);
    /// Opens the panel with page in front.
    void ShowPage(QWidget *page);
    /// The panel's page of class T, or nullptr.
    template <typename T> T *Page() const { return findChild<T *>(); }
    /// Closes the panel and gives the keyboard back; emits closed().
    void Hide();

    /// The tab bar, then each page's controls, in keyboard order.
    QList<QWidget *> FocusOrder() const;
    /// The page commands the pages answer.
    const QList<TPageCommandSyntax> &PageCommands() const { return m_commands; }
    /// Runs command on the page that answers its keyword, with the panel
    /// open at that page; false when no page answers it. A number that did
    /// not convert throws ConvertError before anything shows.
    bool RunPageCommand(const TPageCommand &command);

signals:
    /// A page's link that drives the main window; the panel has closed.
    void commandLink(const QString &url);
    void closed();

protected:
    void changeEvent(QEvent *event) override;

private:
    QList<TExtraChartsPage *> pages() const;
    void retranslateUi();

    QTabWidget *pcExtraCharts = nullptr;
    QList<QWidget *> m_covered;
    QList<TPageCommandSyntax> m_commands;
    QHash<QString, TExtraChartsPage *> m_commandPages;
    // Where the keyboard was when the panel opened.
    QPointer<QWidget> m_focusBefore;
};

} // namespace pt
