// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chem/NuclideColours.h"

#include <QWidget>

namespace pt {

/// The key of the chart of the nuclides: a swatch for each decay mode, or
/// the half-life scale with its marks, plus stable and unknown.
class TNuclideLegend : public QWidget
{
    Q_OBJECT
public:
    explicit TNuclideLegend(QWidget *parent = nullptr);

    void SetColouring(NuclideColouring colouring);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void describe();

    NuclideColouring m_colouring = NuclideColouring::DecayMode;
};

} // namespace pt
