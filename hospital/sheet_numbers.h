// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A sheet's number as a whole number, read from its text column. The same text keys the
// sheets' number indexes and the look-up of the next number, so that the look-up is one
// step down an index however many sheets a stay already holds: each engine reaches an
// expression index only through the expression written exactly as the index has it.
#include <QString>

namespace tarvan::hospital::sheet_numbers {

// Only whole numbers count, so that a stray text in an old row breaks no posting.
inline QString postgresExpression()
{
    return QStringLiteral("CASE WHEN \"RNOSHK\" ~ '^[0-9]{1,15}$' THEN CAST(\"RNOSHK\" AS BIGINT) END");
}

inline QString sqliteExpression()
{
    return QStringLiteral("CASE WHEN \"RNOSHK\" <> '' AND \"RNOSHK\" NOT GLOB '*[^0-9]*' AND LENGTH(\"RNOSHK\") <= 15 "
                          "THEN CAST(\"RNOSHK\" AS INTEGER) END");
}

} // namespace tarvan::hospital::sheet_numbers
