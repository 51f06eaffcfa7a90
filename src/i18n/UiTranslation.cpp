// SPDX-License-Identifier: GPL-3.0-or-later
#include "UiTranslation.h"

#include "Languages.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <array>
#include <memory>

namespace pt {

namespace UiTranslation {

namespace {

// By language index; English needs no catalogue.
constexpr std::array<const char *, LanguageCount> kLocales = {"", "nl", "fr", "de", "it", "pt", "es", "sv", "cs"};

QString &folderOverride()
{
    static QString folder;
    return folder;
}

struct Installed
{
    std::unique_ptr<QTranslator> program;
    std::unique_ptr<QTranslator> qt;
};

Installed &installed()
{
    static Installed i;
    return i;
}

void remove(std::unique_ptr<QTranslator> &t)
{
    if (t)
        QCoreApplication::removeTranslator(t.get());
    t.reset();
}

// Qt's own catalogue; Portuguese falls back on the Brazilian one, the only
// one Qt ships, which is far closer than English.
std::unique_ptr<QTranslator> qtCatalogue(const QString &locale)
{
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto t = std::make_unique<QTranslator>();
    if (t->load(QStringLiteral("qtbase_") + locale, folder))
        return t;
    if (locale == QLatin1String("pt") && t->load(QStringLiteral("qtbase_pt_BR"), folder))
        return t;
    return nullptr;
}

} // namespace

QString LocaleName(int language)
{
    if (language < 0 || language >= LanguageCount)
        return {};
    return QString::fromLatin1(kLocales[std::size_t(language)]);
}

QString Folder()
{
    if (!folderOverride().isEmpty())
        return folderOverride();
    return QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
}

void SetFolder(const QString &folder) { folderOverride() = folder; }

namespace {
QString &installedLocale()
{
    static QString name;
    return name;
}
} // namespace

QLocale InterfaceLocale()
{
    return installedLocale().isEmpty() ? QLocale() : QLocale(installedLocale());
}

bool Install(int language)
{
    Installed &now = installed();
    installedLocale() = LocaleName(language);
    remove(now.program);
    remove(now.qt);
    const QString locale = LocaleName(language);
    if (locale.isEmpty())
        return true;
    auto program = std::make_unique<QTranslator>();
    const bool found = program->load(QStringLiteral("periodictable_") + locale, Folder());
    if (found) {
        QCoreApplication::installTranslator(program.get());
        now.program = std::move(program);
    }
    now.qt = qtCatalogue(locale);
    if (now.qt)
        QCoreApplication::installTranslator(now.qt.get());
    return found;
}

} // namespace UiTranslation

} // namespace pt
