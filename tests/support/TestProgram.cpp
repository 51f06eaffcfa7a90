// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestProgram.h"

#include "FixtureTree.h"

#include <QtGlobal>

namespace pt::testing {

TTestProgram::TTestProgram(Data data) : m_oldDataHome(qgetenv("XDG_DATA_HOME"))
{
    switch (data) {
    case FixtureData:
        CopyTree(QStringLiteral(PT_FIXTURES "/datafolder"), m_program.path());
        break;
    case BuiltData:
    case BuiltDataWithMedia:
        LinkBuiltData(m_program.path(), data == BuiltDataWithMedia);
        break;
    case NoData:
        break;
    }
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_userData.path()));
    m_services.settingsPath = m_config.filePath(QStringLiteral("zorv.ini"));
    m_services.errorBox = [this](const QString &text) { m_boxes.append(text); };
}

TTestProgram::~TTestProgram()
{
    if (m_oldDataHome.isEmpty())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", m_oldDataHome);
}

} // namespace pt::testing
