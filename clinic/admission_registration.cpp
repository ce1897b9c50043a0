// SPDX-License-Identifier: GPL-3.0-or-later
#include "clinic/admission_registration.h"

#include "dispensing/reception_texts.h"
#include "db/database.h"
#include "db/insert_statement.h"
#include "db/money.h"
#include "db/row_reader.h"
#include "db/saved_text.h"
#include "db/statement_cache.h"
#include "db/text_fold.h"
#include "db/transaction.h"
#include "db/typed_number.h"

#include <limits>
#include <optional>

namespace tarvan::clinic {

namespace {

const QString AdmissionTable = QStringLiteral("PPDARMANGAH");
const QString FeeTable = QStringLiteral("PDARMANGAH");

const QString NewestQueueNumberSql = QStringLiteral(
    "SELECT \"NUMBERPZ\" FROM \"PPDARMANGAH\" WHERE \"TRIKHP\" = ? AND \"NAMEPZB\" = ? AND \"NAMEPZ\" = ? "
    "ORDER BY \"PRIMAR\" DESC LIMIT 1");
const QString QueueNumberTakenSql = QStringLiteral(
    "SELECT COUNT(*) FROM \"PPDARMANGAH\" WHERE \"TRIKHP\" = ? AND \"NAMEPZ\" = ? AND \"NAMEPZB\" = ? "
    "AND \"NUMBERPZ\" = ?");
const QString InsertAdmissionSql =
    db::insertStatement(QStringLiteral("PPDARMANGAH"),
                        {QStringLiteral("NAMEBEMAR"),  QStringLiteral("SHIFT"),        QStringLiteral("NAMEBEMARB"),
                         QStringLiteral("CODMLI"),     QStringLiteral("NUMBARDAFTAR"), QStringLiteral("RILATION"),
                         QStringLiteral("TRIKHP"),     QStringLiteral("SAATP"),        QStringLiteral("paziresh"),
                         QStringLiteral("NUMBERPZ"),   QStringLiteral("NAMEPZ"),       QStringLiteral("NAMEPZB"),
                         QStringLiteral("TAKHASOSPZ"), QStringLiteral("MABLAGHKOL"),   QStringLiteral("medical_id"),
                         QStringLiteral("NAMECO"),     QStringLiteral("grohcar"),      QStringLiteral("pasword"),
                         QStringLiteral("TAREFE"),     QStringLiteral("TOZIHAT"),      QStringLiteral("CN"),
                         QStringLiteral("VAZEYT"),     QStringLiteral("NOF")});
// DARYAFT and TAVIL are left to the table: not received, drugs not delivered.
const QString InsertFirstFeeSql =
    db::insertStatement(QStringLiteral("PDARMANGAH"),
                        {QStringLiteral("PRIMAR"), QStringLiteral("MABLAG"), QStringLiteral("HAGHTANI"),
                         QStringLiteral("grohcar"), QStringLiteral("MABLAGKOL"), QStringLiteral("SAATS"),
                         QStringLiteral("NAMEOPRATR"), QStringLiteral("FAMILYOPRATR"), QStringLiteral("SHOMAR")});

QString orDefault(const QString &text, const QString &fallback)
{
    return text.isEmpty() ? fallback : text;
}

bool queueNumberTaken(const QVariantList &doctorDay, qint64 number)
{
    return db::scalarCached(QueueNumberTakenSql, doctorDay + QVariantList{number}).toLongLong() > 0;
}

// The last admission whose save ended without knowing whether it committed: its row's
// values (without the queue number and the clock, which a second press reads afresh), the
// key and the queue number it was given. The next press of the same admission looks for
// that row before writing anything, so that a committed admission is never made twice.
struct UnknownAdmission {
    QVariantList values;
    qint64 key = 0;
    qint64 queueNumber = 0;
};
std::optional<UnknownAdmission> &unknownAdmission()
{
    static std::optional<UnknownAdmission> pending;
    return pending;
}

// The columns of an admission row that a second press sends again unchanged.
QVariantList comparedValues(QVariantList admission)
{
    admission[9] = QVariant(); // NUMBERPZ: drawn in the save
    admission[7] = QVariant(); // SAATP: the window's clock, read again at the press
    return admission;
}

const QString UnknownAdmissionSql = QStringLiteral(
    "SELECT \"NUMBERPZ\" FROM \"PPDARMANGAH\" WHERE \"PRIMAR\" = ? AND \"TRIKHP\" = ? AND \"NAMEPZ\" = ? "
    "AND \"NAMEPZB\" = ? AND \"CODMLI\" = ? AND \"NAMEBEMAR\" = ? AND \"NAMEBEMARB\" = ?");

// A number another workstation took between our read and our insert fails the unique
// index; so many tries are plenty at any real reception.
constexpr int QueueNumberAttempts = 5;

} // namespace

qint64 nextQueueNumber(const QString &date, const QString &doctorFirstName, const QString &doctorLastName)
{
    return db::scalarCached(NewestQueueNumberSql, {date, doctorLastName, doctorFirstName}).toLongLong() + 1;
}

RegistrationResult registerAdmission(const AdmissionEntry &typed, const std::function<QString()> &feeClock)
{
    RegistrationResult result;
    result.entry = typed;
    AdmissionEntry &e = result.entry;
    if (e.planName.isEmpty()) {
        result.message = registration_texts::NoPlanChosen;
        return result;
    }
    if (foldInput(e.workGroup) == reception_texts::ReceptionDeskGroup) {
        result.outcome = Registration::ReceptionDesk;
        return result;
    }
    e.fileNumber = orDefault(e.fileNumber, QStringLiteral("-"));
    e.booklet = orDefault(e.booklet, QStringLiteral("10"));
    e.firstName = orDefault(e.firstName, QStringLiteral("-"));
    // The required boxes in the order they are tested, each with what the user is told.
    const std::pair<const QString *, QString> required[] = {
        {&e.fileNumber, registration_texts::BoxEmpty.arg(QStringLiteral(u"ش پرونده"))},
        {&e.booklet, registration_texts::BoxEmpty.arg(QStringLiteral(u"شماره دفترچه"))},
        {&e.firstName, registration_texts::BoxEmpty.arg(QStringLiteral(u"نام"))},
        {&e.lastName, registration_texts::BoxEmpty.arg(QStringLiteral(u"نام خانوادگي"))},
        {&e.date, registration_texts::BoxEmpty.arg(QStringLiteral(u"تاريخ"))},
        {&e.time, registration_texts::BoxEmpty.arg(QStringLiteral(u"ساعت"))},
        {&e.receptionist, registration_texts::BoxEmpty.arg(QStringLiteral(u"پذيرش"))},
        {&e.doctorFirstName, registration_texts::NoDoctorChosen},
        {&e.doctorLastName, registration_texts::NoDoctorChosen},
        {&e.specialty, registration_texts::BoxEmpty.arg(QStringLiteral(u"تخصص پزشک"))},
        {&e.amount, registration_texts::BoxEmpty.arg(QStringLiteral(u"دريافتي"))},
    };
    for (const auto &[box, told] : required) {
        if (box->isEmpty()) {
            result.outcome = Registration::MissingField;
            result.message = told;
            return result;
        }
    }

    // Every number is checked before anything is written.
    const auto refuse = [&result](const QString &message) {
        result.outcome = Registration::BadNumber;
        result.message = message;
        return result;
    };
    // The number boxes let a blank through their key filter; it is ignored.
    const std::optional<Rials> amount = parseOptionalRials(e.amount, Separators::BlanksIgnored).value;
    if (!amount)
        return refuse(registration_texts::AmountNotWhole);
    const std::optional<Rials> technicalFee = parseOptionalRials(e.technicalFee, Separators::BlanksIgnored).orZero();
    if (!technicalFee)
        return refuse(registration_texts::TechnicalFeeNotWhole);
    const std::optional<Rials> tariff = parseOptionalRials(e.tariff, Separators::BlanksIgnored).orZero();
    if (!tariff)
        return refuse(registration_texts::TariffNotWhole);
    const std::optional<qint64> age =
        parseOptionalWholeNumber(e.age, Sign::Either, Separators::BlanksIgnored).orZero();
    if (!age || *age < std::numeric_limits<qint32>::min() || *age > std::numeric_limits<qint32>::max())
        return refuse(registration_texts::AgeNotWhole);

    const QString plan = foldInput(e.planName).left(db::textWidth(AdmissionTable, QStringLiteral("NOF")));
    if (plan == reception_texts::FreePrescriptionPlan && e.booklet == QLatin1String("10"))
        e.booklet = QStringLiteral("25");
    e.workGroup = orDefault(e.workGroup, reception_texts::PharmacyGroup);
    e.company = orDefault(e.company, QStringLiteral("-"));
    e.sex = orDefault(e.sex, QStringLiteral("-"));
    if (e.technicalFee.isEmpty())
        e.technicalFee = QStringLiteral("0");
    if (e.tariff.isEmpty())
        e.tariff = QStringLiteral("0");
    if (e.age.isEmpty())
        e.age = QStringLiteral("0");

    const auto words = [](const char *column, const QString &text) {
        return db::savedText(AdmissionTable, QString::fromLatin1(column), text);
    };
    const auto code = [](const char *column, const QString &text) {
        return db::savedText(AdmissionTable, QString::fromLatin1(column), text, db::TextKind::Digits);
    };
    const QString date = code("TRIKHP", e.date);
    const QString doctorFirst = words("NAMEPZ", e.doctorFirstName);
    const QString doctorLast = words("NAMEPZB", e.doctorLastName);
    const QString group = words("grohcar", e.workGroup);
    QVariantList admission{words("NAMEBEMAR", e.firstName), code("SHIFT", e.specialtyCode),
                           words("NAMEBEMARB", e.lastName), code("CODMLI", e.fileNumber),
                           code("NUMBARDAFTAR", e.booklet), words("RILATION", e.relation), date,
                           code("SAATP", e.time), words("paziresh", e.receptionist), QVariant(),
                           doctorFirst, doctorLast, words("TAKHASOSPZ", e.specialty), *amount,
                           code("medical_id", e.councilNumber), words("NAMECO", e.company), group,
                           code("pasword", e.doctorCode), *tariff, words("TOZIHAT", e.notes),
                           static_cast<int>(*age), words("VAZEYT", e.sex), plan};
    const QString operatorFirst = db::savedText(FeeTable, QStringLiteral("NAMEOPRATR"), e.operatorFirstName);
    const QString operatorFamily = db::savedText(FeeTable, QStringLiteral("FAMILYOPRATR"), e.operatorFamilyName);
    const QVariantList doctorDay{date, doctorFirst, doctorLast};

    // The press after a save that ended "unknown": the admission it made, when it was made,
    // is the one the user is told of.
    if (auto &pending = unknownAdmission()) {
        const UnknownAdmission earlier = *pending;
        if (earlier.values == comparedValues(admission)) {
            const QVariant found = db::scalar(UnknownAdmissionSql, {earlier.key, date, doctorFirst, doctorLast, admission[3],
                                                                    admission[0], admission[2]});
            pending.reset();
            if (found.isValid() && found.toLongLong() == earlier.queueNumber) {
                result.outcome = Registration::Registered;
                result.admission = earlier.key;
                result.queueNumber = earlier.queueNumber;
                result.foundAfterUnknown = true;
                return result;
            }
        } else {
            pending.reset();
        }
    }

    for (int attempt = 1;; ++attempt) {
        qint64 number = 0;
        qint64 key = 0;
        try {
            db::Transaction tx;
            // On PostgreSQL two workstations registering for one doctor and day queue here
            // until the first commits, so the second reads the number the first took; SQLite's
            // write transaction already keeps them apart.
            if (db::Database::dialect() == db::Dialect::PostgreSQL)
                db::scalarCached(QStringLiteral("SELECT pg_advisory_xact_lock(hashtextextended(?, 0))"),
                                 {QStringLiteral("queue number\x1f%1\x1f%2\x1f%3").arg(date, doctorFirst, doctorLast)});
            number = nextQueueNumber(date, doctorFirst, doctorLast);
            admission[9] = number;
            key = db::insertReturningKeyCached(InsertAdmissionSql, QStringLiteral("PRIMAR"), admission);
            const QString clock = db::savedText(FeeTable, QStringLiteral("SAATS"), feeClock ? feeClock() : e.time,
                                                db::TextKind::Digits);
            db::writeCached(InsertFirstFeeSql, {key, *amount, *technicalFee, group, *tariff, clock, operatorFirst,
                                                operatorFamily, QString::number(key)});
            tx.commit();
            result.outcome = Registration::Registered;
            result.admission = key;
            result.queueNumber = number;
            return result;
        } catch (const db::DbError &e) {
            if (e.cause() == db::DbError::Cause::OutcomeUnknown)
                unknownAdmission() = UnknownAdmission{comparedValues(admission), key, number};
            // A commit whose outcome is unknown may have taken this number itself: another
            // try would admit the patient twice.
            if (e.cause() != db::DbError::Cause::OutcomeUnknown && attempt < QueueNumberAttempts && number > 0
                && queueNumberTaken(doctorDay, number))
                continue;
            throw;
        }
    }
}

} // namespace tarvan::clinic
