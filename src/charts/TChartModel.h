// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ChartRules.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

namespace pt {

struct TElementDatabase;

/// How the one series of the chart is drawn.
enum class SeriesKind { Bar, Line, Area };

/// One point of the series; its horizontal position is its index.
struct TChartPoint
{
    double value = 0;
    QString label;
    int element = 0;  ///< the atomic number the point stands for
    int property = 0; ///< ChartRules::Property the value was taken from
    int scale = ChartRules::Kelvin;
    int ionisation = 0; ///< 1..10 on an ionisation chart, otherwise 0
    bool known = true;  ///< false where the database holds no value

    bool operator==(const TChartPoint &) const = default;
};

/// What the chart controls show.
struct TChartChoices
{
    int property = ChartRules::PropMeltingPoint;
    int range = ChartRules::RangeAll;
    int labelChoice = ChartRules::LabelNumber;
    int scale = ChartRules::Kelvin;
    int element = 1; ///< atomic number chosen in the element list
};

/// Which chart controls a redraw leaves enabled.
struct TChartControlStates
{
    bool elementList = false;
    bool show = false;
    bool rangeList = true;
    bool addToGraph = false;
    bool clearGraph = false;
    /// The x-axis label and temperature scale choices: the ionisation
    /// chart labels its points by charge and shows no temperature.
    bool axisChoices = true;

    bool operator==(const TChartControlStates &) const = default;
};

/// The chart's content without any drawing: the ordered points with their
/// values and labels, the two axis titles and the series kind. The chart
/// widget draws whatever this holds, so changing the kind never loses a
/// point.
class TChartModel
{
public:
    explicit TChartModel(const TElementDatabase &db) : m_db(db) {}

    const QList<TChartPoint> &Points() const { return m_points; }
    /// The axis titles, in the interface language.
    QString ValueTitle() const;
    QString ElementTitle() const;
    SeriesKind Kind() const { return m_kind; }
    /// The chart's own title: the name of the element whose ionisation
    /// energies it shows (in the current language), empty for a property.
    QString ChartTitle() const;
    void SetKind(SeriesKind kind) { m_kind = kind; }
    /// Whether any point carries a label (otherwise the bottom axis shows
    /// plain positions).
    bool HasLabels() const;

    /// The enabled controls for a property and a range.
    static TChartControlStates ControlStates(int property, int range);

    /// Rebuilds the chart from the choices: the ionisation chart of the
    /// chosen element for property 7, otherwise one point per element of
    /// the range (the custom range takes customList in its order).
    void Redraw(const TChartChoices &choices, const QStringList &customList);
    /// Appends one point for element n with the property of the choices;
    /// nothing for property 7, a property outside the list or n outside
    /// 1..118.
    void AddElement(int n, const QString &label, const TChartChoices &choices);
    /// "add element to graph": appends the chosen element to customList
    /// and its point to the chart.
    void AddToCustomList(QStringList &customList, const TChartChoices &choices);
    /// The successive ionisation energies of element n, packed, with their
    /// titles. An n outside 1..118 leaves the chart as it is.
    void BuildIonisation(int n);
    /// Removes every point; the titles stay.
    void ClearPoints() { m_points.clear(); }

    /// What the pointer over point i tells: the element, and its value
    /// with unit or "unknown"; "" for an index outside the series.
    QString Tooltip(int i, const QLocale &locale) const;

private:
    const TElementDatabase &m_db;
    QList<TChartPoint> m_points;
    // The titles before translation, so that they follow a language change.
    const char *m_valueTitle = "";
    const char *m_elementTitle = ChartRules::ElementAxisTitle;
    SeriesKind m_kind = SeriesKind::Bar;
    int m_titleElement = 0; ///< the element of an ionisation chart, or 0
};

} // namespace pt
