// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

namespace pt {

/// One plain HTTP GET at a time, run on the event loop. The version check
/// is the only thing that talks to the network, and the network library
/// with everything it pulls in costs about 1.5 MiB in every running copy,
/// so the getter lives in a module of its own that is loaded on the first
/// check (HttpGetModule.cpp) instead of being linked into the program.
class THttpGet
{
public:
    /// ok is false for a failed connection, a status outside 2xx or a body
    /// above the limit; body is empty then.
    using Done = std::function<void(bool ok, const QByteArray &body)>;

    virtual ~THttpGet() = default;
    /// Starts a GET of url; done runs once, from the event loop, unless
    /// Abort or another Get comes first. A body larger than maxBodyBytes
    /// ends the transfer as failed as soon as it shows.
    virtual void Get(const QUrl &url, int transferTimeoutMs, qint64 maxBodyBytes, Done done) = 0;
    /// Drops the transfer under way, if any; its done never runs.
    virtual void Abort() = 0;
};

/// The module's factory, an unmangled "extern C" function returning a new
/// getter that the caller owns.
using HttpGetFactory = THttpGet *(*)();
inline constexpr char HttpGetFactoryName[] = "ptNewHttpGet";
/// The module's file name; it is looked for next to the program only.
inline constexpr char HttpGetModuleFile[] = "ptversioncheck.so";

/// A getter from the module next to the program, or nullptr with the
/// reason in *error when the module is missing or not ours.
std::unique_ptr<THttpGet> LoadHttpGet(QString *error = nullptr);
/// Looks for the module in folder instead of the program's own (tests; an
/// empty folder name restores the program's own).
void SetHttpGetFolder(const QString &folder);

} // namespace pt
