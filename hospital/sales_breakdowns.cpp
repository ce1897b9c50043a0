// SPDX-License-Identifier: GPL-3.0-or-later
#include "hospital/sales_breakdowns.h"

#include "catalogue/item_reader.h"
#include "db/insert_statement.h"
#include "db/database.h"
#include "db/schema.h"
#include "db/money.h"
#include "db/quantity.h"
#include "db/text_fold.h"
#include "db/transaction.h"
#include "db/typed_number.h"
#include "hospital/hospital_markers.h"
#include "hospital/stay_dates.h"

#include <QHash>
#include <algorithm>
#include <QSqlQuery>
#include <optional>

namespace tarvan::hospital {

using reporting::ReportData;

namespace {

const QString CountTable = QStringLiteral("APRIN9");
const QString DocumentTable = QStringLiteral("APRIN11");
const QString HeaderTable = QStringLiteral("hospital_APRIN10");

QString normal()
{
    return QString::fromUtf8(markers::Normal);
}
QString returned()
{
    return QString::fromUtf8(markers::Return);
}

// A date box's digits: empty, or the eight digits of a real day.
struct RangeEnd {
    bool valid = true;
    QString digits; // empty: no bound
};

RangeEnd rangeEnd(const QString &typed)
{
    QString text = foldDigits(typed).trimmed();
    text.remove(QLatin1Char('/'));
    if (text.isEmpty())
        return {};
    const QString slashed = dispensing::slashedReportDate(text);
    if (slashed.isEmpty() || !isStayDate(slashed))
        return {false, {}};
    return {true, text};
}

struct Range {
    QString from; // empty: no lower bound
    QString to;   // empty: no upper bound

