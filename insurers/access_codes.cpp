// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/access_codes.h"

#include <QRegularExpression>

namespace tarvan::insurers {

bool isPlanGridCodeForm(const QString &text)
{
    static const QRegularExpression form(QStringLiteral("^[0-9]{1,7}$"));
    return form.match(text).hasMatch();
}

bool planGridCodeMatches(const QString &typed)
{
    return isPlanGridCodeForm(typed) && storedCodeMatches(PlanGridCode, typed);
}

bool setPlanGridCode(const QString &plain)
{
    if (!isPlanGridCodeForm(plain))
        return false;
    setStoredCode(PlanGridCode, plain);
    return true;
}

bool wipeCodeMatches(const QString &typed)
{
    return storedCodeMatches(WipeCode, typed);
}

bool setWipeCode(const QString &plain)
{
    if (plain.isEmpty())
        return false;
    setStoredCode(WipeCode, plain);
    return true;
}

} // namespace tarvan::insurers
