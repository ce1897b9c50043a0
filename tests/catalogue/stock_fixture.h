// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Document rows the stock tests fill: purchases, returns, transfers and prescription headers.
#include "db/database.h"
#include "db/schema.h"

#include <QStringList>
#include <QVariantMap>

namespace tarvan::test {

inline void documentRow(const QString &table, qint64 code, const QString &day, const QString &number, qint64 price,
                        const QString &location)
{
    insertRow(table, {{QStringLiteral("NUMFA"), 1}, {QStringLiteral("COD1"), code}, {QStringLiteral("TARIKH"), day},
                   {QStringLiteral("SAAT"), QStringLiteral("10:00:00")}, {QStringLiteral("NAMBER"), number},
                   {QStringLiteral("BUYUNI"), price}, {QStringLiteral("ANTGAL"), location},
                   {QStringLiteral("NUMEFR"), QStringLiteral("seller")}});
}

inline void prescription(qint64 number, const QString &kind, const QString &day)
{
    insertRow(QStringLiteral("C2"), {{QStringLiteral("NUMFA"), number}, {QStringLiteral("NOEFRO"), kind},
                                  {QStringLiteral("TARIKS"), day}, {QStringLiteral("HAGHFA"), 500},
                                  {QStringLiteral("DASTMO"), 100}});
}

} // namespace tarvan::test
