// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/doctors.h"

#include "db/database.h"
#include "db/dialect.h"
#include "db/insert_statement.h"
#include "db/saved_text.h"
#include "db/schema.h"
#include "db/text_fold.h"
#include "db/transaction.h"

#include <QSqlQuery>
#include <QVariant>

namespace tarvan::dispensing {

namespace {

const QStringList DoctorNames{QStringLiteral("CODNEZ"), QStringLiteral("CODAKH"), QStringLiteral("NAMEPE"),
                              QStringLiteral("NAMEFA"), QStringLiteral("TakCode")};
const QString DoctorColumns = db::quotedList(DoctorNames);

Doctor doctorFrom(const QSqlQuery &q)
{
    Doctor d;
    d.councilNumber = q.value(0).toString();
    d.optionalCode = q.value(1).toString();
    d.name = q.value(2).toString();
    d.groupText = q.value(3).toString();
    d.specialtyCode = q.value(4).toString();
    return d;
}

QString specialtyOf(const QString &code)
{
    return db::scalar(QStringLiteral("SELECT \"Desc\" FROM \"CNEZAT\" WHERE \"Spec_Code\" = ?"),
                      {code})
        .toString();
}

Doctor withSpecialty(Doctor d)
{
    d.group = groupOfSpecialty(d.specialtyCode);
    d.specialty = specialtyOf(d.specialtyCode);
    return d;
}

std::optional<Doctor> firstDoctor(const QString &where, const QVariantList &params)
{
    QSqlQuery q = db::exec(QStringLiteral("SELECT %1 FROM \"CNEZAM\" WHERE %2 LIMIT 1")
                               .arg(DoctorColumns, where),
                           params);
    if (!q.next())
        return std::nullopt;
    return withSpecialty(doctorFrom(q));
}

bool councilNumberExists(const QString &number)
{
    return db::scalar(QStringLiteral("SELECT 1 FROM \"CNEZAM\" WHERE \"CODNEZ\" = ? LIMIT 1"),
                      {number})
        .isValid();
}

bool optionalCodeExists(const QString &code)
{
    return db::scalar(QStringLiteral("SELECT 1 FROM \"CNEZAM\" WHERE \"CODAKH\" = ? LIMIT 1"),
                      {code})
        .isValid();
}

QString codeOrNone(const QString &code)
{
    const QString t = code.trimmed();
    return t.isEmpty() ? NoOptionalCode : t;
}

DoctorSave refused(DoctorSaveOutcome outcome)
{
    DoctorSave s;
    s.outcome = outcome;
    if (outcome == DoctorSaveOutcome::RepeatedCouncilNumber)
        s.messages = {doctor_texts::RepeatedCouncilNumber, doctor_texts::CannotSaveAgain};
    else if (outcome == DoctorSaveOutcome::RepeatedOptionalCode)
        s.messages = {doctor_texts::RepeatedOptionalCode, doctor_texts::CannotSaveAgain};
    return s;
}

// The checks both saves share: the boxes the user must fill and the specialty's group.
std::optional<DoctorSaveOutcome> missingField(const DoctorInput &in, QString *group)
{
    if (in.name.trimmed().isEmpty())
        return DoctorSaveOutcome::MissingName;
    if (in.councilNumber.trimmed().isEmpty())
        return DoctorSaveOutcome::MissingCouncilNumber;
    if (in.specialtyCode.trimmed().isEmpty())
        return DoctorSaveOutcome::MissingSpecialty;
    *group = groupOfSpecialty(in.specialtyCode);
    if (group->isEmpty())
        return DoctorSaveOutcome::MissingGroup;
    return std::nullopt;
}

} // namespace

bool councilNumberTooLong(const QString &text)
{
    return text.size() >= 12;
}

std::optional<Doctor> doctorByCouncilNumber(const QString &councilNumber)
{
    if (councilNumber.isEmpty())
        return std::nullopt;
    return firstDoctor(QStringLiteral("\"CODNEZ\" = ?"), {councilNumber});
}

std::optional<Doctor> doctorByOptionalCode(const QString &optionalCode)
{
    if (optionalCode.isEmpty())
        return std::nullopt;
    const auto first = firstDoctor(QStringLiteral("\"CODAKH\" = ?"), {optionalCode});
    if (!first)
        return std::nullopt;
    if (optionalCode == QLatin1String("02"))
        return firstDoctor(QStringLiteral("\"CODNEZ\" = ? AND \"CODAKH\" = ?"),
                           {first->councilNumber, optionalCode});
    return firstDoctor(QStringLiteral("\"CODNEZ\" = ?"), {first->councilNumber});
}

QList<Doctor> doctorsByName(const QString &namePrefix)
{
    QList<Doctor> result;
    if (namePrefix.isEmpty())
        return result;
    QSqlQuery q = db::exec(QStringLiteral("SELECT %1 FROM \"CNEZAM\" WHERE %2 ORDER BY \"NAMEPE\", \"CODNEZ\"")
                               .arg(DoctorColumns, db::startsWithIgnoringCase(QStringLiteral("NAMEPE"))),
                           {db::prefixPattern(namePrefix)});
    while (q.next())
        result << doctorFrom(q);
    for (Doctor &d : result)
        d = withSpecialty(d);
    return result;
}

std::optional<Doctor> pickedDoctor(const QList<Doctor> &matches, int row)
{
    if (row < 0 || row >= matches.size())
        return std::nullopt;
    return matches.at(row);
}

QList<Specialty> specialties()
{
    QList<Specialty> result;
    QSqlQuery q = db::exec(
        QStringLiteral("SELECT \"Spec_Code\", \"Desc\" FROM \"CNEZAT\" ORDER BY \"Desc\", \"Spec_Code\""));
    while (q.next())
        result << Specialty{q.value(0).toString(), q.value(1).toString()};
    return result;
}

std::optional<Specialty> specialtyByDescription(const QString &description)
{
    QSqlQuery q = db::exec(QStringLiteral("SELECT \"Spec_Code\", \"Desc\" FROM \"CNEZAT\" "
                                          "WHERE \"Desc\" = ? ORDER BY \"Spec_Code\" LIMIT 1"),
                           {description});
    if (!q.next())
        return std::nullopt;
    return Specialty{q.value(0).toString(), q.value(1).toString()};
}

QString groupOfSpecialty(const QString &specialtyCode)
{
    if (specialtyCode.isEmpty())
        return {};
    return db::scalar(QStringLiteral("SELECT \"GrpDesc\" FROM \"CNEZAG\" WHERE \"TakhassosCode\" = ?"),
                      {specialtyCode})
        .toString();
}

namespace {

// What the boxes hold as the register stores it.
DoctorInput folded(const DoctorInput &typed)
{
    const QString table = QStringLiteral("CNEZAM");
    return DoctorInput{db::savedText(table, QStringLiteral("CODNEZ"), typed.councilNumber, db::TextKind::Digits),
                       db::savedText(table, QStringLiteral("CODAKH"), typed.optionalCode, db::TextKind::Digits),
                       db::savedText(table, QStringLiteral("NAMEPE"), typed.name),
                       db::savedText(table, QStringLiteral("TakCode"), typed.specialtyCode, db::TextKind::Digits)};
}

// The typed doctor as the register stores it, or the field it lacks.
struct DoctorRow {
    DoctorInput input;
    QString group;
    QString number;
    QString code;
    std::optional<DoctorSaveOutcome> missing;

