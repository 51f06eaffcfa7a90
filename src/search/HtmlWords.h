// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>

namespace pt {

/// The index words of one HTML page, each once, in order of first
/// appearance. The page is decoded (UTF-8, else Windows-1252); tags,
/// comments and the content of <head>, <script> and <style> are dropped;
/// character references (&amp;, &eacute;, &#233;, &#xE9;) are decoded and
/// accented letters folded to ASCII. Words are runs of letters and digits,
/// lower-cased. Inline tags such as <sub> and <b> do not split a word
/// (H<sub>2</sub>O gives "h2o"); every other tag does. Dropped: words of
/// fewer than 2 or more than 40 characters, numbers of more than 4 digits
/// and the common English words of IsStopWord.
QList<QByteArray> HtmlWords(const QByteArray &html);

/// True for the common English words that are never indexed ("the",
/// "and", "which", ...). Element symbols such as "he" and "no" are kept.
bool IsStopWord(const QByteArray &word);

} // namespace pt
