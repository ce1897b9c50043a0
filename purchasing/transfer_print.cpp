// SPDX-License-Identifier: GPL-3.0-or-later
#include "purchasing/transfer_print.h"
#include "purchasing/transfer_sql.h"

#include "db/insert_statement.h"
#include "db/schema.h"
#include "db/transaction.h"

namespace tarvan::purchasing {

using namespace transfersql;

qint64 expectedSheetNumber()
{
    return db::scalar(QStringLiteral("SELECT COALESCE(MAX(\"RPIMAR\"), 0) FROM \"MMMMM\"")).toLongLong() + 1;
}

reporting::ReportData sheetPrint(const SheetPrintHeader &h)
{
    db::Transaction tx;
    db::exec(QStringLiteral("DELETE FROM \"MPRIN1\" WHERE \"OPRATO\" = ?"), {h.operatorKey});
    db::exec(db::insertStatement(QStringLiteral("MPRIN1"),
                                 {QStringLiteral("NUMFAM"), QStringLiteral("NUMEOP"), QStringLiteral("OPRATO"),
                                  QStringLiteral("TARIKH"), QStringLiteral("TOZIHT"), QStringLiteral("NBE"),
                                  QStringLiteral("TARIKG"), QStringLiteral("username"), QStringLiteral("SHOMAR")}),
             {orNull(h.manualNumber), orNull(h.operatorKey), orNull(h.operatorKey), orNull(h.date), orNull(h.remarks),
              orNull(h.pharmacyName), orNull(h.today), orNull(h.userName), orNull(h.number)});
    tx.commit();
    reporting::ReportData data;
    data.rows = reporting::rowsOf(
        QStringLiteral("SELECT * FROM \"M\" WHERE \"OPRATO\" = ? ORDER BY \"RADEF\", \"PRIMAR\""), {h.operatorKey});
    data.headers.insert(QStringLiteral("MPRIN1"),
                        reporting::rowsOf(QStringLiteral("SELECT * FROM \"MPRIN1\" WHERE \"OPRATO\" = ?"), {h.operatorKey}));
    return data;
}

reporting::ReportData listPrint(const catalogue::Search &result, const QString &operatorKey,
                                const QString &pharmacyName, const QString &today)
{
    reporting::ReportData data;
    if (result.kind != catalogue::Search::Kind::Query)
        return data;
    db::Transaction tx;
    QVariantList params{operatorKey};
    params << result.params;
    db::exec(QStringLiteral("UPDATE \"M2\" SET \"OPRATO\" = ? WHERE \"NUMFA\" IN (SELECT \"NUMFA\" FROM (%1) listed)")
                 .arg(result.sql),
             params);
    db::exec(QStringLiteral("DELETE FROM \"MPRIN2\" WHERE \"OPRATO\" = ?"), {operatorKey});
    db::exec(db::insertStatement(QStringLiteral("MPRIN2"),
                                 {QStringLiteral("NBE"), QStringLiteral("OPRATO"), QStringLiteral("TARIKG")}),
             {orNull(pharmacyName), operatorKey, orNull(today)});
    tx.commit();
    data.rows = reporting::rowsOf(result.sql, result.params);
    data.headers.insert(QStringLiteral("MPRIN2"),
                        reporting::rowsOf(QStringLiteral("SELECT * FROM \"MPRIN2\" WHERE \"OPRATO\" = ?"), {operatorKey}));
    return data;
}

reporting::ReportRequest transferPrintRequest(const QString &code, bool persian)
{
    reporting::ReportRequest r;
    r.viewer = reporting::Viewer::Main;
    r.caller = QStringLiteral("TForm15");
    r.selector = QStringLiteral("Edit34");
    r.code = code;
    if (code == QLatin1String("T"))
        r.options = {persian ? QStringLiteral("RadioButton2") : QStringLiteral("RadioButton1")};
    else
        r.options = {persian ? QStringLiteral("RadioButton6") : QStringLiteral("RadioButton5")};
    return r;
}

} // namespace tarvan::purchasing
