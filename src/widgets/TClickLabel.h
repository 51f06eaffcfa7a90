// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

namespace pt {

/// A caption that reacts to a left click, with a hand cursor.
class TClickLabel : public QLabel
{
    Q_OBJECT
public:
    explicit TClickLabel(const QString &text, QWidget *parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};

} // namespace pt
