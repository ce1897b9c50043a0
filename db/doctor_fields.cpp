// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/doctor_fields.h"

#include "db/schema.h"
#include "db/transaction.h"

#include <QVariantList>

namespace tarvan::db {

const QList<FieldSeed> &doctorFieldSeed()
{
    static const QList<FieldSeed> seed{
        {QStringLiteral("1"), QStringLiteral(u"عمومي"), field_groups::General},
        {QStringLiteral("2"), QStringLiteral(u"جراحي مغز و اعصاب"), field_groups::Consultant},
        {QStringLiteral("3"), QStringLiteral(u"بيماريهاي نوزادان"), field_groups::Consultant},
        {QStringLiteral("4"), QStringLiteral(u"بيماريهاي زنان و زايمان"), field_groups::Consultant},
        {QStringLiteral("5"), QStringLiteral(u"جراحي عمومي"), field_groups::Consultant},
        {QStringLiteral("6"), QStringLiteral(u"بيماريهاي مغز و اعصاب"), field_groups::Consultant},
        {QStringLiteral("7"), QStringLiteral(u"روانپزشكي"), field_groups::Consultant},
        {QStringLiteral("8"), QStringLiteral(u"بيماريهاي كودكان"), field_groups::Consultant},
        {QStringLiteral("9"), QStringLiteral(u"جراحي استخوان ومفاصل"), field_groups::Consultant},
        {QStringLiteral("10"), QStringLiteral(u"بيماريهاي گوش حلق و بيني"), field_groups::Consultant},
        {QStringLiteral("11"), QStringLiteral(u"بيماريهاي چشم"), field_groups::Consultant},
        {QStringLiteral("12"), QStringLiteral(u"بيماريهاي پوست"), field_groups::Consultant},
        {QStringLiteral("13"), QStringLiteral(u"جراحي كليه مجاري ادراري و"), field_groups::Consultant},
        {QStringLiteral("14"), QStringLiteral(u"بيماريهاي قلب و عروق"), field_groups::Consultant},
        {QStringLiteral("15"), QStringLiteral(u"جراحي قلب و عروق"), field_groups::Consultant},
        {QStringLiteral("16"), QStringLiteral(u"دندانپزشك"), field_groups::Dentist},
        {QStringLiteral("17"), QStringLiteral(u"اورولوژي (جراحي كليه و مج"), field_groups::Consultant},
        {QStringLiteral("18"), QStringLiteral(u"بيماريهاي عفوني وگرمسيري"), field_groups::Consultant},
        {QStringLiteral("19"), QStringLiteral(u"ماما"), field_groups::Midwife},
        {QStringLiteral("20"), QStringLiteral(u"بيماريهاي داخلي"), field_groups::Consultant},
    };
    return seed;
}

bool seedDoctorFields(const QSqlDatabase &db)
{
    Transaction tx(db);
    // Two workstations starting together on PostgreSQL: the second waits here and then sees
    // the first one's rows (SQLite's write transaction already keeps them apart).
    if (Database::dialectOf(db) == Dialect::PostgreSQL)
        exec(QStringLiteral("LOCK TABLE \"CNEZAT\" IN SHARE ROW EXCLUSIVE MODE"), {}, db);
    const bool empty = scalar(QStringLiteral("SELECT CASE WHEN EXISTS (SELECT 1 FROM \"CNEZAT\") "
                                             "OR EXISTS (SELECT 1 FROM \"CNEZAG\") THEN 0 ELSE 1 END"),
                              {}, db)
                           .toInt()
        == 1;
    if (!empty) {
        tx.commit();
        return false;
    }
    // One multi-row insert per table, every value bound: the text holds only placeholders.
    const QList<FieldSeed> &seed = doctorFieldSeed();
    QStringList placeholders;
    QVariantList fieldValues;
    QVariantList groupValues;
    for (const FieldSeed &s : seed) {
        placeholders << QStringLiteral("(?, ?)");
        fieldValues << s.code << s.description;
        groupValues << s.code << s.group;
    }
    const QString rows = placeholders.join(QStringLiteral(", "));
    exec(QStringLiteral("INSERT INTO \"CNEZAT\" (\"Spec_Code\", \"Desc\") VALUES ") + rows, fieldValues, db);
    exec(QStringLiteral("INSERT INTO \"CNEZAG\" (\"TakhassosCode\", \"GrpDesc\") VALUES ") + rows, groupValues, db);
    tx.commit();
    return true;
}

} // namespace tarvan::db
