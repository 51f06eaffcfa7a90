// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a test needs to start the main window away from the user's files:
// a program folder, its own settings file and user data folder, and the
// error boxes collected instead of shown.
#include "app/TMainServices.h"

#include <QStringList>
#include <QTemporaryDir>
#include <memory>

namespace pt::testing {

class TTestProgram
{
public:
    enum Data { FixtureData, BuiltData, BuiltDataWithMedia, NoData };

    /// FixtureData copies the small fixture data folder; BuiltData links
    /// the build's real one.
    explicit TTestProgram(Data data = FixtureData);
    ~TTestProgram();
    TTestProgram(const TTestProgram &) = delete;
    TTestProgram &operator=(const TTestProgram &) = delete;

    /// The program folder, ending with a separator.
    QString Folder() const { return m_program.path() + QLatin1Char('/'); }
    QString FilePath(const QString &relative) const { return m_program.filePath(relative); }
    /// The services a window started here takes: settings beside the test,
    /// error boxes into Boxes().
    TMainServices &Services() { return m_services; }
    QStringList &Boxes() { return m_boxes; }

private:
    QTemporaryDir m_program;
    QTemporaryDir m_config;
    QTemporaryDir m_userData;
    QByteArray m_oldDataHome;
    TMainServices m_services;
    QStringList m_boxes;
};

} // namespace pt::testing
