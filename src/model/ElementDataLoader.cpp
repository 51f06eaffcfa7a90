// SPDX-License-Identifier: GPL-3.0-or-later
#include "ElementDataLoader.h"

#include "DataPaths.h"
#include "NumberParsing.h"
#include "PropertyCatalogue.h"
#include "RunError.h"
#include "TextFile.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace pt {

namespace {

constexpr int kShellTextLimit = 18;

// Whole kelvin from "1234.5K"; the unit letter is dropped unread.
std::int32_t readKelvin(const QByteArray &text)
{
    if (text == "unknown")
        return 0;
    const QByteArray number = text.left(qMax<qsizetype>(0, text.size() - 1));
    return RoundHalfEven(StrToFloat(number), number);
}

// Whole kJ/mol from "3.2 kJ/mol"; "n/a" is not known.
std::int32_t readEnthalpy(const QByteArray &text)
{
    if (text == "n/a")
        return 0;
    const QByteArray number = TextBeforeBlank(text);
    return RoundHalfEven(StrToFloat(number), number);
}

std::int32_t readRounded(const QByteArray &text)
{
    return RoundHalfEven(StrToFloat(text), text);
}

} // namespace

void SplitDataFields(const QByteArray &bytes,
                     const std::function<bool(int, const QByteArray &)> &onField)
{
    for (const QByteArray &line : TextFile::SplitLines(bytes)) {
        if (line.size() < 2)
            continue;
        int field = 0;
        qsizetype start = 1;
        for (qsizetype i = 1; i < line.size(); ++i) {
            if (line[i] != ':')
                continue;
            ++field;
            if (!onField(field, line.mid(start, i - start)))
                break;
            start = i + 1;
        }
    }
}

int ParseElementData(TElementDatabase &db, const QByteArray &bytes)
{
    int n = 0;
    int lines = 0;
    SplitDataFields(bytes, [&db, &n, &lines](int field, const QByteArray &text) {
        if (field == 1) {
            n = StrToInt(text);
            lines += IsElement(n) ? 1 : 0;
            return IsElement(n); // a line for no known element stores nothing
        }
        switch (field) {
        case 2: db.AtomicWeight[n] = ParseDecimal(text); break;
        case 3: db.ElectronShells[n] = QString::fromLatin1((text + ',').left(kShellTextLimit)); break;
        case 4: db.NeutronCount[n] = StrToInt(text); break;
        case 5: db.MeltingPoint[n] = readKelvin(text); break;
        case 6: db.BoilingPoint[n] = readKelvin(text); break;
        case 7: db.RadiusTable[RadiusAtomic][n] = StrToInt(text); break;
        case 8: db.RadiusTable[RadiusBohr][n] = StrToInt(text); break;
        case 9: db.RadiusTable[RadiusCovalent][n] = StrToInt(text); break;
        case 10: db.RadiusTable[RadiusVanDerWaals][n] = StrToInt(text); break;
        case 11: db.Density[n] = StrToFloat(text); break;
        case 12: db.EnthalpyOfFusion[n] = readEnthalpy(text); break;
        case 13: db.EnthalpyOfVaporisation[n] = readEnthalpy(text); break;
        case 14: db.HeatCapacity[n] = ParseDecimal(text); break;
        case 15: db.ThermalConductivity[n] = ParseDecimal(text); break;
        case 16: db.ThermalExpansion[n] = ParseDecimal(text); break;
        default: return false; // a 17th field and beyond are ignored
        }
        return true;
    });
    return lines;
}

int ParseIonisationData(TElementDatabase &db, const QByteArray &bytes)
{
    int n = 0;
    int lines = 0;
    SplitDataFields(bytes, [&db, &n, &lines](int field, const QByteArray &text) {
        if (field == 1) {
            n = StrToInt(text);
            lines += IsElement(n) ? 1 : 0;
            return IsElement(n);
        }
        // Fields 2..11 are ionisations 1..10; an eleventh energy has no slot.
        if (field > IonisationCount + 1)
            return false;
        db.IonisationEnergies[n][field - 2] = text.isEmpty() ? 0 : readRounded(TextBeforeBlank(text));
        return true;
    });
    return lines;
}

int ParseTrendData(TElementDatabase &db, const QByteArray &bytes)
{
    int n = 0;
    int lines = 0;
    SplitDataFields(bytes, [&db, &n, &lines](int field, const QByteArray &text) {
        if (field == 1) {
            n = StrToInt(text);
            lines += IsElement(n) ? 1 : 0;
            return IsElement(n);
        }
        switch (field) {
        case 2: db.Electronegativity[n] = text.isEmpty() ? 0 : StrToFloat(text); break;
        case 3:
            db.ElectronAffinityKnown[n] = !text.isEmpty();
            db.ElectronAffinity[n] = text.isEmpty() ? 0 : StrToFloat(text); // signed
            break;
        case 4:
            db.DiscoveryYearKnown[n] = !text.isEmpty();
            db.DiscoveryYear[n] = text.isEmpty() ? 0 : StrToInt(text);
            break;
        case 5: {
            std::vector<std::int8_t> states;
            for (const QByteArray &state : text.split(',')) {
                if (state.isEmpty())
                    continue;
                const int v = StrToInt(state);
                if (v < -8 || v > 9)
                    throw ConvertError::integer(QString::fromLatin1(state));
                states.push_back(static_cast<std::int8_t>(v));
            }
            db.OxidationStates[n] = std::move(states);
            break;
        }
        case 6:
            // "density=P electron-affinity=E": which values are predictions.
            db.PredictedMarks[n] = 0;
            db.EstimatedMarks[n] = 0;
            for (const QByteArray &mark : text.split(' ')) {
                const qsizetype eq = mark.indexOf('=');
                if (eq < 0)
                    continue;
                const TPropertyInfo *info = PropertyCatalogue::Find(QString::fromLatin1(mark.left(eq)));
                if (!info)
                    continue; // a property this program does not know
                const std::uint32_t bit = 1u << static_cast<int>(info->id);
                if (mark.mid(eq + 1) == "P")
                    db.PredictedMarks[n] |= bit;
                else if (mark.mid(eq + 1) == "E")
                    db.EstimatedMarks[n] |= bit;
            }
            break;
        default: return false;
        }
        return true;
    });
    return lines;
}

void LoadElementData(TElementDatabase &db, const QString &dataFolder)
{
    // A file that names no element at all (empty, cut to nothing, the
    // wrong file) would leave every tile without its values: it is an
    // error like a missing file, not a quiet success.
    const auto load = [&db, &dataFolder](const QString &relative, int (*parse)(TElementDatabase &, const QByteArray &)) {
        const QString path = DataPath(dataFolder, relative);
        if (parse(db, TextFile::ReadAll(path, FileLimit::ElementTable)) == 0)
            throw IoError(QCoreApplication::translate("RunError", "File holds no element data"), path);
    };
    load(DataFiles::ElementData(), ParseElementData);
    load(DataFiles::IonisationData(), ParseIonisationData);
    // The trend values came later than the two tables above; a data folder
    // without them still shows everything else, those values as unknown.
    if (QFileInfo::exists(DataPath(dataFolder, DataFiles::TrendData())))
        load(DataFiles::TrendData(), ParseTrendData);
}

} // namespace pt
