// SPDX-License-Identifier: GPL-3.0-or-later
#include "clinic/reception_reports.h"

#include "db/database.h"
#include "db/insert_statement.h"
#include "db/schema.h"
#include "db/saved_text.h"
#include "db/text_fold.h"
#include "db/transaction.h"
#include "dispensing/record_rows.h"

#include <QSqlQuery>

namespace tarvan::clinic {

namespace {

const QString Range = QStringLiteral("\"TRIKHP\" >= ? AND \"TRIKHP\" <= ?");
const QString AdmissionsSql = QStringLiteral("SELECT * FROM \"PPDARMANGAH\" WHERE %1 ORDER BY %2");
// The oil company's plans are written with the Persian kaf; the same words with the Arabic
// kaf name another plan, which stays in the list.
const QString OilCompanyPlans = QStringLiteral(u"\u0634\u0631\u06A9\u062A \u0646\u0641\u062A%");

QList<QSqlRecord> admissions(const QString &where, const QString &order, const QVariantList &values)
{
    return allRecords(db::exec(AdmissionsSql.arg(where, order), values));
}

// A patient box as the start of its column: typed text folded, wildcards taken literally.
QString startOf(const QString &typed, bool digits = false)
{
    return escapeLike(searchText(digits ? foldDigits(typed) : foldInput(typed))) + QLatin1Char('%');
}

} // namespace

QList<QSqlRecord> receptionList(ReceptionList list, const ListBoxes &b)
{
    const QString byKey = QStringLiteral("\"PRIMAR\"");
    switch (list) {
    case ReceptionList::Visits:
        return admissions(Range, byKey, {b.from, b.to});
    case ReceptionList::ByPatient:
        return admissions(Range + QStringLiteral(" AND \"NAMEBEMAR\" LIKE ? ESCAPE '\\' AND \"NAMEBEMARB\" LIKE ? "
                                                 "ESCAPE '\\' AND \"NUMBARDAFTAR\" LIKE ? ESCAPE '\\'"),
                          QStringLiteral("\"TRIKHP\", \"PRIMAR\""),
                          {b.from, b.to, startOf(b.firstName), startOf(b.lastName), startOf(b.booklet, true)});
    case ReceptionList::ByDoctor:
        return admissions(Range + QStringLiteral(" AND \"NAMEPZ\" = ? AND \"NAMEPZB\" = ?"), byKey,
                          {b.from, b.to, b.doctorFirstName, b.doctorLastName});
    case ReceptionList::Receipts:
        return admissions(Range + QStringLiteral(" AND \"NOF\" NOT LIKE ?"), byKey, {b.from, b.to, OilCompanyPlans});
    case ReceptionList::DoctorsVisits:
    case ReceptionList::AdmissionCosts:
        return admissions(Range, byKey, {b.from, b.to});
    case ReceptionList::DoctorOnPlan:
        return admissions(Range + QStringLiteral(" AND \"NAMEPZ\" = ? AND \"NAMEPZB\" = ? AND \"NOF\" = ?"), byKey,
                          {b.from, b.to, b.doctorFirstName, b.doctorLastName, b.plan});
    case ReceptionList::PharmacyCosts:
        return allRecords(db::exec(QStringLiteral("SELECT * FROM \"C2\" WHERE \"TARIKS\" >= ? AND \"TARIKS\" <= ? "
                                                  "ORDER BY \"PRIMAR\""),
                                   {b.from, b.to}));
    }
    return {};
}

bool listIsCounted(ReceptionList list)
{
    return list != ReceptionList::DoctorOnPlan && list != ReceptionList::AdmissionCosts
           && list != ReceptionList::PharmacyCosts;
}

const QList<ReportChoice> &reportChoices()
{
    using L = ReceptionList;
    static const QList<ReportChoice> choices{
        {QStringLiteral("RadioButton1"), L::Visits, QStringLiteral("P\\DARNANGH2")},
        {QStringLiteral("RadioButton7"), L::Visits, QStringLiteral("P\\DARNANGH22")},
        {QStringLiteral("RadioButton3"), L::ByDoctor, QStringLiteral("P\\DARNANGH8")},
        {QStringLiteral("RadioButton2"), L::ByPatient, QStringLiteral("P\\DARNANGH8")},
        {QStringLiteral("RadioButton5"), L::Receipts, QStringLiteral("P\\DARNANGH1")},
        {QStringLiteral("RadioButton13"), L::Receipts, QStringLiteral("P\\DARNANGH1-1")},
        {QStringLiteral("RadioButton4"), L::DoctorsVisits, QStringLiteral("P\\DARNANGH88")},
        {QStringLiteral("RadioButton14"), L::DoctorsVisits, QStringLiteral("P\\DARNANGH8")},
        {QStringLiteral("RadioButton8"), L::DoctorsVisits, QStringLiteral("P\\DARNANGH8-1")},
        {QStringLiteral("RadioButton6"), L::DoctorOnPlan, QStringLiteral("P\\DARNANGH7")},
        {QStringLiteral("RadioButton9"), L::DoctorsVisits, QStringLiteral("P\\DARNANGH11")},
        {QStringLiteral("RadioButton10"), L::DoctorsVisits, QStringLiteral("P\\DARNANGH12")},
        {QStringLiteral("RadioButton11"), L::DoctorsVisits, QStringLiteral("P\\DARNANGH13")},
        {QStringLiteral("RadioButton12"), L::DoctorsVisits, QStringLiteral("P\\DARNANGH14")},
        {QStringLiteral("RadioButton15"), L::AdmissionCosts, QStringLiteral("P\\DARNANGH34")},
        {QStringLiteral("RadioButton16"), L::PharmacyCosts, QStringLiteral("P\\DARNANGH34-1")},
    };
    return choices;
}

void writeListHeader(const QString &operatorKey, const ListHeader &h)
{
    replaceOperatorHeader(QStringLiteral("PPRIN1"), operatorKey,
                       {QStringLiteral("NBE"), QStringLiteral("TAREKHP"), QStringLiteral("TAREKH1"),
                        QStringLiteral("TAREKH2"), QStringLiteral("OPERATOR")},
                       {h.centreName, h.printDate, h.from, h.to, h.receptionist});
}

QList<QVariantMap> listHeaderRows(const QString &operatorKey)
{
    return reporting::rowsOf(QStringLiteral("SELECT \"NBE\", \"TAREKHP\", \"TAREKH1\", \"TAREKH2\", \"OPERATOR\" "
                                            "FROM \"PPRIN1\" WHERE \"OPRATO\" = ?"),
                             {operatorKey});
}

QString directPrintTemplate(DirectPrint print)
{
    switch (print) {
    case DirectPrint::QueueNumber: return QStringLiteral("P\\SHOMARE");
    case DirectPrint::FeeReceipt: return QStringLiteral("P\\RESED");
    case DirectPrint::AdmissionFees: return QStringLiteral("P\\RESED1");
    }
    return {};
}

reporting::ReportData directPrintData(DirectPrint print, qint64 key, const QString &operatorKey,
                                      const PrintHeader &h)
{
    replaceOperatorHeader(QStringLiteral("PPRIN2"), operatorKey,
                       {QStringLiteral("NBE"), QStringLiteral("TAREKGZ"), QStringLiteral("OPERATOR")},
                       {h.centreName, h.printDate, h.receptionist});
    reporting::ReportData data;
    data.headers.insert(QStringLiteral("PPRIN2"),
                        reporting::rowsOf(QStringLiteral("SELECT \"NBE\", \"TAREKGZ\", \"OPERATOR\" FROM \"PPRIN2\" "
                                                         "WHERE \"OPRATO\" = ?"),
                                          {operatorKey}));
    switch (print) {
    case DirectPrint::QueueNumber:
        data.rows = reporting::rowsOf(QStringLiteral("SELECT * FROM \"PPDARMANGAH\" WHERE \"PRIMAR\" = ?"), {key});
        break;
    case DirectPrint::FeeReceipt:
        data.rows = reporting::rowsOf(QStringLiteral("SELECT * FROM \"PDARMANGAH\" WHERE \"PRIM\" = ?"), {key});
        break;
    case DirectPrint::AdmissionFees:
        data.rows = reporting::rowsOf(
            QStringLiteral("SELECT * FROM \"PDARMANGAH\" WHERE \"PRIMAR\" = ? ORDER BY \"PRIM\""), {key});
        break;
    }
    return data;
}

void replaceOperatorHeader(const QString &table, const QString &operatorKey, const QStringList &columns,
                           const QStringList &values)
{
    QVariantList bound{operatorKey};
    for (int i = 0; i < columns.size(); ++i)
        bound << db::cutSavedText(table, columns.at(i), values.at(i));
    db::Transaction tx;
    db::exec(QStringLiteral("DELETE FROM %1 WHERE \"OPRATO\" = ?").arg(db::quoted(table)), {operatorKey});
    db::exec(db::insertStatement(table, QStringList{QStringLiteral("OPRATO")} + columns), bound);
    tx.commit();
}

QList<QVariantMap> reportRows(const QList<QSqlRecord> &rows)
{
    QList<QVariantMap> maps;
    for (const QSqlRecord &row : rows) {
        QVariantMap map;
        for (int i = 0; i < row.count(); ++i)
            map.insert(row.fieldName(i), row.value(i));
        maps << map;
    }
    return maps;
}

} // namespace tarvan::clinic
