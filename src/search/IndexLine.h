// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QString>

namespace pt {

/// The parts of one line of the keyword index, "keyword:folder\file.htm",
/// taken from the lower-cased line. The views point into that line.
struct TIndexLine
{
    QByteArrayView Keyword; ///< before the first ':'
    QByteArrayView Folder;  ///< after the first ':' up to the '\'
    QByteArrayView Target;  ///< everything after the first ':'
    QByteArrayView Stem;    ///< the file name up to its first '.'
};

/// Splits a lower-cased index line. Returns false for a line that cannot
/// name a page: no ':', no '\' after it or more than one, a file name that
/// is empty, starts with '.', holds no '.' or holds a '/'. Such lines are
/// skipped by the search, so a target never leaves its folder.
bool SplitIndexLine(QByteArrayView line, TIndexLine &parts);

/// The item key of an index line: the file name (after the line's last '\'
/// or ':') up to its first '.', with a first letter a to z upper-cased.
QString ProcessOutput(QByteArrayView line);

} // namespace pt
