// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/text_fold.h"

#include <algorithm>

namespace tarvan {

namespace {

// The embeddings, overrides and isolates (U+202A..U+202E, U+2066..U+2069): one of them in a
// saved name reorders whatever a line shows after it (an override left open in a family name
// turns the file number printed next to it back to front). No word the system keeps needs
// them; the marks (U+200E, U+200F) and the joiners stay.
bool directionControl(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069);
}

bool dropped(QChar c)
{
    return c.category() == QChar::Other_Control || directionControl(c);
}

bool unwanted(const QString &text)
{
    for (const QChar c : text)
        if (c.isSurrogate() || dropped(c))
            return true;
    return false;
}

} // namespace

QString withoutControls(const QString &text)
{
    if (!unwanted(text))
        return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate()) {
            if (i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
                out += c;
                out += text.at(++i);
            }
            continue;
        }
        if (c.isLowSurrogate() || dropped(c))
            continue;
        out += c;
    }
    return out;
}

QString searchText(const QString &typed)
{
    QString out = withoutControls(typed);
    if (out.size() > SearchTextMaxLength) {
        out.truncate(SearchTextMaxLength);
        if (out.back().isHighSurrogate())
            out.chop(1);
    }
    return out;
}

QString foldInput(const QString &text)
{
    QString out = withoutControls(text);
    out.replace(QChar(0x06CC), QChar(0x064A));
    return out;
}

QString foldDigits(const QString &text)
{
    return asciiDigits(withoutControls(text));
}

QString asciiDigits(const QString &text)
{
    QString out = text;
    for (QChar &c : out) {
        const char16_t u = c.unicode();
        if (u >= 0x06F0 && u <= 0x06F9)
            c = QChar(u'0' + (u - 0x06F0));
        else if (u >= 0x0660 && u <= 0x0669)
            c = QChar(u'0' + (u - 0x0660));
    }
    return out;
}

QString withoutDirectionControls(const QString &text)
{
    if (std::none_of(text.cbegin(), text.cend(), directionControl))
        return text;
    QString out = text;
    out.removeIf(directionControl);
    return out;
}

QString escapeLike(const QString &text)
{
    QString out;
    out.reserve(text.size() + 8);
    for (const QChar c : text) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_'))
            out += QLatin1Char('\\');
        out += c;
    }
    return out;
}

} // namespace tarvan
