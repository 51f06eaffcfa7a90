// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPageSize>
#include <QStringList>
#include <QTextBrowser>

class QAction;

namespace pt {

/// A navigation about to happen, as the page view's beforeNavigate hands
/// it to each listener: the address asked for, and whether a listener has
/// cancelled it. A cancelled navigation changes nothing.
class TNavigationRequest
{
public:
    explicit TNavigationRequest(const QString &url) : m_url(url) {}
    const QString &Url() const { return m_url; }
    /// Stops the navigation (a listener that takes the link over).
    void Cancel() { m_cancelled = true; }
    /// Lets it go on after all (for a listener that decides last).
    void SetCancelled(bool cancelled) { m_cancelled = cancelled; }
    bool Cancelled() const { return m_cancelled; }

private:
    QString m_url;
    bool m_cancelled = false;
};


/// The embedded page view: shows local HTML files, keeps its own back and
/// forward history, and asks before every navigation (followed links and
/// Navigate calls alike) through beforeNavigate, whose handler may veto it.
/// Nothing is fetched from the network and no script runs. Pages and the
/// pictures and style sheets they embed are read only from below the data
/// folder (PageFiles); until SetDataFolder is called nothing is shown.
class TPageView : public QTextBrowser
{
    Q_OBJECT
public:
    /// Command numbers of commandStateChange.
    enum Command { CommandForward = 1, CommandBack = 2 };

    explicit TPageView(QWidget *parent = nullptr);

    /// The folder whose files the view may show; empty for the current one.
    void SetDataFolder(const QString &folder);

    /// Opens a page by file path (a '\' counts as a separator). Raises
    /// beforeNavigate first; a vetoed navigation changes nothing.
    void Navigate(const QString &url);
    void GoBack();
    void GoForward();

    /// The URL of the page shown, as it was navigated to.
    QString currentUrl() const;
    bool canGoBack() const { return m_index > 0; }
    bool canGoForward() const { return m_index + 1 < m_history.size(); }

    /// Ctrl+P: prints the page shown through the print dialog.
    void PrintPage();
    /// Ctrl+S: asks for a file and saves the page shown there as PDF.
    void SavePdf();
    /// Writes the page shown as a PDF of sheets of page; false with error
    /// set when the file could not be written (nothing is left then).
    bool WritePdf(const QString &path, const QPageSize &page, QString *error) const;
    /// The sheet of the user's part of the world: Letter in the United
    /// States, A4 elsewhere.
    static QPageSize LocalSheet();

public slots:
    // The view's own keys (Alt+Left and so on) step through the same history.
    void backward() override;
    void forward() override;
    void home() override;
    void reload() override;

protected:
    /// Embedded pictures and style sheets, by the same rule as the pages;
    /// anything refused loads as a small blank placeholder.
    QVariant loadResource(int type, const QUrl &name) override;
    /// Tab and Shift+Tab step through the links, then leave the view.
    bool focusNextPrevChild(bool next) override;
    /// The usual copy and select entries, then print and save as PDF.
    void contextMenuEvent(QContextMenuEvent *event) override;

signals:
    /// A navigation is about to happen; a listener may cancel it.
    void beforeNavigate(pt::TNavigationRequest &request);
    /// CommandForward or CommandBack became possible (enable) or not.
    void commandStateChange(int command, bool enable);

private:
    void buildPrintActions();
    QString suggestedName() const;
    void onAnchorClicked(const QUrl &link);
    void show(const QString &url);
    void setHistoryIndex(int index);
    bool askFirst(const QString &url);

    QString m_dataFolder;
    bool m_hasDataFolder = false;
    QStringList m_history;
    int m_index = -1;
    QAction *m_printAction = nullptr;
    QAction *m_savePdfAction = nullptr;
};

} // namespace pt
