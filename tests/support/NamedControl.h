// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// GUI tests find controls by their object names, as a user's tools would;
// a missing one stops the test program with its name.
#include <QObject>
#include <QString>
#include <QtGlobal>

template <typename W> W *namedControl(const QObject *root, const char *name)
{
    W *found = root->findChild<W *>(QString::fromLatin1(name));
    if (!found)
        qFatal("no control named %s", name);
    return found;
}
