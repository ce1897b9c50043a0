// SPDX-License-Identifier: GPL-3.0-or-later
#include "reporting/amount_in_words.h"

#include <QList>
#include <iterator>

using namespace Qt::StringLiterals;

namespace tarvan::reporting {
namespace {

struct Piece {
    int group = 0; // 1 billions, 2 millions, 3 thousands, 4 units; 0 = fixed joiner text
    QString text;
};

struct Assembly {
    int pattern = 0; // bit 3 billions .. bit 0 units present
    QList<Piece> pieces;
};

// Words indexed by digit; index 0 has no word. Every "and" stands as a word of its own
// between blanks, as amounts are written; the other blanks are part of the printed text.
const QString kOnes[] = {u""_s, u"يک"_s, u"دو"_s, u"سه"_s, u"چهار"_s, u"پنج"_s, u"شش"_s, u"هفت"_s, u"هشت"_s, u"نه"_s};
const QString kTens[] = {u""_s, u""_s, u"بيست"_s, u"سي"_s, u"چهل"_s, u"پنجاه"_s, u"شصت"_s, u"هفتاد"_s, u"هشتاد"_s, u"نود"_s};
const QString kTensAnd[] = {u""_s, u""_s, u"بيست و "_s, u"سي و "_s, u"چهل و "_s, u"پنجاه و "_s, u"شصت و "_s, u"هفتاد و "_s, u"هشتاد و "_s, u"نود و "_s};
const QString kHundreds[] = {u""_s, u"يکصد"_s, u"دويست"_s, u"سيصد"_s, u"چهارصد"_s, u"پانصد"_s, u"ششصد"_s, u"هفتصد"_s, u"هشتصد"_s, u"نهصد"_s};
const QString kHundredsAnd[] = {u""_s, u"يکصد و "_s, u"دويست و "_s, u"سيصد و "_s, u"چهارصد و "_s, u"پانصد و "_s, u"ششصد و "_s, u"هفتصد و "_s, u"هشتصد و "_s, u"نهصد و "_s};
const QString kTeens[] = {u"ده"_s, u"يازده"_s, u"دوازده"_s, u"سيزده"_s, u"چهارده"_s, u"پانزده"_s, u"شانزده"_s, u"هفده"_s, u"هيجده"_s, u"نوزده"_s};
// One row per presence pattern of billions, millions, thousands, units: the pieces in order.
// The blanks are part of the printed text.
const Assembly kAssembly[] = {
    {0b0000, {}},
    {0b0001, {Piece{4, {}}}},
    {0b0010, {Piece{3, {}}, Piece{0, u" هزار  "_s}}},
    {0b0011, {Piece{3, {}}, Piece{0, u" هزار و  "_s}, Piece{4, {}}}},
    {0b0100, {Piece{2, {}}, Piece{0, u" ميليون   "_s}}},
    {0b0101, {Piece{2, {}}, Piece{0, u" ميليون و   "_s}, Piece{4, {}}}},
    {0b0110, {Piece{2, {}}, Piece{0, u" ميليون و   "_s}, Piece{3, {}}, Piece{0, u" هزار  "_s}}},
    {0b0111, {Piece{2, {}}, Piece{0, u" ميليون و   "_s}, Piece{3, {}}, Piece{0, u" هزار و  "_s}, Piece{4, {}}}},
    {0b1000, {Piece{1, {}}, Piece{0, u"  ميليارد   "_s}}},
    {0b1001, {Piece{1, {}}, Piece{0, u" ميليارد و   "_s}, Piece{4, {}}}},
    {0b1010, {Piece{1, {}}, Piece{0, u" ميليارد و   "_s}, Piece{3, {}}, Piece{0, u" هزار  "_s}}},
    {0b1011, {Piece{1, {}}, Piece{0, u" ميليارد و   "_s}, Piece{3, {}}, Piece{0, u"  هزار و  "_s}, Piece{4, {}}}},
    {0b1100, {Piece{1, {}}, Piece{0, u" ميليارد و   "_s}, Piece{2, {}}, Piece{0, u" ميليون   "_s}}},
    {0b1101, {Piece{1, {}}, Piece{0, u" ميليارد و   "_s}, Piece{2, {}}, Piece{0, u" ميليون و  "_s}, Piece{4, {}}}},
    {0b1110, {Piece{1, {}}, Piece{0, u" ميليارد و  "_s}, Piece{2, {}}, Piece{0, u" ميليون و  "_s}, Piece{3, {}}, Piece{0, u" هزار "_s}}},
    {0b1111, {Piece{1, {}}, Piece{0, u" ميليارد و   "_s}, Piece{2, {}}, Piece{0, u" ميليون و   "_s}, Piece{3, {}}, Piece{0, u" هزار و  "_s}, Piece{4, {}}}},
};
static_assert(std::size(kAssembly) == 16, "one row for each pattern, in pattern order");
// The printouts end every amount with the unit word.
const QString kUnit = u"  ريال "_s;


std::optional<int> groupValue(const QString &digits)
{
    bool ok = false;
    const int v = digits.toInt(&ok);
    if (!ok)
        return std::nullopt;
    return v;
}

} // namespace

// Words of one group of one to three digits, read by value (leading zeros count as zero).
QString groupWords(int v)
{
    if (v <= 0)
        return {};
    const int h = v / 100, t = (v / 10) % 10, u = v % 10;
    const int below = v % 100;
    auto belowHundred = [&](int x) -> QString {
        const int tt = x / 10, uu = x % 10;
        if (x == 0)
            return {};
        if (x < 10)
            return kOnes[uu];
        if (x < 20)
            return kTeens[uu];
        if (uu == 0)
            return kTens[tt];
        return kTensAnd[tt] + kOnes[uu];
    };
    if (h == 0)
        return belowHundred(below);
    if (t == 0 && u == 0)
        return kHundreds[h];
    return kHundredsAnd[h] + belowHundred(below);
}

std::optional<QString> amountInWords(const QString &s)
{
    // Plain decimal digits with an optional leading minus; nothing else is a number here.
    if (s.isEmpty())
        return std::nullopt;
    const bool negative = s.startsWith(u'-');
    const QStringView digits = QStringView(s).mid(negative ? 1 : 0);
    if (digits.isEmpty())
        return std::nullopt;
    for (const QChar c : digits)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    // Beyond eighteen digits the value no longer fits; it is out of range anyway unless
    // it is all leading zeros.
    QStringView significant = digits;
    while (significant.size() > 1 && significant.front() == u'0')
        significant = significant.mid(1);
    // A negative amount gives an empty text whatever its size ("-0" included).
    if (negative)
        return QString();
    if (significant.size() > 12)
        return std::nullopt;
    const qint64 n = (negative ? -1 : 1) * significant.toLongLong();
    if (n > MaxAmountInWords)
        return std::nullopt;
    if (n <= 0)
        return QString();

    // The digit count d follows from the value; the groups are cut from the left of the
    // text as written, the top group taking d mod 3 (or 3) characters.
    int d = 0;
    for (qint64 limit = 1; limit <= n; limit *= 10)
        ++d;
    QString groups[5]; // [1] billions .. [4] units
    if (n < 1000) {
        groups[4] = s;
    } else {
        const int groupCount = (d + 2) / 3;
        const int top = d - 3 * (groupCount - 1);
        int pos = 0;
        for (int g = 5 - groupCount; g <= 4; ++g) {
            const int len = g == 5 - groupCount ? top : 3;
            groups[g] = s.mid(pos, len);
            pos += len;
        }
    }
    GroupWords words;
    for (int g = 1; g <= 4; ++g) {
        if (groups[g].isEmpty())
            continue;
        const std::optional<int> v = groupValue(groups[g]);
        if (!v)
            return std::nullopt;
        words[size_t(g - 1)] = groupWords(*v);
    }
    return joinGroupWords(words, WordsJoin::Printout);
}

QString joinGroupWords(const GroupWords &words, WordsJoin join)
{
    int pattern = 0;
    for (int g = 1; g <= 4; ++g)
        if (!words[size_t(g - 1)].isEmpty())
            pattern |= 1 << (4 - g);
    if (pattern == 0)
        return {};
    Q_ASSERT(kAssembly[pattern].pattern == pattern);
    QString out;
    for (const Piece &p : kAssembly[pattern].pieces) {
        out += p.group == 0 ? p.text : words[size_t(p.group - 1)];
    }
    if (join == WordsJoin::Printout)
        out += kUnit;
    return out;
}

QString amountInWords(Rials amount)
{
    if (amount <= Rials() || amount > Rials(MaxAmountInWords))
        return {};
    return amountInWords(amount.toString()).value_or(QString());
}

} // namespace tarvan::reporting
