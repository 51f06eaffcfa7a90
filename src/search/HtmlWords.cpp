// SPDX-License-Identifier: GPL-3.0-or-later
#include "HtmlWords.h"

#include "AsciiFold.h"

#include <QSet>
#include <QString>
#include <algorithm>
#include <array>

namespace pt {

namespace {

constexpr qsizetype kMinWord = 2;
constexpr qsizetype kMaxWord = 40;
constexpr qsizetype kMaxNumber = 4;

// Tags that sit inside running text and so do not end a word.
constexpr std::array<const char *, 26> kInlineTags = {
    "a",    "abbr", "b",  "bdi", "bdo",    "big",    "cite",   "code", "data", "dfn", "em",   "font", "i",
    "kbd",  "mark", "q",  "s",   "samp",   "small",  "span",   "strike", "strong", "sub", "sup", "tt", "u",
};

const QSet<QByteArray> &stopWords()
{
    static const QSet<QByteArray> words = [] {
        // The commonest English words. Element symbols that are also words
        // ("he", "no", "am", "re") stay searchable.
        static const char *const list[] = {
            "about", "after",  "again",  "all",    "also",  "an",    "and",   "any",    "are",   "as",
            "at",    "be",     "because", "been",  "before", "being", "between", "both", "but",   "by",
            "can",   "could",  "did",    "do",     "does",  "during", "each", "for",    "from",  "further",
            "had",   "has",    "have",   "her",    "here",  "him",   "his",   "how",    "if",    "in",
            "into",  "is",     "it",     "its",    "just",  "many",  "may",   "me",     "might", "more",
            "most",  "much",   "must",   "my",     "nor",   "not",   "now",   "of",     "off",   "on",
            "once",  "only",   "or",     "other",  "our",   "out",   "over",  "own",    "same",  "she",
            "should", "so",    "some",   "such",   "than",  "that",  "the",   "their",  "them",  "then",
            "there", "these",  "they",   "this",   "those", "through", "to",  "too",    "under", "until",
            "up",    "upon",   "us",     "very",   "was",   "we",    "were",  "what",   "when",  "where",
            "whether", "which", "while", "who",    "whom",  "whose", "why",   "will",   "with",  "within",
            "without", "would", "yet",   "you",    "your",
        };
        QSet<QByteArray> set;
        for (const char *w : list)
            set.insert(QByteArray(w));
        return set;
    }();
    return words;
}

bool isAsciiLetter(uint c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isAsciiDigit(uint c)
{
    return c >= '0' && c <= '9';
}

uint lowerAscii(uint c)
{
    return (c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c;
}

bool keepWord(const QByteArray &word)
{
    if (word.size() < kMinWord || word.size() > kMaxWord)
        return false;
    const bool number = std::all_of(word.begin(), word.end(), [](char c) { return isAsciiDigit(uchar(c)); });
    if (number && word.size() > kMaxNumber)
        return false;
    return !IsStopWord(word);
}

/// Collects folded characters into words and keeps each kept word once.
class WordSink
{
public:
    void add(char32_t c)
    {
        if (AsciiFold::Fold(c, m_word) == AsciiFold::Kind::Break)
            flush();
    }
    void flush()
    {
        if (m_word.isEmpty())
            return;
        if (keepWord(m_word) && !m_seen.contains(m_word)) {
            m_seen.insert(m_word);
            m_words.append(m_word);
        }
        m_word.clear();
    }
    QList<QByteArray> take()
    {
        flush();
        return std::move(m_words);
    }

private:
    QByteArray m_word;
    QSet<QByteArray> m_seen;
    QList<QByteArray> m_words;
};

/// The page text as code points, walked by the tag and reference parsers.
class PageText
{
public:
    explicit PageText(const QByteArray &html) : m_text(AsciiFold::DecodePageText(html).toUcs4()) {}

    qsizetype size() const { return m_text.size(); }
    uint at(qsizetype i) const { return i < m_text.size() ? m_text[i] : 0; }

    /// True when the ASCII text s (lower-case) stands at i, ignoring case.
    bool matchesAt(qsizetype i, const QByteArray &s) const
    {
        if (i + s.size() > m_text.size())
            return false;
        for (qsizetype k = 0; k < s.size(); ++k) {
            if (lowerAscii(m_text[i + k]) != uint(uchar(s[k])))
                return false;
        }
        return true;
    }

    /// The position after the '>' that ends a tag whose name ends before p.
    /// A quoted attribute value may hold '>'. The end of the text if none.
    qsizetype tagEnd(qsizetype p) const
    {
        bool afterEquals = false;
        while (p < size()) {
            const uint c = m_text[p];
            if (c == '>')
                return p + 1;
            if ((c == '"' || c == '\'') && afterEquals) {
                const qsizetype q = m_text.indexOf(c, p + 1);
                if (q < 0)
                    return size();
                p = q + 1;
                afterEquals = false;
                continue;
            }
            if (c == '=')
                afterEquals = true;
            else if (c != ' ' && c != '\t' && c != '\r' && c != '\n')
                afterEquals = false;
            ++p;
        }
        return size();
    }

    /// Skips the content of an element whose start tag ended before p, to
    /// after its end tag; <head> also ends where <body> starts.
    qsizetype skipContent(qsizetype p, const QByteArray &name) const
    {
        const QByteArray endTag = "</" + name;
        for (; p < size(); ++p) {
            if (m_text[p] != '<')
                continue;
            if (matchesAt(p, endTag) && !isAsciiLetter(at(p + endTag.size())) && !isAsciiDigit(at(p + endTag.size())))
                return tagEnd(p + endTag.size());
            if (name == "head" && matchesAt(p, "<body") && !isAsciiLetter(at(p + 5)))
                return p;
        }
        return size();
    }

private:
    QList<uint> m_text;
};

bool isInlineTag(const QByteArray &name)
{
    return std::any_of(kInlineTags.begin(), kInlineTags.end(), [&](const char *t) { return name == t; });
}

/// Handles the tag or comment at p (text[p] == '<'); returns where to go on.
qsizetype parseTag(const PageText &text, qsizetype p, WordSink &sink)
{
    if (text.matchesAt(p, "<!--")) {
        sink.flush();
        for (qsizetype q = p + 4; q < text.size(); ++q) {
            if (text.matchesAt(q, "-->"))
                return q + 3;
        }
        return text.size();
    }
    const uint next = text.at(p + 1);
    if (!isAsciiLetter(next) && next != '/' && next != '!' && next != '?') {
        sink.add(U'<');
        return p + 1;
    }
    qsizetype q = p + 1;
    const bool closing = next == '/';
    if (closing)
        ++q;
    QByteArray name;
    for (; isAsciiLetter(text.at(q)) || isAsciiDigit(text.at(q)); ++q) {
        if (name.size() < 16)
            name += char(lowerAscii(text.at(q)));
    }
    q = text.tagEnd(q);
    if (!isInlineTag(name))
        sink.flush();
    if (!closing && (name == "head" || name == "script" || name == "style"))
        q = text.skipContent(q, name);
    return q;
}

/// Decodes the character reference at p (text[p] == '&') into the sink;
/// returns where to go on. An unknown reference is plain text.
qsizetype parseReference(const PageText &text, qsizetype p, WordSink &sink)
{
    qsizetype q = p + 1;
    if (text.at(q) == '#') {
        ++q;
        const bool hex = text.at(q) == 'x' || text.at(q) == 'X';
        if (hex)
            ++q;
        const qsizetype start = q;
        char32_t value = 0;
        for (;; ++q) {
            const uint c = lowerAscii(text.at(q));
            uint digit;
            if (isAsciiDigit(c))
                digit = c - '0';
            else if (hex && c >= 'a' && c <= 'f')
                digit = c - 'a' + 10;
            else
                break;
            value = std::min<char32_t>(value * (hex ? 16 : 10) + digit, 0x110000);
        }
        if (q == start) {
            sink.add(U'&');
            return p + 1;
        }
        if (text.at(q) == ';')
            ++q;
        if (value >= 0x80 && value < 0xA0)
            value = AsciiFold::Windows1252(uchar(value));
        else if (value == 0 || value > 0x10FFFF || (value >= 0xD800 && value < 0xE000))
            value = 0xFFFD;
        sink.add(value);
        return q;
    }
    QString name;
    for (; (isAsciiLetter(text.at(q)) || isAsciiDigit(text.at(q))) && name.size() <= 10; ++q)
        name += QChar(char16_t(text.at(q)));
    if (text.at(q) == ';' && !name.isEmpty()) {
        if (const char32_t c = AsciiFold::NamedEntity(name)) {
            sink.add(c);
            return q + 1;
        }
    }
    sink.add(U'&');
    return p + 1;
}

} // namespace

bool IsStopWord(const QByteArray &word)
{
    return stopWords().contains(word);
}

QList<QByteArray> HtmlWords(const QByteArray &html)
{
    const PageText text(html);
    WordSink sink;
    qsizetype p = 0;
    while (p < text.size()) {
        const uint c = text.at(p);
        if (c == '<')
            p = parseTag(text, p, sink);
        else if (c == '&')
            p = parseReference(text, p, sink);
        else {
            sink.add(char32_t(c));
            ++p;
        }
    }
    return sink.take();
}

} // namespace pt
