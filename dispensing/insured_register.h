// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The insured-population register (another system's tables in the same database) as the
// clinic reception and the dispensing window both read it: the service status of a member,
// the names behind its codes, the age by the year numbers and the row colour of a relation.
#include <QSqlRecord>
#include <QString>
#include <QVariantList>
#include <optional>

namespace tarvan::insured {

namespace texts {
inline const QString Employed = QStringLiteral(u"شاغل");
inline const QString Retired = QStringLiteral(u"بازنشسته");
inline const QString Other = QStringLiteral(u"ساير");
// The employment type whose family the reception marks with "*".
inline const QString ContractEmployee = QStringLiteral(u"قراردادي");
} // namespace texts

// "شاغل", "بازنشسته" or "ساير" for the status codes 1 to 3; nothing for any other code.
std::optional<QString> statusText(const QString &statusCode);

// The `Name` of the code table's row whose key columns equal `values`; empty when a value is
// null, empty or no whole number, or when no row matches. Throws db::DbError.
QString codeName(const QString &table, const QStringList &keys, const QVariantList &values);
// The name of the exit reason of the row (by its grade and reason). Throws db::DbError.
QString exitReasonName(const QSqlRecord &row);
// The name of a relation code. Throws db::DbError.
QString relationName(const QString &relation);

// The age in whole years: the year of `date` minus the year of the birth date (their first
// four characters); nothing when either is no number.
std::optional<int> ageInYears(const QString &date, const QString &birthDate);

// The font colour of a family row by its relation code, as a BGR number: the employee, the
// spouse, the children and the other dependants (4 to 7) have their own colours; 0 and 8
// take `zeroOrEight`, which the two windows draw differently; any other code nothing (the
// grid's own colour).
std::optional<int> relationColour(const QString &relation, int zeroOrEight);

// A row value as the grids show it: empty for a null or a missing column.
QString shownText(const QSqlRecord &row, const QString &column);

} // namespace tarvan::insured
