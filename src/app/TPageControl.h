// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTabWidget>

namespace pt {

/// A tab widget whose tabs always fit in its width: the captions keep
/// their full text and the pictures their size, while the face of the
/// captions steps down (regular, then narrower, then a pixel smaller) until
/// every shown tab fits. A hidden tab also cannot be reached with the
/// arrow keys or the mouse wheel.
class TPageControl : public QTabWidget
{
    Q_OBJECT
public:
    explicit TPageControl(QWidget *parent = nullptr);

    /// Shows or hides tab index; a hidden tab is disabled too, so that no
    /// key or wheel turn can select it.
    void SetTabShown(int index, bool shown);
    /// Picks the face of the captions again (after a caption changed).
    void FitTabs();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void tabInserted(int index) override;
};

} // namespace pt
