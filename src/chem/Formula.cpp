// SPDX-License-Identifier: GPL-3.0-or-later
#include "Formula.h"

#include "model/ElementTables.h"

#include <QCoreApplication>
#include <array>
#include <vector>

namespace pt {

namespace {

// Turns a typed formula into atom counts with an optional charge, or into one error with its
// place. ParseFormula gives the text to a Reader, which moves one index, m_i, from left to right:
// run() reads the parts between joins, readPart() collects atoms on a stack of open brackets, and
// readCharge() must come last. The reading steps return false once they have stored an error, and
// their callers stop at once. Places in messages count from 1, while m_i counts from 0. A failed
// formula gives back no atoms and no charge.
bool isUpper(QChar c) { return c >= QLatin1Char('A') && c <= QLatin1Char('Z'); }
// The letter and digit tests accept ASCII only, because readNumber subtracts '0' and
// ElementBySymbol subtracts 'A' and 'a' from the characters they let through; an accented letter
// or a digit of another script would give a wrong value or index.
bool isLower(QChar c) { return c >= QLatin1Char('a') && c <= QLatin1Char('z'); }
bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }
bool isBlank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QChar(0x00A0); }
bool isOpen(QChar c) { return c == QLatin1Char('(') || c == QLatin1Char('[') || c == QLatin1Char('{'); }
bool isClose(QChar c) { return c == QLatin1Char(')') || c == QLatin1Char(']') || c == QLatin1Char('}'); }
bool isSign(QChar c) { return c == QLatin1Char('+') || c == QLatin1Char('-') || c == QChar(0x2212); }
// Middle dot, asterisk, full stop, bullet and dot operator all join the
// parts of a hydrate or adduct.
bool isJoin(QChar c)
{
    return c == QChar(0x00B7) || c == QLatin1Char('*') || c == QLatin1Char('.') || c == QChar(0x2022) ||
           c == QChar(0x22C5);
}

QChar closerOf(QChar open)
{
    return open == QLatin1Char('(') ? QLatin1Char(')') : open == QLatin1Char('[') ? QLatin1Char(']') : QLatin1Char('}');
}

// Every symbol by its one or two letters, for a lookup without strings.
struct SymbolIndex
{
    // Each capital letter has a row of 27 places: 0 for the letter alone, 1 to 26 for the second
    // letter. He lies at 7 * 27 + 5 = 194 and C at 2 * 27 + 0 = 54; a 0 in the table means no
    // element.
    std::array<std::uint8_t, 26 * 27> z{};
    SymbolIndex()
    {
        for (int n = 1; n <= ElementCount; ++n) {
            const char *s = ElementSymbol(n);
            const int second = s[1] ? s[1] - 'a' + 1 : 0;
            z[static_cast<std::size_t>((s[0] - 'A') * 27 + second)] = static_cast<std::uint8_t>(n);
        }
    }
};

const SymbolIndex &symbolIndex()
{
    static const SymbolIndex index;
    return index;
}

using Atoms = QList<TFormulaAtom>;

class Reader
{
public:
    explicit Reader(const QString &text) : m_text(text), m_size(static_cast<int>(text.size())) {}

    TFormula run();

private:
    struct Group
    {
        QChar open;
        int position = 0; // 1-based
        Atoms atoms;
    };

    // message holds one place marker, %1, for the position.
    bool fail(const QString &message, int position) { return failWith(message.arg(position), position); }
    bool failWith(const QString &message, int position)
    {
        if (m_result.error.isEmpty()) {
            m_result.error = message;
            m_result.errorPosition = position;
        }
        return false;
    }
    // Past the end this is a null character, which fails the tests above, so the digit and letter
    // loops stop there without a check of their own.
    QChar at(int i) const { return i < m_size ? m_text.at(i) : QChar(); }
    void skipBlanks()
    {
        while (m_i < m_size && isBlank(m_text.at(m_i)))
            ++m_i;
    }
    bool readNumber(qint64 &value, qint64 fallback);
    bool readPart();
    bool readSymbol(int &z, int &massNumber);
    bool readIsotope(int &z, int &massNumber);
    bool readCharge();
    bool add(Atoms &into, const TFormulaAtom &atom, int position);
    bool multiply(Atoms &atoms, qint64 factor, int position);

    const QString &m_text;
    const int m_size;
    int m_i = 0;
    TFormula m_result;
};

