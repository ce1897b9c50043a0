// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/dispensing_routines.h"

#include "insurers/national_code.h"

namespace tarvan::dispensing {

namespace {
bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}
} // namespace

QString KeepDigits(const QString &text)
{
    QString digits;
    for (const QChar c : text) {
        if (isAsciiDigit(c))
            digits += c;
    }
    return digits;
}

bool IsDigitsOnly(const QString &text)
{
    for (const QChar c : text) {
        if (!isAsciiDigit(c))
            return false;
    }
    return true;
}

bool IsPercent(const QString &text, bool *ok)
{
    bool read = false;
    const double value = text.trimmed().toDouble(&read);
    if (ok)
        *ok = read;
    // A negative share would turn into a share above the whole on the other side.
    return read && value >= 0 && value < 101;
}

bool CheckNationalCode(const QString &text)
{
    return insurers::nationalCodeValid(text);
}

} // namespace tarvan::dispensing
