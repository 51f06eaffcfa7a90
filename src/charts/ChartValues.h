// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

namespace pt {

class TChartModel;
struct TElementDatabase;

/// The numbers behind the chart, as a table: a heading row, then one row
/// per point in the chart's order with the atomic number, symbol, name (in
/// the current language), value and unit; the ionisation chart adds the
/// transition. An unknown value is an empty cell.
class TChartValues
{
    Q_DECLARE_TR_FUNCTIONS(TChartValues)
public:
    /// Numbers are written with locale's decimal sign and no grouping.
    static QList<QStringList> Rows(const TChartModel &model, const TElementDatabase &db, const QLocale &locale);
    /// Comma-separated text: fields with a comma, quote or line break in
    /// double quotes (a quote doubled), CR LF after every row.
    static QString Csv(const QList<QStringList> &rows);
    /// Tab-separated text, as spreadsheets paste it: tabs and line breaks
    /// inside a field become spaces, LF after every row.
    static QString TabSeparated(const QList<QStringList> &rows);
};

} // namespace pt
