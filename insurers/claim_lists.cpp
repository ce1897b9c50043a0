// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/claim_lists.h"

#include "db/database.h"
#include "db/insert_statement.h"
#include "db/statement_cache.h"
#include "db/transaction.h"

#include <QSqlRecord>

namespace tarvan::insurers {

namespace {

QSqlQuery selectOnePlan(const ClaimSelection &s)
{
    // The oil-company and contract lists: the one plan by visit date; ordered by the
    // prescriber's specialty group too when the registration order is chosen.
    const QString order = s.byRegistration ? QStringLiteral(" ORDER BY \"TARIWW\", \"NUMEPB\", \"SHOMAR\"")
                                           : QStringLiteral(" ORDER BY \"TARIWW\", \"SHOMAR\"");
    return db::exec(QStringLiteral("SELECT * FROM \"C2\" WHERE \"TARIWW\" >= ? AND \"TARIWW\" <= ? AND \"NOEFRO\" = ?") + order,
                    {s.from, s.to, s.plan});
}

QVariantMap rowMap(const QSqlQuery &q)
{
    QVariantMap row;
    const QSqlRecord rec = q.record();
    for (int i = 0; i < rec.count(); ++i)
        row.insert(rec.fieldName(i), q.value(i));
    return row;
}

} // namespace

int claimListPage(int position)
{
    // The counter restarts when it reaches 36, so the first page is one short.
    return position / 36 + 1;
}

QString insurerListCode(const QString &feePayer, bool veteranFee)
{
    if (veteranFee)
        return QStringLiteral("E");
    if (feePayer == QStringLiteral("بيمه شده"))
        return QStringLiteral("A");
    if (feePayer == QStringLiteral("سازمان"))
        return QStringLiteral("B");
    if (feePayer == QStringLiteral("مشترک"))
        return QStringLiteral("C");
    return {};
}

reporting::ReportData writeClaimList(const ClaimListRequest &request)
{
    reporting::ReportData data;
    db::Transaction tx;
    QSqlQuery q = request.kind == ClaimListKind::Insurer ? selectClaimPrescriptions(request.selection)
                                                          : selectOnePlan(request.selection);
    while (q.next())
        data.rows << rowMap(q);
    q.finish();
    const QString stamp = QStringLiteral("UPDATE \"C2\" SET \"SHSAFE\" = ?, \"OPRATO\" = ? WHERE \"PRIMAR\" = ?");
    for (int i = 0; i < data.rows.size(); ++i) {
        QVariantMap &row = data.rows[i];
        const int page = claimListPage(i + 1);
        db::execCached(stamp, {page, request.operatorKey, row.value(QStringLiteral("PRIMAR"))});
        row.insert(QStringLiteral("SHSAFE"), page);
        row.insert(QStringLiteral("OPRATO"), request.operatorKey);
    }
    db::exec(QStringLiteral("DELETE FROM \"CPRIN4\" WHERE \"OPRATO\" = ?"), {request.operatorKey});
    const QVariantMap header{{QStringLiteral("TARKH1"), request.periodStart}, {QStringLiteral("TARKH2"), request.periodEnd},
                             {QStringLiteral("TARIKG"), request.today},       {QStringLiteral("NBE"), request.pharmacyName},
                             {QStringLiteral("OPRATO"), request.operatorKey}, {QStringLiteral("NOF"), request.selection.plan}};
    db::exec(db::insertStatement(QStringLiteral("CPRIN4"),
                                 {QStringLiteral("TARKH1"), QStringLiteral("TARKH2"), QStringLiteral("TARIKG"),
                                  QStringLiteral("NBE"), QStringLiteral("OPRATO"), QStringLiteral("NOF")}),
             {header.value(QStringLiteral("TARKH1")), header.value(QStringLiteral("TARKH2")),
              header.value(QStringLiteral("TARIKG")), header.value(QStringLiteral("NBE")),
              header.value(QStringLiteral("OPRATO")), header.value(QStringLiteral("NOF"))});
    tx.commit();
    data.headers.insert(QStringLiteral("CPRIN4"), {header});
    return data;
}

} // namespace tarvan::insurers
