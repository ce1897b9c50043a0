// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/stock_zeroing.h"

#include "db/database.h"
#include "db/insert_statement.h"
#include "db/item_vocabulary.h"
#include "db/schema.h"
#include "db/stock_counters.h"
#include "db/transaction.h"

#include <QStringList>

namespace tarvan {

using db::quoted;

QString zeroingGroup(ZeroingScope scope)
{
    switch (scope) {
    case ZeroingScope::All:
        return {};
    case ZeroingScope::Drugs:
        return items::groupDrug();
    case ZeroingScope::Cosmetics:
        return items::groupCosmetic();
    case ZeroingScope::Equipment:
        return items::groupEquipment();
    }
    return {};
}

QString zeroingOperatorLabel(const QString &family, const QString &firstName)
{
    return family + QStringLiteral("  ") + firstName;
}

QList<ZeroingLogRow> zeroingLog()
{
    QSqlQuery q =
        db::exec(QStringLiteral("SELECT %1, %2, %3 FROM %4 ORDER BY %5")
                     .arg(quoted("OPRATO"), quoted("TARIKG"), quoted("NBE"), quoted("APRIN12"), quoted("PRIMAR")));
    QList<ZeroingLogRow> rows;
    while (q.next())
        rows << ZeroingLogRow{q.value(0).toString(), q.value(1).toString(), q.value(2).toString()};
    return rows;
}

int zeroStock(ZeroingScope scope, ZeroingKind kind, const QString &operatorLabel,
              const QString &persianDate, const QString &clockText)
{
    db::Transaction tx;
    db::exec(db::insertStatement(QStringLiteral("APRIN12"),
                                 {QStringLiteral("OPRATO"), QStringLiteral("TARIKG"), QStringLiteral("NBE")}),
             {operatorLabel, persianDate, clockText});

    // The stores are always zeroed, the pharmacy too unless only the stores are; the
    // sub-pharmacies keep their stock. The totals follow from what is kept.
    QStringList zeroed = db::storeCounters();
    if (kind != ZeroingKind::StoresOnly)
        zeroed << db::pharmacyCounter();
    QStringList sets;
    for (const QString &location : std::as_const(zeroed))
        sets << QStringLiteral("%1 = 0").arg(quoted(location));
    const auto kept = [&zeroed](const QString &location) {
        return zeroed.contains(location) ? QString() : QStringLiteral("COALESCE(%1, 0)").arg(quoted(location));
    };
    for (const db::StockTotal &total : db::stockTotals())
        sets << QStringLiteral("%1 = %2").arg(quoted(total.column), db::stockTotalSql(total, kept));

    QVariantList params;
    if (kind == ZeroingKind::Full && scope == ZeroingScope::All) {
        sets << QStringLiteral("%1 = ?").arg(quoted("MINTOT")) << QStringLiteral("%1 = ?").arg(quoted("MINDUR"))
             << QStringLiteral("%1 = ?").arg(quoted("SEFARESH"));
        params << 10000 << 10000 << 1;
    }
    QString sql = QStringLiteral("UPDATE %1 SET %2").arg(quoted("D"), sets.join(QStringLiteral(", ")));
    if (scope != ZeroingScope::All) {
        sql += QStringLiteral(" WHERE %1 = ?").arg(quoted("GROHKA"));
        params << zeroingGroup(scope);
    }
    QSqlQuery q = db::exec(sql, params);
    const int changed = q.numRowsAffected();
    tx.commit();
    return changed;
}

int deactivateItemsWithoutStock()
{
    db::Transaction tx;
    QSqlQuery q = db::exec(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = 0")
                               .arg(quoted("D"), quoted("USABLE"), quoted("SUPPLY")),
                           {items::notInUse()});
    const int changed = q.numRowsAffected();
    tx.commit();
    return changed;
}

bool maintenanceCodeMatches(const QString &typed)
{
    return storedCodeMatches(MaintenanceCode, typed);
}

void setMaintenanceCode(const QString &plain)
{
    setStoredCode(MaintenanceCode, plain);
}

QList<ClinicDoctor> clinicDoctors()
{
    QSqlQuery q = db::exec(
        QStringLiteral("SELECT %1, %2, %3, %4 FROM %5")
            .arg(quoted("NAMEPZ"), quoted("NAMEPZB"), quoted("GROHKAR"), quoted("NEZAMPEZESHKI"), quoted("ppezeshk")));
    QList<ClinicDoctor> out;
    while (q.next())
        out << ClinicDoctor{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString()};
    return out;
}

QList<WorkGroupMember> workGroupMembers()
{
    QSqlQuery q = db::exec(QStringLiteral("SELECT %1, %2, %3, %4, %5 FROM %6 ORDER BY %1")
                               .arg(quoted("primar"), quoted("grohkari"), quoted("name"), quoted("nameb"),
                                    quoted("cod1"), quoted("pgroh")));
    QList<WorkGroupMember> out;
    while (q.next())
        out << WorkGroupMember{q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toString(),
                               q.value(3).toString(), q.value(4).toString()};
    return out;
}

namespace {

// What keeps the doctor out of a work group; empty when nothing does.
QString doctorRefusal(const ClinicDoctor &d)
{
    if (d.firstName.isEmpty() || d.familyName.isEmpty())
        return NoDoctorToRegister;
    if (d.councilNumber.isEmpty() || d.councilNumber == QLatin1String("-"))
        return DoctorWithoutCouncilNumber;
    if (d.group.isEmpty())
        return DoctorWithoutGroup;
    return {};
}

} // namespace

WorkGroupRegistration registerWorkGroupMember(const ClinicDoctor &d, const QString &userJobCode)
{
    if (const QString refusal = doctorRefusal(d); !refusal.isEmpty())
        return {false, refusal};
    if (userJobCode.trimmed().isEmpty())
        return {false, UserWithoutJobCode};
    return addWorkGroupMember(d);
}

WorkGroupRegistration addWorkGroupMember(const ClinicDoctor &d)
{
    if (const QString refusal = doctorRefusal(d); !refusal.isEmpty())
        return {false, refusal};
    db::exec(db::insertStatement(QStringLiteral("pgroh"), {QStringLiteral("name"), QStringLiteral("nameb"),
                                                           QStringLiteral("grohkari"), QStringLiteral("cod1")}),
             {d.firstName, d.familyName, d.group, d.councilNumber});
    return {true, workGroupMemberAddedText(d)};
}

QString workGroupMemberAddedText(const ClinicDoctor &d)
{
    return QStringLiteral(u"«%1 %2» با شماره نظام پزشکي %3 در گروه کاري «%4» ثبت شد.")
        .arg(d.firstName, d.familyName, d.councilNumber, d.group);
}

void deleteWorkGroupMember(qint64 key)
{
    db::exec(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(quoted("pgroh"), quoted("primar")), {key});
}

} // namespace tarvan
