// SPDX-License-Identifier: GPL-3.0-or-later
#include "TApplication.h"

#include "widgets/ErrorBox.h"

#include <exception>

namespace pt {

bool TApplication::notify(QObject *receiver, QEvent *event)
{
    // Every event passes here: a plain try costs nothing until something
    // throws, and only then is the error box wrapper involved.
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        Guarded([&error] { std::rethrow_exception(error); });
        return false;
    }
}

} // namespace pt
