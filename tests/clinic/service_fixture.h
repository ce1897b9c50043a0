// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A clinic price list with dental and non-dental rows, two plans, admissions of two work
// groups and helpers that add working lines for an operator.
#include "clinic/service_lines.h"
#include "clinic/service_prescription.h"
#include "clinic/service_texts.h"
#include "db/database.h"

#include <QSqlQuery>
#include <QString>
#include <QTest>

namespace tarvan::test::service {

inline const QString Today = QStringLiteral("1403/02/10");
inline const QString Dentist = service_texts::DentistGroup;
inline const QString Physio = QStringLiteral(u"فيزيوتراپي");
inline const QString Operator = QStringLiteral(u"علي احمدي");
inline const QString OtherOperator = QStringLiteral(u"زهرا کريمي");
inline const QString Plan90 = QStringLiteral(u"طرح نود");
inline const QString Plan70 = QStringLiteral(u"طرح هفتاد");
inline const QString Plan65 = QStringLiteral(u"طرح شصت و پنج");

inline void addPlans()
{
    for (const auto &[name, share] : {std::pair{Plan90, 90}, std::pair{Plan70, 70}, std::pair{Plan65, 65}})
        db::exec(QStringLiteral("INSERT INTO \"CNOEFR\" (\"NOF\", \"S\", \"S1\") VALUES (?, ?, ?)"),
                 {name, share, 100 - share});
}

inline qint64 addPrice(const QString &group, const QString &name, QVariant insured, QVariant free,
                       const QString &code = {}, QVariant coefficient = {}, const QStringList &dental = {})
{
    QVariantList values{name, insured, free, code.isEmpty() ? QVariant() : QVariant(code), coefficient, group};
    for (int i = 0; i < 4; ++i)
        values << (i < dental.size() ? QVariant(dental[i]) : QVariant());
    db::exec(QStringLiteral("INSERT INTO \"PPSAYRKALA\" (\"NAME\", \"BAHAUONIT\", \"b1\", \"COD2\", \"b2\", \"GROHKAREI\", "
                            "\"a1\", \"a2\", \"a3\", \"a4\") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
             values);
    return db::scalar(QStringLiteral("SELECT MAX(\"primar\") FROM \"PPSAYRKALA\"")).toLongLong();
}

// An admission of today in the group with this code; returns its key.
inline qint64 admit(const QString &group, const QString &groupCode, qint64 queueNumber,
                    const QString &booklet = QStringLiteral("778899"), const QString &plan = Plan90,
                    const QString &date = Today)
{
    db::exec(QStringLiteral("INSERT INTO \"PPDARMANGAH\" (\"NAMEBEMAR\", \"NAMEBEMARB\", \"CODMLI\", \"NUMBARDAFTAR\", "
                            "\"RILATION\", \"TRIKHP\", \"SAATP\", \"paziresh\", \"grohcar\", \"medical_id\", \"NOF\", "
                            "\"NUMBERPZ\", \"MABLAGHKOL\", \"CN\", \"VAZEYT\", \"SHIFT\", \"NAMECO\", \"TAKHASOSPZ\") "
                            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
             {QStringLiteral(u"سارا"), QStringLiteral(u"محمدي"), QStringLiteral("0012345678"), booklet,
              QStringLiteral(u"همسر"), date, QStringLiteral("10:15:00"), QStringLiteral(u"احمدي علي"), group,
              groupCode, plan, queueNumber, 5000, 31, QStringLiteral(u"زن"), QStringLiteral(u"صبح"),
              QStringLiteral(u"شرکت"), QStringLiteral(u"عمومي")});
    return db::scalar(QStringLiteral("SELECT MAX(\"PRIMAR\") FROM \"PPDARMANGAH\"")).toLongLong();
}

inline clinic::LineEntry entry(bool free = false, const QString &group = Dentist, const QString &op = Operator)
{
    clinic::LineEntry e;
    e.operatorKey = op;
    e.name = QStringLiteral(u"جرم گيري");
    e.codes[0] = QStringLiteral("C1");
    e.codes[1] = QStringLiteral("12");
    e.group = group;
    e.plan = Plan90;
    e.date = Today;
    e.free = free;
    return e;
}

inline void addLineOrFail(const QString &quantity, const QString &insured, const QString &free, int tenths,
                          bool freeLine = false, const QString &op = Operator)
{
    if (clinic::addLine(entry(freeLine, Dentist, op), quantity, insured, free, tenths) != clinic::LineAdded::Added)
        qFatal("fixture line refused");
}

inline clinic::ServiceHeader header(qint64 admission, bool direct = false)
{
    clinic::ServiceHeader h;
    h.operatorKey = Operator;
    h.plan = Plan90;
    h.clock = QStringLiteral("11:20:30");
    h.today = Today;
    h.firstName = QStringLiteral(u"سارا");
    h.familyName = QStringLiteral(u"محمدي");
    h.relation = QStringLiteral(u"همسر");
    h.booklet = QStringLiteral("778899");
    h.fileNumber = QStringLiteral("0012345678");
    h.admissionDate = Today;
    h.receptionMark = QStringLiteral(u"احمدي علي");
    h.queueNumber = QStringLiteral("7");
    h.notes = QStringLiteral(u"دندان عقل");
    h.group = Dentist;
    h.gender = QStringLiteral(u"زن");
    h.shift = QStringLiteral(u"صبح");
    h.company = QStringLiteral(u"شرکت");
    h.admission = admission;
    h.directReception = direct;
    h.userFirstName = QStringLiteral(u"علي");
    h.userFamilyName = QStringLiteral(u"احمدي");
    return h;
}

inline qint64 count(const QString &table, const QString &where = {}, const QVariantList &values = {})
{
    return db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"%1\" %2").arg(table, where), values).toLongLong();
}

} // namespace tarvan::test::service

namespace tarvan::test::service {

// Makes every `event` ("INSERT", "UPDATE", "DELETE") on the table fail, as a full disk would.
inline void failOn(const QString &table, const QString &event)
{
    if (db::Database::dialect() == db::Dialect::SQLite) {
        db::exec(QStringLiteral("CREATE TRIGGER fail_%1 BEFORE %2 ON \"%1\" BEGIN SELECT RAISE(ABORT, 'disk full'); END")
                     .arg(table, event));
    } else {
        db::exec(QStringLiteral("CREATE FUNCTION fail_%1() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'disk full'; "
                                "END $$ LANGUAGE plpgsql").arg(table));
        db::exec(QStringLiteral("CREATE TRIGGER fail_%1 BEFORE %2 ON \"%1\" FOR EACH ROW EXECUTE FUNCTION fail_%1()")
                     .arg(table, event));
    }
}

} // namespace tarvan::test::service

namespace tarvan::test::service {

// The served mark of an admission.
inline QString servedMark(qint64 admission)
{
    return db::scalar(QStringLiteral("SELECT \"VISITSHOD1\" FROM \"PPDARMANGAH\" WHERE \"PRIMAR\" = ?"), {admission})
        .toString();
}

} // namespace tarvan::test::service
