// SPDX-License-Identifier: GPL-3.0-or-later
#include "clinic/clinic_staff.h"

#include "db/database.h"
#include "db/dialect.h"
#include "db/insert_statement.h"
#include "db/saved_text.h"
#include "db/text_fold.h"
#include "db/transaction.h"
#include "shell/attendance.h"

#include <QSqlQuery>

namespace tarvan::clinic {

namespace {

const QString StaffTable = QStringLiteral("ppezeshk");
const QString StaffColumns = QStringLiteral(
    "\"id\", \"NAMEPZ\", \"NAMEPZB\", \"TAKHASOS\", \"TARIFH\", \"GROHKAR\", \"MOJAVEZ\", \"NEZAMPEZESHKI\", "
    "CASE WHEN \"pasword\" IS NULL OR \"pasword\" = '' THEN 0 ELSE 1 END");
const QString StaffListSql = QStringLiteral("SELECT %1 FROM \"ppezeshk\" ORDER BY \"GROHKAR\", \"NAMEPZB\", \"id\"")
                                 .arg(StaffColumns);
const QString StaffByCodeSql = QStringLiteral("SELECT %1 FROM \"ppezeshk\" WHERE \"pasword\" = ? ORDER BY \"id\" LIMIT 1")
                                   .arg(StaffColumns);
const QString InsertStaffSql = db::insertStatement(
    QStringLiteral("ppezeshk"),
    {QStringLiteral("NAMEPZ"), QStringLiteral("NAMEPZB"), QStringLiteral("TAKHASOS"), QStringLiteral("TARIFH"),
     QStringLiteral("GROHKAR"), QStringLiteral("MOJAVEZ"), QStringLiteral("NEZAMPEZESHKI")});
const QString UpdateStaffSql = QStringLiteral(
    "UPDATE \"ppezeshk\" SET \"NAMEPZ\" = ?, \"NAMEPZB\" = ?, \"TAKHASOS\" = ?, \"TARIFH\" = ?, \"GROHKAR\" = ?, "
    "\"MOJAVEZ\" = ?, \"NEZAMPEZESHKI\" = ? WHERE \"id\" = ?");
const QString SetCodeSql = QStringLiteral("UPDATE \"ppezeshk\" SET \"pasword\" = ? WHERE \"id\" = ?");
const QString DeleteStaffSql = QStringLiteral("DELETE FROM \"ppezeshk\" WHERE \"id\" = ?");
const QString SetGroupSql = QStringLiteral("UPDATE \"ppezeshk\" SET \"GROHKAR\" = ? WHERE \"id\" = ?");
const QString GroupsSql = QStringLiteral("SELECT \"id\", \"grohcar\" FROM \"PGROHCAR\" ORDER BY \"id\"");
const QString InsertGroupSql = db::insertStatement(QStringLiteral("PGROHCAR"), {QStringLiteral("grohcar")});
const QString RenameGroupSql = QStringLiteral("UPDATE \"PGROHCAR\" SET \"grohcar\" = ? WHERE \"id\" = ?");
const QString DeleteGroupSql = QStringLiteral("DELETE FROM \"PGROHCAR\" WHERE \"id\" = ?");

StaffRow staffRow(const QSqlQuery &q)
{
    return {q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
            q.value(4).toString(),   q.value(5).toString(), q.value(6).toString(), q.value(7).toString(),
            q.value(8).toInt() == 1};
}

QString staffText(const char *column, const QString &typed, db::TextKind kind = db::TextKind::Words)
{
    return db::savedText(StaffTable, QString::fromLatin1(column), typed, kind);
}

} // namespace

QList<StaffRow> staffList()
{
    QList<StaffRow> rows;
    for (QSqlQuery q = db::exec(StaffListSql); q.next();)
        rows << staffRow(q);
    return rows;
}

QList<StaffRow> staffByLastNamePrefix(const QString &typed)
{
    QList<StaffRow> rows;
    const QString sql = QStringLiteral("SELECT %1 FROM \"ppezeshk\" WHERE %2 ORDER BY \"id\"")
                            .arg(StaffColumns, db::startsWithIgnoringCase(QStringLiteral("NAMEPZB")));
    for (QSqlQuery q = db::exec(sql, {db::prefixPattern(searchText(foldInput(typed)))}); q.next();)
        rows << staffRow(q);
    return rows;
}

std::optional<StaffRow> staffByCode(const QString &typedCode)
{
    if (typedCode.isEmpty())
        return std::nullopt;
    QSqlQuery q = db::exec(StaffByCodeSql, {staffCodeHash(typedCode)});
    if (!q.next())
        return std::nullopt;
    return staffRow(q);
}

qint64 saveStaffRow(const StaffRow &row, const QString &newCode)
{
    const QVariantList values{staffText("NAMEPZ", row.firstName),
                              staffText("NAMEPZB", row.lastName),
                              staffText("TAKHASOS", row.specialty),
                              staffText("TARIFH", row.tariff, db::TextKind::Digits),
                              staffText("GROHKAR", row.workGroup),
                              staffText("MOJAVEZ", row.specialtyCode, db::TextKind::Digits),
                              staffText("NEZAMPEZESHKI", row.councilNumber, db::TextKind::Digits)};
    db::Transaction tx;
    qint64 id = row.id;
    if (id == 0)
        id = db::insertReturningKey(InsertStaffSql, QStringLiteral("id"), values);
    else
        db::exec(UpdateStaffSql, values + QVariantList{id});
    if (!newCode.isEmpty())
        db::exec(SetCodeSql, {staffCodeHash(newCode), id});
    tx.commit();
    return id;
}

void deleteStaffRow(qint64 id)
{
    db::exec(DeleteStaffSql, {id});
}

void setStaffGroup(qint64 id, const QString &group)
{
    db::exec(SetGroupSql, {staffText("GROHKAR", group), id});
}

QList<WorkGroup> workGroups()
{
    QList<WorkGroup> groups;
    for (QSqlQuery q = db::exec(GroupsSql); q.next();)
        groups << WorkGroup{q.value(0).toLongLong(), q.value(1).toString()};
    return groups;
}

qint64 saveWorkGroup(const WorkGroup &group)
{
    const QString name = db::savedText(QStringLiteral("PGROHCAR"), QStringLiteral("grohcar"), group.name);
    if (group.id == 0)
        return db::insertReturningKey(InsertGroupSql, QStringLiteral("id"), {name});
    db::exec(RenameGroupSql, {name, group.id});
    return group.id;
}

void deleteWorkGroup(qint64 id)
{
    db::exec(DeleteGroupSql, {id});
}

} // namespace tarvan::clinic
