// SPDX-License-Identifier: GPL-3.0-or-later
// Languages, menus and the user settings of the main window.
#include "TfrmMain.h"

#include "i18n/Languages.h"
#include "pages/HelpPages.h"
#include "model/DataPaths.h"
#include "model/TextFile.h"
#include "search/TSearchTab.h"
#include "settings/UserSettings.h"
#include "table/TTableTab.h"
#include "widgets/AccessibleNames.h"
#include "widgets/Artwork.h"
#include "widgets/CaptionFit.h"
#include "widgets/DesktopOpen.h"
#include "widgets/ErrorBox.h"
#include "widgets/TPageControl.h"

#include <QAbstractButton>
#include <QAction>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QToolButton>
#include <QUrl>

namespace pt {

namespace {

QString &settingsOverride()
{
    static QString path;
    return path;
}

// The element-lists menu in menu order: tag, object name, page.
struct ListPage
{
    int tag;
    const char *name;
    const char *page;
};
constexpr ListPage kListPages[] = {
    {1, "miAtomicNumber", "idx_byan.htm"}, {2, "miAR", "idx_byar.htm"},          {3, "miBH", "idx_bybh.htm"},
    {4, "miBoilingPoint", "idx_bybp.htm"}, {5, "miDensity", "idx_bydensity.htm"}, {6, "miDisco", "idx_bydiscoverer.htm"},
    {7, "miDiscoDate", "idx_bydate.htm"},  {8, "miMeltingPoint", "idx_bymp.htm"},  {9, "miName", "idx_byname.htm"},
};

} // namespace

void TfrmMain::SetSettingsPathOverride(const QString &path) { settingsOverride() = path; }

void TfrmMain::buildMenus()
{
    for (const ListPage &item : kListPages) {
        auto *action = puElementLists->addAction(QStringLiteral("."));
        action->setObjectName(QString::fromLatin1(item.name));
        action->setData(item.tag);
        const QString page = QString::fromLatin1(item.page);
        connect(action, &QAction::triggered, this, [this, page] { navigateMain(QStringLiteral("data\\") + page); });
    }
    connect(bElementLists, &QAbstractButton::clicked, this, &TfrmMain::bElementListsClick);
    connect(bGlossary, &QAbstractButton::clicked, this,
            [this] { navigateMain(QStringLiteral("data\\idx_glossary.htm")); });
    connect(bBiography, &QAbstractButton::clicked, this,
            [this] { navigateMain(QStringLiteral("data\\idx_biog.htm")); });

    for (int index : LanguageMenuOrder()) {
        auto *action = puLanguage->addAction(QIcon(Artwork::Flag(index)), LanguageName(index));
        action->setData(index);
        // English1Click: every item applies the language of its tag.
        connect(action, &QAction::triggered, this,
                [this, index] { Guarded([this, index] { LoadLanguageDetails(index); }, this); });
    }
    connect(sbLanguage, &QAbstractButton::clicked, this, &TfrmMain::sbLanguageClick);
    connect(bHelp, &QAbstractButton::clicked, this, [this] { Guarded([this] { bHelpClick(); }, this); });
}

void TfrmMain::bElementListsClick()
{
    puElementLists->popup(frameGeometry().topLeft() + QPoint(655, 50));
}

void TfrmMain::SpeedButton1Click(int tag)
{
    const QString page = HelpPages::HelpPage(m_dataFolder, LanguageCode(m_languageTag), tag);
    if (!page.isEmpty())
        navigateMain(page);
}

void TfrmMain::bHelpClick()
{
    // The guide opens outside the program, in the desktop's browser.
    const QString index = DataPath(m_dataFolder, HelpPages::HelpIndex(m_dataFolder, LanguageCode(m_languageTag)));
    pt::DesktopOpen::Open(QUrl::fromLocalFile(QFileInfo(index).absoluteFilePath()));
}

void TfrmMain::sbLanguageClick()
{
    puLanguage->popup(frameGeometry().topLeft() + QPoint(900, 80));
}

void TfrmMain::applyCaption(const QString &objectName, const QString &caption)
{
    for (int i = 0; i < pcMain->count(); ++i) {
        if (pcMain->widget(i)->objectName() == objectName) {
            pcMain->setTabText(i, caption);
            return;
        }
    }
    QObject *target = findChild<QObject *>(objectName);
    if (auto *button = qobject_cast<QAbstractButton *>(target)) {
        button->setText(caption);
        if (const int box = pt::CaptionBox(button))
            pt::FitCaption(button, box);
    } else if (auto *label = qobject_cast<QLabel *>(target)) {
        label->setTextFormat(Qt::PlainText);
        label->setText(caption);
        if (const int box = pt::CaptionBox(label))
            pt::FitCaption(label, box);
        else if (!label->wordWrap())
            label->adjustSize(); // captions of other languages differ in width
    }
    else if (auto *group = qobject_cast<QGroupBox *>(target))
        group->setTitle(caption);
    else if (auto *action = qobject_cast<QAction *>(target))
        action->setText(caption);
}

void TfrmMain::LoadLanguageDetails(int index)
{
    const QString code = LanguageCode(index);
    const CodePage page = LanguageCodePage(index);
    m_languageTag = index;
    sbLanguage->setIcon(QIcon(Artwork::Flag(LanguageShownIndex(index))));
    sbLanguage->setText(LanguageName(index));

    const QString namesPath = DataPath(m_dataFolder, QStringLiteral("data\\language\\language_") + code + QStringLiteral(".txt"));
    if (QFileInfo::exists(namesPath)) {
        const QStringList names = ParseElementNames(DecodeCodePage(TextFile::ReadAll(namesPath), page));
        for (int n = 1; n <= names.size(); ++n)
            m_db.ElementNames[n] = names[n - 1];
        refreshElementNames();
    } else {
        ErrorBox::ShowWarning(QStringLiteral("Cannot find language file!"), this);
    }

    const QString captionsPath = DataPath(m_dataFolder, QStringLiteral("data\\language\\text_") + code + QStringLiteral(".txt"));
    if (QFileInfo::exists(captionsPath)) {
        const QStringList lines = SplitCaptionLines(DecodeCodePage(TextFile::ReadAll(captionsPath), page));
        for (int line = 0; line < lines.size() && line < CaptionLineCount; ++line)
            for (const QString &name : CaptionTargets(line))
                applyCaption(name, lines[line]);
    }
    pcMain->FitTabs();
    pt::NameAccessibleControls(this, index);
    for (TViewTab *tab : std::as_const(m_tabs))
        tab->CaptionsChanged();
}

void TfrmMain::refreshElementNames()
{
    for (TViewTab *tab : std::as_const(m_tabs))
        tab->RefreshElementNames();
}

QStringList TfrmMain::SearchHistoryEntries() const { return m_searchTab->SearchHistory(); }

QString TfrmMain::settingsFile() const
{
    return settingsOverride().isEmpty() ? SettingsFilePath() : settingsOverride();
}

void TfrmMain::LoadSettings()
{
    m_settingsPath = settingsFile();
    TUserSettings current;
    current.Top = y();
    current.Left = x();
    current.Width = width();
    const TUserSettings saved = ReadUserSettings(m_settingsPath, current);
    m_languageTag = saved.Language;
    m_settingsLoaded = true;
    // An edited file may hold anything: keep the window on a plausible
    // desktop and no wider than the screen allows.
    const QScreen *screen = this->screen();
    const int widest = qMax(DesignWidth, screen ? screen->availableVirtualGeometry().width() : DesignWidth);
    constexpr int kFar = 100000;
    move(qBound(-kFar, saved.Left, kFar), qBound(-kFar, saved.Top, kFar));
    resize(qBound(DesignWidth, saved.Width, widest), height());
    m_searchTab->SetSearchHistory(ReadSearchHistory(m_dataFolder));
    m_historyLoaded = true;
}

void TfrmMain::SaveSettings()
{
    // A set-up that stopped early leaves the files as they were: writing
    // defaults over them would lose the user's language, width and history.
    if (m_settingsLoaded)
        WriteUserSettings(m_settingsPath, {m_languageTag, y(), x(), width()});
    if (m_historyLoaded)
        WriteSearchHistory(m_dataFolder, SearchHistoryEntries());
}

} // namespace pt
