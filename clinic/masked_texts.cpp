// SPDX-License-Identifier: GPL-3.0-or-later
#include "clinic/masked_texts.h"

#include "db/text_fold.h"

namespace tarvan::clinic::masked {

namespace {

// The places of year, month and day in the shown text "yyyy/mm/dd".
struct Places {
    int start;
    int length;
};
constexpr Places DateParts[] = {{0, 4}, {5, 2}, {8, 2}};

} // namespace

bool isBlank(const QString &shown)
{
    for (const QChar c : shown)
        if (c != QLatin1Char(' ') && c != QLatin1Char('/') && c != QLatin1Char(':'))
            return false;
    return true;
}

QString dateDigits(const QString &shown)
{
    const QString text = foldDigits(shown);
    QString digits;
    if (text.contains(QLatin1Char('/'))) {
        // Each part in its places, however much of it was typed.
        for (const Places &part : DateParts)
            digits += text.mid(part.start, part.length).leftJustified(part.length, QLatin1Char(' '));
    } else {
        digits = text;
    }
    while (digits.endsWith(QLatin1Char(' ')))
        digits.chop(1);
    return digits;
}

QString dateShown(const QString &digits)
{
    QString shown = digits.left(4);
    if (digits.size() > 4)
        shown += QLatin1Char('/') + digits.mid(4, 2);
    if (digits.size() > 6)
        shown += QLatin1Char('/') + digits.mid(6, 2);
    return shown;
}

} // namespace tarvan::clinic::masked
