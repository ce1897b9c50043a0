// SPDX-License-Identifier: GPL-3.0-or-later
#include "cashdesk/cheque_words.h"

#include "reporting/amount_in_words.h"

namespace tarvan::cashdesk {

std::optional<QString> chequeAmountInWords(const QString &digits)
{
    if (digits.isEmpty() || digits.size() > 18)
        return std::nullopt;
    for (const QChar c : digits)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    const qint64 v = digits.toLongLong();
    if (v > reporting::MaxAmountInWords)
        return std::nullopt;
    reporting::GroupWords words;
    qint64 rest = v;
    for (int g = 3; g >= 0; --g) {
        words[size_t(g)] = reporting::groupWords(int(rest % 1000));
        rest /= 1000;
    }
    return reporting::joinGroupWords(words, reporting::WordsJoin::Cheque);
}

} // namespace tarvan::cashdesk
