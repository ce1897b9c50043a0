// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/stock_reports.h"
#include "catalogue/item_card.h"
#include "catalogue/item_reader.h"

#include "catalogue/stock_common.h"
#include "catalogue/value_lists.h"
#include "db/insert_statement.h"
#include "db/item_vocabulary.h"
#include "db/row_reader.h"
#include "db/schema.h"
#include "db/transaction.h"
#include "reporting/report_dispatch.h"
#include "reporting/report_template.h"

#include <QHash>
#include <QMap>

#include <algorithm>
#include <vector>

namespace tarvan::catalogue {

using namespace Qt::StringLiterals;
using namespace stock;

namespace {

void deleteForOperator(const QString &tableName, const QString &operatorKey)
{
    db::exec(u"DELETE FROM %1 WHERE %2 = ?"_s.arg(table(tableName), db::quoted(u"OPRATO"_s)), {operatorKey});
}

void insertRow(const QString &tableName, const QVariantMap &values)
{
    db::exec(db::insertStatement(tableName, values.keys()), values.values());
}

QString valueText(const QVariant &v)
{
    return v.isNull() ? QString() : v.toString();
}

QString quantityText(const QVariant &v)
{
    return v.isNull() ? QString() : quantityOf(v).toDisplayString();
}

QString wholeText(const QVariant &v)
{
    return v.isNull() ? QString() : QString::number(v.toLongLong());
}

// Quantity sum and value sum (hundredths of a unit times rials) per item.
struct Aggregate {
    Quantity quantity;
    qint64 value = 0;
};

QMap<qint64, Aggregate> weightedSums(const QString &tableName, const QString &priceColumn, const QString &from,
                                     const QString &to)
{
    QMap<qint64, Aggregate> sums;
    QSqlQuery q = db::exec(u"SELECT %1, %2, %3 FROM %4 WHERE %5"_s.arg(col({}, u"COD1"_s), col({}, u"NAMBER"_s),
                                                                      col({}, priceColumn), table(tableName),
                                                                      dateRange(col({}, u"TARIKH"_s))),
                           dateParams(from, to));
    while (q.next()) {
        Aggregate &a = sums[wholeOf(q.value(0))];
        const Quantity n = quantityOf(q.value(1));
        a.quantity += n;
        a.value += n.hundredths() * q.value(2).toLongLong();
    }
    return sums;
}

// The weighted average unit price, halves to the even neighbour; 0 when the quantities
// of the period add up to nothing.
QString averageText(const Aggregate &a)
{
    if (a.quantity.isZero())
        return u"0"_s;
    return QString::number(divideRounded(a.value, a.quantity.hundredths(), Rounding::HalfEven).value_or(0));
}

} // namespace

void writeStockReportHeader(const QString &pharmacyName, const QString &today, const QString &group,
                            const QString &operatorKey)
{
    db::Transaction tx;
    deleteForOperator(u"DPRIN1"_s, operatorKey);
    insertRow(u"DPRIN1"_s, {{u"NBE"_s, pharmacyName}, {u"TAREHG"_s, today}, {u"GROHKA"_s, group},
                            {u"OPRATO"_s, operatorKey}});
    tx.commit();
}

reporting::ReportRequest stockReportRequest(const QString &code, const StockListChoice &choice, bool barcodeBox,
                                            bool sitePanelVisible)
{
    reporting::ReportRequest r{reporting::Viewer::Main, u"TForm2"_s, u"Edit8"_s, code,
                               {choice.groupRadio, choice.languageRadio}};
    if (barcodeBox)
        r.options << u"CheckBox1"_s;
    if (sitePanelVisible)
        r.options << u"Form1.Panel3"_s;
    return r;
}

const QStringList &stockListColumns()
{
    static const QStringList columns{u"COD1"_s,   u"NAME1"_s, u"FORM"_s,   u"DOZ"_s,    u"GROHKA"_s, u"BARCOD1"_s,
                                     u"SUPDRU"_s, u"SUPPLY"_s, u"SUPSTO"_s, u"STODRU"_s, u"DRTOTA"_s, u"STO1"_s,
                                     u"STO2"_s,   u"STO3"_s,  u"DR1"_s,    u"DR2"_s,    u"DR3"_s,    u"DR4"_s,
                                     u"DR5"_s,    u"DR6"_s,   u"DR7"_s};
    return columns;
}

QStringList stockListColumnsFor(const reporting::ReportRequest &request)
{
    const std::optional<reporting::DispatchRow> row = reporting::dispatch(request);
    const QStringList printed = row ? reporting::templateFields(row->templateName) : QStringList();
    if (printed.isEmpty())
        return stockListColumns();
    QStringList columns;
    for (const QString &c : stockListColumns())
        if (printed.contains(c))
            columns << c;
    return columns;
}

reporting::ReportTable stockListRows(const Search &listed, const QString &groupRadio, const QStringList &columns,
                                 const std::function<void(int rowsRead)> &progress)
{
    reporting::ReportTable table;
    table.columns = columns;
    if (listed.kind != Search::Kind::Query)
        return table;
    // The radio captions are shortened ("تجهيزات"), so the group is known by the radio, not
    // by its caption.
    const QStringList &g = groups();
    const QHash<QString, QString> stored{{u"RadioButton1"_s, g.value(0)},
                                         {u"RadioButton2"_s, g.value(2)},
                                         {u"RadioButton3"_s, g.value(1)}};
    QStringList selected;
    for (const QString &c : columns)
        selected << db::quoted(c);
    // The list's own statement, of which only the printed columns are read: the order it
    // gives is kept (the engines keep an inner ORDER BY of a plain outer select).
    QString sql = u"SELECT %1 FROM (%2) AS %3"_s.arg(selected.join(u", "_s), listed.sql, db::quoted(u"L"_s));
    QVariantList params = listed.params;
    if (const auto group = stored.constFind(groupRadio); group != stored.cend()) {
        sql += u" WHERE TRIM(%1) = ?"_s.arg(db::quoted(u"GROHKA"_s));
        params << *group;
    }
    db::RowReader q = db::readCached(sql, params);
    // The values by position: a map of the column names per item cost several times the
    // reading of the item.
    const int count = int(columns.size());
    QList<QVariantList> &rows = table.rows;
    while (q.next()) {
        QVariantList row;
        row.reserve(count);
        for (int i = 0; i < count; ++i)
            row.append(q.value(i));
        rows.append(std::move(row));
        if (progress && rows.size() % StockListProgressStep == 0)
            progress(int(rows.size()));
    }
    return table;
}

int buildMovementCard(const MovementCardInput &in)
{
    bool ok = false;
    const qint64 code = in.itemCode.trimmed().toLongLong(&ok);
    db::Transaction tx;
    deleteForOperator(u"DPRIN3"_s, in.operatorKey);
    insertRow(u"DPRIN3"_s, {{u"TARIK1"_s, in.fromDate}, {u"TARIK2"_s, in.toDate}, {u"TARIKH"_s, in.today},
                            {u"NBE"_s, in.pharmacyName}, {u"OPRATO"_s, in.operatorKey}});
    deleteForOperator(u"DPRIN2"_s, in.operatorKey);
    QList<QVariantMap> card;
    if (ok) {
        const QVariantList params{code, dateText(in.fromDate), dateText(in.toDate)};
        const QString where = u" WHERE %1 = ? AND %2 ORDER BY %3"_s.arg(col({}, u"COD1"_s),
                                                                        dateRange(col({}, u"TARIKH"_s)),
                                                                        col({}, u"PRIMAR"_s));
        const auto common = [&](const QSqlQuery &q, const QString &kind) {
            QVariantMap row{{u"COD1"_s, wholeText(q.value(u"COD1"_s))},
                            {u"NAME1"_s, valueText(q.value(u"NAME1"_s))},
                            {u"FORM"_s, valueText(q.value(u"FORM"_s))},
                            {u"DOZ"_s, valueText(q.value(u"DOZ"_s))},
                            {u"FORM1"_s, valueText(q.value(u"FORM1"_s))},
                            {u"DOZ1"_s, valueText(q.value(u"DOZ1"_s))},
                            {u"NAMBER"_s, quantityText(q.value(u"NAMBER"_s))},
                            {u"SUPPLY"_s, quantityText(q.value(u"SUPPLY"_s))},
                            {u"1SUPPLY"_s, quantityText(q.value(u"1SUPPLY"_s))},
                            {u"TARIKH"_s, valueText(q.value(u"TARIKH"_s))},
                            {u"SAAT"_s, valueText(q.value(u"SAAT"_s))},
                            {u"OPRATO"_s, in.operatorKey},
                            {u"NF"_s, kind}};
            return row;
        };
        // Purchases and purchase returns.
        for (const auto &[tableName, kind, isReturn] :
             {std::tuple{u"FA2-2"_s, u"خريد"_s, false}, std::tuple{u"BA2-2"_s, u"برگشت ازخريد"_s, true}}) {
            QSqlQuery q = db::exec(u"SELECT * FROM %1"_s.arg(table(tableName)) + where, params);
            while (q.next()) {
                QVariantMap row = common(q, kind);
                row.insert(u"NAME3"_s, valueText(q.value(u"NAME3"_s)));
                row.insert(isReturn ? u"SALUNI"_s : u"BUYUNI"_s, wholeText(q.value(u"BUYUNI"_s)));
                row.insert(isReturn ? u"SALTOT"_s : u"BUYTOT"_s, wholeText(q.value(u"BUYTOT"_s)));
                row.insert(u"NUMEFR"_s, valueText(q.value(u"NUMEFR"_s)));
                card << row;
            }
        }
        // Sales: the pharmacy's prescription number, or the hospital sheet's own NAME3, stands
        // in NAME3; the patient's two name columns in NUMEFR.
        struct SaleSource {
            QString table, kind, name3Column;
            bool name3Whole;
            QString firstName, lastName;
        };
        for (const SaleSource &s : {SaleSource{u"C22"_s, u"فروش داروخانه"_s, u"NUMFA"_s, true, u"NUMEBK"_s, u"NUMEBB"_s},
                                    SaleSource{u"AA22"_s, u"فروش بيمارستاني"_s, u"NAME3"_s, false, u"N"_s, u"NK"_s}}) {
            QSqlQuery q = db::exec(u"SELECT * FROM %1"_s.arg(table(s.table)) + where, params);
            while (q.next()) {
                QVariantMap row = common(q, s.kind);
                const QVariant name3 = q.value(s.name3Column);
                row.insert(u"NAME3"_s, s.name3Whole ? wholeText(name3) : valueText(name3));
                row.insert(u"SALUNI"_s, wholeText(q.value(u"SALE"_s)));
                row.insert(u"SALTOT"_s, wholeText(q.value(u"SALTOT"_s)));
                row.insert(u"NUMEFR"_s, valueText(q.value(s.firstName)) + u" "_s + valueText(q.value(s.lastName)));
                card << row;
            }
        }
    }
    for (const QVariantMap &row : card)
        insertRow(u"DPRIN2"_s, row);
    tx.commit();
    return int(card.size());
}

reporting::ReportRequest movementCardRequest(bool persian)
{
    return {reporting::Viewer::Main, u"TForm2"_s, u"Edit16"_s, u"K"_s,
            {persian ? u"RadioButton8"_s : u"RadioButton7"_s}};
}

reporting::ReportData movementCardData(const QString &operatorKey)
{
    reporting::ReportData data;
    data.rows = reporting::rowsOf(u"SELECT * FROM %1 WHERE %2 = ? ORDER BY %3, %4, %5"_s.arg(
                                      table(u"DPRIN2"_s), db::quoted(u"OPRATO"_s), db::quoted(u"TARIKH"_s),
                                      db::quoted(u"SAAT"_s), db::quoted(u"PRIMAR"_s)),
                                  {operatorKey});
    data.headers.insert(u"DPRIN3"_s, reporting::rowsOf(u"SELECT * FROM %1 WHERE %2 = ?"_s.arg(
                                                           table(u"DPRIN3"_s), db::quoted(u"OPRATO"_s)),
                                                       {operatorKey}));
    // The card is of one item: its code, name, form and dose, as the item master holds them,
    // stand once above the rows instead of in a column each.
    if (!data.rows.isEmpty()) {
        const std::optional<Item> stored =
            readItem(data.rows.first().value(u"COD1"_s).toLongLong(), ItemView::Listing);
        QVariantMap item{{u"COD1"_s, data.rows.first().value(u"COD1"_s)}};
        item.insert(u"NAME1"_s, stored ? stored->name1 : QString());
        item.insert(u"FORM"_s, stored ? stored->form : QString());
        item.insert(u"DOZ"_s, stored ? stored->doz : QString());
        data.headers.insert(u"item"_s, {item});
    }
    return data;
}

int buildTurnover(const TurnoverInput &in, const std::function<void(int percent)> &progress)
{
    const auto step = [&progress](int percent) {
        if (progress)
            progress(percent);
    };
    const QMap<qint64, Aggregate> bought = weightedSums(u"FA2-2"_s, u"BUYUNI"_s, in.fromDate, in.toDate);
    step(20);
    const QMap<qint64, Aggregate> sold = weightedSums(u"C22"_s, u"SALE1"_s, in.fromDate, in.toDate);
    step(30);

    db::Transaction tx;
    for (const QString &t : {u"DPRIN4"_s, u"DPRIN5"_s, u"DPRIN6"_s})
        deleteForOperator(t, in.operatorKey);
    for (auto it = bought.cbegin(); it != bought.cend(); ++it)
        insertRow(u"DPRIN5"_s, {{u"OPRATO"_s, in.operatorKey}, {u"COD1"_s, QString::number(it.key())},
                                {u"NUMBER"_s, it->quantity.toDisplayString()}, {u"BUYTOT"_s, averageText(*it)}});
    step(40);
    for (auto it = sold.cbegin(); it != sold.cend(); ++it)
        insertRow(u"DPRIN6"_s, {{u"OPRATO"_s, in.operatorKey}, {u"COD1"_s, QString::number(it.key())},
                                {u"NUMBER"_s, it->quantity.toDisplayString()}, {u"SALTOT"_s, averageText(*it)}});
    step(60);
    // Every in-use item appears among the sales, unsold ones with 0.
    QSqlQuery items = db::exec(u"SELECT %1 FROM %2 WHERE %3 = ? ORDER BY %1"_s.arg(
                                   col({}, u"COD1"_s), table(u"D"_s), col({}, u"USABLE"_s)),
                               {items::inUse()});
    QList<qint64> inUse;
    while (items.next())
        inUse << items.value(0).toLongLong();
    for (qint64 code : inUse) {
        if (!sold.contains(code))
            insertRow(u"DPRIN6"_s, {{u"OPRATO"_s, in.operatorKey}, {u"COD1"_s, QString::number(code)},
                                    {u"NUMBER"_s, u"0"_s}});
    }
    step(80);
    QSqlQuery fees = db::exec(u"SELECT COALESCE(SUM(%1), 0), COALESCE(SUM(%2), 0) FROM %3 WHERE %4"_s.arg(
                                  col({}, u"HAGHFA"_s), col({}, u"DASTMO"_s), table(u"C2"_s),
                                  dateRange(col({}, u"TARIKS"_s))),
                              dateParams(in.fromDate, in.toDate));
    fees.next();
    insertRow(u"DPRIN4"_s, {{u"HAGHFA"_s, QString::number(fees.value(0).toLongLong())},
                            {u"DASTMO"_s, QString::number(fees.value(1).toLongLong())},
                            {u"TARIK1"_s, in.fromDate}, {u"TARIK2"_s, in.toDate}, {u"TARIKH"_s, in.today},
                            {u"NBE"_s, in.pharmacyName}, {u"OPRATO"_s, in.operatorKey}});
    tx.commit();
    step(90);
    return int(bought.size());
}

reporting::ReportRequest turnoverRequest(bool persian)
{
    return {reporting::Viewer::Main, u"TForm2"_s, u"Edit19"_s, u"S"_s,
            {persian ? u"RadioButton10"_s : u"RadioButton9"_s}};
}

reporting::ReportData turnoverData(const QString &operatorKey)
{
    reporting::ReportData data;
    const auto of = [&](const QString &t) {
        return reporting::rowsOf(u"SELECT * FROM %1 WHERE %2 = ? ORDER BY %3"_s.arg(
                                     table(t), db::quoted(u"OPRATO"_s), db::quoted(u"PRIMAR"_s)),
                                 {operatorKey});
    };
    data.rows = of(u"DPRIN5"_s);
    data.headers.insert(u"DPRIN4"_s, of(u"DPRIN4"_s));
    data.headers.insert(u"DPRIN6"_s, of(u"DPRIN6"_s));
    return data;
}

} // namespace tarvan::catalogue
