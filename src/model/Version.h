// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace pt {

/// The installed release, shown by the window caption, the splash, the
/// about box and the version check.
namespace Version {

/// The installed version text.
inline constexpr const char *VersionText = "v2.9";
/// The installed release date, in the form of the update server's file.
inline constexpr const char *ReleaseDate = "January 20 2007";
/// The release date as the splash writes it.
inline constexpr const char *SplashDate = "January 20th 2007";
/// The program's product name on the splash and in the about box.
inline constexpr const char *ProductName = "Periodic Table";

inline QString Text() { return QString::fromLatin1(VersionText); }
inline QString Date() { return QString::fromLatin1(ReleaseDate); }

} // namespace Version

} // namespace pt
