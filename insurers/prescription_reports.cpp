// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/prescription_reports.h"

#include "db/database.h"
#include "db/dialect.h"
#include "db/insert_statement.h"
#include "db/item_vocabulary.h"
#include "db/schema.h"
#include "db/quantity.h"
#include "db/saved_text.h"
#include "db/transaction.h"
#include "db/typed_number.h"

#include <QHash>
#include <QSqlQuery>
#include <QStringList>

namespace tarvan::dispensing {

using reporting::ReportData;
using reporting::rowsOf;

namespace {

// Bound lists are cut to this many values per statement, well inside every engine's limit.
constexpr int kChunk = 500;

// An empty box compares as the empty text, never as NULL.
QString nonNull(const QString &text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

template <typename Step>
void inChunks(const QList<qint64> &numbers, Step step)
{
    for (qsizetype at = 0; at < numbers.size(); at += kChunk) {
        QVariantList params;
        for (qint64 n : numbers.mid(at, kChunk))
            params << n;
        step(params);
    }
}

QList<QVariantMap> headerRows(const QString &table, const QString &operatorKey)
{
    return rowsOf(QStringLiteral("SELECT * FROM %1 WHERE \"OPRATO\" = ? ORDER BY \"PRIMAR\"").arg(db::quoted(table)),
                  {operatorKey});
}

// The prescriptions, in the order of `numbers`.
QList<QVariantMap> prescriptionsInOrder(const QList<qint64> &numbers)
{
    QHash<qint64, QVariantMap> byNumber;
    inChunks(numbers, [&byNumber](const QVariantList &params) {
        const QList<QVariantMap> rows = rowsOf(
            QStringLiteral("SELECT * FROM \"C2\" WHERE \"NUMFA\" IN (%1)").arg(db::markList(params.size())), params);
        for (const QVariantMap &row : rows)
            byNumber.insert(row.value(QStringLiteral("NUMFA")).toLongLong(), row);
    });
    QList<QVariantMap> ordered;
    ordered.reserve(numbers.size());
    for (qint64 n : numbers) {
        const auto it = byNumber.constFind(n);
        if (it != byNumber.cend())
            ordered << *it;
    }
    return ordered;
}

// The line date compared as the text the date boxes hold, so that a partly typed date
// selects as it reads.
const QString LineDateRange = QStringLiteral("CAST(\"TARIK1\" AS TEXT) >= ? AND CAST(\"TARIK1\" AS TEXT) <= ?");

QString valueText(const QVariant &value, const QString &fallback)
{
    const QString text = value.isNull() ? QString() : value.toString().trimmed();
    return text.isEmpty() ? fallback : text;
}

QString quantityText(const QVariant &value, const QString &fallback)
{
    if (const auto q = Quantity::fromVariant(value))
        return q->toDisplayString();
    return valueText(value, fallback);
}

} // namespace

void replaceOperatorRow(const QString &table, const QStringList &columns, const QVariantList &values,
                        const QString &operatorKey)
{
    db::exec(QStringLiteral("DELETE FROM %1 WHERE \"OPRATO\" = ?").arg(db::quoted(table)), {operatorKey});
    db::exec(db::insertStatement(table, columns), values);
}

QVariantMap replaceInsurerPrintHead(const QString &operatorKey, const InsurerPrintHead &head)
{
    const QString table = QStringLiteral("BPRIN1");
    const auto cut = [&table](const char *column, const QString &text) {
        return db::cutSavedText(table, QString::fromLatin1(column), text);
    };
    const QVariantMap row{{QStringLiteral("NUMFAM"), cut("NUMFAM", head.prescriber)},
                          {QStringLiteral("NBE"), cut("NBE", head.firstName)},
                          {QStringLiteral("TARIKG"), cut("TARIKG", head.familyName)},
                          {QStringLiteral("JAFARS"), cut("JAFARS", head.date)},
                          {QStringLiteral("username"), cut("username", head.councilNumber)},
                          {QStringLiteral("TARIKH"), cut("TARIKH", head.nationalCode)},
                          {QStringLiteral("OPRATO"), operatorKey}};
    db::Transaction tx;
    replaceOperatorRow(table, row.keys(), row.values(), operatorKey);
    tx.commit();
    return row;
}

QString editStateTitle(const QString &choice, const QString &previous)
{
    if (choice.isEmpty())
        return QStringLiteral(u"همه نسخه ها");
    if (choice == QStringLiteral(u"ويرايش"))
        return QStringLiteral(u"نسخه هاي ويرايش شده");
    if (choice == QStringLiteral(u"عدم ويرايش"))
        return QStringLiteral(u"نسخه هاي ويرايش  نشده");
    return previous;
}

QString slashedReportDate(const QString &digits)
{
    if (digits.size() != 8)
        return {};
    for (QChar c : digits)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return {};
    return digits.left(4) + QLatin1Char('/') + digits.mid(4, 2) + QLatin1Char('/') + digits.mid(6, 2);
}

ReportData prescriptionsReport(const QList<qint64> &numbers, const QString &editTitle, const QString &saleType,
                               const ReportStamp &stamp)
{
    db::Transaction tx;
    inChunks(numbers, [&stamp](QVariantList params) {
        const QString marks = db::markList(params.size());
        params.prepend(stamp.operatorKey);
        db::exec(QStringLiteral("UPDATE \"C2\" SET \"OPRATO\" = ? WHERE \"NUMFA\" IN (%1)").arg(marks), params);
    });
    replaceOperatorRow(QStringLiteral("CPRIN2"),
                       {QStringLiteral("NBE"), QStringLiteral("OPRATO"), QStringLiteral("NOESAN"),
                        QStringLiteral("NOEFRO"), QStringLiteral("TARIKG")},
                       {stamp.pharmacyName, stamp.operatorKey, editTitle, saleType, stamp.reportDate},
                       stamp.operatorKey);
    tx.commit();

    ReportData data;
    data.rows = prescriptionsInOrder(numbers);
    data.headers.insert(QStringLiteral("CPRIN2"), headerRows(QStringLiteral("CPRIN2"), stamp.operatorKey));
    return data;
}

ReportData summaryReport(const QList<qint64> &numbers)
{
    ReportData data;
    data.rows = prescriptionsInOrder(numbers);
    return data;
}

ReportData salesReport(const QString &fromDigits, const QString &toDigits, const ReportStamp &stamp)
{
    db::Transaction tx;
    db::exec(QStringLiteral("UPDATE \"C22\" SET \"OPRATO\" = ? WHERE ") + LineDateRange,
             {stamp.operatorKey, fromDigits, toDigits});
    replaceOperatorRow(QStringLiteral("CPRIN3"),
                       {QStringLiteral("TARKH1"), QStringLiteral("TARKH2"), QStringLiteral("TARIKG"),
                        QStringLiteral("NBE"), QStringLiteral("OPRATO")},
                       {slashedReportDate(fromDigits), slashedReportDate(toDigits), stamp.reportDate,
                        stamp.pharmacyName, stamp.operatorKey},
                       stamp.operatorKey);
    tx.commit();

    ReportData data;
    data.rows = rowsOf(QStringLiteral("SELECT * FROM \"C22\" WHERE ") + LineDateRange
                           + QStringLiteral(" ORDER BY \"TARIK1\", \"NUMFA\", \"RADEF\", \"PRIMAR\""),
                       {fromDigits, toDigits});
    data.headers.insert(QStringLiteral("CPRIN3"), headerRows(QStringLiteral("CPRIN3"), stamp.operatorKey));
    return data;
}

namespace {

void writeStockHeader(const ReportStamp &stamp, const OrderTables &tables)
{
    replaceOperatorRow(tables.header, {QStringLiteral("TARIKG"), QStringLiteral("NBE"), QStringLiteral("OPRATO")},
                       {stamp.reportDate, stamp.pharmacyName, stamp.operatorKey}, stamp.operatorKey);
}

// The operator's rows of a table that holds one row per operator.
QList<QVariantMap> operatorRows(const QString &table, const QString &operatorKey)
{
    return rowsOf(QStringLiteral("SELECT * FROM %1 WHERE \"OPRATO\" = ?").arg(db::quoted(table)), {operatorKey});
}

struct Purchase {
    QString quantity = QStringLiteral("0");
    QString date = QStringLiteral("0000/00/00");
    QString unitPrice = QStringLiteral("0");
    QString total = QStringLiteral("0");
    QString seller = QStringLiteral("-");
    QString startDigits; // the purchase day as yyyymmdd; empty counts every day
};

// The item's last purchase: the latest date, and among purchases of one date the highest
// invoice and row.
std::optional<Purchase> lastPurchase(qint64 code)
{
    QSqlQuery q = db::exec(QStringLiteral("SELECT \"NAMBER\", \"TARIKH\", \"BUYUNI\", \"BUYTOT\", \"NUMEFR\" "
                                          "FROM \"FA2-2\" WHERE \"COD1\" = ? "
                                          "ORDER BY \"TARIKH\" DESC, \"NUMFA\" DESC, \"RADEF\" DESC, \"PRIMAR\" DESC")
                               + db::limitClause(1),
                           {code});
    if (!q.next())
        return std::nullopt;
    Purchase p;
    p.quantity = quantityText(q.value(0), p.quantity);
    p.date = valueText(q.value(1), p.date);
    p.unitPrice = valueText(q.value(2), p.unitPrice);
    p.total = valueText(q.value(3), p.total);
    p.seller = valueText(q.value(4), p.seller);
    const QString d = q.value(1).toString();
    p.startDigits = d.mid(0, 4) + d.mid(5, 2) + d.mid(8, 2);
    return p;
}

// Each day's consumption of the item in one source from the purchase day on, by day; a
// start that is not a date of the source's kind counts every day.
QStringList dailyConsumption(const ConsumptionSource &source, qint64 code, const QString &startDigits)
{
    QString sql = QStringLiteral("SELECT SUM(\"NAMBER\") FROM %1 WHERE \"COD1\" = ?").arg(db::quoted(source.table));
    QVariantList params{code};
    if (source.numberDate) {
        if (const std::optional<qint64> start = parseWholeNumber(startDigits, Sign::NotNegative)) {
            sql += QStringLiteral(" AND \"TARIK1\" >= ?");
            params << *start;
        } else {
            sql += QStringLiteral(" AND \"TARIK1\" IS NOT NULL");
        }
    } else {
        sql += QStringLiteral(" AND \"TARIK1\" >= ?");
        params << nonNull(startDigits);
    }
    QStringList days;
    QSqlQuery q = db::exec(sql + QStringLiteral(" GROUP BY \"TARIK1\" ORDER BY \"TARIK1\""), params);
    while (q.next())
        days << quantityText(q.value(0), QStringLiteral("0"));
    return days;
}

} // namespace

namespace {

const QString ShortageTest = QStringLiteral("\"USABLE\" = ? AND \"SUPPLY\" < \"MINTOT\"");

} // namespace

QString shortageItemsSql()
{
    return QStringLiteral("SELECT * FROM \"D\" WHERE ") + ShortageTest + QStringLiteral(" ORDER BY \"COD1\"");
}

QVariantList shortageParams()
{
    return {items::inUse()};
}

ReportData stockRequestReport(const ReportStamp &stamp, const OrderTables &tables)
{
    db::Transaction tx;
    writeStockHeader(stamp, tables);
    tx.commit();
    ReportData data;
    data.rows = operatorRows(tables.header, stamp.operatorKey);
    data.headers.insert(QStringLiteral("APRIN12"), data.rows);
    return data;
}

ShortageReport shortageReport(const ReportStamp &stamp, const std::function<void(int)> &progress,
                              const OrderTables &tables)
{
    const auto tell = [&progress](int at) {
        if (progress)
            progress(at);
    };
    ShortageReport report;
    db::Transaction tx;
    writeStockHeader(stamp, tables);
    db::exec(QStringLiteral("DELETE FROM %1 WHERE \"OPRATO\" = ?").arg(db::quoted(tables.rows)), {stamp.operatorKey});

    QList<qint64> codes;
    {
        QSqlQuery q = db::exec(QStringLiteral("SELECT \"COD1\" FROM \"D\" WHERE ") + ShortageTest
                                   + QStringLiteral(" ORDER BY \"COD1\""),
                               shortageParams());
        while (q.next())
            codes << q.value(0).toLongLong();
    }
    report.items = int(codes.size());
    if (codes.isEmpty()) {
        tx.commit();
        return report;
    }

    int bar = 100;
    tell(bar);
    const QStringList columns{QStringLiteral("COD1"),   QStringLiteral("NAMBER"), QStringLiteral("TARIKH"),
                              QStringLiteral("BUYUNI"), QStringLiteral("BUYTOT"), QStringLiteral("NUMEFR"),
                              QStringLiteral("NAMBE1"), QStringLiteral("OPRATO")};
    const QString insert = db::insertStatement(tables.rows, columns);
    for (qint64 code : std::as_const(codes)) {
        const Purchase p = lastPurchase(code).value_or(Purchase{});
        for (const ConsumptionSource &source : tables.sources) {
            QStringList days = dailyConsumption(source, code, p.startDigits);
            if (days.isEmpty())
                days << QStringLiteral("0");
            for (const QString &dispensed : std::as_const(days)) {
                const QVariantList values{QString::number(code), p.quantity, p.date,   p.unitPrice,
                                          p.total,              p.seller,   dispensed, stamp.operatorKey};
                db::exec(insert, values);
                QVariantMap row;
                for (qsizetype i = 0; i < columns.size(); ++i)
                    row.insert(columns.at(i), values.at(i));
                if (!source.flag.isEmpty())
                    row.insert(source.flag, true);
                report.data.rows << row;
            }
        }
        bar += 4;
        tell(bar);
    }
    tx.commit();

    report.data.headers.insert(QStringLiteral("APRIN12"), operatorRows(tables.header, stamp.operatorKey));
    return report;
}

namespace {

// The conditions every statement of the goods window shares; the code and the two dates
// are bound in this order.
const QString GoodsConditions = QStringLiteral(
    "L.\"COD1\" = ? AND L.\"TARIKH\" >= ? AND L.\"TARIKH\" <= ? AND COALESCE(L.\"MOSHAB\", '') <> ?");

std::optional<QVariantList> goodsParams(const GoodsQuery &query)
{
    const std::optional<qint64> code = parseWholeNumber(query.code);
    if (!code)
        return std::nullopt;
    return QVariantList{*code, query.from, query.to, QStringLiteral(u"مشابه دارد")};
}

Quantity quantityOf(const QVariant &v)
{
    return Quantity::fromVariant(v).value_or(Quantity());
}

} // namespace

QList<QVariantMap> goodsLines(const GoodsQuery &query)
{
    const auto params = goodsParams(query);
    if (!params)
        return {};
    return rowsOf(QStringLiteral("SELECT L.\"NAME1\", L.\"FORM\", L.\"DOZ\", L.\"NAMBER\", L.\"TARIKH\", L.\"SALE1\", "
                                 "L.\"SALE\", L.\"COD1\", L.\"NUMFA\", L.\"NOEFRO\", H.\"NUNZAM\", H.\"NUMEPZ\", "
                                 "H.\"NUMBEM\", H.\"NUMEBK\", H.\"NUMEBB\", L.\"SAHMSA\", L.\"SALTOT\", L.\"OPRATO\" "
                                 "FROM \"C22\" L INNER JOIN \"C2\" H ON L.\"NUMFA\" = H.\"SHOMAR\" WHERE ")
                      + GoodsConditions + QStringLiteral(" ORDER BY L.\"TARIKH\", L.\"PRIMAR\""),
                  *params);
}

const QStringList &returnSaleTypes()
{
    static const QStringList types{QStringLiteral(u"مرجوعي30"), QStringLiteral(u"مرجوعي20"),
                                   QStringLiteral(u"مرجوعي100")};
    return types;
}

bool drawnAsReturn(const QString &saleType)
{
    return returnSaleTypes().contains(saleType);
}

GoodsSums goodsSums(const GoodsQuery &query)
{
    GoodsSums sums;
    const auto params = goodsParams(query);
    if (!params)
        return sums;
    const QString from = QStringLiteral(" FROM \"C22\" L WHERE ") + GoodsConditions;
    QSqlQuery all = db::exec(QStringLiteral("SELECT SUM(L.\"NAMBER\"), SUM(L.\"SALTOT\"), COUNT(*)") + from, *params);
    if (all.next()) {
        sums.total = quantityOf(all.value(0));
        if (all.value(2).toLongLong() > 0)
            sums.amount = storedRialsOrZero(all.value(1));
    }
    QStringList prefixes;
    QVariantList returnParams = *params;
    for (const QString &type : returnSaleTypes()) {
        prefixes << db::likePrefix(QStringLiteral("L.\"NOEFRO\""));
        returnParams << db::prefixPattern(type);
    }
    sums.returned = quantityOf(db::scalar(QStringLiteral("SELECT SUM(L.\"NAMBER\")") + from + QStringLiteral(" AND (")
                                              + prefixes.join(QStringLiteral(" OR ")) + QLatin1Char(')'),
                                          returnParams));
    sums.net = sums.total - sums.returned;
    return sums;
}

QList<qint64> refillUnpaidList(const GoodsQuery &query, const QString &operatorKey)
{
    db::Transaction tx;
    db::exec(QStringLiteral("DELETE FROM \"CDRYFT\" WHERE \"OPRKEY\" = ?"), {operatorKey});
    if (const auto params = goodsParams(query)) {
        QVariantList all{operatorKey};
        all << *params << QStringLiteral("-");
        db::exec(QStringLiteral("INSERT INTO \"CDRYFT\" (\"JAMTOT\", \"OPRATO\", \"OPRKEY\") "
                                "SELECT H.\"NUMFA\", '-', ? FROM \"C22\" L INNER JOIN \"C2\" H ON H.\"SHOMAR\" = L.\"NUMFA\" "
                                "WHERE ")
                     + GoodsConditions + QStringLiteral(" AND H.\"DRYFT\" = ? ORDER BY L.\"PRIMAR\""),
                 all);
    }
    tx.commit();
    QList<qint64> numbers;
    QSqlQuery q = db::exec(QStringLiteral("SELECT \"JAMTOT\" FROM \"CDRYFT\" WHERE \"OPRKEY\" = ? ORDER BY \"PRIMAR\""),
                           {operatorKey});
    while (q.next())
        numbers << q.value(0).toLongLong();
    return numbers;
}

const QList<KardexColumn> &kardexColumns()
{
    static const QList<KardexColumn> columns{
        {QStringLiteral(u"نام کالا"), QStringLiteral("NAME1")},
        {QStringLiteral(u"تعداد"), QStringLiteral("NAMBER")},
        {QStringLiteral(u"مبلغ کل"), QStringLiteral("SALTOT")},
        {QStringLiteral(u"سهم سازمان"), QStringLiteral("SAHMSA")},
        {QStringLiteral(u"نوع فروش"), QStringLiteral("NOEFRO")},
        {QStringLiteral(u"تاريخ"), QStringLiteral("TARIKH")},
        {QStringLiteral(u"نام بيمار"), QStringLiteral("NUMEBK")},
        {QStringLiteral(u"نام خانوادگي بيمار"), QStringLiteral("NUMEBB")},
        {QStringLiteral(u"کد ملي"), QStringLiteral("NUMBEM")},
        {QStringLiteral(u"نام پزشک"), QStringLiteral("NUMEPZ")},
    };
    return columns;
}

QString kardexBaseName()
{
    return QStringLiteral(u"کارتکس فروش");
}

QList<ProducerRow> producerSales(const QString &producer, const QString &from, const QString &to)
{
    QList<ProducerRow> rows;
    QSqlQuery q = db::exec(QStringLiteral("SELECT L.\"COD1\", L.\"NAME1\", SUM(L.\"NAMBER\"), SUM(L.\"SALTOT\") "
                                          "FROM \"C22\" L INNER JOIN \"D\" ON L.\"COD1\" = \"D\".\"COD1\" "
                                          "WHERE L.\"TARIKH\" >= ? AND L.\"TARIKH\" <= ? AND TRIM(\"D\".\"PRODUC\") = ? "
                                          "GROUP BY L.\"COD1\", L.\"NAME1\" ORDER BY L.\"COD1\", L.\"NAME1\""),
                           {from.trimmed(), to.trimmed(), nonNull(producer.trimmed())});
    while (q.next())
        rows << ProducerRow{q.value(0).toLongLong(), q.value(1).toString(), quantityOf(q.value(2)),
                            storedRialsOrZero(q.value(3))};
    return rows;
}

QStringList producers()
{
    QStringList names;
    QSqlQuery q = db::exec(QStringLiteral("SELECT \"NUME\" FROM \"CPRODUD\" ORDER BY \"NUME\""));
    while (q.next())
        names << q.value(0).toString();
    return names;
}

} // namespace tarvan::dispensing
