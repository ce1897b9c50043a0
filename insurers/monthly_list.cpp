// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/monthly_list.h"

#include "db/database.h"
#include "db/dialect.h"
#include "db/schema.h"
#include "db/quantity.h"
#include "db/transaction.h"
#include "insurers/stored_text.h"

using namespace Qt::StringLiterals;

namespace tarvan::insurers {

namespace {

const QStringList &sheetColumns()
{
    static const QStringList columns = {u"COD5"_s, u"A1"_s,  u"A2"_s,  u"A3"_s,  u"A4"_s, u"A5"_s,
                                        u"A6"_s,   u"A7"_s,  u"A8"_s,  u"A10"_s, u"A11"_s, u"A12"_s,
                                        u"A14"_s,  u"B1"_s,  u"B2"_s,  u"B3"_s,  u"B4"_s, u"B5"_s};
    return columns;
}

} // namespace

int stageMonthlyList(const ClaimChoice &choice, const QString &operatorKey)
{
    const QString order = choice.byReception ? u" ORDER BY \"TARIWW\", \"NUMEBK\", \"NUMEBB\", \"SHOMAR\""_s
                                             : u" ORDER BY \"TARIWW\", \"SHOMAR\""_s;
    QSqlQuery q = db::exec(u"SELECT \"SHOMAR\", \"NUMEBK\", \"NUMEBB\", \"NUMBEM\", \"NOEFRO\", \"NUMEPZ\", "
                           "\"TARIW1\", \"GHABEL\", \"TARIK1\", \"SAATSA\" FROM \"C2\" WHERE \"TARIWW\" >= ? AND "
                           "\"TARIWW\" <= ? AND RTRIM(\"NOEFRO\") = RTRIM(?) AND "_s
                               + markCondition(u"NUMEBK"_s) + order,
                           {choice.periodStart, choice.periodEnd, choice.planName, db::prefixPattern(choice.mark)});
    // The whole selection is read before the lines are: a server connection runs one
    // statement's rows at a time.
    QList<QVariantList> selected;
    while (q.next()) {
        QVariantList values;
        for (int i = 0; i < 10; ++i)
            values << q.value(i);
        selected << values;
    }
    QList<QVariantMap> staged;
    for (const QVariantList &h : selected) {
        QVariantMap row;
        row[u"COD5"_s] = QString::number(staged.size() + 1);
        row[u"A1"_s] = storedText(h[1]) + u' ' + storedText(h[2]);
        row[u"A2"_s] = storedText(h[3]).left(10);
        row[u"A4"_s] = storedText(h[4]);
        row[u"A10"_s] = storedText(h[5]);
        row[u"A11"_s] = storedText(h[6]);
        row[u"A12"_s] = storedText(h[7]);
        row[u"A14"_s] = storedText(h[8]) + storedText(h[9]);
        // The three dearest lines; of equal totals the one entered first comes first.
        QSqlQuery lines = db::exec(u"SELECT \"NAME1\", \"NAMBER\" FROM \"C22\" WHERE \"NUMFA\" = ? "
                                   "ORDER BY \"SALTOT\" DESC, \"RADEF\", \"PRIMAR\""_s,
                                   {h[0]});
        static const QList<QPair<QString, QString>> lineColumns = {{u"A5"_s, u"B1"_s}, {u"A7"_s, u"B2"_s}, {u"A8"_s, u"B3"_s}};
        for (int i = 0; i < lineColumns.size() && lines.next(); ++i) {
            row[lineColumns[i].first] = storedText(lines.value(0));
            row[lineColumns[i].second] = Quantity::displayTextOf(lines.value(1));
        }
        staged << row;
    }

    db::Transaction tx;
    clearFormRows(operatorKey);
    for (const QVariantMap &row : staged)
        insertFormRow(row, operatorKey);
    tx.commit();
    return int(staged.size());
}

catalogue::GridExport monthlyListGrid(const QString &operatorKey)
{
    catalogue::GridExport grid;
    grid.captions = sheetColumns();
    QStringList quotedColumns;
    for (const QString &c : sheetColumns())
        quotedColumns << db::quoted(c);
    QSqlQuery q = db::exec(u"SELECT %1 FROM \"PCARTSALAMATpzeshk2\" WHERE \"OPRATO\" = ? ORDER BY \"RADIF\""_s.arg(
                               quotedColumns.join(u", "_s)),
                           {operatorKey});
    while (q.next()) {
        QVariantList cells;
        for (int i = 0; i < sheetColumns().size(); ++i)
            cells << (q.value(i).isNull() ? QVariant() : QVariant(q.value(i).toString()));
        grid.rows << cells;
    }
    return grid;
}

QString monthlyListPath(const QString &folder)
{
    return folder + u"ليست ماهيانه.xlsx"_s;
}

} // namespace tarvan::insurers
