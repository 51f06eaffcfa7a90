// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "AccessibleWords.h"

#include <QString>
#include <QStringList>

namespace pt {

/// The lines of a captions file (text_xx.txt), in file order. Lines marked
/// Unused are present in every file but shown nowhere.
enum class CaptionLine {
    ListByName,
    ListByAtomicNumber,
    ListByDiscoveryDate,
    ListByDiscoverer,
    Glossary,
    Biography,
    Unused6,
    About,
    Unused8,
    SearchTab,
    SearchButton,
    StateBack,
    StateExplanation,
    Solid,
    Liquid,
    Gas,
    Synthetic,
    Dynamic,
    DisplayAll,
    Unused19,
    DisplayModeBox,
    SearchFor,
    AllKeywords,
    TableTab,
    ChartTab,
    RadiusTab,
    ShellTab,
    Unused27,
    Unused28,
    ListByMeltingPoint,
    ListByBoilingPoint,
    ElementLists,
    ListByDensity,
    ListByAtomicRadius,
    ListBySpecificHeat,
    Count
};

/// Number of caption lines the program reads (0..34).
constexpr int CaptionLineCount = int(CaptionLine::Count);
/// Whether line is shown anywhere in the program.
bool IsCaptionLineUsed(CaptionLine line);

/// One interface language as loaded: its index, the element names of its
/// names file and the lines of its captions file, each only when its file
/// was found. Views take what they show from here.
class TLanguageText
{
public:
    /// language is the language index (0..8; anything else reads English).
    explicit TLanguageText(int language = 0);

    int Language() const { return m_language; }

    /// Reads data\language\language_xx.txt below dataFolder; false (and no
    /// names) when the file does not exist. A file that exists but cannot
    /// be read throws IoError.
    bool ReadElementNames(const QString &dataFolder);
    /// Reads data\language\text_xx.txt below dataFolder; no captions when
    /// the file does not exist. Read errors throw as above.
    void ReadCaptions(const QString &dataFolder);

    /// Names from decoded text (see ParseElementNames).
    void SetElementNames(const QStringList &names);
    /// Caption lines from decoded text (see SplitCaptionLines).
    void SetCaptionLines(const QStringList &lines);

    bool HasElementNames() const { return m_hasNames; }
    /// Entry k names element k + 1.
    const QStringList &ElementNames() const { return m_names; }
    /// Whether the captions file was read and reaches down to line.
    bool HasCaption(CaptionLine line) const;
    /// Caption line line; empty when HasCaption(line) is false.
    QString Caption(CaptionLine line) const;
    /// The accessible name w from the installed catalogue: in this language
    /// once its catalogue is in (UiTranslation::Install), as on a switch.
    QString AccessibleWord(AccessibleWords::Word w) const;

private:
    int m_language = 0;
    bool m_hasNames = false;
    QStringList m_names;
    QStringList m_captions;
};

} // namespace pt
