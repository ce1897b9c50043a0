// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QSqlRecord>
#include <QString>
#include <QVariant>

namespace tarvan::dispensing {

// A record's column, or null where the record has no such column, without the warning
// QSqlRecord::value gives for an unknown name.
inline QVariant fieldValue(const QSqlRecord &row, const QString &column)
{
    return row.indexOf(column) < 0 ? QVariant() : row.value(column);
}

} // namespace tarvan::dispensing
