// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ElementDatabase.h"

#include <QByteArray>
#include <QString>
#include <functional>

namespace pt {

/// Calls onField(fieldNumber, text) for every ':'-terminated field of every
/// line of a data file. The first character of each line is skipped, lines
/// shorter than two characters are skipped, text after the last ':' is
/// dropped. Returning false from onField skips the rest of that line.
void SplitDataFields(const QByteArray &bytes,
                     const std::function<bool(int field, const QByteArray &text)> &onField);

/// Parse the contents of elementdata.data into db. Throws ConvertError at
/// the first field that does not convert; values stored before it stay.
/// Returns the number of lines for a known element.
int ParseElementData(TElementDatabase &db, const QByteArray &bytes);

/// Parse the contents of ionenergies.data into db, as above.
int ParseIonisationData(TElementDatabase &db, const QByteArray &bytes);

/// Parse the contents of trends.data into db: electronegativity, electron
/// affinity, discovery year, oxidation states and the marks of values that
/// were predicted or estimated, as above.
int ParseTrendData(TElementDatabase &db, const QByteArray &bytes);

/// Reads dataFolder + "data\system\elementdata.data", then
/// "data\system\ionenergies.data", then "data\system\trends.data" when it
/// is there (without it the trend values stay unknown). Throws IoError or ConvertError; if the
/// first file fails the second is not read. A file with no line for a
/// known element (an empty one, say) throws IoError ("File holds no
/// element data").
void LoadElementData(TElementDatabase &db, const QString &dataFolder);

} // namespace pt
