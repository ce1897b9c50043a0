// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/doctor_specialties.h"

#include "db/schema.h"
#include "db/transaction.h"

#include <QVariantList>

namespace tarvan::db {

const QList<SpecialtySeed> &doctorSpecialtySeed()
{
    static const QList<SpecialtySeed> seed{
        {QStringLiteral("1"), QStringLiteral(u"عمومي"), specialty_groups::General},
        {QStringLiteral("2"), QStringLiteral(u"جراحي مغز و اعصاب"), specialty_groups::Specialist},
        {QStringLiteral("3"), QStringLiteral(u"بيماريهاي نوزادان"), specialty_groups::Specialist},
        {QStringLiteral("4"), QStringLiteral(u"بيماريهاي زنان و زايمان"), specialty_groups::Specialist},
        {QStringLiteral("5"), QStringLiteral(u"جراحي عمومي"), specialty_groups::Specialist},
        {QStringLiteral("6"), QStringLiteral(u"بيماريهاي مغز و اعصاب"), specialty_groups::Specialist},
        {QStringLiteral("7"), QStringLiteral(u"روانپزشكي"), specialty_groups::Specialist},
        {QStringLiteral("8"), QStringLiteral(u"بيماريهاي كودكان"), specialty_groups::Specialist},
        {QStringLiteral("9"), QStringLiteral(u"جراحي استخوان ومفاصل"), specialty_groups::Specialist},
        {QStringLiteral("10"), QStringLiteral(u"بيماريهاي گوش حلق و بيني"), specialty_groups::Specialist},
        {QStringLiteral("11"), QStringLiteral(u"بيماريهاي چشم"), specialty_groups::Specialist},
        {QStringLiteral("12"), QStringLiteral(u"بيماريهاي پوست"), specialty_groups::Specialist},
        {QStringLiteral("13"), QStringLiteral(u"جراحي كليه مجاري ادراري و"), specialty_groups::Specialist},
        {QStringLiteral("14"), QStringLiteral(u"بيماريهاي قلب و عروق"), specialty_groups::Specialist},
        {QStringLiteral("15"), QStringLiteral(u"جراحي قلب و عروق"), specialty_groups::Specialist},
        {QStringLiteral("16"), QStringLiteral(u"دندانپزشك"), specialty_groups::Dentist},
        {QStringLiteral("17"), QStringLiteral(u"اورولوژي (جراحي كليه و مج"), specialty_groups::Specialist},
        {QStringLiteral("18"), QStringLiteral(u"بيماريهاي عفوني وگرمسيري"), specialty_groups::Specialist},
        {QStringLiteral("19"), QStringLiteral(u"ماما"), specialty_groups::Midwife},
        {QStringLiteral("20"), QStringLiteral(u"بيماريهاي داخلي"), specialty_groups::Specialist},
    };
    return seed;
}

bool seedDoctorSpecialties(const QSqlDatabase &db)
{
    const QString specialties = quoted(QStringLiteral("CNEZAT"));
    const QString groups = quoted(QStringLiteral("CNEZAG"));
    Transaction tx(db);
    // Two workstations starting together on PostgreSQL: the second waits here and then sees
    // the first one's rows (SQLite's write transaction already keeps them apart).
    if (Database::dialectOf(db) == Dialect::PostgreSQL)
        exec(QStringLiteral("LOCK TABLE %1 IN SHARE ROW EXCLUSIVE MODE").arg(specialties), {}, db);
    const bool empty = scalar(QStringLiteral("SELECT CASE WHEN EXISTS (SELECT 1 FROM %1) OR EXISTS (SELECT 1 FROM %2) "
                                             "THEN 0 ELSE 1 END")
                                  .arg(specialties, groups),
                              {}, db)
                           .toInt()
        == 1;
    if (!empty) {
        tx.commit();
        return false;
    }
    // One multi-row insert per table, every value bound.
    QStringList specialtyRows;
    QStringList groupRows;
    QVariantList specialtyValues;
    QVariantList groupValues;
    for (const SpecialtySeed &s : doctorSpecialtySeed()) {
        specialtyRows << QStringLiteral("(?, ?)");
        groupRows << QStringLiteral("(?, ?)");
        specialtyValues << s.code << s.description;
        groupValues << s.code << s.group;
    }
    exec(QStringLiteral("INSERT INTO %1 (%2, %3) VALUES %4")
             .arg(specialties, quoted(QStringLiteral("Spec_Code")), quoted(QStringLiteral("Desc")),
                  specialtyRows.join(QStringLiteral(", "))),
         specialtyValues, db);
    exec(QStringLiteral("INSERT INTO %1 (%2, %3) VALUES %4")
             .arg(groups, quoted(QStringLiteral("TakhassosCode")), quoted(QStringLiteral("GrpDesc")),
                  groupRows.join(QStringLiteral(", "))),
         groupValues, db);
    tx.commit();
    return true;
}

} // namespace tarvan::db
