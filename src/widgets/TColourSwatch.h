// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QWidget>

namespace pt {

/// A filled rectangle with a 1-px black outline; it takes no part in
/// anything the mouse does except that it covers what lies below it.
class TColourSwatch : public QWidget
{
    Q_OBJECT
public:
    TColourSwatch(const QColor &colour, QWidget *parent = nullptr);

    QColor colour() const { return m_colour; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QColor m_colour;
};

} // namespace pt
