// SPDX-License-Identifier: GPL-3.0-or-later
#include "PageShape.h"

#include <QByteArray>

#include <array>
#include <string_view>
#include <vector>

namespace pt {

namespace {

using Name = std::string_view;

bool isOneOf(Name name, std::initializer_list<Name> names)
{
    for (const Name n : names)
        if (n == name)
            return true;
    return false;
}

// Elements that never have content, so never nest.
bool isEmptyElement(Name n)
{
    return isOneOf(n, {"area", "base", "basefont", "br", "col", "embed", "frame", "hr", "img", "input", "isindex",
                       "keygen", "link", "meta", "param", "source", "track", "wbr"});
}

// Starting one of these ends an open paragraph.
bool closesParagraph(Name n)
{
    return isOneOf(n, {"address", "blockquote", "center", "div", "dl", "form", "h1", "h2", "h3", "h4", "h5", "h6",
                       "ol", "p", "pre", "table", "ul", "li", "dt", "dd"});
}

class Stack
{
public:
    bool empty() const { return m_names.empty(); }
    Name top() const { return m_names.back(); }
    void push(Name n) { m_names.push_back(std::string(n)); }
    void pop() { m_names.pop_back(); }
    int depth() const { return int(m_names.size()); }
    void popIf(std::initializer_list<Name> names)
    {
        while (!empty() && isOneOf(top(), names))
            pop();
    }
    // An end tag closes the nearest open element of its name and all
    // opened inside it; one with no open element of its name is ignored.
    void close(Name n)
    {
        for (auto i = m_names.size(); i-- > 0;) {
            if (m_names[i] == n) {
                m_names.resize(i);
                return;
            }
        }
    }

private:
    std::vector<std::string> m_names;
};

void open(Stack &stack, Name n)
{
    if (closesParagraph(n) && !stack.empty() && stack.top() == "p")
        stack.pop();
    if (n == "li")
        stack.popIf({"li"});
    else if (n == "dt" || n == "dd")
        stack.popIf({"dt", "dd"});
    else if (n == "td" || n == "th")
        stack.popIf({"td", "th"});
    else if (n == "tr")
        stack.popIf({"td", "th", "tr"});
    else if (n == "thead" || n == "tbody" || n == "tfoot")
        stack.popIf({"td", "th", "tr", "thead", "tbody", "tfoot"});
    else if (n == "option")
        stack.popIf({"option"});
    stack.push(n);
}

bool isNameChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

} // namespace

TPageShape TPageShape::Of(QByteArrayView html)
{
    TPageShape shape;
    Stack stack;
    const char *p = html.data();
    const char *const end = p + html.size();
    std::array<char, 16> lowered{};
    while (p < end) {
        if (*p != '<') {
            ++p;
            continue;
        }
        ++p;
        if (end - p >= 3 && p[0] == '!' && p[1] == '-' && p[2] == '-') {
            // A comment runs to the next "-->".
            const QByteArrayView rest(p + 3, end - (p + 3));
            const qsizetype close = rest.indexOf(QByteArrayView("-->"));
            p = close < 0 ? end : rest.data() + close + 3;
            continue;
        }
        const bool closing = p < end && *p == '/';
        if (closing)
            ++p;
        const char *nameStart = p;
        while (p < end && isNameChar(*p))
            ++p;
        const qsizetype length = p - nameStart;
        // The rest of the tag up to its '>', stepping over quoted values.
        char quote = 0;
        bool selfClosing = false;
        while (p < end && (quote || *p != '>')) {
            if (quote) {
                if (*p == quote)
                    quote = 0;
            } else if (*p == '"' || *p == '\'') {
                quote = *p;
            }
            selfClosing = !quote && *p == '/';
            ++p;
        }
        if (p < end)
            ++p;
        if (length == 0 || !((*nameStart >= 'a' && *nameStart <= 'z') || (*nameStart >= 'A' && *nameStart <= 'Z')))
            continue; // a declaration, a stray '<', text
        if (length > qsizetype(lowered.size()))
            continue; // no element has so long a name; counted as text
        for (qsizetype i = 0; i < length; ++i) {
            const char c = nameStart[i];
            lowered[size_t(i)] = c >= 'A' && c <= 'Z' ? char(c + ('a' - 'A')) : c;
        }
        const Name name(lowered.data(), size_t(length));
        if (isOneOf(name, {"html", "head", "body"}))
            continue;
        if (closing) {
            stack.close(name);
            continue;
        }
        if (++shape.Elements > MaxElements)
            return shape;
        if (name == "li" || name == "dt" || name == "dd") {
            if (++shape.ListItems > MaxListItems)
                return shape;
        } else if (name == "img") {
            if (++shape.Pictures > MaxPictures)
                return shape;
        }
        if (selfClosing || isEmptyElement(name))
            continue;
        open(stack, name);
        if (stack.depth() > shape.Depth) {
            shape.Depth = stack.depth();
            if (shape.Depth > MaxDepth)
                return shape;
        }
        if (name == "script" || name == "style") {
            // Their text is not markup.
            const QByteArray endTag = QByteArray("</") + QByteArray(name.data(), qsizetype(name.size()));
            const QByteArrayView rest(p, end - p);
            qsizetype at = 0;
            while ((at = rest.indexOf(QByteArrayView("</"), at)) >= 0) {
                if (rest.size() - at >= endTag.size() &&
                    qstrnicmp(rest.data() + at, endTag.size(), endTag.constData(), endTag.size()) == 0)
                    break;
                at += 2;
            }
            p = at < 0 ? end : p + at;
        }
    }
    return shape;
}

} // namespace pt
