// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/date_typing.h"

#include "db/text_fold.h"

namespace tarvan {

TypedDate fillDateSlashes(const QString &typed, int cursor)
{
    // Folding digits never changes the length of what lies before the cursor: each digit
    // stays one character, and only control characters (which a box never holds) go.
    const QString text = foldDigits(typed);
    const int end = int(text.size());
    const bool atEnd = cursor >= int(typed.size());
    static constexpr int Widths[3] = {4, 2, 2};
    QString parts[3];
    int part = 0;
    int digitsBeforeCursor = 0;
    for (int i = 0; i < end; ++i) {
        const QChar c = text.at(i);
        if (c.isDigit() && c.unicode() < 128) {
            if (int(parts[part].size()) == Widths[part]) {
                if (part == 2)
                    continue; // the day is complete
                ++part;
            }
            parts[part] += c;
            if (i < cursor)
                ++digitsBeforeCursor;
        } else if (c == QLatin1Char('/') && part < 2 && !parts[part].isEmpty()) {
            // A slash closes the year only when it is complete; a month of one digit gets
            // its leading zero.
            if (part == 0 && parts[0].size() < 4)
                continue;
            if (part == 1 && parts[1].size() == 1) {
                parts[1].prepend(QLatin1Char('0'));
                if (i < cursor)
                    ++digitsBeforeCursor;
            }
            ++part;
        }
    }
    QString out = parts[0];
    for (int p = 1; p <= part; ++p)
        out += QLatin1Char('/') + parts[p];
    if (atEnd)
        return {out, int(out.size())};
    // Behind the same digit: the slashes before it are counted in.
    int position = 0;
    for (int seen = 0; position < int(out.size()) && seen < digitsBeforeCursor; ++position)
        if (out.at(position) != QLatin1Char('/'))
            ++seen;
    return {out, position};
}

} // namespace tarvan
