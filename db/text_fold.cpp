// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/text_fold.h"

namespace tarvan {

namespace {

bool unwanted(const QString &text)
{
    for (const QChar c : text)
        if (c.isSurrogate() || c.category() == QChar::Other_Control)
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
        if (c.isLowSurrogate() || c.category() == QChar::Other_Control)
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
    QString out = withoutControls(text);
    for (QChar &c : out) {
        const char16_t u = c.unicode();
        if (u >= 0x06F0 && u <= 0x06F9)
            c = QChar(u'0' + (u - 0x06F0));
        else if (u >= 0x0660 && u <= 0x0669)
            c = QChar(u'0' + (u - 0x0660));
    }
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
