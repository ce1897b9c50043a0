// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

namespace tarvan::db {

// The driver's text of a failure without the values it quotes: PostgreSQL names the bound
// values in its DETAIL and CONTEXT lines ("Key (x)=(...)", "parameter $1 = '...'") and in
// the message itself ('invalid input syntax for type bigint: "..."'). The statement, the
// columns and constraints named and the reason stay. DbError keeps only this text, and the
// log gets only this text.
QString textWithoutValues(const QString &driverText);

} // namespace tarvan::db
