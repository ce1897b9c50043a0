// SPDX-License-Identifier: GPL-3.0-or-later
#include "hospital/name_lists.h"

#include "db/database.h"
#include "db/insert_statement.h"
#include "db/text_fold.h"

namespace tarvan::hospital {

namespace {

struct ListTable {
    const char *table;
    const char *column;
};

ListTable tableOf(NameList list)
{
    switch (list) {
    case NameList::Wards: return {"ABKHSH", "NBKHSH"};
    case NameList::OperatingRooms: return {"AAMAL", "AMAL"};
    case NameList::Consumables: return {"AKALAM", "KALAMS"};
    case NameList::Doctors: return {"hospital_AP", "NUMEPE"};
    }
    return {"ABKHSH", "NBKHSH"};
}

QString sqlFor(NameList list, const char *pattern)
{
    const ListTable t = tableOf(list);
    // Not arg(): a pattern that names only the table would leave one argument over.
    return QString::fromLatin1(pattern)
        .replace(QLatin1String("%1"), QLatin1String(t.table))
        .replace(QLatin1String("%2"), QLatin1String(t.column));
}

QString stored(const QString &typed)
{
    return foldInput(typed).trimmed();
}

} // namespace

QList<NameRow> nameRows(NameList list)
{
    QSqlQuery q = db::exec(sqlFor(list, "SELECT \"PRIMAR\", \"%2\" FROM \"%1\" ORDER BY \"PRIMAR\""));
    QList<NameRow> out;
    while (q.next())
        out.append({q.value(0).toLongLong(), q.value(1).toString()});
    return out;
}

QStringList names(NameList list)
{
    QStringList out;
    for (const NameRow &row : nameRows(list))
        out << row.name;
    return out;
}

qint64 addName(NameList list, const QString &name)
{
    const ListTable t = tableOf(list);
    return db::insertReturningKey(db::insertStatement(QLatin1String(t.table), {QLatin1String(t.column)}),
                                  QStringLiteral("PRIMAR"), {stored(name)});
}

void renameName(NameList list, qint64 key, const QString &name)
{
    db::exec(sqlFor(list, "UPDATE \"%1\" SET \"%2\" = ? WHERE \"PRIMAR\" = ?"), {stored(name), key});
}

void removeName(NameList list, qint64 key)
{
    db::exec(sqlFor(list, "DELETE FROM \"%1\" WHERE \"PRIMAR\" = ?"), {key});
}

} // namespace tarvan::hospital
