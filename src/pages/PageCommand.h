// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

/// The commands a page link can carry ("electron:26", "temp:300", ...).
enum class PageCommandKind { None, Electron, AtomicRadius, Flash, DisplayMode, Temperature, Graph, Ionisation, Check };

/// The first keyword, in the fixed test order, that occurs anywhere in url
/// (case-sensitive); None when the url carries no command.
PageCommandKind RecognisePageCommand(const QString &url);

/// count characters of url from the 1-based position first (all the rest
/// when count < 0); empty when first lies beyond the end.
QString PageCommandText(const QString &url, int first, int count = -1);
