// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/patient_registry.h"

#include "db/database.h"
#include "db/dialect.h"
#include "db/insert_statement.h"
#include "db/saved_text.h"
#include "db/schema.h"
#include "db/transaction.h"
#include "insurers/plan_names.h"

#include <QSqlQuery>

namespace tarvan::dispensing {

namespace {

const QString Table = QStringLiteral("AAA");
const QString Key = QStringLiteral("PRIMAR");

// Year, month and day of a "yyyy/mm/dd" text whose digit positions all hold digits.
std::optional<std::array<int, 3>> dateParts(const QString &text)
{
    if (text.size() != 10)
        return std::nullopt;
    for (int i = 0; i < 10; ++i) {
        if (i == 4 || i == 7)
            continue;
        const QChar c = text.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    }
    return std::array<int, 3>{text.left(4).toInt(), text.mid(5, 2).toInt(), text.mid(8, 2).toInt()};
}

QString selectColumns()
{
    QStringList list{db::quoted(Key)};
    for (const QString &c : patientColumns())
        list << db::quoted(c);
    return list.join(QStringLiteral(", "));
}

QList<PatientRow> readRows(QSqlQuery &q)
{
    QList<PatientRow> rows;
    while (q.next()) {
        PatientRow row;
        row.key = q.value(0).toLongLong();
        for (int i = 0; i < PatientFieldCount; ++i)
            row.values[std::size_t(i)] = q.value(i + 1).toString();
        rows << row;
    }
    return rows;
}

// A value as the register stores it: folded, numbers and codes with ASCII digits.
QString storedValue(const PatientRow &row, int i)
{
    const PatientField f = PatientField(i);
    const bool digits = f == PatientField::FORM1 || f == PatientField::TARKEB || f == PatientField::NB
                        || f == PatientField::MARJOO || f == PatientField::TB;
    return db::savedText(Table, patientColumns().at(i), row.values[std::size_t(i)],
                         digits ? db::TextKind::Digits : db::TextKind::Words);
}

qint64 insertPatient(const PatientRow &row)
{
    QStringList names;
    QVariantList values;
    for (int i = 0; i < PatientFieldCount; ++i) {
        names << patientColumns().at(i);
        values << storedValue(row, i);
    }
    return db::insertReturningKey(db::insertStatement(Table, names), Key, values);
}

} // namespace

PatientAge patientAge(const QString &birthDate, const QString &today)
{
    PatientAge age;
    if (birthDate.isEmpty()) {
        age.outcome = PatientAge::Outcome::Empty;
        return age;
    }
    const auto born = dateParts(birthDate);
    const auto now = dateParts(today);
    if (!born || !now) {
        age.outcome = PatientAge::Outcome::Blank;
        return age;
    }
    const auto [by, bm, bd] = *born;
    const auto [ty, tm, td] = *now;
    int years = ty - by;
    int months = tm - bm;
    if (tm < bm || (tm == bm && td < bd)) {
        years -= 1;
        months += 12;
    }
    int days = td - bd;
    if (td < bd) {
        months -= 1;
        days = td + 30 - bd;
    }
    age.outcome = PatientAge::Outcome::Computed;
    age.years = years;
    age.months = months;
    age.days = days;
    age.text = QString::asprintf("%d year %d month %d day", years, months, days);
    return age;
}

std::optional<QString> nationalCodeOfSubscription(const QString &subscription)
{
    if (subscription.size() != 18)
        return std::nullopt;
    return subscription.left(NationalCodeLength);
}

QString cutNationalCode(const QString &code)
{
    return code.size() > NationalCodeLength ? code.left(NationalCodeLength) : code;
}

bool nationalCodeIncomplete(const QString &code)
{
    return !code.isEmpty() && code.size() != NationalCodeLength;
}

bool serialBeginsWithNationalCode(const QString &saleType)
{
    using namespace insurers::plan_names;
    static const QStringList plans{
        SocialNormal, SocialMidwife, SocialSpecial, SocialKidneyTransplant, SocialMs, SocialCancer,
        SocialApproved, ServicesGovernment, ServicesSelfEmployed, ServicesOtherGroups, ServicesRural,
        ServicesGovernmentSpecial, ServicesSelfEmployedSpecial, ServicesOtherGroupsSpecial,
        ServicesRuralSpecial, ServicesIranians, ServicesUniversalSpecial, ServicesUniversal};
    return plans.contains(saleType);
}

const QStringList &patientColumns()
{
    static const QStringList columns{
        QStringLiteral("FORM1"), QStringLiteral("SB"),   QStringLiteral("KHAREJ"), QStringLiteral("TARKEB"),
        QStringLiteral("NB"),    QStringLiteral("MARJOO"), QStringLiteral("DOZ1"), QStringLiteral("TB"),
        QStringLiteral("NAME1"), QStringLiteral("FORM"), QStringLiteral("STAR"),   QStringLiteral("R"),
        QStringLiteral("NK"),    QStringLiteral("N"),    QStringLiteral("TAKNOS"), QStringLiteral("P")};
    return columns;
}

PatientRow withRegistrationDefaults(PatientRow row)
{
    for (int i = 0; i < PatientFieldCount; ++i) {
        QString &value = row.values[std::size_t(i)];
        if (value.isEmpty())
            value = PatientField(i) == PatientField::DOZ1 ? NoBirthDate : QStringLiteral("0");
    }
    return row;
}

QList<PatientRow> findPatients(PatientSearch by, const QString &text, const QString &firstName)
{
    QString where;
    QVariantList params{text};
    switch (by) {
    case PatientSearch::Subscription: where = db::equalsIgnoringCase(QStringLiteral("FORM1")); break;
    case PatientSearch::Mobile: where = db::equalsIgnoringCase(QStringLiteral("TARKEB")); break;
    case PatientSearch::NationalCode: where = db::equalsIgnoringCase(QStringLiteral("NB")); break;
    case PatientSearch::Name:
        where = db::equalsIgnoringCase(QStringLiteral("KHAREJ")) + QStringLiteral(" AND ")
                + db::startsWithIgnoringCase(QStringLiteral("SB"));
        params << db::prefixPattern(firstName);
        break;
    }
    QSqlQuery q = db::exec(QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY %4")
                               .arg(selectColumns(), db::quoted(Table), where, db::quoted(Key)),
                           params);
    return readRows(q);
}

qint64 registerPatient(const PatientRow &row)
{
    db::Transaction tx;
    const qint64 key = insertPatient(withRegistrationDefaults(row));
    tx.commit();
    return key;
}

bool registerPatientIfMissing(const PatientRow &row, const QString &prefix)
{
    db::Transaction tx;
    // SQLite's BEGIN IMMEDIATE already lets one writer in at a time; PostgreSQL takes a lock
    // that every other writer of the register waits for until this one commits.
    if (db::Database::dialect() == db::Dialect::PostgreSQL)
        db::exec(QStringLiteral("LOCK TABLE %1 IN SHARE ROW EXCLUSIVE MODE").arg(db::quoted(Table)));
    const QVariant found = db::scalar(QStringLiteral("SELECT 1 FROM %1 WHERE %2%3")
                                          .arg(db::quoted(Table), db::startsWithIgnoringCase(QStringLiteral("FORM1")),
                                               db::limitClause(1)),
                                      {db::prefixPattern(prefix)});
    if (found.isValid()) {
        tx.commit();
        return false;
    }
    insertPatient(withRegistrationDefaults(row));
    tx.commit();
    return true;
}

void updatePatient(const PatientRow &row)
{
    QStringList sets;
    QVariantList values;
    for (int i = 0; i < PatientFieldCount; ++i) {
        sets << db::quoted(patientColumns().at(i)) + QStringLiteral(" = ?");
        values << storedValue(row, i);
    }
    values << row.key;
    db::Transaction tx;
    db::exec(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                 .arg(db::quoted(Table), sets.join(QStringLiteral(", ")), db::quoted(Key)),
             values);
    tx.commit();
}

void deletePatient(qint64 key)
{
    db::Transaction tx;
    db::exec(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(db::quoted(Table), db::quoted(Key)), {key});
    tx.commit();
}

} // namespace tarvan::dispensing
