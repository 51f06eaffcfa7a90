// SPDX-License-Identifier: GPL-3.0-or-later
#include "TNavigationStrip.h"

#include "LanguageFlags.h"
#include "TPageView.h"
#include "i18n/Languages.h"
#include "widgets/AccessibleNames.h"
#include "widgets/Named.h"
#include "widgets/PopupMenuAccess.h"
#include "model/DataPaths.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

namespace pt {

namespace {

// The element-lists menu in menu order: tag, object name, caption line,
// page.
struct ListPage
{
    int tag;
    const char *name;
    CaptionLine line;
    const char *page;
};
constexpr ListPage kListPages[] = {
    {1, "miAtomicNumber", CaptionLine::ListByAtomicNumber, "idx_byan.htm"},
    {2, "miAR", CaptionLine::ListByAtomicRadius, "idx_byar.htm"},
    {3, "miBH", CaptionLine::ListBySpecificHeat, "idx_bybh.htm"},
    {4, "miBoilingPoint", CaptionLine::ListByBoilingPoint, "idx_bybp.htm"},
    {5, "miDensity", CaptionLine::ListByDensity, "idx_bydensity.htm"},
    {6, "miDisco", CaptionLine::ListByDiscoverer, "idx_bydiscoverer.htm"},
    {7, "miDiscoDate", CaptionLine::ListByDiscoveryDate, "idx_bydate.htm"},
    {8, "miMeltingPoint", CaptionLine::ListByMeltingPoint, "idx_bymp.htm"},
    {9, "miName", CaptionLine::ListByName, "idx_byname.htm"},
};

} // namespace

TNavigationStrip::TNavigationStrip(QWidget *parent) : QWidget(parent)
{
    buildButtons();
    buildMenus();
}

void TNavigationStrip::buildButtons()
{
    bElementLists = Named(new QPushButton(QStringLiteral("element lists"), this), "bElementLists");
    bElementLists->setGeometry(4, 2, 120, 23);
    m_captions.Add(bElementLists, CaptionLine::ElementLists);
    bBiography = Named(new QPushButton(QStringLiteral("biography"), this), "bBiography");
    bBiography->setGeometry(128, 2, 120, 23);
    m_captions.Add(bBiography, CaptionLine::Biography);
    bGlossary = Named(new QPushButton(QStringLiteral("glossary"), this), "bGlossary");
    bGlossary->setGeometry(252, 2, 120, 23);
    m_captions.Add(bGlossary, CaptionLine::Glossary);

    sbWebPrevious = Named(new QToolButton(this), "sbWebPrevious");
    sbWebPrevious->setArrowType(Qt::LeftArrow);
    sbWebPrevious->setGeometry(4, 27, 30, 23);
    sbWebPrevious->setEnabled(false);
    pt::SetAccessibleWord(sbWebPrevious, AccessibleWords::Back);
    connect(sbWebPrevious, &QToolButton::clicked, this, &TNavigationStrip::backClicked);
    sbWebNext = Named(new QToolButton(this), "sbWebNext");
    sbWebNext->setArrowType(Qt::RightArrow);
    sbWebNext->setGeometry(36, 27, 30, 23);
    sbWebNext->setEnabled(false);
    pt::SetAccessibleWord(sbWebNext, AccessibleWords::Forward);
    connect(sbWebNext, &QToolButton::clicked, this, &TNavigationStrip::forwardClicked);

    bHelp = Named(new QPushButton(tr("help"), this), "bHelp");
    bHelp->setGeometry(72, 27, 80, 23);
    bAbout = Named(new QPushButton(QStringLiteral("&about"), this), "bAbout");
    bAbout->setGeometry(156, 27, 80, 23);
    m_captions.Add(bAbout, CaptionLine::About);
    connect(bAbout, &QPushButton::clicked, this, &TNavigationStrip::aboutClicked);
    sbLanguage = Named(new QToolButton(this), "sbLanguage");
    sbLanguage->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    sbLanguage->setGeometry(252, 27, 120, 23);
    sbLanguage->setText(QStringLiteral("English"));
    sbLanguage->setIcon(QIcon(LanguageFlag(LanguageEnglish)));
}

void TNavigationStrip::buildMenus()
{
    puElementLists = Named(new QMenu(this), "puElementLists");
    for (const ListPage &item : kListPages) {
        auto *action = puElementLists->addAction(QStringLiteral("."));
        action->setObjectName(QString::fromLatin1(item.name));
        action->setData(item.tag);
        m_captions.Add(action, item.line);
        const QString page = DataFiles::InData(QString::fromLatin1(item.page));
        connect(action, &QAction::triggered, this, [this, page] { emit pageRequested(page); });
    }
    connect(bElementLists, &QAbstractButton::clicked, this, &TNavigationStrip::bElementListsClick);
    pt::SetPopupMenu(bElementLists, puElementLists);
    connect(bGlossary, &QAbstractButton::clicked, this,
            [this] { emit pageRequested(DataFiles::GlossaryIndex()); });
    connect(bBiography, &QAbstractButton::clicked, this,
            [this] { emit pageRequested(DataFiles::BiographyIndex()); });

    puLanguage = Named(new QMenu(this), "puLanguage");
    for (int index : LanguageMenuOrder()) {
        auto *action = puLanguage->addAction(QIcon(LanguageFlag(index)), LanguageName(index));
        action->setData(index);
        // Every item applies the language of its tag.
        connect(action, &QAction::triggered, this, [this, index] { emit languageChosen(index); });
    }
    connect(sbLanguage, &QAbstractButton::clicked, this, &TNavigationStrip::sbLanguageClick);
    pt::SetPopupMenu(sbLanguage, puLanguage);
    connect(bHelp, &QAbstractButton::clicked, this, &TNavigationStrip::helpClicked);
}

void TNavigationStrip::ApplyLanguage(const TLanguageText &text) { m_captions.Apply(text); }

void TNavigationStrip::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

void TNavigationStrip::retranslateUi()
{
    bHelp->setText(tr("help"));
    pt::NameAccessibleControls(this);
}

void TNavigationStrip::ShowLanguage(int index)
{
    sbLanguage->setIcon(QIcon(LanguageFlag(LanguageShownIndex(index))));
    sbLanguage->setText(LanguageName(index));
}

void TNavigationStrip::SetCommandState(int command, bool enable)
{
    if (command == TPageView::CommandForward)
        sbWebNext->setEnabled(enable);
    else if (command == TPageView::CommandBack)
        sbWebPrevious->setEnabled(enable);
}

QList<QWidget *> TNavigationStrip::FocusOrder() const
{
    return {bElementLists, bBiography, bGlossary, sbWebPrevious, sbWebNext, bHelp, bAbout, sbLanguage};
}

void TNavigationStrip::bElementListsClick()
{
    // Where the menus have always opened: fixed points of the window.
    puElementLists->popup(window()->frameGeometry().topLeft() + QPoint(655, 50));
}

void TNavigationStrip::sbLanguageClick()
{
    puLanguage->popup(window()->frameGeometry().topLeft() + QPoint(900, 80));
}

} // namespace pt
