// SPDX-License-Identifier: GPL-3.0-or-later
#include "hospital/discharge_bill.h"

#include "hospital/hospital_markers.h"

namespace tarvan::hospital {

namespace {

// The bill keeps the sheets' amounts as the text of whole numbers; they are summed as 64-bit.
BillGroup group(const QString &condition, const QVariantList &params, const QSqlDatabase &db)
{
    QSqlQuery q = db::exec(QStringLiteral("SELECT COUNT(*), COALESCE(SUM(CAST(\"HAGHFA\" AS BIGINT)), 0), "
                                          "COALESCE(SUM(CAST(\"JAMBAH\" AS BIGINT)), 0), "
                                          "COALESCE(SUM(CAST(\"GHABEL\" AS BIGINT)), 0) "
                                          "FROM \"hospital_APRIN4\" WHERE %1 AND \"OPRATO\" = ?")
                               .arg(condition),
                           params, db);
    BillGroup g;
    if (q.next()) {
        g.count = q.value(0).toLongLong();
        g.fee = Rials(q.value(1).toLongLong());
        g.goods = Rials(q.value(2).toLongLong());
        g.payable = Rials(q.value(3).toLongLong());
    }
    return g;
}

// The sheet columns the bill copies, in the bill's order; amounts as the text of the number.
const QStringList BillColumns{
    QStringLiteral("TARIKS"), QStringLiteral("TARIK1"), QStringLiteral("SAATSA"), QStringLiteral("NUMEOP"),
    QStringLiteral("NBKHSH"), QStringLiteral("NB"),     QStringLiteral("COD"),    QStringLiteral("NK"),
    QStringLiteral("N"),      QStringLiteral("P"),      QStringLiteral("R"),      QStringLiteral("TB"),
    QStringLiteral("SB"),     QStringLiteral("GHABEL"), QStringLiteral("HAGHFA"), QStringLiteral("DASTMO"),
    QStringLiteral("JAMBAH"), QStringLiteral("TOZHAT"), QStringLiteral("BB"),     QStringLiteral("RNOSHK"),
    QStringLiteral("LEISTJ"), QStringLiteral("MARJOO"), QStringLiteral("TAKNOS")};

} // namespace

void copySheetsToBill(const QString &operatorKey, const QString &condition, const QVariantList &params,
                      const QSqlDatabase &db)
{
    QStringList targets{QStringLiteral("\"OPRATO\"")};
    QStringList sources{QStringLiteral("?")};
    for (const QString &c : BillColumns) {
        targets << QStringLiteral("\"%1\"").arg(c);
        sources << QStringLiteral("CAST(\"%1\" AS TEXT)").arg(c);
    }
    db::exec(QStringLiteral("INSERT INTO \"hospital_APRIN4\" (%1) SELECT %2 FROM \"AA2\" WHERE %3 ORDER BY \"NUMFA\"")
                 .arg(targets.join(QStringLiteral(", ")), sources.join(QStringLiteral(", ")), condition),
             QVariantList{operatorKey} + params, db);
}

BillGroups billGroups(const QString &operatorKey, const QSqlDatabase &db)
{
    const QString returned = QString::fromUtf8(markers::Return);
    const QString single = QString::fromUtf8(markers::SinglePrescription);
    const QString plain = QStringLiteral("\"BB\" = ? AND \"TAKNOS\" <> ? AND \"MARJOO\" <> ?");
    BillGroups g;
    g.ward = group(plain, {QStringLiteral("A"), single, returned, operatorKey}, db);
    g.operatingRoom = group(plain, {QStringLiteral("B"), single, returned, operatorKey}, db);
    g.returns = group(QStringLiteral("\"MARJOO\" = ?"), {returned, operatorKey}, db);
    g.singles = group(QStringLiteral("\"TAKNOS\" = ?"), {single, operatorKey}, db);
    return g;
}

} // namespace tarvan::hospital
