// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Posted hospital lines and saved outpatient lines for the report tests, and report rows as
// texts to compare.
#include "db/database.h"

#include <QStringList>
#include <QVariantMap>

namespace tarvan::test::sales {

// A posted hospital line; `day` is the eight-digit text of TARIK1.
inline void hospitalLine(qint64 sheet, qint64 code, const QString &type, const QString &kind, const QString &day,
                         const QString &quantity, qint64 amount = 0)
{
    static int row = 0;
    db::exec(QStringLiteral("INSERT INTO \"AA22\" (\"NUMFA\", \"RADEF\", \"COD1\", \"MARJOO\", \"BB\", \"TARIK1\", "
                            "\"NAMBER\", \"SALTOT\") VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
             {sheet, ++row, code, type, kind, day, quantity, amount});
}

// A saved outpatient line; its TARIK1 is a number.
inline void outpatientLine(qint64 prescription, qint64 code, qint64 day, const QString &quantity, qint64 amount = 0)
{
    db::exec(QStringLiteral("INSERT INTO \"C22\" (\"NUMFA\", \"RADEF\", \"COD1\", \"NAMBER\", \"SALTOT\", \"TARIK1\") "
                            "VALUES (?, 1, ?, ?, ?, ?)"),
             {prescription, code, quantity, amount, day});
}

// Each row as its values of `columns` joined by "|".
inline QStringList rowsAsText(const QList<QVariantMap> &rows, const QStringList &columns)
{
    QStringList out;
    for (const QVariantMap &row : rows) {
        QStringList cells;
        for (const QString &c : columns)
            cells << row.value(c).toString();
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}

} // namespace tarvan::test::sales
