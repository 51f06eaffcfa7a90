// SPDX-License-Identifier: GPL-3.0-or-later
#include "TPageView.h"

#include "PageFiles.h"
#include "PageShape.h"
#include "model/DataPaths.h"
#include "model/RunError.h"
#include "model/TextFile.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QTextCursor>
#include <QUrl>

namespace pt {

namespace {

// Where the fragment of a page address starts: a '#' after the last
// separator, so that a folder name may hold one.
qsizetype fragmentStart(const QString &url)
{
    const qsizetype lastSeparator = qMax(url.lastIndexOf(QLatin1Char('/')), url.lastIndexOf(QLatin1Char('\\')));
    return url.indexOf(QLatin1Char('#'), lastSeparator + 1);
}

QString localPath(const QString &url)
{
    QString path = url;
    const qsizetype hash = fragmentStart(path);
    if (hash >= 0)
        path.truncate(hash);
    if (path.startsWith(QLatin1String("file:"), Qt::CaseInsensitive))
        path = QUrl(path).toLocalFile();
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return path;
}

QString fragment(const QString &url)
{
    const qsizetype hash = fragmentStart(url);
    return hash >= 0 ? url.mid(hash + 1) : QString();
}

QString escaped(const QString &s) { return s.toHtmlEscaped(); }

// A path as the "cannot be shown" page quotes it. A link may name a path of
// any length, so a long one loses its middle; the file name at its end is
// what the reader needs, and it is always kept.
QString quotedPath(const QString &path)
{
    constexpr qsizetype Head = 40;
    constexpr qsizetype Tail = 120;
    if (path.size() <= Head + Tail + 1)
        return path;
    qsizetype headEnd = Head;
    if (path.at(headEnd - 1).isHighSurrogate())
        --headEnd;
    qsizetype tailStart = path.size() - Tail;
    if (path.at(tailStart).isLowSurrogate())
        ++tailStart;
    return path.left(headEnd) + QChar(0x2026) + path.mid(tailStart);
}

// What a refused or broken picture shows. It must be a real image: given
// none, Qt's document would go and load the file by its name itself.
QImage placeholderPicture()
{
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

QImage decodePicture(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    const QImage image = reader.read();
    return image.isNull() ? placeholderPicture() : image;
}

} // namespace

TPageView::TPageView(QWidget *parent) : QTextBrowser(parent)
{
    setOpenLinks(false);
    setOpenExternalLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, &TPageView::onAnchorClicked);
    buildPrintActions();
}

void TPageView::SetDataFolder(const QString &folder)
{
    m_dataFolder = folder;
    m_hasDataFolder = true;
}

bool TPageView::focusNextPrevChild(bool next)
{
    // Searching backwards from a link at the very start of the page, Qt
    // finds that same link again, so Shift+Tab would never leave the view:
    // from there it goes on to the control before the view.
    const QTextCursor cursor = textCursor();
    if (!next && cursor.hasSelection() && cursor.selectionStart() == 0)
        return QTextEdit::focusNextPrevChild(next);
    return QTextBrowser::focusNextPrevChild(next);
}

QVariant TPageView::loadResource(int type, const QUrl &name)
{
    QByteArray bytes;
    if ((name.isLocalFile() || name.scheme().isEmpty()) && m_hasDataFolder) {
        const QString path = ResolveCaseBlind(name.isLocalFile() ? name.toLocalFile() : name.path());
        try {
            bytes = PageFiles::Read(path, m_dataFolder,
                                    type == QTextDocument::HtmlResource ? FileLimit::Page : FileLimit::Picture);
        } catch (const RunError &) {
            bytes.clear();
        }
    }
    // Every answer is a value, never a null variant, so that nothing is
    // loaded behind the view's back.
    if (type == QTextDocument::ImageResource)
        return bytes.isEmpty() ? placeholderPicture() : decodePicture(bytes);
    return bytes;
}

bool TPageView::askFirst(const QString &url)
{
    TNavigationRequest request(url);
    emit beforeNavigate(request);
    return !request.Cancelled();
}

void TPageView::Navigate(const QString &url)
{
    if (!askFirst(url))
        return;
    // A new page drops whatever lay ahead in the history.
    const bool hadForward = canGoForward();
    const bool hadBack = canGoBack();
    m_history = m_history.mid(0, m_index + 1);
    m_history.append(url);
    m_index = int(m_history.size()) - 1;
    show(url);
    if (hadForward)
        emit commandStateChange(CommandForward, false);
    if (!hadBack && canGoBack())
        emit commandStateChange(CommandBack, true);
}

void TPageView::backward() { GoBack(); }
void TPageView::forward() { GoForward(); }
void TPageView::home() {}
void TPageView::reload()
{
    if (m_index >= 0)
        show(m_history[m_index]);
}

void TPageView::GoBack()
{
    if (canGoBack())
        setHistoryIndex(m_index - 1);
}

void TPageView::GoForward()
{
    if (canGoForward())
        setHistoryIndex(m_index + 1);
}

QString TPageView::currentUrl() const
{
    return m_index >= 0 ? m_history[m_index] : QString();
}

void TPageView::setHistoryIndex(int index)
{
    // Stepping through the history is a navigation like any other.
    if (!askFirst(m_history[index]))
        return;
    const bool hadBack = canGoBack();
    const bool hadForward = canGoForward();
    m_index = index;
    show(m_history[m_index]);
    if (hadBack != canGoBack())
        emit commandStateChange(CommandBack, canGoBack());
    if (hadForward != canGoForward())
        emit commandStateChange(CommandForward, canGoForward());
}

void TPageView::onAnchorClicked(const QUrl &link)
{
    // A jump inside the page shown needs no navigation.
    if (link.scheme() == QLatin1String("file") || link.scheme().isEmpty()) {
        const QString target = link.isLocalFile() ? link.toLocalFile() : link.path();
        if (link.hasFragment() && (target.isEmpty() || target == localPath(currentUrl()))) {
            scrollToAnchor(link.fragment());
            return;
        }
        QString url = target;
        if (link.hasFragment())
            url += QLatin1Char('#') + link.fragment();
        Navigate(url);
        return;
    }
    Navigate(link.toString());
}

void TPageView::show(const QString &url)
{
    const QString path = localPath(url);
    bool tooDeep = false;
    if (m_hasDataFolder && path.size() <= MaxPathLength) {
        const QString resolved = ResolveCaseBlind(path);
        QByteArray bytes;
        try {
            bytes = PageFiles::Read(resolved, m_dataFolder, FileLimit::Page);
        } catch (const RunError &) {
            bytes.clear();
        }
        const QFileInfo info(resolved);
        if (!bytes.isEmpty() && !TPageShape::Of(bytes).IsShowable()) {
            // Laying such a page out would hold the window for minutes.
            tooDeep = true;
        } else if (!bytes.isEmpty() || (info.isFile() && info.size() == 0 &&
                                        PageFiles::IsBelowFolder(resolved, m_dataFolder))) {
            setSource(QUrl::fromLocalFile(info.absoluteFilePath()), QTextDocument::HtmlResource);
            if (!toPlainText().isEmpty() || bytes.isEmpty()) {
                const QString anchor = fragment(url);
                if (!anchor.isEmpty())
                    scrollToAnchor(anchor);
                return;
            }
        }
    }
    // Something went wrong, or the file lies outside the data folder: say
    // so in the view rather than leave it blank.
    const QString file = QStringLiteral("<tt>%1</tt>").arg(escaped(quotedPath(path)));
    const QString problem = tooDeep ? tr("The file %1 nests its tags too deeply or holds too many elements to be shown.")
                                    : tr("The file %1 was not found or could not be read.");
    setHtml(QStringLiteral("<html><body><h3>%1</h3><p>%2</p></body></html>")
                .arg(escaped(tr("This page cannot be shown")), problem.arg(file)));
}

} // namespace pt
