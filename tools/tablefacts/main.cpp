// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the periodic table's own facts as tab-separated tables:
//   pttablefacts <folder>
// tiles.tsv          Z, symbol, category, period, group and the tile's place
// categories.tsv     category code, legend caption and tile colour
// display-modes.tsv  mode number, list text and the elements.tsv column shown
// limits.tsv         the temperature range, the default display mode and the
//                    last element the chart's ranges plot
// chart-properties.tsv  chart property number, list text, elements.tsv column
// chart-ranges.tsv   chart range number, list text and the category it plots
// The page generators read these, so the pages cannot drift from the program.
#include "charts/ChartRules.h"
#include "model/ElementDatabase.h"
#include "model/ElementTables.h"
#include "table/DisplayModes.h"
#include "table/TableColours.h"
#include "table/TableLayout.h"
#include "table/Temperature.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>
#include <QStringList>
#include <cstdio>
#include <functional>
#include <utility>
#include <vector>

using namespace pt;

namespace {

using Row = QStringList;

// Writes a header and rows; a failed write leaves the old file in place.
bool writeTable(const QString &path, const Row &header, const std::vector<Row> &rows)
{
    QByteArray text = header.join(QLatin1Char('\t')).toUtf8() + '\n';
    for (const Row &row : rows)
        text += row.join(QLatin1Char('\t')).toUtf8() + '\n';
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
        std::fprintf(stderr, "pttablefacts: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

QString number(int v)
{
    return QString::number(v);
}

// Display modes are written as the page commands name them: "dm:05".
QString twoDigits(int v)
{
    return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
}

QString colourText(TRgb c)
{
    return QStringLiteral("#%1%2%3")
        .arg(c.r, 2, 16, QLatin1Char('0'))
        .arg(c.g, 2, 16, QLatin1Char('0'))
        .arg(c.b, 2, 16, QLatin1Char('0'));
}

std::vector<Row> tiles()
{
    std::vector<Row> rows;
    for (int n = 1; n <= ElementCount; ++n) {
        const QRect tile = TableLayout::TileRect(n);
        rows.push_back({number(n), QString::fromLatin1(ElementSymbol(n)), number(ElementCategory(n)),
                        number(TableLayout::ElementPeriod(n)), number(TableLayout::ElementGroup(n)),
                        number(tile.left()), number(tile.top())});
    }
    return rows;
}

std::vector<Row> categories()
{
    std::vector<Row> rows;
    for (int code = 1; code <= CategoryCount; ++code)
        rows.push_back({number(code), QString::fromLatin1(CategoryCaption(code)), colourText(CategoryColour(code))});
    return rows;
}

// Which elements.tsv column a display mode or a chart property shows is
// found by asking it: every column gets its own marker value in element 1,
// and the marker the program reads back names the column.
struct MarkedColumns
{
    std::vector<QString> names;
    TElementDatabase db;

    QString columnOf(double marker) const
    {
        const int m = static_cast<int>(marker);
        return m >= 1 && m <= static_cast<int>(names.size()) ? names[static_cast<std::size_t>(m - 1)] : QString();
    }
};

MarkedColumns markedColumns()
{
    using Setter = std::function<void(TElementDatabase &, int)>;
    const std::vector<std::pair<QString, Setter>> columns = {
        {QStringLiteral("atomic_weight"), [](TElementDatabase &db, int v) { db.AtomicWeight[1] = v; }},
        {QStringLiteral("melting_K"), [](TElementDatabase &db, int v) { db.MeltingPoint[1] = v; }},
        {QStringLiteral("boiling_K"), [](TElementDatabase &db, int v) { db.BoilingPoint[1] = v; }},
        {QStringLiteral("radius_empirical_pm"),
         [](TElementDatabase &db, int v) { db.RadiusTable[RadiusAtomic][1] = v; }},
        {QStringLiteral("density_g_cm3"), [](TElementDatabase &db, int v) { db.Density[1] = v; }},
        {QStringLiteral("fusion_kJ_mol"), [](TElementDatabase &db, int v) { db.EnthalpyOfFusion[1] = v; }},
        {QStringLiteral("vaporisation_kJ_mol"), [](TElementDatabase &db, int v) { db.EnthalpyOfVaporisation[1] = v; }},
        {QStringLiteral("heat_capacity_J_mol_K"), [](TElementDatabase &db, int v) { db.HeatCapacity[1] = v; }},
        {QStringLiteral("thermal_conductivity_W_m_K"),
         [](TElementDatabase &db, int v) { db.ThermalConductivity[1] = v; }},
        {QStringLiteral("thermal_expansion_um_m_K"), [](TElementDatabase &db, int v) { db.ThermalExpansion[1] = v; }},
        {QStringLiteral("electronegativity"), [](TElementDatabase &db, int v) { db.Electronegativity[1] = v; }},
        {QStringLiteral("ie1"), [](TElementDatabase &db, int v) { db.IonisationEnergies[1][0] = v; }},
        {QStringLiteral("electron_affinity_kJ_mol"),
         [](TElementDatabase &db, int v) {
             db.ElectronAffinity[1] = v;
             db.ElectronAffinityKnown[1] = true;
         }},
        {QStringLiteral("radius_covalent_pm"), [](TElementDatabase &db, int v) { db.RadiusTable[RadiusCovalent][1] = v; }},
        {QStringLiteral("discovery_year"),
         [](TElementDatabase &db, int v) {
             db.DiscoveryYear[1] = v;
             db.DiscoveryYearKnown[1] = true;
         }},
        {QStringLiteral("oxidation_states"),
         [](TElementDatabase &db, int v) { db.OxidationStates[1] = {static_cast<std::int8_t>(v)}; }},
    };
    MarkedColumns marked;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        marked.names.push_back(columns[i].first);
        columns[i].second(marked.db, static_cast<int>(i) + 1);
    }
    return marked;
}

std::vector<Row> displayModes()
{
    const MarkedColumns marked = markedColumns();
    std::vector<Row> rows;
    for (int m = 0; m < DisplayModes::Count; ++m)
        rows.push_back({twoDigits(m), QString::fromLatin1(DisplayModes::Mode(m).itemText),
                        marked.columnOf(DisplayModes::Value(marked.db, m, 1))});
    return rows;
}

// The ionisation item plots one element's energies, not a column.
std::vector<Row> chartProperties()
{
    const MarkedColumns marked = markedColumns();
    std::vector<Row> rows;
    for (int p = 0; p < ChartRules::PropertyCount; ++p) {
        const bool perElement = p != ChartRules::PropIonisation;
        rows.push_back({twoDigits(p), ChartRules::PropertyItem(p),
                        perElement ? marked.columnOf(ChartRules::StoredValue(marked.db, p, 1)) : QString()});
    }
    return rows;
}

// Category 0: the range is not one category ("All", the user's own list).
std::vector<Row> chartRanges()
{
    std::vector<Row> rows;
    for (int r = 0; r < ChartRules::RangeCount; ++r)
        rows.push_back({twoDigits(r), ChartRules::RangeItem(r), number(ChartRules::RangeCategory(r))});
    return rows;
}

std::vector<Row> limits()
{
    return {
        {QStringLiteral("element_count"), number(ElementCount)},
        {QStringLiteral("temperature_minimum"), number(Temperature::Minimum)},
        {QStringLiteral("temperature_maximum"), number(Temperature::Maximum)},
        {QStringLiteral("default_display_mode"), twoDigits(DisplayModes::DefaultView)},
        {QStringLiteral("chart_last_element"), number(ChartRules::LastRangedElement)},
    };
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: pttablefacts <output folder>\n");
        return 2;
    }
    const QDir out(args[1]);
    if (!out.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "pttablefacts: cannot create %s\n", qPrintable(args[1]));
        return 1;
    }
    const bool ok =
        writeTable(out.filePath(QStringLiteral("tiles.tsv")),
                   {"Z", "symbol", "category", "period", "group", "tile_left", "tile_top"}, tiles()) &&
        writeTable(out.filePath(QStringLiteral("categories.tsv")), {"category", "caption", "colour"}, categories()) &&
        writeTable(out.filePath(QStringLiteral("display-modes.tsv")), {"mode", "item_text", "column"},
                   displayModes()) &&
        writeTable(out.filePath(QStringLiteral("limits.tsv")), {"name", "value"}, limits()) &&
        writeTable(out.filePath(QStringLiteral("chart-properties.tsv")), {"property", "item_text", "column"},
                   chartProperties()) &&
        writeTable(out.filePath(QStringLiteral("chart-ranges.tsv")), {"range", "item_text", "category"},
                   chartRanges());
    return ok ? 0 : 1;
}
