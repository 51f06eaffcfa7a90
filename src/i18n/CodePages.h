// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

/// The 8-bit code pages of the language and catalogue files.
enum class CodePage { Windows1252, Windows1250 };

QString DecodeCodePage(const QByteArray &bytes, CodePage page);
/// Characters the code page lacks become '?'.
QByteArray EncodeCodePage(const QString &text, CodePage page);
