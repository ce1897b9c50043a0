// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/stock_taking.h"

#include "catalogue/item_reader.h"
#include "catalogue/stock_common.h"
#include "db/insert_statement.h"
#include "db/item_vocabulary.h"
#include "db/schema.h"
#include "db/transaction.h"
#include "db/typed_number.h"

namespace tarvan::catalogue {

using namespace Qt::StringLiterals;
using namespace stock;

namespace {

const QStringList kCopied{u"COD1"_s,  u"COD2"_s,  u"NAME1"_s,  u"FORM"_s,  u"DOZ"_s,   u"FORM1"_s,
                          u"DOZ1"_s,  u"NAME2"_s, u"NAME3"_s,  u"PRODUC"_s, u"COD5"_s, u"SALE"_s,
                          u"SALE1"_s, u"GROHKA"_s, u"SUPPLY"_s, u"BUY"_s};

// The text a value of D is copied as: quantities without needless decimals.
QString copiedText(const QString &column, const QVariant &value)
{
    if (value.isNull())
        return {};
    if (column == u"SUPPLY"_s)
        return quantityOf(value).toDisplayString();
    if (column == u"COD1"_s || column == u"SALE1"_s || column == u"BUY"_s)
        return QString::number(value.toLongLong());
    return value.toString();
}

int rowCount()
{
    return db::scalar(u"SELECT COUNT(*) FROM %1"_s.arg(table(u"D1"_s))).toInt();
}

} // namespace

QString clearFirstWarning()
{
    return u"ابتد اطلاعات اوليه حذف کنيد"_s;
}

int resetStockTaking()
{
    db::Transaction tx;
    const int n = rowCount();
    if (n > 0)
        db::exec(u"DELETE FROM %1"_s.arg(table(u"D1"_s)));
    tx.commit();
    return n;
}

bool saveStockBeforeCount()
{
    db::Transaction tx;
    if (rowCount() > 0)
        return false;
    QStringList cols;
    for (const QString &c : kCopied)
        cols << db::quoted(c);
    QSqlQuery q = db::exec(u"SELECT %1 FROM %2 WHERE %3 = ? ORDER BY %4"_s.arg(
                               cols.join(u", "_s), table(u"D"_s), db::quoted(u"USABLE"_s), db::quoted(u"COD1"_s)),
                           {items::inUse()});
    const QString insert = db::insertStatement(u"D1"_s, kCopied);
    // Read the whole list first: a result still being read is not shared with the inserts.
    QList<QVariantList> copies;
    while (q.next()) {
        QVariantList values;
        for (int i = 0; i < kCopied.size(); ++i)
            values << copiedText(kCopied.at(i), q.value(i));
        copies << values;
    }
    for (const QVariantList &values : copies)
        db::exec(insert, values);
    tx.commit();
    return true;
}

int saveStockAfterCount()
{
    db::Transaction tx;
    QSqlQuery copy = db::exec(u"SELECT DISTINCT %1 FROM %2"_s.arg(db::quoted(u"COD1"_s), table(u"D1"_s)));
    QStringList codes;
    while (copy.next())
        codes << copy.value(0).toString();
    int updated = 0;
    for (const QString &code : codes) {
        const std::optional<qint64> key = parseWholeNumber(code);
        if (!key)
            continue;
        const std::optional<Item> item = readItem(*key, ItemView::Stock);
        if (!item)
            continue;
        db::exec(u"UPDATE %1 SET %2 = ? WHERE %3 = ?"_s.arg(table(u"D1"_s), db::quoted(u"SUPPLY1"_s),
                                                           db::quoted(u"COD1"_s)),
                 {shownNumber(item->supply), code});
        ++updated;
    }
    tx.commit();
    return updated;
}

reporting::ReportRequest stockTakingReportRequest()
{
    return reporting::ReportRequest{reporting::Viewer::Main, u"TForm2"_s, u"Edit8"_s, u"YYY"_s, {}};
}

reporting::ReportData stockTakingReportData(const QString &operatorKey)
{
    reporting::ReportData data;
    data.rows = reporting::rowsOf(u"SELECT * FROM %1 ORDER BY %2"_s.arg(table(u"D1"_s), db::quoted(u"PRIMAR"_s)));
    data.headers.insert(u"DPRIN1"_s, reporting::rowsOf(u"SELECT * FROM %1 WHERE %2 = ?"_s.arg(
                                                           table(u"DPRIN1"_s), db::quoted(u"OPRATO"_s)),
                                                       {operatorKey}));
    return data;
}

} // namespace tarvan::catalogue
