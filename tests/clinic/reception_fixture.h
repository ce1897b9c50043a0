// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small reception: two doctors, a staff row repeating the first doctor's names, two
// operators and two working dates, with helpers that register and read admissions.
#include "clinic/admission_registration.h"
#include "db/database.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QTest>

namespace tarvan::test::reception {

inline const QString Day1 = QStringLiteral("1402/12/15");
inline const QString Day2 = QStringLiteral("1402/12/16");
inline const QString PlanName = QStringLiteral(u"خدمات درماني");
inline const QString Operator1 = QStringLiteral(u"احمدي علي");
inline const QString Operator2 = QStringLiteral(u"کريمي زهرا");

struct Doctor {
    QString first, last, specialty, group, tariff;
};
// The first doctor's first name is written with the Arabic kaf; the same name with the
// Persian kaf is another doctor for the queue.
inline const Doctor DoctorA{QStringLiteral(u"كريم"), QStringLiteral(u"رضايي"), QStringLiteral(u"عمومي"),
                            QStringLiteral(u"پزشک عمومي"), QStringLiteral("45000")};
inline const Doctor DoctorAOtherKaf{QStringLiteral(u"کريم"), QStringLiteral(u"رضايي"), QStringLiteral(u"عمومي"),
                                    QStringLiteral(u"پزشک عمومي"), QStringLiteral("45000")};
inline const Doctor DoctorB{QStringLiteral(u"مريم"), QStringLiteral(u"حسيني"), QStringLiteral(u"اطفال"),
                            QStringLiteral(u"اطفال"), QStringLiteral("60000")};

inline clinic::AdmissionEntry entryFor(const Doctor &d, const QString &date = Day1,
                                       const QString &receptionist = Operator1)
{
    clinic::AdmissionEntry e;
    e.fileNumber = QStringLiteral("0012345678");
    e.booklet = QStringLiteral("778899");
    e.firstName = QStringLiteral(u"سارا");
    e.lastName = QStringLiteral(u"محمدي");
    e.relation = QStringLiteral(u"همسر");
    e.date = date;
    e.time = QStringLiteral("10:15:00");
    e.receptionist = receptionist;
    e.doctorFirstName = d.first;
    e.doctorLastName = d.last;
    e.specialty = d.specialty;
    e.amount = QStringLiteral("5000");
    e.workGroup = d.group;
    e.tariff = d.tariff;
    e.planName = PlanName;
    e.doctorCode = QStringLiteral("-");
    e.operatorFirstName = QStringLiteral(u"علي");
    e.operatorFamilyName = QStringLiteral(u"احمدي");
    return e;
}

inline clinic::RegistrationResult registered(const clinic::AdmissionEntry &e,
                                             const QString &clock = QStringLiteral("10:15:01"))
{
    return clinic::registerAdmission(e, [clock] { return clock; });
}

// One row of a table by a key column; an empty record when there is none.
inline QSqlRecord rowOf(const QString &table, const QString &keyColumn, const QVariant &key)
{
    QSqlQuery q = db::exec(QStringLiteral("SELECT * FROM \"%1\" WHERE \"%2\" = ?").arg(table, keyColumn), {key});
    return q.next() ? q.record() : QSqlRecord();
}

inline qint64 countOf(const QString &table, const QString &where = {}, const QVariantList &values = {})
{
    return db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"%1\" %2").arg(table, where), values).toLongLong();
}

inline qint64 totalOf(qint64 admission)
{
    return db::scalar(QStringLiteral("SELECT \"MABLAGHKOL\" FROM \"PPDARMANGAH\" WHERE \"PRIMAR\" = ?"), {admission})
        .toLongLong();
}

inline QList<qint64> feeRowKeys(qint64 admission)
{
    QList<qint64> keys;
    for (QSqlQuery q = db::exec(QStringLiteral("SELECT \"PRIM\" FROM \"PDARMANGAH\" WHERE \"PRIMAR\" = ? ORDER BY \"PRIM\""),
                                {admission});
         q.next();)
        keys << q.value(0).toLongLong();
    return keys;
}

} // namespace tarvan::test::reception
