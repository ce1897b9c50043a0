// SPDX-License-Identifier: GPL-3.0-or-later
#include "cashdesk/cash_ledger.h"

#include "db/database.h"
#include "db/dialect.h"
#include "db/insert_statement.h"
#include "db/schema.h"
#include "db/text_fold.h"
#include "db/transaction.h"
#include "db/typed_number.h"

namespace tarvan::cashdesk::cashledger {

namespace {

const QString EntryColumns = QStringLiteral(
    "\"PRIMAR\", \"TAREKH\", \"MBLAGDARYAFT\", \"MBLAGPARDAKHT\", \"ONVAN\", \"GHRO1\", \"GHRO2\", \"GHRO3\", "
    "\"COD\", \"TOZIHAT\"");
const QString EntryOrder = QStringLiteral(" ORDER BY \"PRIMAR\"");
const QString InsertEntrySql =
    db::insertStatement(QStringLiteral("cashdesk_SANDOG"),
                        {QStringLiteral("TAREKH"), QStringLiteral("MBLAGPARDAKHT"), QStringLiteral("MBLAGDARYAFT"),
                         QStringLiteral("ONVAN"), QStringLiteral("COD"), QStringLiteral("GHRO1"),
                         QStringLiteral("GHRO2"), QStringLiteral("GHRO3"), QStringLiteral("TOZIHAT")});
const QString UpdateEntrySql = QStringLiteral(
    "UPDATE \"cashdesk_SANDOG\" SET \"TAREKH\" = ?, \"MBLAGPARDAKHT\" = ?, \"MBLAGDARYAFT\" = ?, \"ONVAN\" = ?, "
    "\"COD\" = ?, \"GHRO1\" = ?, \"GHRO2\" = ?, \"GHRO3\" = ?, \"TOZIHAT\" = ? WHERE \"PRIMAR\" = ?");
const QString DeleteEntrySql = QStringLiteral("DELETE FROM \"cashdesk_SANDOG\" WHERE \"PRIMAR\" = ?");

const QString TitlesSql = QStringLiteral(
    "SELECT \"PRIMAR\", \"ONVAN\", \"GROH1\", \"GROH2\", \"GROH3\", \"COD\" FROM \"cashdesk_SANDOG1\" ORDER BY \"PRIMAR\"");
const QString InsertTitleSql = db::insertStatement(
    QStringLiteral("cashdesk_SANDOG1"), {QStringLiteral("ONVAN"), QStringLiteral("GROH1"), QStringLiteral("GROH2"),
                                         QStringLiteral("GROH3"), QStringLiteral("COD")});
const QString UpdateTitleSql = QStringLiteral(
    "UPDATE \"cashdesk_SANDOG1\" SET \"ONVAN\" = ?, \"GROH1\" = ?, \"GROH2\" = ?, \"GROH3\" = ?, \"COD\" = ? "
    "WHERE \"PRIMAR\" = ?");
const QString DeleteTitleSql = QStringLiteral("DELETE FROM \"cashdesk_SANDOG1\" WHERE \"PRIMAR\" = ?");

QVariant orNull(const QString &box)
{
    return box.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(box);
}

QVariant numberOrNull(const QString &box)
{
    return box.isEmpty() ? QVariant(QMetaType::fromType<qint64>()) : QVariant(*parseWholeNumber(box));
}

// The boxes take any whole number the code box takes; checkEntry has read them already.
QVariant amountOrNull(const QString &box)
{
    return toSqlValue(box.isEmpty() ? std::nullopt : std::optional<Rials>(Rials(*parseWholeNumber(box))));
}

std::optional<Rials> storedAmount(const QVariant &value)
{
    const std::optional<qint64> whole = storedWholeNumber(value);
    return whole ? std::optional<Rials>(Rials(*whole)) : std::nullopt;
}

QList<LedgerEntry> entriesOf(QSqlQuery q)
{
    QList<LedgerEntry> entries;
    while (q.next()) {
        LedgerEntry e;
        e.key = q.value(0).toLongLong();
        e.date = q.value(1).toString();
        e.received = storedAmount(q.value(2));
        e.paid = storedAmount(q.value(3));
        e.title = q.value(4).toString();
        e.group1 = q.value(5).toString();
        e.group2 = q.value(6).toString();
        e.group3 = q.value(7).toString();
        e.code = storedWholeNumber(q.value(8));
        e.notes = q.value(9).toString();
        entries << e;
    }
    return entries;
}

struct LedgerConditions {
    QStringList sql;
    QVariantList values;
};

LedgerConditions searchConditions(const LedgerSearch &s)
{
    LedgerConditions c;
    c.sql << QStringLiteral("\"TAREKH\" >= ? AND \"TAREKH\" <= ?");
    c.values << s.start << s.end;
    const std::pair<const char *, QString> prefixes[] = {
        {"GHRO3", s.group3}, {"GHRO2", s.group2}, {"GHRO1", s.group1}};
    for (const auto &[column, box] : prefixes)
        if (!box.isEmpty()) {
            c.sql << db::startsWithIgnoringCase(QString::fromLatin1(column));
            c.values << db::prefixPattern(foldInput(box));
        }
    if (!s.code.isEmpty()) {
        c.sql << QStringLiteral("CAST(\"COD\" AS TEXT) LIKE ? ESCAPE '\\'");
        c.values << QLatin1Char('%') + escapeLike(foldDigits(s.code).trimmed()) + QLatin1Char('%');
    }
    if (!s.title.isEmpty()) {
        c.sql << db::startsWithIgnoringCase(QStringLiteral("ONVAN"));
        c.values << db::prefixPattern(foldInput(s.title));
    }
    return c;
}

QVariantMap reportRowOf(const LedgerEntry &e)
{
    auto number = [](const std::optional<qint64> &v) { return v ? QString::number(*v) : QString(); };
    auto amount = [](const std::optional<Rials> &v) { return v ? v->toString() : QString(); };
    return QVariantMap{{QStringLiteral("TAREKH"), e.date},         {QStringLiteral("MBLAGDARYAFT"), amount(e.received)},
                       {QStringLiteral("MBLAGPARDAKHT"), amount(e.paid)}, {QStringLiteral("ONVAN"), e.title},
                       {QStringLiteral("GHRO1"), e.group1},        {QStringLiteral("GHRO2"), e.group2},
                       {QStringLiteral("GHRO3"), e.group3},        {QStringLiteral("COD"), number(e.code)},
                       {QStringLiteral("TOZIHAT"), e.notes}};
}

} // namespace

QString refusalMessage(LedgerRefusal refusal)
{
    switch (refusal) {
    case LedgerRefusal::CodeNotWhole:
        return QStringLiteral("کد بايد عدد صحيح باشد؛ چيزي ثبت نشد.");
    case LedgerRefusal::AmountNotWhole:
        return QStringLiteral("مبلغ بايد عدد صحيح باشد؛ چيزي ثبت نشد.");
    case LedgerRefusal::None:
    case LedgerRefusal::NoTitle:
    case LedgerRefusal::NoCode:
        break;
    }
    return QString();
}

LedgerRefusal checkEntry(const LedgerEntryBoxes &b)
{
    if (b.title.isEmpty())
        return LedgerRefusal::NoTitle;
    if (b.code.isEmpty())
        return LedgerRefusal::NoCode;
    if (!parseWholeNumber(b.code))
        return LedgerRefusal::CodeNotWhole;
    for (const QString &amount : {b.paid, b.received})
        if (!amount.isEmpty() && !parseWholeNumber(amount))
            return LedgerRefusal::AmountNotWhole;
    return LedgerRefusal::None;
}

LedgerRefusal saveEntry(qint64 key, const LedgerEntryBoxes &b, qint64 *savedKey)
{
    const LedgerRefusal refusal = checkEntry(b);
    if (refusal != LedgerRefusal::None)
        return refusal;
    QVariantList values{orNull(b.date),         amountOrNull(b.paid),   amountOrNull(b.received),
                        orNull(foldInput(b.title)), numberOrNull(b.code), orNull(foldInput(b.group1)),
                        orNull(foldInput(b.group2)), orNull(foldInput(b.group3)), orNull(foldInput(b.notes))};
    if (key == 0) {
        key = db::insertReturningKey(InsertEntrySql, QStringLiteral("PRIMAR"), values);
    } else {
        values << key;
        db::exec(UpdateEntrySql, values);
    }
    if (savedKey)
        *savedKey = key;
    return LedgerRefusal::None;
}

void deleteEntry(qint64 key)
{
    db::exec(DeleteEntrySql, {key});
}

std::optional<LedgerEntry> ledgerEntry(qint64 key)
{
    const QList<LedgerEntry> found = entriesOf(
        db::exec(QStringLiteral("SELECT %1 FROM \"cashdesk_SANDOG\" WHERE \"PRIMAR\" = ?").arg(EntryColumns), {key}));
    return found.isEmpty() ? std::nullopt : std::optional<LedgerEntry>(found.first());
}

QList<LedgerEntry> entriesOfPeriod(const QString &start, const QString &end)
{
    const QString select = QStringLiteral("SELECT %1 FROM \"cashdesk_SANDOG\"").arg(EntryColumns);
    if (start.isEmpty() && end.isEmpty())
        return entriesOf(db::exec(select + EntryOrder));
    return entriesOf(db::exec(select + QStringLiteral(" WHERE \"TAREKH\" >= ? AND \"TAREKH\" <= ?") + EntryOrder,
                              {start, end}));
}

QList<LedgerEntry> searchEntries(const LedgerSearch &search)
{
    const LedgerConditions c = searchConditions(search);
    return entriesOf(db::exec(QStringLiteral("SELECT %1 FROM \"cashdesk_SANDOG\" WHERE ").arg(EntryColumns)
                                  + c.sql.join(QStringLiteral(" AND ")) + EntryOrder,
                              c.values));
}

LedgerTotals ledgerTotals(const LedgerSearch &search)
{
    const LedgerConditions c = searchConditions(search);
    QSqlQuery q = db::exec(QStringLiteral("SELECT SUM(\"MBLAGDARYAFT\"), SUM(\"MBLAGPARDAKHT\") FROM \"cashdesk_SANDOG\" "
                                          "WHERE ")
                               + c.sql.join(QStringLiteral(" AND ")),
                           c.values);
    LedgerTotals t;
    if (q.next()) {
        t.received = storedAmount(q.value(0));
        t.paid = storedAmount(q.value(1));
    }
    return t;
}

Rials ledgerBalance(const LedgerTotals &t)
{
    return t.received.value_or(Rials()) - t.paid.value_or(Rials());
}

QList<LedgerTitle> ledgerTitles()
{
    QSqlQuery q = db::exec(TitlesSql);
    QList<LedgerTitle> titles;
    while (q.next())
        titles << LedgerTitle{q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toString(),
                              q.value(3).toString(), q.value(4).toString(), q.value(5).toString()};
    return titles;
}

bool saveTitle(const LedgerTitle &t)
{
    const QString code = foldDigits(t.code).trimmed();
    if (!code.isEmpty() && !parseWholeNumber(code))
        return false;
    QVariantList values{orNull(foldInput(t.title)), orNull(foldInput(t.group1)), orNull(foldInput(t.group2)),
                        orNull(foldInput(t.group3)), orNull(code)};
    if (t.key == 0) {
        db::exec(InsertTitleSql, values);
    } else {
        values << t.key;
        db::exec(UpdateTitleSql, values);
    }
    return true;
}

void deleteTitle(qint64 key)
{
    db::exec(DeleteTitleSql, {key});
}

reporting::ReportRequest reportRequest()
{
    return reporting::ReportRequest{reporting::Viewer::Main, QStringLiteral("TForm53"), QStringLiteral("Edit13"),
                                    QStringLiteral("V"), {}};
}

reporting::ReportData reportData(const QList<LedgerEntry> &entries, const cashdesk::PrintingOperator &by)
{
    db::Transaction tx;
    const QVariantMap header = cashdesk::replaceReportHeader(
        {{QStringLiteral("TARIKH"), by.today}, {QStringLiteral("NBE"), by.pharmacy}}, by.operatorKey);
    tx.commit();
    reporting::ReportData data;
    for (const LedgerEntry &e : entries)
        data.rows << reportRowOf(e);
    data.headers.insert(QStringLiteral("SPRIN1"), {header});
    return data;
}

} // namespace tarvan::cashdesk::cashledger