bool Reader::add(Atoms &into, const TFormulaAtom &atom, int position)
{
    for (TFormulaAtom &a : into) {
        // Equal element and mass number share one entry: CH3CH2OH gives C 2, H 6, O 1. D stays
        // apart from H, because its mass number is 2 and not 0.
        if (a.z == atom.z && a.massNumber == atom.massNumber) {
            a.count += atom.count;
            if (a.count > Formula::MaxAtoms)
                return fail(QCoreApplication::translate("Formula", "More than 1,000,000,000 atoms (at %1)"), position);
            return true;
        }
    }
    into.append(atom);
    return true;
}

bool Reader::multiply(Atoms &atoms, qint64 factor, int position)
{
    for (TFormulaAtom &a : atoms) {
        a.count *= factor; // both at most 10^9: fits in 64 bits
        if (a.count > Formula::MaxAtoms)
            return fail(QCoreApplication::translate("Formula", "More than 1,000,000,000 atoms (at %1)"), position);
    }
    return true;
}

// Digits at the reading place, or fallback when there are none. A count is
// at least 1 and at most 10^9.
bool Reader::readNumber(qint64 &value, qint64 fallback)
{
    const int start = m_i;
    if (!isDigit(at(m_i))) {
        value = fallback;
        return true;
    }
    value = 0;
    while (isDigit(at(m_i))) {
        value = value * 10 + (m_text.at(m_i).unicode() - '0');
        ++m_i;
        // Tested after each digit, so value is at most 10^9 before the next step and at most
        // 10,000,000,009 after it, however many digits follow.
        if (value > Formula::MaxAtoms) {
            while (isDigit(at(m_i)))
                ++m_i;
            return fail(QCoreApplication::translate("Formula", "A count past 1,000,000,000 (at %1)"), start + 1);
        }
    }
    // Leading zeros are accepted, so 02 reads as 2, but 0 and 00 are refused.
    if (value == 0)
        return fail(QCoreApplication::translate("Formula", "A count of 0 (at %1)"), start + 1);
    return true;
}

// An upper-case letter and the lower-case ones after it; "D" and "T" are
// hydrogen 2 and 3.
bool Reader::readSymbol(int &z, int &massNumber)
{
    const int start = m_i;
    ++m_i;
    // Takes the whole run of small letters, so Co is cobalt while CO is carbon and oxygen, and an
    // unknown word such as Carbon is reported as one.
    while (isLower(at(m_i)))
        ++m_i;
    const QStringView symbol = QStringView(m_text).mid(start, m_i - start);
    massNumber = 0;
    z = ElementBySymbol(symbol);
    if (z == 0 && symbol.size() == 1 && (symbol[0] == QLatin1Char('D') || symbol[0] == QLatin1Char('T'))) {
        z = 1;
        massNumber = symbol[0] == QLatin1Char('D') ? 2 : 3;
    }
    if (z != 0)
        return true;
    const QString shown = symbol.left(8).toString();
    if (isLower(symbol[0]))
        return failWith(QCoreApplication::translate("Formula", "%1 is not an element (at %2); symbols begin with a capital letter")
                            .arg(shown, QString::number(start + 1)),
                        start + 1);
    return failWith(QCoreApplication::translate("Formula", "%1 is not an element (at %2)").arg(shown, QString::number(start + 1)), start + 1);
}

// "[13C]": a mass number and a symbol in square brackets.
bool Reader::readIsotope(int &z, int &massNumber)
{
    const int start = m_i;
    ++m_i; // '['
    int a = 0;
    while (isDigit(at(m_i))) {
        // Stops growing at four digits, which keeps a from overflowing and still leaves it above
        // 999 for the test below: 12345 becomes 1234.
        if (a < 1000)
            a = a * 10 + (m_text.at(m_i).unicode() - '0');
        ++m_i;
    }
    if (!isUpper(at(m_i)) && !isLower(at(m_i)))
        return fail(QCoreApplication::translate("Formula", "An isotope is written with its mass number and symbol, as [13C] (at %1)"), start + 1);
    if (!readSymbol(z, massNumber))
        return false;
    // D and T already carry a mass number, so [2D] is refused.
    if (massNumber != 0)
        return fail(QCoreApplication::translate("Formula", "An isotope is written with its mass number and symbol, as [13C] (at %1)"), start + 1);
    if (at(m_i) != QLatin1Char(']'))
        return fail(QCoreApplication::translate("Formula", "An isotope is written with its mass number and symbol, as [13C] (at %1)"), start + 1);
    ++m_i;
    // A mass number counts protons and neutrons, so it cannot be below z: [5C] fails because
    // carbon has z 6. The place reported is that of the first digit, one after the bracket.
    if (a < z || a > 999)
        return failWith(QCoreApplication::translate("Formula", "%1 is not a possible mass number (at %2)").arg(QString::number(a), QString::number(start + 2)),
                        start + 2);
    massNumber = a;
    return true;
}

