// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTimer>
#include <QWidget>

class QLabel;

namespace pt {

/// The borderless start-up banner, shown while the main window is built
/// and closed by its own 3000-ms timer.
class TfrmSplash : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmSplash(QWidget *parent = nullptr);

    /// True until Timer1 has fired.
    bool timerRunning() const { return Timer1.isActive(); }
    QLabel *titleLabel() const { return m_title; }
    QLabel *dateLabel() const { return m_date; }

    static constexpr int TimerInterval = 3000;

private:
    void Timer1Timer();

    QTimer Timer1;
    QLabel *m_title = nullptr;
    QLabel *m_date = nullptr;
};

} // namespace pt
