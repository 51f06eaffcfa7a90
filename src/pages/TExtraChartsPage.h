// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QWidget>

namespace pt {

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

signals:
    void closeRequested();
    /// A link that drives the main window ("electron:26").
    void commandLink(const QString &url);

protected:
    void changeEvent(QEvent *event) override;

private:
    QString m_dataFolder;
};

} // namespace pt