    // The range condition on a table's TARIK1, compared in the column's own type.
    QString condition(bool numberDate, QVariantList &params) const
    {
        QStringList parts;
        const auto bind = [&](const QString &digits) {
            params << (numberDate ? QVariant(digits.toLongLong()) : QVariant(digits));
        };
        if (!from.isEmpty()) {
            parts << QStringLiteral("\"TARIK1\" >= ?");
            bind(from);
        }
        if (!to.isEmpty()) {
            parts << QStringLiteral("\"TARIK1\" <= ?");
            bind(to);
        }
        return parts.join(QStringLiteral(" AND "));
    }
};

// The print tables' texts read empty, never NULL.
QString emptyIfNull(const QString &text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

// Runs a statement whose "%1" stands for the range condition on its table's TARIK1.
QSqlQuery overRange(const QString &sql, const Range &range, bool numberDate)
{
    QVariantList params;
    const QString where = range.condition(numberDate, params);
    return db::exec(sql.arg(where), params);
}

QString quantityText(const QVariant &value)
{
    return Quantity::fromVariant(value).value_or(Quantity()).toDisplayString();
}

QString amountText(const QVariant &value)
{
    return storedRialsOrZero(value).toString();
}

void writeBreakdownHeader(const Range &range, const ReportStamp &stamp)
{
    dispensing::replaceOperatorRow(HeaderTable,
                                   {QStringLiteral("TAR1"), QStringLiteral("TAR2"), QStringLiteral("TARG"),
                                    QStringLiteral("NBE"), QStringLiteral("OPRATO")},
                                   {emptyIfNull(dispensing::slashedReportDate(range.from)),
                                    emptyIfNull(dispensing::slashedReportDate(range.to)),
                                    stamp.reportDate, stamp.pharmacyName, stamp.operatorKey},
                                   stamp.operatorKey);
}

// ---- count and price reports ----

const QStringList &countColumns()
{
    static const QStringList columns{
        QStringLiteral("ADI"),   QStringLiteral("TADI"),    QStringLiteral("AAD"),  QStringLiteral("BBA"),
        QStringLiteral("BBB"),   QStringLiteral("BBC"),     QStringLiteral("NAMBER"), QStringLiteral("COD1"),
        QStringLiteral("BB"),    QStringLiteral("OPRATO"),  QStringLiteral("ASALTO"), QStringLiteral("MARJOO"),
        QStringLiteral("TMARJOO"), QStringLiteral("MBBA"),  QStringLiteral("MBBB"), QStringLiteral("MBBC"),
        QStringLiteral("MSALTO")};
    return columns;
}

// The column of a hospital kind's quantity: "BBA" for "A"; empty for another kind.
QString kindColumn(const QString &prefix, const QString &kind)
{
    static const QStringList kinds{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    return kinds.contains(kind) ? prefix + kind : QString();
}

// One row of APRIN9 from one group of the hospital's posted lines.
QVariantMap hospitalCountRow(Breakdown kind, const QString &code, const QString &type, const QString &sheetKind,
                             const QString &quantity, const QString &amount, const QString &operatorKey)
{
    QVariantMap row{{QStringLiteral("NAMBER"), quantity},
                    {QStringLiteral("COD1"), code},
                    {QStringLiteral("BB"), sheetKind},
                    {QStringLiteral("OPRATO"), operatorKey}};
    const bool price = kind == Breakdown::ByPrice;
    if (type == normal() && !kindColumn(QStringLiteral("BB"), sheetKind).isEmpty()) {
        row.insert(QStringLiteral("ADI"), normal());
        row.insert(QStringLiteral("TADI"), quantity);
        row.insert(kindColumn(QStringLiteral("BB"), sheetKind), quantity);
        if (price)
            row.insert(QStringLiteral("ASALTO"), amount);
    } else if (price && type == returned() && !kindColumn(QStringLiteral("MBB"), sheetKind).isEmpty()) {
        row.insert(QStringLiteral("MARJOO"), returned());
        row.insert(QStringLiteral("TMARJOO"), quantity);
        row.insert(kindColumn(QStringLiteral("MBB"), sheetKind), quantity);
        row.insert(QStringLiteral("MSALTO"), amount);
    }
    return row;
}

QVariantMap outpatientCountRow(Breakdown kind, const QString &code, const QString &quantity, const QString &amount,
                               const QString &operatorKey)
{
    QVariantMap row{{QStringLiteral("ADI"), normal()},       {QStringLiteral("TADI"), quantity},
                    {QStringLiteral("AAD"), quantity},       {QStringLiteral("NAMBER"), quantity},
                    {QStringLiteral("COD1"), code},          {QStringLiteral("BB"), QStringLiteral("D")},
                    {QStringLiteral("OPRATO"), operatorKey}};
    if (kind == Breakdown::ByPrice)
        row.insert(QStringLiteral("ASALTO"), amount);
    return row;
}

void insertRow(const QString &table, const QStringList &columns, const QVariantMap &row)
{
    QVariantList values;
    values.reserve(columns.size());
    // A column the row leaves unset reads empty, as the table's default.
    for (const QString &c : columns)
        values << emptyIfNull(row.value(c).toString());
    db::exec(db::insertStatement(table, columns), values);
}

// The quantity columns that the printed line of an item adds up, and its amount columns.
const QStringList &summedQuantities()
{
    static const QStringList columns{QStringLiteral("BBA"),  QStringLiteral("BBB"),     QStringLiteral("BBC"),
                                     QStringLiteral("AAD"),  QStringLiteral("TADI"),    QStringLiteral("MBBA"),
                                     QStringLiteral("MBBB"), QStringLiteral("MBBC"),    QStringLiteral("TMARJOO"),
                                     QStringLiteral("NAMBER")};
    return columns;
}
const QStringList &summedAmounts()
{
    static const QStringList columns{QStringLiteral("ASALTO"), QStringLiteral("MSALTO")};
    return columns;
}

struct ItemSums {
    QHash<QString, Quantity> quantities;
    QHash<QString, Rials> amounts;

    void add(const QVariantMap &row)
    {
        for (const QString &c : summedQuantities())
            quantities[c] += Quantity::parse(row.value(c).toString()).value_or(Quantity());
        for (const QString &c : summedAmounts())
            amounts[c] += parseRials(row.value(c).toString()).value_or(Rials());
    }
    void add(const ItemSums &other)
    {
        for (auto it = other.quantities.cbegin(); it != other.quantities.cend(); ++it)
            quantities[it.key()] += it.value();
        for (auto it = other.amounts.cbegin(); it != other.amounts.cend(); ++it)
            amounts[it.key()] += it.value();
    }
    void writeTo(QVariantMap &line) const
    {
        for (const QString &c : summedQuantities())
            line.insert(c, quantities.value(c).toDisplayString());
        for (const QString &c : summedAmounts())
            line.insert(c, formatRials(amounts.value(c)));
    }
};

// The printed lines: one per item, the day rows of every kind added up, with the item's
// names from the item master; and the totals under "TOTALS".
ReportData itemLines(const QList<QVariantMap> &rows)
{
    QList<qint64> order;
    QHash<qint64, ItemSums> byItem;
    for (const QVariantMap &row : rows) {
        const qint64 code = row.value(QStringLiteral("COD1")).toLongLong();
        if (!byItem.contains(code))
            order << code;
        byItem[code].add(row);
    }
    std::sort(order.begin(), order.end());
    ReportData data;
    ItemSums totals;
    for (qint64 code : std::as_const(order)) {
        QVariantMap line{{QStringLiteral("COD1"), QString::number(code)}};
        if (const auto item = catalogue::readItem(code, catalogue::ItemView::Listing)) {
            line.insert(QStringLiteral("NAME1"), item->name1);
            line.insert(QStringLiteral("NAME3"), item->name3);
            line.insert(QStringLiteral("FORM"), item->form);
            line.insert(QStringLiteral("DOZ"), item->doz);
        }
        byItem.value(code).writeTo(line);
        totals.add(byItem.value(code));
        data.rows << line;
    }
    QVariantMap total;
    totals.writeTo(total);
    data.headers.insert(QStringLiteral("TOTALS"), {total});
    return data;
}

ReportData itemBreakdown(Breakdown kind, const Range &range, const ReportStamp &stamp)
{
    QList<QVariantMap> written;
    db::Transaction tx;
    db::exec(QStringLiteral("DELETE FROM \"APRIN9\" WHERE \"OPRATO\" = ?"), {stamp.operatorKey});
    {
        QSqlQuery q = overRange(QStringLiteral("SELECT \"COD1\", \"MARJOO\", \"BB\", SUM(\"NAMBER\"), SUM(\"SALTOT\") "
                                               "FROM \"AA22\" WHERE %1 GROUP BY \"COD1\", \"MARJOO\", \"BB\", \"TARIK1\" "
                                               "ORDER BY \"TARIK1\", \"COD1\", \"BB\", \"MARJOO\""),
                                range, false);
        while (q.next())
            written << hospitalCountRow(kind, QString::number(q.value(0).toLongLong()), q.value(1).toString(),
                                        q.value(2).toString(), quantityText(q.value(3)), amountText(q.value(4)),
                                        stamp.operatorKey);
    }
    writeBreakdownHeader(range, stamp);
    {
        QSqlQuery q = overRange(QStringLiteral("SELECT \"COD1\", SUM(\"NAMBER\"), SUM(\"SALTOT\") FROM \"C22\" "
                                               "WHERE %1 GROUP BY \"COD1\", \"TARIK1\" ORDER BY \"TARIK1\", \"COD1\""),
                                range, true);
        while (q.next())
            written << outpatientCountRow(kind, QString::number(q.value(0).toLongLong()), quantityText(q.value(1)),
                                          amountText(q.value(2)), stamp.operatorKey);
    }
    for (const QVariantMap &row : std::as_const(written))
        insertRow(CountTable, countColumns(), row);
    tx.commit();
    return itemLines(written);
}

// ---- document report ----

const QStringList &documentColumns()
{
    static const QStringList columns{QStringLiteral("BB"),    QStringLiteral("JAMBAH"), QStringLiteral("HAGHFA"),
                                     QStringLiteral("GABEL"), QStringLiteral("TEDAD"),  QStringLiteral("MARJOO"),
                                     QStringLiteral("OPRATO")};
    return columns;
}

// One printed line per label and document type, the day rows added up; a blank row (a
// document type that is neither ordinary nor a return) stays a blank line.
struct DocumentLine {
    QString label;
    QString type;
    bool blank = false;
    Rials goods, fee, payable;
    qint64 count = 0;
};

ReportData documentLines(const QList<QVariantMap> &rows)
{
    QList<DocumentLine> lines;
    const auto lineFor = [&lines](const QString &label, const QString &type, bool blank) -> DocumentLine & {
        for (DocumentLine &l : lines)
            if (l.label == label && l.type == type && l.blank == blank)
                return l;
        lines << DocumentLine{label, type, blank, {}, {}, {}, 0};
        return lines.last();
    };
    DocumentLine total;
    for (const QVariantMap &row : rows) {
        const QString type = row.value(QStringLiteral("MARJOO")).toString();
        DocumentLine &l = lineFor(row.value(QStringLiteral("BB")).toString(), type, type.isEmpty());
        if (l.blank)
            continue;
        const Rials goods = parseRials(row.value(QStringLiteral("JAMBAH")).toString()).value_or(Rials());
        const Rials fee = parseRials(row.value(QStringLiteral("HAGHFA")).toString()).value_or(Rials());
        const Rials payable = parseRials(row.value(QStringLiteral("GABEL")).toString()).value_or(Rials());
        const qint64 count = row.value(QStringLiteral("TEDAD")).toLongLong();
        for (DocumentLine *target : {&l, &total}) {
            target->goods += goods;
            target->fee += fee;
            target->payable += payable;
            target->count += count;
        }
    }
    const auto shown = [](const DocumentLine &l) {
        if (l.blank)
            return QVariantMap{{QStringLiteral("BB"), QString()}};
        return QVariantMap{{QStringLiteral("BB"), l.label},
                           {QStringLiteral("MARJOO"), l.type},
                           {QStringLiteral("JAMBAH"), formatRials(l.goods)},
                           {QStringLiteral("HAGHFA"), formatRials(l.fee)},
                           {QStringLiteral("GABEL"), formatRials(l.payable)},
                           {QStringLiteral("TEDAD"), QString::number(l.count)}};
    };
    // The blank lines close the list.
    std::stable_partition(lines.begin(), lines.end(), [](const DocumentLine &l) { return !l.blank; });
    ReportData data;
    for (const DocumentLine &l : std::as_const(lines))
        data.rows << shown(l);
    data.headers.insert(QStringLiteral("TOTALS"), {shown(total)});
    return data;
}

ReportData documentBreakdown(const Range &range, const ReportStamp &stamp)
{
    QList<QVariantMap> written;
    db::Transaction tx;
    {
        QSqlQuery q = overRange(QStringLiteral("SELECT \"BB\", \"MARJOO\", SUM(\"JAMBAH\"), SUM(\"GHABEL\"), "
                                               "SUM(\"HAGHFA\"), COUNT(\"JAMBAH\") FROM \"AA2\" WHERE %1 "
                                               "GROUP BY \"BB\", \"MARJOO\", \"TARIK1\" "
                                               "ORDER BY \"BB\", \"MARJOO\", \"TARIK1\""),
                                range, false);
        while (q.next()) {
            const QString type = q.value(1).toString();
            QVariantMap row{{QStringLiteral("OPRATO"), stamp.operatorKey}};
            if (type == normal() || type == returned()) {
                const QString sign = type == returned() ? QStringLiteral("-") : QString();
                row.insert(QStringLiteral("BB"), documentLabel(q.value(0).toString(), type));
                row.insert(QStringLiteral("JAMBAH"), sign + amountText(q.value(2)));
                row.insert(QStringLiteral("HAGHFA"), sign + amountText(q.value(4)));
                row.insert(QStringLiteral("GABEL"), sign + amountText(q.value(3)));
                row.insert(QStringLiteral("TEDAD"), QString::number(q.value(5).toLongLong()));
                row.insert(QStringLiteral("MARJOO"), type);
            }
            written << row;
        }
    }
    db::exec(QStringLiteral("DELETE FROM \"APRIN11\" WHERE \"OPRATO\" = ?"), {stamp.operatorKey});
    writeBreakdownHeader(range, stamp);
    {
        QSqlQuery q = overRange(QStringLiteral("SELECT \"NOEFRO\", SUM(\"JAMBAH\"), SUM(\"JAMTOT\"), SUM(\"HAGHFA\"), "
                                               "COUNT(\"JAMBAH\") FROM \"C2\" WHERE %1 GROUP BY \"NOEFRO\", \"TARIK1\" "
                                               "ORDER BY \"NOEFRO\", \"TARIK1\""),
                                range, false);
        while (q.next())
            written << QVariantMap{{QStringLiteral("BB"), QString::fromUtf8(markers::Outpatient)},
                                   {QStringLiteral("JAMBAH"), amountText(q.value(1))},
                                   {QStringLiteral("HAGHFA"), amountText(q.value(3))},
                                   {QStringLiteral("GABEL"), amountText(q.value(2))},
                                   {QStringLiteral("TEDAD"), QString::number(q.value(4).toLongLong())},
                                   {QStringLiteral("MARJOO"), normal()},
                                   {QStringLiteral("OPRATO"), stamp.operatorKey}};
    }
    for (const QVariantMap &row : std::as_const(written))
        insertRow(DocumentTable, documentColumns(), row);
    tx.commit();
    return documentLines(written);
}

QList<QVariantMap> headerRows(const QString &operatorKey)
{
    return reporting::rowsOf(QStringLiteral("SELECT * FROM \"hospital_APRIN10\" WHERE \"OPRATO\" = ?"), {operatorKey});
}

} // namespace

QString badRangeMessage()
{
    return QStringLiteral(u"تاريخ بايد به صورت 1402/01/15 و معتبر باشد؛ گزارشي چاپ نشد.");
}

QString documentLabel(const QString &kind, const QString &documentType)
{
    const bool isReturn = documentType == returned();
    if (!isReturn && documentType != normal())
        return {};
    if (kind == QStringLiteral("A"))
        return isReturn ? QStringLiteral(u"نسخ بيماران بستري مرجوعي") : QStringLiteral(u"نسخ بيماران بستري");
    if (kind == QStringLiteral("B"))
        return isReturn ? QStringLiteral(u"برگه هاي اتاق عمل مرجوعي") : QStringLiteral(u"برگه هاي اتاق عمل");
    if (kind == QStringLiteral("C"))
        return isReturn ? QStringLiteral(u"کالا هاي مصرفي بخش مرجوعي") : QStringLiteral(u"کالاهاي مصرفي بخش");
    return {};
}

HospitalReport salesBreakdown(Breakdown kind, const QString &fromDigits, const QString &toDigits,
                              const ReportStamp &stamp)
{
    HospitalReport report;
    report.code = kind == Breakdown::ByCount   ? report_codes::SalesByCount
                  : kind == Breakdown::ByPrice ? report_codes::SalesByPrice
                                               : report_codes::SalesByDocument;
    const RangeEnd from = rangeEnd(fromDigits);
    const RangeEnd to = rangeEnd(toDigits);
    if (!from.valid || !to.valid) {
        report.outcome = HospitalReport::Outcome::Refused;
        report.message = badRangeMessage();
        return report;
    }
    if (from.digits.isEmpty() && to.digits.isEmpty()) {
        report.outcome = HospitalReport::Outcome::NoRange;
        return report;
    }
    const Range range{from.digits, to.digits};
    report.data = kind == Breakdown::ByDocument ? documentBreakdown(range, stamp) : itemBreakdown(kind, range, stamp);
    report.data.headers.insert(QStringLiteral("APRIN10"), headerRows(stamp.operatorKey));
    return report;
}

} // namespace tarvan::hospital
