// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgets/CaptionLines.h"

#include <QWidget>

class QMenu;
class QPushButton;
class QToolButton;

namespace pt {

/// The strip above the main page view: the element-lists menu, glossary
/// and biography, back and forward, help, about and the language menu. It
/// only reports what was chosen; the main window acts on it.
class TNavigationStrip : public QWidget
{
    Q_OBJECT
public:
    explicit TNavigationStrip(QWidget *parent = nullptr);

    /// The strip's caption lines in a loaded language (its other texts
    /// follow the language-change event).
    void ApplyLanguage(const TLanguageText &text);
    /// Shows language index (its flag and name) on the language button.
    void ShowLanguage(int index);
    /// Back and forward follow the page view's TPageView::Command states.
    void SetCommandState(int command, bool enable);

    /// The strip's controls in the order the keyboard visits them.
    QList<QWidget *> FocusOrder() const;

signals:
    /// A page below the data folder ("data\idx_glossary.htm").
    void pageRequested(const QString &relativePath);
    void backClicked();
    void forwardClicked();
    void helpClicked();
    void aboutClicked();
    /// A language of the language menu, by index.
    void languageChosen(int index);

public:
    /// The language menu, for another button to offer it too.
    QMenu *LanguageMenu() const { return puLanguage; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();
    void buildButtons();
    void buildMenus();
    void bElementListsClick();
    void sbLanguageClick();

    TCaptionLines m_captions;
    QPushButton *bElementLists = nullptr;
    QPushButton *bGlossary = nullptr;
    QPushButton *bBiography = nullptr;
    QToolButton *sbWebPrevious = nullptr;
    QToolButton *sbWebNext = nullptr;
    QPushButton *bHelp = nullptr;
    QPushButton *bAbout = nullptr;
    QToolButton *sbLanguage = nullptr;
    QMenu *puElementLists = nullptr;
    QMenu *puLanguage = nullptr;
};

} // namespace pt
