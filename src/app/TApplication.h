// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>

namespace pt {

/// The application object. Every handler guards itself; this catch is the
/// last resort, so that no exception ever ends the event loop.
class TApplication : public QApplication
{
    Q_OBJECT
public:
    using QApplication::QApplication;
    bool notify(QObject *receiver, QEvent *event) override;
};

} // namespace pt