// The charge closes the formula: "^2-", "2-" after a blank, "+", "++",
// "+3", "^3+".
bool Reader::readCharge()
{
    const int start = m_i;
    if (at(m_i) == QLatin1Char('^'))
        ++m_i;
    qint64 magnitude = 0;
    bool digitsFirst = false;
    // The limit keeps magnitude at 9999 or less; whatever is over 999 is refused below.
    while (isDigit(at(m_i)) && magnitude < 1000) {
        magnitude = magnitude * 10 + (m_text.at(m_i).unicode() - '0');
        digitsFirst = true;
        ++m_i;
    }
    int sign = 0;
    int signs = 0;
    while (isSign(at(m_i))) {
        const int s = at(m_i) == QLatin1Char('+') ? 1 : -1;
        if (sign != 0 && s != sign)
            return fail(QCoreApplication::translate("Formula", "A charge has one sign (at %1)"), m_i + 1);
        sign = s;
        ++signs;
        ++m_i;
    }
    if (sign == 0)
        return fail(QCoreApplication::translate("Formula", "A charge ends with + or - (at %1)"), start + 1);
    // Digits after the sign count only when it stands alone: +3 is read here, while the 3 of ++3
    // is left over and refused as something following the charge.
    if (!digitsFirst && signs == 1 && isDigit(at(m_i))) {
        while (isDigit(at(m_i)) && magnitude < 1000) {
            magnitude = magnitude * 10 + (m_text.at(m_i).unicode() - '0');
            ++m_i;
        }
        digitsFirst = true;
    }
    skipBlanks();
    if (m_i < m_size)
        return fail(QCoreApplication::translate("Formula", "Nothing may follow the charge (at %1)"), m_i + 1);
    if (digitsFirst && signs > 1)
        return fail(QCoreApplication::translate("Formula", "A charge is written as 2- or --, not both (at %1)"), start + 1);
    if (digitsFirst && (magnitude == 0 || magnitude > 999))
        return fail(QCoreApplication::translate("Formula", "A charge of 1 to 999 (at %1)"), start + 1);
    // 2- gives -1 * 2 = -2 and ++ gives 1 * 2 = 2. digitsFirst is true here for +3 as well, as it
    // then means that digits gave the size.
    m_result.charge = sign * static_cast<int>(digitsFirst ? magnitude : signs);
    m_result.charged = true;
    return true;
}

