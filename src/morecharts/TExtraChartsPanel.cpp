// SPDX-License-Identifier: GPL-3.0-or-later
#include "TExtraChartsPanel.h"

#include "model/RunError.h"
#include "widgets/AccessibleNames.h"
#include "widgets/Named.h"
#include "widgets/TabPages.h"
#include "model/FreedMemory.h"

#include <QApplication>
#include <QEvent>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QMenu>

namespace pt {

TExtraChartsPanel::TExtraChartsPanel(const TElementDatabase &db, QWidget *parent,
                                     const QList<TExtraChartsPageFactory> &pages)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("pExtraCharts"));
    setGeometry(0, 0, 1012, 683);
    setAutoFillBackground(true);
    pcExtraCharts = Named(new QTabWidget(this), "pcExtraCharts");
    pcExtraCharts->setGeometry(0, 0, 1012, 683);

    // The pages, in tab order, made where the tab widget keeps them (so
    // that adding them moves nothing).
    QWidget *stack = TabPageParent(pcExtraCharts);
    for (const TExtraChartsPageFactory &make : pages) {
        TExtraChartsPage *page = make(db, stack);
        AddPage(page, page->Caption());
    }

    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, &TExtraChartsPanel::Hide);
    hide();
}

void TExtraChartsPanel::AddPage(QWidget *page, const QString &caption)
{
    pcExtraCharts->addTab(page, caption);
    if (auto *chartsPage = qobject_cast<TExtraChartsPage *>(page)) {
        connect(chartsPage, &TExtraChartsPage::closeRequested, this, &TExtraChartsPanel::Hide);
        // A page's commands are fixed: read once, looked up by keyword.
        for (const TPageCommandSyntax &command : chartsPage->PageCommands()) {
            m_commands.append(command);
            if (!m_commandPages.contains(command.keyword)) // the first page wins
                m_commandPages.insert(command.keyword, chartsPage);
        }
        connect(chartsPage, &TExtraChartsPage::commandLink, this, [this](const QString &url) {
            // The panel steps aside to show the view the link drives.
            Hide();
            emit commandLink(url);
        });
    }
}

QList<TExtraChartsPage *> TExtraChartsPanel::pages() const
{
    QList<TExtraChartsPage *> found;
    for (int i = 0; i < pcExtraCharts->count(); ++i)
        if (auto *page = qobject_cast<TExtraChartsPage *>(pcExtraCharts->widget(i)))
            found.append(page);
    return found;
}

void TExtraChartsPanel::SetDataFolder(const QString &folder)
{
    for (TExtraChartsPage *page : pages())
        page->SetDataFolder(folder);
}

void TExtraChartsPanel::SetOwnCommands(const QList<TPageCommandSyntax> &commands)
{
    for (TExtraChartsPage *page : pages())
        page->SetOwnCommands(commands);
}

void TExtraChartsPanel::Prepare()
{
    for (TExtraChartsPage *page : pages())
        page->Prepare();
}

void TExtraChartsPanel::changeEvent(QEvent *event)
{
    // The pages set their own texts as the event reaches them.
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

void TExtraChartsPanel::retranslateUi()
{
    for (TExtraChartsPage *page : pages()) {
        const QString caption = page->Caption();
        if (!caption.isEmpty())
            pcExtraCharts->setTabText(pcExtraCharts->indexOf(page), caption);
    }
}

void TExtraChartsPanel::SetLanguageMenu(QMenu *menu)
{
    auto *language = Named(new QToolButton(pcExtraCharts), "sbPanelLanguage");
    language->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    language->setAutoRaise(true);
    // The menu stays the strip's (its place in the accessibility tree is
    // below the strip's button); this button only opens it.
    connect(language, &QToolButton::clicked, language, [language, menu] {
        menu->popup(language->mapToGlobal(QPoint(0, language->height())));
    });
    pcExtraCharts->setCornerWidget(language, Qt::TopRightCorner);
}

void TExtraChartsPanel::ShowLanguage(const QIcon &flag, const QString &name)
{
    if (auto *language = pcExtraCharts->findChild<QToolButton *>(QStringLiteral("sbPanelLanguage"))) {
        language->setIcon(flag);
        language->setText(name);
        pt::SetAccessibleWord(language, AccessibleWords::Language);
        language->setToolTip(language->accessibleName());
    }
}

void TExtraChartsPanel::Show()
{
    // What the panel covers leaves the keyboard's reach until it closes.
    if (!isVisible())
        m_focusBefore = QApplication::focusWidget();
    for (QWidget *w : std::as_const(m_covered))
        w->setEnabled(false);
    for (TExtraChartsPage *page : pages())
        page->PanelShown();
    raise();
    show();
    pcExtraCharts->setFocus(Qt::OtherFocusReason);
}

void TExtraChartsPanel::ShowPage(QWidget *page)
{
    Show();
    pcExtraCharts->setCurrentWidget(page);
}

void TExtraChartsPanel::Hide()
{
    const bool hadFocus = isAncestorOf(QApplication::focusWidget());
    for (QWidget *w : std::as_const(m_covered))
        w->setEnabled(true);
    hide();
    for (TExtraChartsPage *page : pages())
        page->PanelHidden();
    // What the pages let go of (pictures, the isotope table) leaves the
    // program rather than waiting in the heap.
    ReturnFreedMemory();
    if (hadFocus) {
        QWidget *back = m_focusBefore ? m_focusBefore.data() : m_covered.value(0);
        if (back)
            back->setFocus(Qt::OtherFocusReason);
    }
    emit closed();
}

QList<QWidget *> TExtraChartsPanel::FocusOrder() const
{
    // The tab bar is named itself: ordering the tab widget by its own name
    // would let Qt cut its pages' controls out of the window's chain.
    QList<QWidget *> order{pcExtraCharts->findChild<QTabBar *>(QString(), Qt::FindDirectChildrenOnly)};
    for (const TExtraChartsPage *page : pages())
        order += page->FocusOrder();
    return order;
}

bool TExtraChartsPanel::RunPageCommand(const TPageCommand &command)
{
    TExtraChartsPage *page = m_commandPages.value(command.keyword);
    if (!page)
        return false;
    if (!command.ok())
        throw ConvertError(command.error);
    ShowPage(page);
    page->RunPageCommand(command);
    return true;
}

void TExtraChartsPanel::Cover(const QSize &size)
{
    resize(size);
    pcExtraCharts->resize(size);
}

} // namespace pt
