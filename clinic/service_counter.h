// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Who works the service counter: its operator key and the user's work group.
#include <QString>

namespace tarvan::clinic {

// The counter's operator key: first name, one blank, family name.
inline QString counterOperatorKey(const QString &firstName, const QString &family)
{
    return firstName + QLatin1Char(' ') + family;
}

// The work group (`pgroh.grohkari`) of the staff row with these names, the family name
// matched with `name` and the first name with `nameb`; empty when there is none. Throws DbError.
QString workGroupOfUser(const QString &family, const QString &firstName);

} // namespace tarvan::clinic
