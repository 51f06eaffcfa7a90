// SPDX-License-Identifier: GPL-3.0-or-later
#include "ErrorBox.h"

#include "model/RunError.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMessageBox>
#include <exception>
#include <utility>

namespace pt {

namespace ErrorBox {

namespace {
Hook &hook()
{
    static Hook h;
    return h;
}

void show(QMessageBox::Icon icon, const QString &text, QWidget *parent, const QString &detail = {})
{
    if (hook()) {
        hook()(text);
        return;
    }
    // A window that is not on screen yet (set-up still running) has no
    // place to centre on: the box then centres on the screen.
    if (parent && !parent->isVisible())
        parent = nullptr;
    QMessageBox box(icon, QCoreApplication::translate("ErrorBox", Title), text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText); // messages quote file contents
    box.setTextInteractionFlags(Qt::TextSelectableByMouse); // a path or an address can be copied
    if (!detail.isEmpty()) {
        box.setInformativeText(detail);
        if (auto *line = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel")))
            line->setTextFormat(Qt::PlainText); // a path is never markup
    }
    box.exec();
}
} // namespace

void ShowError(const QString &message, QWidget *parent, const QString &detail)
{
    show(QMessageBox::Critical, ErrorBoxText(message), parent, detail);
}

void ShowWarning(const QString &text, QWidget *parent)
{
    show(QMessageBox::Warning, text, parent);
}

Hook SetTestHook(Hook h)
{
    return std::exchange(hook(), std::move(h));
}

} // namespace ErrorBox

bool Guarded(const std::function<void()> &handler, QWidget *parent)
{
    try {
        handler();
        return true;
    } catch (const RunError &e) {
        ErrorBox::ShowError(e.message(), parent, e.detail());
    } catch (const std::bad_alloc &) {
        ErrorBox::ShowError(QCoreApplication::translate("RunError", "Out of memory"), parent);
    } catch (const std::exception &e) {
        ErrorBox::ShowError(QString::fromLocal8Bit(e.what()), parent);
    } catch (...) {
        ErrorBox::ShowError(QCoreApplication::translate("RunError", "Unexpected error"), parent);
    }
    return false;
}

} // namespace pt
