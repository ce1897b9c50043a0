// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Health-insurance lines written and read straight in the table, for the checks' tests.
#include "db/database.h"
#include "db/insert_statement.h"
#include "db/schema.h"

#include <QStringList>
#include <QVariantMap>

namespace tarvan::test {

// One line of `op` with combination number 0 and item code 0; `values` names the other
// columns set.
inline qint64 addHealthLine(const QString &op, const QVariantMap &values)
{
    QStringList columns{QStringLiteral("OPRATO"), QStringLiteral("b1"), QStringLiteral("COD1")};
    QVariantList bound{op, 0, 0};
    for (auto it = values.begin(); it != values.end(); ++it) {
        columns << it.key();
        bound << it.value();
    }
    return db::insertReturningKey(db::insertStatement(QStringLiteral("CINTERNET"), columns), QStringLiteral("PRIMAR"),
                                  bound);
}

inline QVariant healthLineColumn(qint64 key, const char *name)
{
    return db::scalar(QStringLiteral("SELECT \"%1\" FROM \"CINTERNET\" WHERE \"PRIMAR\" = ?").arg(QLatin1String(name)),
                      {key});
}

} // namespace tarvan::test
