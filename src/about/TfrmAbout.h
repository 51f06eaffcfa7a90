// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "AboutCube.h"

#include <QDialog>
#include <QImage>
#include <QTimer>

class QLabel;

namespace pt {

class TASLink;

/// The borderless about box: the banner, the version and release date, the
/// project's links, the credits of the data the program shows, and eight
/// balls at the corners of a turning cube. The animation runs only while
/// the box is shown and keeps its attitude from one showing to the next.
/// The box is made once and follows every language change, shown or not.
class TfrmAbout : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmAbout(QWidget *parent = nullptr);

    static constexpr int Width = 600;
    static constexpr int Height = 439;
    static constexpr int FrameInterval = 20;
    /// Left edge of the contact and web links.
    static constexpr int LinkColumn = 372;

    /// Shows the box modally (the event loop keeps running) and centred.
    void ShowModal();
    /// Draws one animation frame into the frame buffer and asks the paint
    /// box to copy it.
    void Timer1Timer();

    bool isAnimating() const { return m_timer.isActive(); }
    const TAboutCube &Cube() const { return m_cube; }
    const QImage &FrameBuffer() const { return m_frame; }

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void retranslateUi();
    void FormCreate();
    void buildUpperBlock();
    void buildCredits();
    void buildBottomStrip();
    void addressRow(const char *labelName, const QString &caption, const char *linkName, const QString &address, int y,
                    const QColor &hover);
    TASLink *link(const char *name, const QString &caption, int x, int y, const QColor &hover);

    TAboutCube m_cube;
    QImage m_frame;
    QImage m_sprite;
    QTimer m_timer;
    QWidget *pbAbout = nullptr;
};

/// Shows owner's about box, creating it as owner's child the first time,
/// so the same box (and the cube's attitude) serves every showing.
void ShowAboutBox(QWidget *owner);

} // namespace pt