    DoctorSave saved() const
    {
        DoctorSave s;
        s.doctor = withSpecialty(Doctor{number, code, input.name, group, input.specialtyCode, {}, {}});
        return s;
    }
};

DoctorRow doctorRow(const DoctorInput &typed)
{
    DoctorRow row;
    row.input = folded(typed);
    row.missing = missingField(row.input, &row.group);
    if (row.missing)
        return row;
    row.number = row.input.councilNumber.trimmed();
    row.code = codeOrNone(row.input.optionalCode);
    return row;
}

} // namespace

DoctorSave registerDoctor(const DoctorInput &typed)
{
    const DoctorRow row = doctorRow(typed);
    if (row.missing)
        return refused(*row.missing);

    db::Transaction tx;
    if (councilNumberExists(row.number))
        return refused(DoctorSaveOutcome::RepeatedCouncilNumber);
    if (row.code != NoOptionalCode && optionalCodeExists(row.code))
        return refused(DoctorSaveOutcome::RepeatedOptionalCode);
    db::exec(db::insertStatement(QStringLiteral("CNEZAM"), DoctorNames),
             {row.number, row.code, row.input.name, row.group, row.input.specialtyCode});
    tx.commit();
    return row.saved();
}

DoctorSave correctDoctor(const Doctor &stored, const DoctorInput &typed)
{
    const DoctorRow row = doctorRow(typed);
    if (row.missing)
        return refused(*row.missing);

    db::Transaction tx;
    if (row.number != stored.councilNumber && councilNumberExists(row.number))
        return refused(DoctorSaveOutcome::RepeatedCouncilNumber);
    if (row.code != NoOptionalCode && row.code != stored.optionalCode && optionalCodeExists(row.code))
        return refused(DoctorSaveOutcome::RepeatedOptionalCode);
    // The register has no key of its own: the row is the one that still holds every
    // stored value.
    db::exec(QStringLiteral("UPDATE \"CNEZAM\" SET \"CODNEZ\" = ?, \"CODAKH\" = ?, \"NAMEPE\" = ?, "
                            "\"NAMEFA\" = ?, \"TakCode\" = ? WHERE COALESCE(\"CODNEZ\", '') = ? "
                            "AND COALESCE(\"CODAKH\", '') = ? AND COALESCE(\"NAMEPE\", '') = ? "
                            "AND COALESCE(\"TakCode\", '') = ?"),
             {row.number, row.code, row.input.name, row.group, row.input.specialtyCode, stored.councilNumber,
              stored.optionalCode, stored.name, stored.specialtyCode});
    tx.commit();
    return row.saved();
}

bool hasRepeatedPrescription(const QString &saleType, const QString &councilNumber,
                             const QString &serial, const QString &visitSlashed)
{
    if (doctor_texts::RepeatExemptSaleTypes.contains(saleType))
        return false;
    return db::scalar(QStringLiteral("SELECT 1 FROM \"C2\" WHERE \"NUNZAM\" = ? AND \"NUMBEM\" = ? "
                                     "AND \"TARIW1\" = ? LIMIT 1"),
                      {councilNumber, serial, visitSlashed})
        .isValid();
}

QString storedCouncilNumber(const QString &prefix, const QString &councilNumber)
{
    return prefix.isEmpty() ? councilNumber : prefix + councilNumber;
}

} // namespace tarvan::dispensing
