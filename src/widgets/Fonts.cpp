// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fonts.h"

namespace pt {

QString UiFontFamily() { return QStringLiteral("DejaVu Sans"); }

QFont UiFont(int pixels, bool bold)
{
    QFont f(UiFontFamily());
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

QFont UiCondensedFont(int pixels, bool bold)
{
    QFont f = UiFont(pixels, bold);
    f.setStretch(QFont::SemiCondensed);
    return f;
}

} // namespace pt
