// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QWidget>
#include <functional>

namespace pt {

/// The program's error and warning boxes, titled with the application
/// title. Tests install a hook that receives the text instead of a modal
/// box being shown.
namespace ErrorBox {

/// The boxes' title, in the interface language (context "ErrorBox").
constexpr const char *Title = QT_TRANSLATE_NOOP("ErrorBox", "Periodic Table");

/// Shows message with the full-stop rule applied, and detail (the file
/// concerned, say) as a line beneath it when there is one.
void ShowError(const QString &message, QWidget *parent = nullptr, const QString &detail = {});
/// Shows a warning with an OK button, text unchanged.
void ShowWarning(const QString &text, QWidget *parent = nullptr);

using Hook = std::function<void(const QString &shownText)>;
/// Replaces the boxes by hook (nullptr restores the boxes); returns the
/// hook that was installed before.
Hook SetTestHook(Hook hook);

} // namespace ErrorBox

/// Runs handler and turns any exception into an error box, so that no
/// exception ever unwinds into Qt's own code. Returns false if it failed.
bool Guarded(const std::function<void()> &handler, QWidget *parent = nullptr);

/// Connects signal of sender to handler (which takes no arguments), run
/// through Guarded with receiver as the error box's parent; the connection
/// ends with receiver.
template <typename Sender, typename Signal, typename Handler>
QMetaObject::Connection ConnectGuarded(Sender *sender, Signal signal, QWidget *receiver, Handler handler)
{
    return QObject::connect(sender, signal, receiver, [receiver, handler] { Guarded(handler, receiver); });
}

} // namespace pt
