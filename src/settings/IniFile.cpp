// SPDX-License-Identifier: GPL-3.0-or-later
#include "IniFile.h"

#include "model/CodePages.h"
#include "model/NumberParsing.h"
#include "model/RunError.h"
#include "model/TextFile.h"

#include <QFileInfo>

namespace pt {

namespace {

// Profile files are 8-bit text. A value written as UTF-8 (a folder name
// with accents, say) reads as such; other bytes are Windows-1252.
QString text(const QByteArray &b) { return DecodeUtf8OrCodePage(b, CodePage::Windows1252); }

bool sectionName(const QByteArray &line, QString &name)
{
    const QByteArray t = line.trimmed();
    if (!t.startsWith('['))
        return false;
    const qsizetype close = t.indexOf(']');
    if (close < 0)
        return false;
    name = text(t.mid(1, close - 1)).trimmed();
    return true;
}

bool keyLine(const QByteArray &line, QString &key, QString &value)
{
    const qsizetype eq = line.indexOf('=');
    if (eq < 0)
        return false;
    key = text(line.left(eq)).trimmed();
    value = text(line.mid(eq + 1)).trimmed();
    // Like the Windows profile reader, drop one pair of enclosing quotes.
    if (value.size() >= 2 && value.front() == QLatin1Char('"') && value.back() == QLatin1Char('"'))
        value = value.mid(1, value.size() - 2);
    return !key.isEmpty() && !key.startsWith(QLatin1Char(';'));
}

bool same(const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

} // namespace

TIniFile::TIniFile(QString path) : m_path(std::move(path)) {}

bool TIniFile::Lookup(const QByteArray &contents, const QString &section, const QString &key,
                      QString &value)
{
    bool inSection = false;
    for (const QByteArray &line : TextFile::SplitLines(contents)) {
        QString name;
        if (sectionName(line, name)) {
            inSection = same(name, section);
            continue;
        }
        QString k, v;
        if (inSection && keyLine(line, k, v) && same(k, key)) {
            if (v.size() > MaxValueLength)
                continue; // no setting is this long: passed over as if absent
            value = v;
            return true;
        }
    }
    return false;
}

QByteArray TIniFile::Update(const QByteArray &contents, const QString &section, const QString &key,
                            const QString &value)
{
    const QByteArray eol = contents.contains("\r\n") || !contents.contains('\n') ? "\r\n" : "\n";
    QList<QByteArray> lines = TextFile::SplitLines(contents);
    const QByteArray entry = key.toUtf8() + '=' + value.toUtf8();

    qsizetype sectionAt = -1;   // header line of the wanted section
    qsizetype lastInSection = -1; // last non-blank line belonging to it
    bool inSection = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString name;
        if (sectionName(lines[i], name)) {
            if (inSection)
                break;
            inSection = same(name, section);
            if (inSection)
                sectionAt = lastInSection = i;
            continue;
        }
        if (!inSection)
            continue;
        QString k, v;
        if (keyLine(lines[i], k, v) && same(k, key)) {
            lines[i] = entry;
            return lines.join(eol) + eol;
        }
        if (!lines[i].trimmed().isEmpty())
            lastInSection = i;
    }
    if (sectionAt < 0) {
        if (!lines.isEmpty() && !lines.last().trimmed().isEmpty())
            lines.append(QByteArray());
        lines.append('[' + section.toUtf8() + ']');
        lines.append(entry);
    } else {
        lines.insert(lastInSection + 1, entry);
    }
    return lines.join(eol) + eol;
}

QString TIniFile::ReadString(const QString &section, const QString &key, const QString &fallback) const
{
    QString value;
    try {
        return Lookup(TextFile::ReadAll(m_path, FileLimit::SmallText), section, key, value) ? value : fallback;
    } catch (const IoError &) {
        return fallback;
    }
}

int TIniFile::ReadInteger(const QString &section, const QString &key, int fallback) const
{
    const QString value = ReadString(section, key, QString());
    return StrToIntDef(value, fallback);
}

bool TIniFile::WriteString(const QString &section, const QString &key, const QString &value)
{
    try {
        QByteArray contents;
        if (QFileInfo::exists(m_path))
            contents = TextFile::ReadAll(m_path, FileLimit::SmallText);
        TextFile::WriteAll(m_path, Update(contents, section, key, value));
        return true;
    } catch (const IoError &) {
        return false; // the file stays as it was
    }
}

bool TIniFile::WriteInteger(const QString &section, const QString &key, int value)
{
    return WriteString(section, key, QString::number(value));
}

} // namespace pt
