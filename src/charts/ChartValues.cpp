// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChartValues.h"

#include "TChartModel.h"
#include "model/ElementDatabase.h"

namespace pt {

QList<QStringList> TChartValues::Rows(const TChartModel &model, const TElementDatabase &db, const QLocale &locale)
{
    QLocale plain = locale;
    plain.setNumberOptions(plain.numberOptions() | QLocale::OmitGroupSeparator);
    bool ionisation = false;
    for (const TChartPoint &p : model.Points())
        ionisation = ionisation || p.ionisation > 0;

    QStringList heading{tr("Atomic number"), tr("Symbol"), tr("Name")};
    if (ionisation)
        heading.append(tr("Transition"));
    heading << tr("Value") << tr("Unit");
    QList<QStringList> rows{heading};
    for (const TChartPoint &p : model.Points()) {
        const bool element = IsElement(p.element);
        QStringList row{QString::number(p.element), element ? QString::fromLatin1(ElementSymbol(p.element)) : QString(),
                        element ? db.ElementNames[p.element] : QString()};
        if (ionisation)
            row.append(p.ionisation > 0 ? ChartRules::IonisationLabel(p.ionisation) : QString());
        row.append(p.known ? ChartRules::ValueText(p.value, true, QString(), plain) : QString());
        row.append(ChartRules::ValueUnit(p.ionisation > 0 ? int(ChartRules::PropIonisation) : p.property, p.scale));
        rows.append(row);
    }
    return rows;
}

QString TChartValues::Csv(const QList<QStringList> &rows)
{
    QString text;
    for (const QStringList &row : rows) {
        QStringList fields;
        for (QString field : row) {
            if (field.contains(QLatin1Char(',')) || field.contains(QLatin1Char('"')) ||
                field.contains(QLatin1Char('\n')) || field.contains(QLatin1Char('\r'))) {
                field.replace(QLatin1String("\""), QLatin1String("\"\""));
                field = QLatin1Char('"') + field + QLatin1Char('"');
            }
            fields.append(field);
        }
        text += fields.join(QLatin1Char(',')) + QStringLiteral("\r\n");
    }
    return text;
}

QString TChartValues::TabSeparated(const QList<QStringList> &rows)
{
    QString text;
    for (const QStringList &row : rows) {
        QStringList fields;
        for (QString field : row) {
            for (QChar c : {QLatin1Char('\t'), QLatin1Char('\n'), QLatin1Char('\r')})
                field.replace(c, QLatin1Char(' '));
            fields.append(field);
        }
        text += fields.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    return text;
}

} // namespace pt
