// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "AxisScale.h"
#include "ScatterSeries.h"
#include "TChartModel.h"

#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <optional>

namespace pt {

/// The chart widget (graphMain): draws the one series of a TChartModel as
/// bars, a line or an area, with its value axis on the left, its element
/// axis below, their titles, and names the point under the pointer in a
/// tooltip. It keeps nothing the model does not hold: Rebuild takes the
/// model's content afresh and works out where everything goes.
///
/// Given a TScatterSeries instead (ShowScatter), it keeps that series and
/// draws one property against another: each point as a marker at its own
/// x and y, in its own colour or the series colour, with its label beside
/// it, on x and y axes of round marks, each linear or logarithmic. Then
/// Position takes an x value in place of a point's index, and the x
/// axis's title is the one ElementTitle names.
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

    /// Takes the model's current points, kind and titles, or in the
    /// numeric mode the series last shown.
    void Rebuild();
    /// What the canvas says while it has no point to draw (empty: nothing).
    void SetEmptyHint(const QString &hint);
    const QString &EmptyHint() const { return m_emptyHint; }
    /// Draws series, each point at its own x and y, until ShowModelSeries.
    void ShowScatter(const TScatterSeries &series);
    /// Goes back to drawing the model's series along the element axis.
    void ShowModelSeries();
    /// Whether points are drawn at their own x and y.
    bool IsScatter() const { return m_scatter.has_value(); }

    /// Whether a series is drawn: false while put away out of sight.
    bool HasSeries() const { return m_built; }
    SeriesKind Kind() const { return m_kind; }
    int PointCount() const;
    /// Point i's value (its y in the numeric mode), 0 outside the series.
    double PointValue(int i) const;
    /// Point i's x in the numeric mode; otherwise, and outside the series, 0.
    double PointX(int i) const;
    /// Whether point i is drawn: in the numeric mode, only points both
    /// axes have a place for.
    bool IsPointShown(int i) const;
    QString Title() const { return m_title; }
    QString ValueTitle() const { return m_valueTitle; }
    QString ElementTitle() const { return m_elementTitle; }
    /// The values the value axis marks, lowest first.
    const QList<double> &ValueTicks() const { return m_valueAxis.marks; }
    /// The values the x axis marks in the numeric mode, lowest first;
    /// empty along the element axis.
    const QList<double> &XTicks() const { return m_xAxis.marks; }
    const TAxisScale &ValueAxis() const { return m_valueAxis; }
    const TAxisScale &XAxis() const { return m_xAxis; }
    /// The labels the element axis shows, left to right (none in the
    /// numeric mode).
    const QList<TAxisLabel> &ElementLabels() const { return m_labels; }
    /// Where the series is drawn.
    QRectF PlotArea() const { return m_plot; }
    /// The place in the widget of the value at point i's position; in the
    /// numeric mode, of the value at x = point. Beyond an axis, at its edge.
    QPointF Position(double point, double value) const;
    /// The point whose bar, line, area or marker lies under at, or -1
    /// (of markers on top of each other, the one drawn last).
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
    void rebuildScatter();
    void layOut();
    qreal chooseXAxis(qreal plotLeft);
    void chooseLabels();
    int scatterPointAt(const QPointF &at) const;
    void hover(int index, const QPoint &globalAt);
    QRectF barRect(int i) const;
    void drawSeries(QPainter &p) const;
    void drawAxes(QPainter &p) const;
    void drawValueMarks(QPainter &p) const;
    void drawXMarks(QPainter &p) const;
    void drawTitles(QPainter &p) const;
    void drawScatter(QPainter &p) const;
    QFont titleFont() const;
    QFont chartTitleFont() const;

    const TChartModel &m_model;
    bool m_built = false;
    SeriesKind m_kind = SeriesKind::Bar;
    QList<TChartPoint> m_points;
    QString m_emptyHint;
    bool m_labelled = false; ///< points carry labels, otherwise the axis numbers them
    QString m_title;
    QString m_valueTitle;
    QString m_elementTitle;
    TAxisScale m_valueAxis;
    std::optional<TScatterSeries> m_scatter; ///< what the numeric mode draws
    TAxisScale m_xAxis{0, 1, false, {}};     ///< the numeric mode's x axis
    QStringList m_xTexts;                    ///< its marks as written
    QStringList m_tickTexts; ///< the marks as the axis writes them
    QList<TAxisLabel> m_labels;
    QRectF m_plot;
    int m_hovered = -1; ///< the point under the pointer, or -1
};

} // namespace pt
