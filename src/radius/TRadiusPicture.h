// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "RadiusComparison.h"

#include <QWidget>

namespace pt {

/// The radius picture: a white ground with the two atoms' circles painted
/// in the order the comparison gives.
class TRadiusPicture : public QWidget
{
    Q_OBJECT
public:
    explicit TRadiusPicture(QWidget *parent = nullptr);

    /// Replaces the circles (back one first) and repaints.
    void SetCircles(const std::array<RadiusComparison::TCircle, 2> &circles);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::array<RadiusComparison::TCircle, 2> m_circles{};
};

} // namespace pt
