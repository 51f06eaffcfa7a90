// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "AxisScale.h"
#include "TChartModel.h"

#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace pt {

/// The chart widget (graphMain): draws the one series of a TChartModel as
/// bars, a line or an area, with its value axis on the left, its element
/// axis below, their titles, and names the point under the pointer in a
/// tooltip. It keeps nothing the model does not hold: Rebuild takes the
/// model's content afresh and works out where everything goes.
class TChartCanvas : public QWidget
{
    Q_OBJECT
public:
    explicit TChartCanvas(const TChartModel &model, QWidget *parent = nullptr);

    /// A label of the element axis: its text, the point it stands under
    /// and the box its text takes in the widget.
    struct TAxisLabel
    {
        QString text;
        int point = 0;
        QRectF box;
    };

    /// Takes the model's current points, kind and titles.
    void Rebuild();

    /// Whether a series is drawn: false while put away out of sight.
    bool HasSeries() const { return m_built; }
    SeriesKind Kind() const { return m_kind; }
    int PointCount() const { return int(m_points.size()); }
    double PointValue(int i) const { return i >= 0 && i < m_points.size() ? m_points[i].value : 0; }
    QString Title() const { return m_title; }
    QString ValueTitle() const { return m_valueTitle; }
    QString ElementTitle() const { return m_elementTitle; }
    /// The values the value axis marks, lowest first.
    const QList<double> &ValueTicks() const { return m_valueAxis.marks; }
    /// The labels the element axis shows, left to right.
    const QList<TAxisLabel> &ElementLabels() const { return m_labels; }
    /// Where the series is drawn.
    QRectF PlotArea() const { return m_plot; }
    /// The place in the widget of the value at point i's position.
    QPointF Position(double point, double value) const;
    /// The point whose bar, line or area lies under at, or -1.
    int PointAt(const QPointF &at) const;
    /// Point i's tooltip text as the pointer would show it.
    QString PointTip(int i) const;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void release();
    void layOut();
    void chooseLabels();
    void hover(int index, const QPoint &globalAt);
    QRectF barRect(int i) const;
    void drawSeries(QPainter &p) const;
    void drawAxes(QPainter &p) const;
    QFont titleFont() const;
    QFont chartTitleFont() const;

    const TChartModel &m_model;
    bool m_built = false;
    SeriesKind m_kind = SeriesKind::Bar;
    QList<TChartPoint> m_points;
    bool m_labelled = false; ///< points carry labels, otherwise the axis numbers them
    QString m_title;
    QString m_valueTitle;
    QString m_elementTitle;
    TAxisScale m_valueAxis;
    QStringList m_tickTexts; ///< the marks as the axis writes them
    QList<TAxisLabel> m_labels;
    QRectF m_plot;
    int m_hovered = -1; ///< the point under the pointer, or -1
};

} // namespace pt
