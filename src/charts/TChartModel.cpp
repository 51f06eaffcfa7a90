// SPDX-License-Identifier: GPL-3.0-or-later
#include "TChartModel.h"

#include "model/ElementDatabase.h"
#include "model/NumberParsing.h"

#include <QCoreApplication>
#include <algorithm>

namespace pt {

using namespace ChartRules;

// One labelled point is enough to make this true. The canvas then takes its axis texts from the
// labels alone, and a point with an empty label gets none. With no points it is false.
bool TChartModel::HasLabels() const
{
    return std::any_of(m_points.cbegin(), m_points.cend(), [](const TChartPoint &p) { return !p.label.isEmpty(); });
}

TChartControlStates TChartModel::ControlStates(int property, int range)
{
    TChartControlStates s;
    // Ionisation plots one element's energies, so the range plays no part here; addToGraph and
    // clearGraph keep their defaults.
    if (property == PropIonisation) {
        s.elementList = s.show = true;
        s.rangeList = false;
        s.axisChoices = false;
        return s;
    }
    const bool custom = range == RangeCustom;
    s.elementList = s.show = s.addToGraph = s.clearGraph = custom;
    return s;
}

QString TChartModel::ChartTitle() const
{
    // Redraw resets the title element to 0 and only BuildIonisation sets it, so charts across
    // elements have no title of their own.
    if (!IsElement(m_titleElement))
        return {};
    const QString &name = m_db.ElementNames[m_titleElement];
    return name.isEmpty() ? QString::fromLatin1(ElementSymbol(m_titleElement)) : name;
}

void TChartModel::Redraw(const TChartChoices &choices, const QStringList &customList)
{
    m_points.clear();
    m_titleElement = 0;
    if (choices.property == PropIonisation) {
        BuildIonisation(choices.element);
        return;
    }
    if (choices.range == RangeCustom) {
        // Text that is not a number becomes 0, and AddElement drops whatever IsElement rejects.
        // Entries keep their list order, and repeats are plotted again.
        for (const QString &entry : customList)
            AddElement(StrToIntDef(entry, 0), CustomLabel(entry, choices.labelChoice), choices);
    } else {
        for (int n = 1; n <= LastRangedElement; ++n) {
            if (RangeHolds(choices.range, n))
                AddElement(n, PointLabel(choices.range, choices.labelChoice, n), choices);
        }
    }
    // With no property chosen the value title stays as it was.
    if (IsProperty(choices.property))
        m_valueTitle = ChartRules::ValueTitleSource(choices.property, choices.scale);
    m_elementTitle = ElementAxisTitle;
}

void TChartModel::AddElement(int n, const QString &label, const TChartChoices &choices)
{
    const int p = choices.property;
    // Ionisation is turned away because it has several values per element, which BuildIonisation
    // handles.
    if (!IsProperty(p) || p == PropIonisation || !IsElement(n))
        return;
    TChartPoint point;
    point.value = PointValue(m_db, p, n, choices.scale);
    point.label = label;
    point.element = n;
    point.property = p;
    point.scale = choices.scale;
    // Judged by the stored value, before any scale is applied: a stored 273.15 K reads 0 in
    // Celsius and is still known, while a stored 0 means no data.
    point.known = StoredValue(m_db, p, n) != 0;
    m_points.append(point);
}

void TChartModel::AddToCustomList(QStringList &customList, const TChartChoices &choices)
{
    const int n = choices.element;
    if (!IsElement(n))
        return;
    const QString label =
        choices.labelChoice == LabelSymbol ? QString::fromLatin1(ElementSymbol(n)) : QString::number(n);
    // The list keeps only the number; Redraw works the label out again from the label choice then
    // in force. The number is kept even when AddElement adds no point for the chosen property.
    customList.append(QString::number(n));
    AddElement(n, label, choices);
}

void TChartModel::BuildIonisation(int n)
{
    if (!IsElement(n))
        return;
    m_points.clear();
    m_titleElement = n;
    const auto &energies = m_db.IonisationEnergies[n];
    for (int i = 1; i <= IonisationCount; ++i) {
        const int v = energies[i - 1];
        // Energies 500, 0, 700 give two adjacent points that still carry ionisation numbers 1 and
        // 3.
        if (v == 0)
            continue; // packed: no gap for a missing energy
        TChartPoint point;
        point.value = v;
        point.label = IonisationLabel(i);
        point.element = n;
        point.property = PropIonisation;
        point.ionisation = i;
        m_points.append(point);
    }
    m_valueTitle = IonisationValueTitle;
    m_elementTitle = IonisationAxisTitle;
}

// The member holds the source text and is translated on each call, so a new interface language
// needs no Redraw.
QString TChartModel::ValueTitle() const { return QCoreApplication::translate("ChartRules", m_valueTitle); }

QString TChartModel::ElementTitle() const { return QCoreApplication::translate("ChartRules", m_elementTitle); }

QString TChartModel::Tooltip(int i, const QLocale &locale) const
{
    // The canvas passes -1 when the pointer is over no point; the empty text makes it hide the
    // tooltip.
    if (i < 0 || i >= m_points.size())
        return {};
    const TChartPoint &p = m_points[i];
    QString name = m_db.ElementNames[p.element];
    if (name.isEmpty())
        name = QString::fromLatin1(ElementSymbol(p.element));
    const QString value = ValueText(p.value, p.known, ValueUnit(p.property, p.scale), locale);
    if (p.ionisation > 0)
        return QCoreApplication::translate("ChartRules", "%1 (%2) %3: %4")
            .arg(name, QString::number(p.element), IonisationLabel(p.ionisation), value);
    // Inside the sentence the property's name is written the way the
    // language writes a noun there.
    QString property = PropertyItem(p.property);
    // The translation serves as a switch, not as shown text. Without one, translate returns
    // "lower" itself, so the name is lowercased.
    if (QCoreApplication::translate("ChartRules", "lower",
                                    "'lower' when a property name is written in lower case inside a sentence, "
                                    "'keep' when it keeps its capitals (German nouns)") == QLatin1String("lower"))
        property = property.toLower();
    return QCoreApplication::translate("ChartRules", "%1 (%2), %3: %4")
        .arg(name, QString::number(p.element), property, value);
}

} // namespace pt
