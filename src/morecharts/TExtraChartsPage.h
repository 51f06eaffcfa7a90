// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/PageCommand.h"

#include <QList>
#include <QString>
#include <QWidget>
#include <functional>

namespace pt {

struct TElementDatabase;

/// A page of the "more charts" panel. The panel tells its pages when it
/// opens and closes and hands them the data folder; a page sets its texts
/// on every language change, and asks to close the panel or passes on a
/// command link.
class TExtraChartsPage : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;

    /// Set once the data folder is known (it ends with a separator).
    void SetDataFolder(const QString &folder) { m_dataFolder = folder; }
    const QString &DataFolder() const { return m_dataFolder; }
    /// The page commands that views added beside the built-in ones, so that
    /// a page's links can tell them from ordinary pages.
    void SetOwnCommands(const QList<TPageCommandSyntax> &commands) { m_ownCommands = commands; }
    const QList<TPageCommandSyntax> &OwnCommands() const { return m_ownCommands; }

    /// The page's part of the start-up: checks what it will show, so that
    /// a bad file is reported at start; throws RunError.
    virtual void Prepare() {}
    /// The panel is about to show, or has just been hidden.
    virtual void PanelShown() {}
    virtual void PanelHidden() {}
    /// Sets the page's texts in the interface language just installed.
    virtual void RetranslateUi() {}
    /// The page's tab caption in the interface language; empty keeps the
    /// caption it was added with.
    virtual QString Caption() const { return {}; }
    /// The page's controls in the order the keyboard visits them.
    virtual QList<QWidget *> FocusOrder() const { return {}; }
    /// The page commands the page answers ("mass:").
    virtual QList<TPageCommandSyntax> PageCommands() const { return {}; }
    /// Runs a command of PageCommands() whose numbers all converted; the
    /// panel has already put the page in front.
    virtual void RunPageCommand(const TPageCommand &) {}

signals:
    void closeRequested();
    /// A link that drives the main window ("electron:26").
    void commandLink(const QString &url);

protected:
    void changeEvent(QEvent *event) override;

private:
    QString m_dataFolder;
    QList<TPageCommandSyntax> m_ownCommands;
};

/// Makes one page of the panel, with parent as its parent.
using TExtraChartsPageFactory = std::function<TExtraChartsPage *(const TElementDatabase &db, QWidget *parent)>;
/// The panel's pages, in tab order: adding a page is one line there.
QList<TExtraChartsPageFactory> ExtraChartsPages();

} // namespace pt
