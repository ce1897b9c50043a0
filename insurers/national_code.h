// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The national code's check digit, as every window that takes the code checks it: the
// digits of the text, padded in front with zeros to ten and cut to ten; ten equal digits
// are never a code.
#include <QString>

namespace tarvan::insurers {

inline bool nationalCodeValid(const QString &text)
{
    QString s;
    for (const QChar c : text)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            s += c;
    while (s.size() < 10)
        s.prepend(QLatin1Char('0'));
    s.truncate(10);
    if (s.count(s.at(0)) == 10)
        return false;
    int sum = 0;
    for (int i = 0; i < 9; ++i)
        sum += s.at(i).digitValue() * (10 - i);
    const int r = sum % 11;
    const int c = s.at(9).digitValue();
    return r < 2 ? c == r : c == 11 - r;
}

// Said where a wrong code is refused.
inline const QString WrongNationalCode = QStringLiteral(u"کد ملي اشتباه است");

} // namespace tarvan::insurers
