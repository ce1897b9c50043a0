// SPDX-License-Identifier: GPL-3.0-or-later
#include "cashdesk/cheque_words.h"

#include "reporting/amount_in_words.h"

#include <QList>

using namespace Qt::StringLiterals;

namespace tarvan::cashdesk {

namespace {

struct Piece {
    int group = 0; // 1 milliards, 2 millions, 3 thousands, 4 units; 0 = joiner text
    QString text;
};

struct Assembly {
    int pattern = 0; // bit 3 milliards .. bit 0 units have words
    QList<Piece> pieces;
};

// The cheque's joiners differ from the printouts' (blanks, and no unit word): one row per
// combination of groups that have words. The blanks are part of the printed text.
const Assembly kAssembly[] = {
    {0b0000, {}},
    {0b0001, {Piece{4, {}}}},
    {0b0010, {Piece{3, {}}, Piece{0, u" هزار  "_s}}},
    {0b0011, {Piece{3, {}}, Piece{0, u" هزارو  "_s}, Piece{4, {}}}},
    {0b0100, {Piece{2, {}}, Piece{0, u" ميليون   "_s}}},
    {0b0101, {Piece{2, {}}, Piece{0, u" ميليون و   "_s}, Piece{4, {}}}},
    {0b0110, {Piece{2, {}}, Piece{0, u" ميليون و   "_s}, Piece{3, {}}, Piece{0, u" هزار  "_s}}},
    {0b0111, {Piece{2, {}}, Piece{0, u" ميليون و   "_s}, Piece{3, {}}, Piece{0, u" هزارو  "_s}, Piece{4, {}}}},
    {0b1000, {Piece{1, {}}, Piece{0, u"  ميليارد   "_s}}},
    {0b1001, {Piece{1, {}}, Piece{0, u" ميلياردو   "_s}, Piece{4, {}}}},
    {0b1010, {Piece{1, {}}, Piece{0, u" ميلياردو   "_s}, Piece{3, {}}, Piece{0, u" هزار  "_s}}},
    {0b1011, {Piece{1, {}}, Piece{0, u" ميلياردو   "_s}, Piece{3, {}}, Piece{0, u"  هزارو  "_s}, Piece{4, {}}}},
    {0b1100, {Piece{1, {}}, Piece{0, u" ميلياردو   "_s}, Piece{2, {}}, Piece{0, u" ميليون   "_s}}},
    {0b1101, {Piece{1, {}}, Piece{0, u" ميلياردو   "_s}, Piece{2, {}}, Piece{0, u" ميليون و  "_s}, Piece{4, {}}}},
    {0b1110, {Piece{1, {}}, Piece{0, u" ميلياردو  "_s}, Piece{2, {}}, Piece{0, u" ميليون و  "_s}, Piece{3, {}}, Piece{0, u" هزار "_s}}},
    {0b1111, {Piece{1, {}}, Piece{0, u" ميلياردو   "_s}, Piece{2, {}}, Piece{0, u" ميليون و   "_s}, Piece{3, {}}, Piece{0, u" هزارو  "_s}, Piece{4, {}}}},
};

} // namespace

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
    QString words[5];
    int pattern = 0;
    qint64 rest = v;
    for (int g = 4; g >= 1; --g) {
        words[g] = reporting::groupWords(int(rest % 1000));
        rest /= 1000;
        if (!words[g].isEmpty())
            pattern |= 1 << (4 - g);
    }
    QString out;
    for (const Assembly &a : kAssembly) {
        if (a.pattern != pattern)
            continue;
        for (const Piece &p : a.pieces)
            out += p.group == 0 ? p.text : words[p.group];
        break;
    }
    return out;
}

} // namespace tarvan::cashdesk
