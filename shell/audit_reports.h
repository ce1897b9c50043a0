// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The management window's audit reports: which table each report selector lists.
#include <QList>
#include <QString>
#include <QVariantMap>

namespace tarvan {

// The table the audit report of `selector` lists ("A" deleted hospital prescriptions ... "F"
// the price-change log); empty for a selector without a table of its own.
QString auditTableOf(const QString &selector);

// Every row of the selector's table; none when the selector has no table or the table does
// not exist in this database. Throws db::DbError.
QList<QVariantMap> auditRows(const QString &selector);

} // namespace tarvan