// One part of the formula: a coefficient and the groups up to a join, the
// charge or the end. Its atoms, times the coefficient, go to the result.
bool Reader::readPart()
{
    skipBlanks();
    const int partStart = m_i;
    qint64 coefficient = 1;
    if (!readNumber(coefficient, 1))
        return false;
    std::vector<Group> stack(1);
    stack.front().position = partStart + 1;
    while (true) {
        skipBlanks();
        if (m_i >= m_size)
            break;
        const QChar c = m_text.at(m_i);
        const int place = m_i + 1;
        // [ before a digit opens an isotope, otherwise a bracket, so [13C] and [Fe(CN)6] are told
        // apart by looking one character ahead.
        if (isUpper(c) || isLower(c) || (c == QLatin1Char('[') && isDigit(at(m_i + 1)))) {
            int z = 0;
            int massNumber = 0;
            if (!(c == QLatin1Char('[') ? readIsotope(z, massNumber) : readSymbol(z, massNumber)))
                return false;
            qint64 count = 1;
            if (!readNumber(count, 1))
                return false;
            if (!add(stack.back().atoms, TFormulaAtom{z, massNumber, count, place}, place))
                return false;
        } else if (isOpen(c)) {
            stack.push_back(Group{c, place, {}});
            ++m_i;
        } else if (isClose(c)) {
            if (stack.size() == 1)
                return failWith(QCoreApplication::translate("Formula", "%1 at %2 has no opening bracket").arg(QString(c), QString::number(place)), place);
            Group group = std::move(stack.back());
            stack.pop_back();
            if (closerOf(group.open) != c)
                return failWith(QCoreApplication::translate("Formula", "%1 at %2 does not close %3 at %4")
                                    .arg(QString(c), QString::number(place), QString(group.open),
                                         QString::number(group.position)),
                                place);
            if (group.atoms.isEmpty())
                return fail(QCoreApplication::translate("Formula", "Empty brackets (at %1)"), group.position);
            ++m_i;
            qint64 count = 1;
            const int countPlace = m_i + 1;
            // In Ca(OH)2 the inner O 1 and H 1 become O 2 and H 2 before they join Ca in the group
            // below. Nested brackets are multiplied again at each level.
            if (!readNumber(count, 1) || !multiply(group.atoms, count, countPlace))
                return false;
            for (const TFormulaAtom &a : group.atoms)
                if (!add(stack.back().atoms, a, countPlace))
                    return false;
        } else if (isDigit(c) && stack.size() > 1) {
            // Digits right behind an element or a closing bracket are already taken by readNumber,
            // so this one follows a blank or an opening bracket, as in (OH 2) or (2H).
            return fail(QCoreApplication::translate("Formula", "A count follows an element or a bracket (at %1)"), place);
        } else if (isJoin(c) || isSign(c) || c == QLatin1Char('^') || isDigit(c)) {
            // Left unread for run() to decide on. Inside a bracket the break leads to the message
            // that the bracket is not closed, as in (H2O.NaCl).
            break;
        } else {
            return failWith(QCoreApplication::translate("Formula", "%1 does not belong in a formula (at %2)").arg(QString(c), QString::number(place)), place);
        }
    }
    if (stack.size() > 1) {
        const Group &open = stack.back();
        return failWith(QCoreApplication::translate("Formula", "%1 at %2 is not closed").arg(QString(open.open), QString::number(open.position)),
                        open.position);
    }
    Atoms atoms = std::move(stack.front().atoms);
    if (atoms.isEmpty())
        return fail(QCoreApplication::translate("Formula", "A formula is missing (at %1)"), m_i + 1);
    // In CuSO4.5H2O the second part holds H 2 and O 1; times 5 that is H 10 and O 5, and the O 5
    // joins the O 4 of the first part as 9.
    if (!multiply(atoms, coefficient, partStart + 1))
        return false;
    for (const TFormulaAtom &a : atoms)
        if (!add(m_result.atoms, a, partStart + 1))
            return false;
    return true;
}

TFormula Reader::run()
{
    if (m_size > Formula::MaxLength) {
        fail(QCoreApplication::translate("Formula", "A formula of at most 500 characters (at %1)"), Formula::MaxLength + 1);
        return m_result;
    }
    skipBlanks();
    if (m_i >= m_size)
        return m_result; // blank
    while (true) {
        if (!readPart())
            break;
        skipBlanks();
        if (m_i >= m_size)
            break;
        const QChar c = m_text.at(m_i);
        if (isJoin(c)) {
            ++m_i;
            continue;
        }
        if (isDigit(c) && m_i > 0 && !isBlank(m_text.at(m_i - 1))) {
            fail(QCoreApplication::translate("Formula", "A count follows an element or a bracket (at %1)"), m_i + 1);
            break;
        }
        // SO4 2- reaches this with the 2 unread, giving charge -2, while in SO42- the 42 is taken
        // as the count of O and the charge is -1. The return value is not needed, as an error is
        // already in m_result.
        readCharge();
        break;
    }
    // add() limits each entry alone, so several entries can still exceed the limit together.
    if (m_result.ok() && m_result.totalAtoms() > Formula::MaxAtoms)
        fail(QCoreApplication::translate("Formula", "More than 1,000,000,000 atoms (at %1)"), m_size);
    if (!m_result.ok()) {
        m_result.atoms.clear();
        m_result.charge = 0;
        m_result.charged = false;
    }
    return m_result;
}

} // namespace

qint64 TFormula::totalAtoms() const
{
    qint64 total = 0;
    for (const TFormulaAtom &a : atoms)
        total += a.count;
    return total;
}

int ElementBySymbol(QStringView symbol)
{
    // These tests keep the index inside the table and make the lookup exact in case: CL gives 0,
    // as do D and T, which readSymbol handles.
    if (symbol.isEmpty() || symbol.size() > 2 || !isUpper(symbol[0]) || (symbol.size() == 2 && !isLower(symbol[1])))
        return 0;
    const int second = symbol.size() == 2 ? symbol[1].unicode() - 'a' + 1 : 0;
    return symbolIndex().z[static_cast<std::size_t>((symbol[0].unicode() - 'A') * 27 + second)];
}

TFormula ParseFormula(const QString &text) { return Reader(text).run(); }

} // namespace pt
