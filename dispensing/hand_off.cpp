// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/hand_off.h"

#include "db/database.h"
#include "db/quantity.h"
#include "db/schema.h"
#include "insurers/coverage_decision.h"

#include <QSqlQuery>
#include <array>

namespace tarvan::dispensing {

using db::quoted;

namespace {

// The first row of `table` for the generic code and operator, three columns of it.
std::optional<InsurerFigures> firstFigures(const char *table, const std::array<const char *, 3> &columns,
                                                   const QString &genericCode, const QString &operatorKey)
{
    QSqlQuery q = db::exec(QStringLiteral("SELECT %1, %2, %3 FROM %4 WHERE %5 = ? AND %6 = ? ORDER BY %7")
                               .arg(quoted(QLatin1String(columns[0])), quoted(QLatin1String(columns[1])),
                                    quoted(QLatin1String(columns[2])), quoted(QLatin1String(table)),
                                    quoted(QStringLiteral("COD5")), quoted(QStringLiteral("OPRATO")),
                                    quoted(QStringLiteral("PRIMAR"))),
                           {genericCode, operatorKey});
    if (!q.next())
        return std::nullopt;
    return InsurerFigures{storedRials(q.value(0)), storedRials(q.value(1)), storedRials(q.value(2))};
}

} // namespace

std::optional<HandOffRow> readHandOffRow(const QString &operatorKey, const QString &genericCode)
{
    QSqlQuery q = db::exec(QStringLiteral("SELECT %1, %2, %3, %4, %5, %6 FROM %7 WHERE %8 = ? AND %1 = ? ORDER BY %9")
                               .arg(quoted(QStringLiteral("ADRES3")), quoted(QStringLiteral("ADRES4")),
                                    quoted(QStringLiteral("ADRES5")), quoted(QStringLiteral("ADRES7")),
                                    quoted(QStringLiteral("ADRES8")), quoted(QStringLiteral("ADRES10")),
                                    quoted(QStringLiteral("PADRES")), quoted(QStringLiteral("ADRES6")),
                                    quoted(QStringLiteral("ADRES"))),
                           {operatorKey, genericCode});
    if (!q.next())
        return std::nullopt;
    return HandOffRow{Quantity::displayTextOf(q.value(0)),
                      parseTypedQuantity(Quantity::displayTextOf(q.value(1))),
                      storedRials(q.value(2)),
                      Quantity::displayTextOf(q.value(3)),
                      Quantity::displayTextOf(q.value(4)),
                      readAmountText(Quantity::displayTextOf(q.value(5)))};
}

std::optional<InsurerFigures> readHealthInsurerFigures(const QString &genericCode, const QString &operatorKey)
{
    return firstFigures("CINTERNET", {"a9", "CONTOROL2", "CONTOROL1"}, genericCode, operatorKey);
}

std::optional<InsurerFigures> readSocialInsurerFigures(const QString &genericCode, const QString &operatorKey)
{
    return firstFigures("taminc2", {"DRTOTA", "SAHMBE", "SALTOT"}, genericCode, operatorKey);
}

} // namespace tarvan::dispensing
