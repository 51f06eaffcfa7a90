// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace pt {

class TNuclideChart;

/// What assistive technology sees of the chart of the nuclides: a chart
/// whose one child is the focus cell, named as a screen reader should read
/// it ("Iron 56, stable, 91.75 %"), with a press action that opens it.
namespace NuclideAccessible {

/// Installs the interface factory (once per program).
void Install();
/// Tells assistive technology that the focus cell moved.
void NotifyFocus(TNuclideChart *chart);

} // namespace NuclideAccessible

} // namespace pt
