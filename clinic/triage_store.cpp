// SPDX-License-Identifier: GPL-3.0-or-later
#include "clinic/triage_store.h"

#include "clinic/triage_rows.h"
#include "db/database.h"
#include "db/dialect.h"
#include "db/insert_statement.h"
#include "db/schema.h"
#include "db/text_fold.h"
#include "db/transaction.h"

#include <QSet>
#include <QSqlQuery>
#include <QVariant>
#include <stdexcept>

namespace tarvan::clinic::triage {

using db::exec;
using db::quoted;
using db::scalar;

namespace {

QString textOf(const QVariant &v)
{
    return v.isNull() ? QString() : v.toString();
}

// The one-row tables are written in their first row; a table emptied outside the program
// gets its row back at the first write.
std::optional<qint64> firstKey(const QString &table)
{
    const QVariant key = scalar(QStringLiteral("SELECT MIN(\"PRIMAR\") FROM %1").arg(quoted(table)));
    if (!key.isValid() || key.isNull())
        return std::nullopt;
    return key.toLongLong();
}

void writeFirstRow(const QString &table, const QString &column, const QString &value)
{
    if (const std::optional<qint64> key = firstKey(table))
        exec(QStringLiteral("UPDATE %1 SET %2 = ? WHERE \"PRIMAR\" = ?").arg(quoted(table), quoted(column)), {value, *key});
    else
        exec(db::insertStatement(table, {column}), {value});
}

// A memo keeps its lines; each line is folded as typed text is.
QString foldedLines(const QString &typed)
{
    QStringList lines = typed.split(QLatin1Char('\n'));
    for (QString &line : lines)
        line = foldInput(line);
    return lines.join(QLatin1Char('\n'));
}

SymptomSlot slotFrom(const QSqlQuery &q, bool withSlot)
{
    SymptomSlot s;
    s.key = q.value(0).toLongLong();
    s.code = textOf(q.value(1));
    s.text = textOf(q.value(2));
    if (withSlot && !q.value(3).isNull())
        s.slot = q.value(3).toInt();
    return s;
}

} // namespace

const QStringList &outcomeColumns()
{
    static const QStringList columns = [] {
        QStringList c;
        for (int i = 1; i <= 12; ++i)
            c << QStringLiteral("a%1").arg(i);
        return c;
    }();
    return columns;
}

QList<Symptom> loadSymptomList()
{
    // Ties in RADEF come in key order, so that every workstation shows the same rows.
    QSqlQuery q = exec(QStringLiteral("SELECT \"COD\", \"NAMEALAEM\" FROM %1 ORDER BY \"RADEF\", \"PRIMAR\"").arg(quoted(OrderTable)));
    QList<Symptom> list;
    while (list.size() < RowCount && q.next())
        list.append({textOf(q.value(0)), textOf(q.value(1))});
    return list;
}

QString centreColumn(CentreField field)
{
    switch (field) {
    case CentreField::Name:
        return QStringLiteral("NAMEMARKAZ");
    case CentreField::Code:
        return QStringLiteral("CODMARCAZ");
    case CentreField::Clinic:
        break;
    }
    return QStringLiteral("NAMEBEHDARY");
}

CentreIdentity readCentre()
{
    QSqlQuery q = exec(QStringLiteral("SELECT \"NAMEMARKAZ\", \"CODMARCAZ\", \"NAMEBEHDARY\" FROM %1 ORDER BY \"PRIMAR\"")
                           .arg(quoted(CentreTable)));
    CentreIdentity c;
    if (q.next())
        c = {textOf(q.value(0)), textOf(q.value(1)), textOf(q.value(2))};
    return c;
}

void saveCentreField(CentreField field, const QString &typed)
{
    writeFirstRow(CentreTable, centreColumn(field), foldInput(typed));
}

QHash<QString, QString> readOutcomeTexts()
{
    QHash<QString, QString> texts;
    for (const QString &c : outcomeColumns())
        texts.insert(c, QString());
    QSqlQuery q = exec(QStringLiteral("SELECT %1 FROM %2 ORDER BY \"PRIMAR\"")
                           .arg(db::quotedList(outcomeColumns()), quoted(OutcomeTable)));
    if (q.next())
        for (int i = 0; i < outcomeColumns().size(); ++i)
            texts[outcomeColumns().at(i)] = textOf(q.value(i));
    return texts;
}

void saveOutcomeText(const QString &column, const QString &typed)
{
    if (!outcomeColumns().contains(column))
        throw std::invalid_argument("no outcome column");
    writeFirstRow(OutcomeTable, column, foldedLines(typed));
}

QList<SymptomSlot> referenceRows()
{
    QSqlQuery q = exec(QStringLiteral("SELECT \"PRIMAR\", \"COD\", \"NAMEALAEM\" FROM %1 ORDER BY \"PRIMAR\"").arg(quoted(ReferenceTable)));
    QList<SymptomSlot> rows;
    while (q.next())
        rows.append(slotFrom(q, false));
    return rows;
}

QList<SymptomSlot> orderRows(const std::optional<QString> &code)
{
    const QString select = QStringLiteral("SELECT \"PRIMAR\", \"COD\", \"NAMEALAEM\", \"RADEF\" FROM %1").arg(quoted(OrderTable));
    QSqlQuery q = !code ? exec(select + QStringLiteral(" ORDER BY \"RADEF\", \"PRIMAR\""))
                  : code->isEmpty()
                      ? exec(select + QStringLiteral(" WHERE \"COD\" IS NULL OR \"COD\" = '' ORDER BY \"RADEF\", \"PRIMAR\""))
                      : exec(select + QStringLiteral(" WHERE \"COD\" = ? ORDER BY \"RADEF\", \"PRIMAR\""), {*code});
    QList<SymptomSlot> rows;
    while (q.next())
        rows.append(slotFrom(q, true));
    return rows;
}

int ensureSymptomSlots()
{
    db::Transaction transaction;
    // Two managers opening the screen at once make the slots once: on PostgreSQL the second
    // waits here until the first has committed; SQLite's write transaction keeps them apart.
    if (db::Database::dialect() == db::Dialect::PostgreSQL)
        scalar(QStringLiteral("SELECT pg_advisory_xact_lock(hashtextextended(?, 0))"), {QStringLiteral("triage slots")});
    QSet<int> held;
    QSqlQuery q = exec(QStringLiteral("SELECT \"RADEF\" FROM %1 WHERE \"RADEF\" IS NOT NULL").arg(quoted(OrderTable)));
    while (q.next())
        held.insert(q.value(0).toInt());
    int made = 0;
    const QString insert = db::insertStatement(OrderTable, {QStringLiteral("COD"), QStringLiteral("NAMEALAEM"), QStringLiteral("RADEF")});
    for (int slot = 1; slot <= RowCount; ++slot)
        if (!held.contains(slot)) {
            exec(insert, {QStringLiteral(""), QStringLiteral(""), slot});
            ++made;
        }
    transaction.commit();
    return made;
}

bool symptomTextsMissing()
{
    return db::scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE \"NAMEALAEM\" <> ''").arg(quoted(OrderTable))).toLongLong() == 0;
}

