// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccessibleWords.h"

#include <QCoreApplication>
#include <array>

namespace pt {

namespace AccessibleWords {

namespace {

// The English words, in the order of Word; each catalogue holds their
// translations under the context "AccessibleWords".
constexpr std::array<const char *, WordCount> kWords = {
    QT_TRANSLATE_NOOP("AccessibleWords", "Back"),
    QT_TRANSLATE_NOOP("AccessibleWords", "Forward"),
    QT_TRANSLATE_NOOP("AccessibleWords", "Help"),
    QT_TRANSLATE_NOOP("AccessibleWords", "Pause"),
    QT_TRANSLATE_NOOP("AccessibleWords", "Language"),
    QT_TRANSLATE_NOOP("AccessibleWords", "Close"),
    QT_TRANSLATE_NOOP("AccessibleWords", "Add element to graph"),
    QT_TRANSLATE_NOOP("AccessibleWords", "Clear graph"),
    QT_TRANSLATE_NOOP("AccessibleWords", "Show the element's page"),
    QT_TRANSLATE_NOOP("AccessibleWords", "Elements"),
    QT_TRANSLATE_NOOP("AccessibleWords", "Atom A"),
    QT_TRANSLATE_NOOP("AccessibleWords", "Atom B"),
    QT_TRANSLATE_NOOP("AccessibleWords", "Search results"),
    QT_TRANSLATE_NOOP("AccessibleWords", "Pictures"),
};

} // namespace

QString Text(Word w)
{
    if (w < 0 || w >= WordCount)
        return QString();
    return QCoreApplication::translate("AccessibleWords", kWords[std::size_t(w)]);
}

} // namespace AccessibleWords

} // namespace pt
