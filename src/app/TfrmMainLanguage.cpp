// SPDX-License-Identifier: GPL-3.0-or-later
// Languages, menus and the user settings of the main window.
#include "TfrmMain.h"

#include "i18n/LanguageText.h"
#include "i18n/Languages.h"
#include "WindowPlacement.h"
#include "i18n/UiTranslation.h"
#include "morecharts/TExtraChartsPanel.h"
#include "pages/LanguageFlags.h"
#include "pages/HelpPages.h"
#include "model/DataPaths.h"
#include "search/QueryHistory.h"
#include "search/TSearchTab.h"
#include "settings/UserSettings.h"
#include "widgets/DesktopOpen.h"
#include "widgets/ErrorBox.h"
#include "widgets/LanguageChange.h"
#include "pages/TNavigationStrip.h"
#include "TPageControl.h"

#include <QFileInfo>
#include <QLocale>
#include <QUrl>

namespace pt {

void TfrmMain::SpeedButton1Click(int tag)
{
    const QString page = HelpPages::HelpPage(m_dataFolder, LanguageCode(m_languageTag), tag);
    if (!page.isEmpty())
        navigateMain(page);
}

void TfrmMain::bHelpClick()
{
    // The guide opens outside the program, in the desktop's browser; a
    // desktop without one gets it in the program's own page view.
    const QString relative = HelpPages::HelpIndex(m_dataFolder, LanguageCode(m_languageTag));
    const QString index = DataPath(m_dataFolder, relative);
    if (!pt::DesktopOpen::Open(QUrl::fromLocalFile(QFileInfo(index).absoluteFilePath())))
        navigateMain(relative);
}

bool TfrmMain::OpenElementPage(const QString &text)
{
    int n = 0;
    Guarded([&] { n = ElementNamed(text, m_db, m_languageTag, m_dataFolder); }, this);
    if (n == 0)
        return false;
    navigateMain(DataFiles::ElementPage(n));
    return true;
}

void TfrmMain::LoadLanguageDetails(int index)
{
    m_languageTag = index;
    // The program's own texts in the new language; the views then show
    // them where no caption line of the language's captions file does.
    UiTranslation::Install(LanguageShownIndex(index));
    m_strip->ShowLanguage(index);
    m_extraCharts->ShowLanguage(QIcon(LanguageFlag(LanguageShownIndex(index))), LanguageName(index));

    TLanguageText text(index);
    if (text.ReadElementNames(m_dataFolder)) {
        const QStringList &names = text.ElementNames();
        for (int n = 1; n <= names.size(); ++n)
            m_db.ElementNames[n] = names[n - 1];
    } else {
        ErrorBox::ShowWarning(tr("Cannot find language file!"), this);
    }
    try {
        text.ReadCaptions(m_dataFolder);
    } catch (...) {
        // The names are in already: every view shows them even so.
        applyLanguage(text);
        throw;
    }
    applyLanguage(text);
}

void TfrmMain::applyLanguage(const TLanguageText &text)
{
    for (TViewTab *tab : std::as_const(m_tabs))
        tab->ApplyLanguage(text);
    m_strip->ApplyLanguage(text);
    // With the names and caption lines in, every view, the strip, the
    // more-charts panel and any dialog of the window set their own texts
    // from the catalogue installed.
    SendLanguageChange(this);
    for (TViewTab *tab : std::as_const(m_tabs))
        pcMain->setTabText(pcMain->indexOf(tab), tab->TabCaption());
    pcMain->FitTabs();
}

QStringList TfrmMain::SearchHistoryEntries() const
{
    const TSearchTab *search = searchTab();
    return search ? search->SearchHistory() : QStringList{};
}

QString TfrmMain::settingsFile() const
{
    return m_services.settingsPath.isEmpty() ? SettingsFilePath() : m_services.settingsPath;
}

void TfrmMain::LoadSettings()
{
    TUserSettings current;
    current.Top = y();
    current.Left = x();
    current.Width = width();
    const TUserSettings saved = ReadUserSettings(settingsFile(), current);
    // The first start speaks the desktop's language; later ones, the
    // language chosen.
    m_languageTag = HasSavedLanguage(settingsFile()) ? saved.Language : LanguageForLocale(QLocale::system());
    m_settingsLoaded = true;
    m_positionRestored = PlaceWindow(this, saved, DesignWidth, settingsFile());
    if (TSearchTab *search = searchTab()) {
        search->SetSearchHistory(ReadSearchHistory(m_dataFolder));
        m_historyLoaded = true;
    }
}

void TfrmMain::SaveSettings()
{
    // A set-up that stopped early leaves the files as they were: writing
    // defaults over them would lose the user's language, width and history.
    // Each file that cannot be written is reported, the settings first;
    // another copy's queries saved meanwhile are kept.
    if (m_settingsLoaded)
        Guarded([this] { SaveUserSettings(settingsFile(), {m_languageTag, y(), x(), width()}); }, this);
    if (m_historyLoaded)
        SaveSearchHistory(m_dataFolder, searchTab()->LoadedSearchHistory(), SearchHistoryEntries());
}

} // namespace pt
