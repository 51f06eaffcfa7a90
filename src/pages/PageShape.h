// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>

namespace pt {

/// How deeply a page's tags nest and how many elements it holds, found by
/// one quick pass over its bytes before the view lays it out. The view's
/// layout takes time that grows much faster than the page when tags nest
/// thousands deep or the page holds hundreds of thousands of elements, so
/// a page beyond what a real page has is refused instead of shown.
struct TPageShape
{
    /// The deepest nesting of elements that need an end tag. Elements
    /// whose end tag may be left out (p, li, td, tr, ...) close an open one
    /// of their kind, as a browser would; empty elements (br, img, ...)
    /// never nest.
    int Depth = 0;
    /// Start tags, of every kind.
    qsizetype Elements = 0;
    /// List items (li, dt, dd): the view's time for them grows with their
    /// number squared.
    qsizetype ListItems = 0;
    /// Pictures (img), each looked up and decoded on its own.
    qsizetype Pictures = 0;

    /// Deeper than any real page nests (they stay below 10).
    static constexpr int MaxDepth = 64;
    /// More elements than any real page holds (the longest lists of the
    /// data folder hold about 1,100).
    static constexpr qsizetype MaxElements = 20000;
    /// More list items than any real page holds (a few dozen).
    static constexpr qsizetype MaxListItems = 1000;
    /// More pictures than any real page holds.
    static constexpr qsizetype MaxPictures = 500;

    /// The shape of an HTML page. Stops counting once a limit is passed,
    /// so a hostile page costs no more than a real one.
    static TPageShape Of(QByteArrayView html);

    bool IsShowable() const
    {
        return Depth <= MaxDepth && Elements <= MaxElements && ListItems <= MaxListItems && Pictures <= MaxPictures;
    }
};

} // namespace pt
