// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/doctor_statistics.h"

#include "db/database.h"
#include "db/dialect.h"
#include "db/insert_statement.h"
#include "db/schema.h"
#include "db/transaction.h"
#include "insurers/claim_file.h"
#include "insurers/claim_forms.h"
#include "insurers/plan_names.h"
#include "shell/report_request.h"

using namespace Qt::StringLiterals;

namespace tarvan::insurers {

namespace {

const QString Mark = u"*"_s;
const QString ReferralLetter = u"معرفي نامه"_s;
const QString HospitalTransfer = u"اعزام به بيمارستان"_s;

qint64 countOf(const QString &sql, const QVariantList &params)
{
    return db::scalar(sql, params).toLongLong();
}

struct Figures {
    qint64 prescriptions = 0;
    qint64 averagePrice = 0;
    qint64 lines = 0;
    qint64 workingDays = 0;
    qint64 zeroPriceLines = 0;
    qint64 admissions = 0;
    QString firstShift;
    qint64 referrals = 0;
    qint64 transfers = 0;
};

Figures figuresOf(const StatisticsChoice &choice, const QString &doctor, const QString &insurer,
                  const QString &councilNumber, const QString &family, bool marked)
{
    const QString mark = db::prefixPattern(Mark);
    const QString plan = db::prefixPattern(insurer);
    const bool negate = !marked;
    const QVariantList period = {choice.firstDay, choice.lastDay};
    Figures f;

    const QString prescriptions = u" FROM \"C2\" WHERE \"TARIKS\" >= ? AND \"TARIKS\" <= ? AND \"NUMEPZ\" = ? AND "_s
                                  + db::likePrefix(u"\"NOEFRO\""_s) + u" AND "_s + markCondition(u"NUMEBK"_s, negate);
    const QVariantList prescriptionParams = period + QVariantList{doctor, plan, mark};
    f.prescriptions = countOf(u"SELECT COUNT(\"NUMFA\")"_s + prescriptions, prescriptionParams);
    f.workingDays = countOf(u"SELECT COUNT(DISTINCT \"TARIKS\")"_s + prescriptions, prescriptionParams);

    const QString lines = u" FROM \"C22\" l JOIN \"C2\" h ON h.\"NUMFA\" = l.\"NUMFA\" WHERE h.\"TARIKS\" >= ? AND "
                          "h.\"TARIKS\" <= ? AND h.\"NUMEPZ\" = ? AND "_s
                          + db::likePrefix(u"h.\"NOEFRO\""_s) + u" AND "_s
                          + (negate ? u"NOT "_s : QString()) + u"("_s
                          + db::likePrefix(u"COALESCE(h.\"NUMEBK\", '')"_s) + u")"_s;
    QSqlQuery q = db::exec(u"SELECT SUM(l.\"SALE1\"), COUNT(l.\"SALE1\")"_s + lines, prescriptionParams);
    if (q.next()) {
        f.lines = q.value(1).toLongLong();
        // The average of a whole-number column is a whole number, the fraction cut off.
        if (f.lines > 0)
            f.averagePrice = q.value(0).toLongLong() / f.lines;
    }
    f.zeroPriceLines = countOf(u"SELECT COUNT(l.\"SALE1\")"_s + lines + u" AND l.\"SALE1\" = 0"_s, prescriptionParams);

    // Without a council number or a family name nothing identifies the doctor's admissions
    // or letters: none are counted.
    if (!councilNumber.isEmpty()) {
        QSqlQuery a = db::exec(u"SELECT \"SHIFT\" FROM \"PPDARMANGAH\" WHERE \"TRIKHP\" >= ? AND \"TRIKHP\" <= ? AND "
                               "\"medical_id\" = ? AND "_s
                                   + markCondition(u"NAMEBEMAR"_s, negate) + u" AND "_s + db::likePrefix(u"\"NOF\""_s)
                                   + u" ORDER BY \"PRIMAR\""_s,
                               period + QVariantList{councilNumber, mark, plan});
        while (a.next()) {
            if (f.admissions == 0)
                f.firstShift = a.value(0).toString();
            ++f.admissions;
        }
    }
    if (!family.isEmpty()) {
        const auto letters = [&](const QString &kind) {
            return countOf(u"SELECT COUNT(\"MOAREFE\") FROM \"PZ4\" WHERE \"TRIKHA\" >= ? AND \"TRIKHA\" <= ? AND "_s
                               + db::likePrefix(u"\"NAMEPZB\""_s) + u" AND "_s + markCondition(u"NAMEBEMAR"_s, negate)
                               + u" AND "_s + db::likePrefix(u"\"NOF\""_s) + u" AND "_s
                               + db::likePrefix(u"\"MOAREFE\""_s),
                           period + QVariantList{db::prefixPattern(family), mark, plan, db::prefixPattern(kind)});
        };
        f.referrals = letters(ReferralLetter);
        f.transfers = letters(HospitalTransfer);
    }
    return f;
}

QString labelOf(const QString &insurer, bool marked)
{
    if (!marked)
        return insurer;
    return insurer + (insurer == plan_names::OilCompany ? u" بازنشسته"_s : u" شرکتي"_s);
}

} // namespace

QString familyNameOf(const QString &doctorName)
{
    QString family;
    for (int k = 3; k <= std::min<qsizetype>(35, doctorName.size()); ++k) {
        if (doctorName.at(k - 1) == u'-')
            family = doctorName.left(k - 2);
    }
    return family;
}

QString linesPerPrescription(qint64 lines, qint64 prescriptions, const QString &separator)
{
    const double value = double(lines) / double(prescriptions == 0 ? 1 : prescriptions);
    return QString::number(value, 'g', 15).replace(u'.', separator);
}

QStringList insurerNames()
{
    QStringList names;
    QSqlQuery q = db::exec(u"SELECT \"NAMEBEME\" FROM \"PNAMEBEME\" ORDER BY \"RADIF\""_s);
    while (q.next())
        names << q.value(0).toString();
    return names;
}

int buildDoctorStatistics(const StatisticsChoice &choice, const QString &operatorKey)
{
    const QString separator = claimDecimalSeparator();
    QStringList doctors;
    QSqlQuery d = db::exec(u"SELECT DISTINCT \"NUMEPZ\" FROM \"C2\" WHERE \"TARIKS\" >= ? AND \"TARIKS\" <= ? "
                           "AND \"NUMEPZ\" IS NOT NULL ORDER BY \"NUMEPZ\""_s,
                           {choice.firstDay, choice.lastDay});
    while (d.next())
        doctors << d.value(0).toString();
    const QStringList insurers = insurerNames();

    db::Transaction tx;
    db::exec(u"DELETE FROM \"PGOZARESH\" WHERE \"OPRATO\" = ?"_s, {operatorKey});
    int written = 0;
    for (const QString &doctor : doctors) {
        const QString council =
            db::scalar(u"SELECT \"CODNEZ\" FROM \"CNEZAM\" WHERE \"NAMEPE\" = ? ORDER BY \"CODNEZ\""_s, {doctor})
                .toString();
        const QString family = familyNameOf(doctor);
        for (const QString &insurer : insurers) {
            for (const bool marked : {true, false}) {
                const Figures f = figuresOf(choice, doctor, insurer, council, family, marked);
                db::exec(
                    db::insertStatement(u"PGOZARESH"_s, {u"NOF"_s, u"NAMEPZ"_s, u"AVGDURGBAHA"_s, u"AVGDURG"_s,
                                                         u"TEDADNOS"_s, u"ROZCARI"_s, u"NISAGHALM"_s, u"TEDADVIZIT"_s,
                                                         u"SHIFT"_s, u"MOAREFI"_s, u"EZAMBBEMARESTAN"_s, u"TARIKH1"_s,
                                                         u"TARIKH2"_s, u"NAB"_s, u"TARIKGOZARESH"_s, u"OPRATO"_s}),
                    {labelOf(insurer, marked), doctor, QString::number(f.averagePrice),
                     linesPerPrescription(f.lines, f.prescriptions, separator), QString::number(f.prescriptions),
                     QString::number(f.workingDays), QString::number(f.zeroPriceLines), QString::number(f.admissions),
                     f.firstShift, QString::number(f.referrals), QString::number(f.transfers), choice.firstDay,
                     choice.lastDay, choice.pharmacyName, choice.today, operatorKey});
                ++written;
            }
        }
    }
    tx.commit();
    return written;
}

QList<QVariantMap> statisticsRows(const QString &operatorKey)
{
    return reporting::rowsOf(u"SELECT * FROM \"PGOZARESH\" WHERE \"OPRATO\" = ? ORDER BY \"RADIF\""_s, {operatorKey});
}

QList<InsurerName> insurerNameRows()
{
    QList<InsurerName> out;
    QSqlQuery q = db::exec(QStringLiteral("SELECT \"RADIF\", \"NAMEBEME\" FROM \"PNAMEBEME\" ORDER BY \"RADIF\""));
    while (q.next())
        out << InsurerName{q.value(0).toLongLong(), q.value(1).toString()};
    return out;
}

qint64 addInsurerName(const QString &name)
{
    return db::insertReturningKey(db::insertStatement(u"PNAMEBEME"_s, {u"NAMEBEME"_s}), QStringLiteral("RADIF"),
                                  {name});
}

void renameInsurerName(qint64 key, const QString &name)
{
    db::exec(QStringLiteral("UPDATE \"PNAMEBEME\" SET \"NAMEBEME\" = ? WHERE \"RADIF\" = ?"), {name, key});
}

void deleteInsurerName(qint64 key)
{
    db::exec(QStringLiteral("DELETE FROM \"PNAMEBEME\" WHERE \"RADIF\" = ?"), {key});
}

QList<QVariantMap> receptionReportRows()
{
    return reporting::rowsOf(QStringLiteral("SELECT * FROM \"PPDARMANGAH\" ORDER BY \"TRIKHP\", \"PRIMAR\""));
}

} // namespace tarvan::insurers
