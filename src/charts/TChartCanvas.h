// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChartView>

class QAbstractAxis;
class QAbstractSeries;
class QChart;

namespace pt {

class TChartModel;

/// The chart widget (graphMain): draws the one series of a TChartModel as
/// bars, a line or an area, with its axis titles, and names the point under
/// the pointer in a tooltip. It keeps no data of its own: Rebuild draws the
/// model afresh.
class TChartCanvas : public QChartView
{
    Q_OBJECT
public:
    explicit TChartCanvas(const TChartModel &model, QWidget *parent = nullptr);

    /// Replaces the series and the axes by the model's current content.
    void Rebuild();

    QAbstractSeries *Series() const { return m_series; }
    QAbstractAxis *ValueAxis() const { return m_valueAxis; }
    QAbstractAxis *ElementAxis() const { return m_elementAxis; }
    /// Point i's tooltip text as the pointer would show it.
    QString PointTip(int i) const;

protected:
    bool viewportEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void clear();
    void buildSeries();
    void buildAxes();
    void showTip(int index, bool entered);

    const TChartModel &m_model;
    QAbstractSeries *m_series = nullptr;
    QAbstractAxis *m_valueAxis = nullptr;
    QAbstractAxis *m_elementAxis = nullptr;
    int m_hovered = -1; ///< the point under the pointer, or -1
    bool m_released = false; ///< hidden after being shown: no series until shown again
};

} // namespace pt