bool outcomeTextsMissing()
{
    const QHash<QString, QString> texts = readOutcomeTexts();
    for (const QString &text : texts)
        if (!text.trimmed().isEmpty())
            return false;
    return true;
}

QString emptyTextsMessage(bool symptomsMissing, bool outcomesMissing, bool manager)
{
    QStringList told;
    if (symptomsMissing)
        told << QStringLiteral(u"متن علائم پرسشنامه هنوز نوشته نشده است و رديفهاي پرسشنامه خالي مي مانند.");
    if (outcomesMissing)
        told << QStringLiteral(u"متن اقدام نتيجه هاي ترياژ هنوز نوشته نشده است.");
    const QString way = QStringLiteral(
        u"در صفحه «ثبت وويرايش نام علائم» اين پنجره، علائم در «جدول مرجع» نوشته و با «ويرايش جدول ترتيب علائم "
        u"ازجدول مرجع» در رديفهاي «جدول ترتيب علائم» گذاشته مي شوند، و متن اقدامها با «ويرايش متن پيغامها».");
    told << (manager ? way : QStringLiteral(u"مدير (کد شغل 1) آنها را مي نويسد: ") + way);
    return told.join(QLatin1Char(' '));
}

void copyReferenceIntoSlot(qint64 slotKey, qint64 referenceKey)
{
    exec(QStringLiteral("UPDATE %1 SET \"COD\" = (SELECT \"COD\" FROM %2 WHERE \"PRIMAR\" = ?), "
                        "\"NAMEALAEM\" = (SELECT \"NAMEALAEM\" FROM %2 WHERE \"PRIMAR\" = ?) WHERE \"PRIMAR\" = ?")
             .arg(quoted(OrderTable), quoted(ReferenceTable)),
         {referenceKey, referenceKey, slotKey});
}

void updateSlot(const SymptomSlot &slot)
{
    exec(QStringLiteral("UPDATE %1 SET \"COD\" = ?, \"NAMEALAEM\" = ?, \"RADEF\" = ? WHERE \"PRIMAR\" = ?").arg(quoted(OrderTable)),
         {foldInput(slot.code), foldInput(slot.text), slot.slot ? QVariant(*slot.slot) : QVariant(QMetaType(QMetaType::Int)),
          slot.key});
}

qint64 insertReference(const QString &code, const QString &text)
{
    return db::insertReturningKey(
        db::insertStatement(ReferenceTable, {QStringLiteral("COD"), QStringLiteral("NAMEALAEM")}),
        QStringLiteral("PRIMAR"), {foldInput(code), foldInput(text)});
}

void updateReference(const SymptomSlot &row)
{
    exec(QStringLiteral("UPDATE %1 SET \"COD\" = ?, \"NAMEALAEM\" = ? WHERE \"PRIMAR\" = ?").arg(quoted(ReferenceTable)),
         {foldInput(row.code), foldInput(row.text), row.key});
}

void deleteReference(qint64 key)
{
    exec(QStringLiteral("DELETE FROM %1 WHERE \"PRIMAR\" = ?").arg(quoted(ReferenceTable)), {key});
}

} // namespace tarvan::clinic::triage
