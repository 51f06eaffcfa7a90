// SPDX-License-Identifier: GPL-3.0-or-later
#include "HttpGet.h"

#include <QCoreApplication>
#include <QLibrary>

namespace pt {

namespace {
QString &moduleFolder()
{
    static QString folder;
    return folder;
}
} // namespace

void SetHttpGetFolder(const QString &folder)
{
    moduleFolder() = folder;
}

std::unique_ptr<THttpGet> LoadHttpGet(QString *error)
{
    const QString folder = moduleFolder().isEmpty() ? QCoreApplication::applicationDirPath() : moduleFolder();
    // Only the program's own folder: never a search path or the current
    // folder, which someone else could put a library into. The library
    // stays loaded for the rest of the run (QLibrary does not unload on
    // destruction), so getters made from it stay valid.
    QLibrary module(folder + QLatin1Char('/') + QLatin1String(HttpGetModuleFile));
    if (!module.load()) {
        if (error)
            *error = module.errorString();
        return nullptr;
    }
    const auto factory = reinterpret_cast<HttpGetFactory>(module.resolve(HttpGetFactoryName));
    if (!factory) {
        if (error)
            *error = module.errorString();
        return nullptr;
    }
    return std::unique_ptr<THttpGet>(factory());
}

} // namespace pt
