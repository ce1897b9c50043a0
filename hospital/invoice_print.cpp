// SPDX-License-Identifier: GPL-3.0-or-later
#include "hospital/invoice_print.h"

#include "db/database.h"
#include "db/insert_statement.h"
#include "db/transaction.h"

using namespace Qt::StringLiterals;

namespace tarvan::hospital {

namespace {

// The line columns the invoice layouts print, in line order.
const QString LineColumns = u"\"RADEF\", CAST(\"COD1\" AS TEXT) AS \"COD1\", \"NAME1\", \"FORM\", \"DOZ\", "
                            "\"NAMBER\", \"SALE\", \"SALTOT\", \"KHAREJ\", \"MARJOO\""_s;

reporting::ReportData writeInvoiceHeader(const InvoiceHeader &h, const QString &operatorKey)
{
    const QStringList columns{u"NK"_s,     u"N"_s,   u"RP"_s,     u"P"_s,      u"R"_s,   u"NB"_s,
                              u"TARIKH"_s, u"SAL"_s, u"SALTOT"_s, u"OPRATO"_s, u"NBE"_s, u"HAGHFA"_s};
    QVariantList values;
    // The text columns are never null: an empty box is written as an empty text.
    for (const QString &v : {h.familyName, h.firstName, h.fileNumber, h.caseRecord, h.sheetNumber, h.place, h.date,
                             h.goods, h.payable, operatorKey, h.pharmacy, h.fee})
        values << (v.isNull() ? u""_s : v);
    db::exec(u"DELETE FROM \"hospital_APRIN1\" WHERE \"OPRATO\" = ?"_s, {operatorKey});
    db::exec(db::insertStatement(u"hospital_APRIN1"_s, columns), values);
    reporting::ReportData data;
    QVariantMap row;
    for (int i = 0; i < columns.size(); ++i)
        row.insert(columns.at(i), values.at(i));
    data.headers.insert(u"APRIN1"_s, {row});
    return data;
}

} // namespace

InvoiceHeader postedInvoiceHeader(const PostedSheet &s, const QString &pharmacy)
{
    return InvoiceHeader{s.familyName, s.firstName, s.fileNumber, s.caseRecord,
                         s.sheetNumber, s.place, s.date, QString::number(s.goods.value()),
                         QString::number(s.payable.value()), pharmacy, QString::number(s.fee.value())};
}

reporting::ReportData invoicePrint(const InvoiceHeader &header, const QString &operatorKey)
{
    db::Transaction tx;
    reporting::ReportData data = writeInvoiceHeader(header, operatorKey);
    data.rows = reporting::rowsOf(
        u"SELECT %1 FROM \"hospital_AA\" WHERE \"OPRATO\" = ? ORDER BY \"RADEF\", \"PRIMAR\""_s.arg(LineColumns),
        {operatorKey});
    tx.commit();
    return data;
}

std::optional<reporting::ReportData> postedInvoicePrint(qint64 number, const QString &operatorKey,
                                                        const QString &pharmacy)
{
    const std::optional<PostedSheet> sheet = readPostedSheet(number);
    if (!sheet)
        return std::nullopt;
    db::Transaction tx;
    reporting::ReportData data = writeInvoiceHeader(postedInvoiceHeader(*sheet, pharmacy), operatorKey);
    // The print names the invoice by its new number, which the header table has no column for.
    data.headers[u"APRIN1"_s].first().insert(u"NUMFA"_s, QString::number(number));
    data.rows = reporting::rowsOf(
        u"SELECT %1 FROM \"AA22\" WHERE \"NUMFA\" = ? ORDER BY \"RADEF\", \"PRIMAR\""_s.arg(LineColumns), {number});
    tx.commit();
    return data;
}

} // namespace tarvan::hospital
