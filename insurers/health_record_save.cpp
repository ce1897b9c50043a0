// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/health_record_save.h"

#include "db/database.h"
#include "db/quantity.h"
#include "db/text_fold.h"
#include "insurers/health_record_helpers.h"
#include "insurers/health_record_lookups.h"
#include "insurers/health_record_texts.h"
#include "insurers/health_record_work_rows.h"
#include "platform/shown_path.h"

namespace tarvan::health {

namespace {

const QString Rial = QStringLiteral("Rial");
const QString Snomed = QStringLiteral("SNOMEDCT");

// Fills the record's values through the library, each only when its source is given.
class Maker
{
public:
    explicit Maker(HealthRecordLibrary &library) : m_library(library) {}

    void coded(const QString &value, const QString &code, const QString &terminology, DO_CODED_TEXT &out)
    {
        if (value.isEmpty())
            return;
        codedAlways(value, code, terminology, out);
    }
    void codedAlways(const QString &value, const QString &code, const QString &terminology, DO_CODED_TEXT &out)
    {
        SdkText v, c, t;
        MakeSdkText(value, v);
        MakeSdkText(code, c);
        MakeSdkText(terminology, t);
        m_library.Make_DO_CODED_TEXT(v, c, t, out);
    }
    void identifier(const QString &assigner, const QString &issuer, const QString &id, const QString &type,
                    DO_IDENTIFIER &out)
    {
        if (id.isEmpty())
            return;
        out = makeIdentifier(m_library, assigner, issuer, id, type);
    }
    void identifierAlways(const QString &assigner, const QString &issuer, const QString &id, const QString &type,
                          DO_IDENTIFIER &out)
    {
        out = makeIdentifier(m_library, assigner, issuer, id, type);
    }
    void quantity(const QString &unit, double amount, DO_QUANTITY &out)
    {
        SdkText u;
        MakeSdkText(unit, u);
        m_library.Make_DO_QUANTITY(u, out, amount);
    }

private:
    HealthRecordLibrary &m_library;
};

void setSdkText(const QString &value, SdkText &out)
{
    if (!value.isEmpty())
        MakeSdkText(value, out);
}

// First name, then full name and last name, of a person the head names.
void person(const QString &first, const QString &last, ProviderRecord &out)
{
    setSdkText(first, out.FirstName);
    if (!last.isEmpty())
        MakeSdkText(first + QLatin1Char(' ') + last, out.FullName);
    setSdkText(last, out.LastName);
}

bool isOneBlank(const QString &s) { return s == QLatin1String(" "); }

// Frequency and route of a line or a substitute, as decided by the dispensed row's IRC.
template <typename Line>
void frequencyAndRoute(Maker &make, const WorkRow &from, const QString &decidingIrc, Line &line)
{
    if (decidingIrc == QLatin1String("Imed-ir"))
        return;
    if (!isOneBlank(from.NAMEKHANEVADGITAMAS))
        make.codedAlways(from.NAMEKHANEVADGITAMAS, from.NAMEBEMAR, Snomed, line.Frequency);
    if (!isOneBlank(from.NESBAT))
        make.codedAlways(from.NESBAT, from.SAATTAMAS, Snomed, line.Route);
}

template <typename Line>
void amounts(Maker &make, const WorkRow &from, Line &line)
{
    make.quantity(Rial, double(from.SHOMARHDOVOM.value_or(0)), line.LineTotal);
    make.quantity(Rial, double(from.B.value_or(0)), line.InsuredShare);
    make.quantity(Rial, double(from.B1.value_or(0)), line.InsurerShare);
}

template <typename Line>
void quantityAndPackage(Maker &make, const WorkRow &from, Line &line)
{
    make.quantity(from.SHOMARHTAMAS, double(from.CN.value_or(0)), line.Quantity);
    if (!isOneBlank(from.GENSIT))
        MakeSdkText(from.GENSIT, line.PackageCount);
    if (!isOneBlank(from.ADRES))
        MakeSdkText(from.ADRES, line.Remarks);
}

// A date or time box that does not read stops the save before anything is sent; the
// message names the box by its label.
bool readSdkDate(const QString &label, const QString &box, DO_DATE &out, QString &message)
{
    if (SdkDateFromText(box, out))
        return true;
    message = texts::datePartNotNumber(label, box);
    return false;
}

bool readSdkTime(const QString &label, const QString &box, DO_TIME &out, QString &message)
{
    if (SdkTimeFromText(box, out))
        return true;
    message = texts::datePartNotNumber(label, box);
    return false;
}

} // namespace

BuiltPrescription buildDispensedPrescription(HealthRecordLibrary &library, const SaveHead &h,
                                             const QString &operatorKey, const HealthRecordSettings &settings)
{
    BuiltPrescription built;
    QString &message = built.message;

    // The rows first: what cannot be sent is refused before the library makes anything.
    QList<WorkRow> dispensed, substitutes;
    try {
        for (const WorkRow &row : workRows(operatorKey))
            (row.A1.isEmpty() ? dispensed : substitutes) << row;
    } catch (const db::DbError &e) {
        message = e.persianMessage();
        return built;
    }
    if (dispensed.size() > SdkListCapacity) {
        message = texts::tooManyDispensedLines(int(dispensed.size()), SdkListCapacity);
        return built;
    }
    QList<qint32> ownKeys;
    for (const WorkRow &row : dispensed) {
        const auto key = sdkWholeNumber(row.AGHDAM);
        if (!key) {
            message = texts::rowKeyNotNumber(row.A2);
            return built;
        }
        ownKeys << *key;
    }

    auto record = makeZeroed<DispensedPrescription>();
    DispensedPrescription &p = *record;
    AdmissionPart &a = p.Admission;
    DispensingPart &d = p.Dispensing;
    InsurancePart &ins = p.Insurance;
    MessageIdentifiersPart &ids = p.Identifiers;
    PatientPart &pt = p.Patient;

    // Dates and times are read before any value is made.
    if (!h.Edit229.isEmpty()
        && (!readSdkDate(texts::AdmissionDateLabel, h.Edit229, a.AdmissionDate, message)
            || !readSdkTime(texts::AdmissionTimeLabel, h.Edit230, a.AdmissionTime, message)))
        return built;
    if (!h.Edit91.isEmpty()
        && (!readSdkDate(texts::DispensingDateLabel, h.Edit91, d.DispensingDate, message)
            || !readSdkTime(texts::DispensingTimeLabel, h.Edit227, d.DispensingTime, message)))
        return built;
    if (!h.Edit62.isEmpty() && !readSdkDate(texts::InsuranceExpiryLabel, h.Edit62, ins.InsuranceExpiry, message))
        return built;
    if (!h.Edit56.isEmpty() && !readSdkDate(texts::BirthDateLabel, h.Edit56, pt.BirthDate, message))
        return built;

    Maker make(library);
    const QString medCouncil = QStringLiteral("Med_Council");
    const QString mohme = QStringLiteral("MOHME_IT");

    // Admission.
    make.coded(h.Edit69, h.Edit70, QStringLiteral("thritaEHR.admissionType"), a.AdmissionType);
    person(h.Edit82, h.Edit83, a.AttendingDoctor);
    make.identifier(medCouncil, medCouncil, h.Edit84, QStringLiteral("Med_ID"), a.AttendingDoctor.Identifier);
    make.coded(h.Edit191, h.Edit193, h.Edit192, a.AttendingDoctor.Specialty);
    make.identifier(h.ComboBox1, h.ComboBox1, h.Edit22, QStringLiteral("HID"), a.PatientHID);
    make.identifierAlways(mohme, mohme, settings.organisationKey, QStringLiteral("System_ID"), a.OrganisationId);
    MakeSdkText(settings.pharmacyName, a.OrganisationName);
    setSdkText(h.Edit79, a.MedicalFileNumber);

    // Dispensing.
    setSdkText(h.Edit202, d.UniquePrescriptionId);
    double sum = 0;
    for (int n = 0; n < dispensed.size(); ++n) {
        const WorkRow &r = dispensed.at(n);
        DispensedLine &line = d.Lines[std::size_t(n)];
        const bool compound = r.TAREKHTAMAS.trimmed().isEmpty();
        if (compound) {
            make.codedAlways(r.NAMEKHANEVADGIBEMAR, QStringLiteral("0"), Snomed, line.CompoundProduct);
            if (!r.TRYAJ.trimmed().isEmpty())
                make.codedAlways(r.TRYAJ, r.NAMETAMAS, Snomed, line.Shape);
        } else {
            make.codedAlways(r.NAMEKHANEVADGIBEMAR, r.TAREKHTAMAS, r.IRC, line.Product);
        }
        amounts(make, r, line);
        if (!compound) {
            frequencyAndRoute(make, r, r.IRC, line);
            quantityAndPackage(make, r, line);
        }
        for (const WorkRow &s : substitutes) {
            if (sdkWholeNumber(s.A1) != ownKeys.at(n))
                continue;
            SubstituteLine &sub = line.Substitute;
            make.codedAlways(s.NAMEKHANEVADGIBEMAR, s.TAREKHTAMAS, s.IRC, sub.Product);
            amounts(make, s, sub);
            frequencyAndRoute(make, s, r.IRC, sub);
            quantityAndPackage(make, s, sub);
            break;
        }
        sum += line.LineTotal.Amount;
    }
    d.LineCount = qint32(dispensed.size());
    const auto fee = Quantity::parse(foldDigits(h.Edit233).trimmed());
    const double feeAmount = fee ? double(fee->hundredths()) / 100.0 : 0.0;
    make.quantity(h.Edit238, feeAmount, d.TechnicalFee);
    person(h.Edit85, h.Edit86, d.TechnicalManager);
    make.identifier(medCouncil, medCouncil, h.Edit87, QStringLiteral("Med_ID"), d.TechnicalManager.Identifier);
    person(h.Edit94, h.Edit95, d.Recorder);
    const QString civilReg = QStringLiteral("National_Org_Civil_Reg");
    make.identifier(civilReg, civilReg, h.Edit96, QStringLiteral("National_Code"), d.Recorder.Identifier);
    setSdkText(h.Edit232, d.SerialNumber);
    make.quantity(Rial, sum + feeAmount, d.Total);

    // Insurance.
    make.coded(h.Edit64, h.Edit68, QStringLiteral("thritaEHR.insuranceBox"), ins.InsuranceBox);
    setSdkText(h.Edit61, ins.InsuredNumber);
    make.coded(h.Edit63, h.Edit67, QStringLiteral("thritaEHR.Insurer"), ins.Insurer);
    make.identifier(h.Edit201, h.Edit200, h.Edit197, h.Edit199, ins.SHEBAD);

    // Message identifiers.
    if (h.editing) {
        MakeSdkText(h.Edit110, ids.EarlierPatientId);
        MakeSdkText(h.Edit58, ids.EarlierCompositionId);
    }
    make.identifierAlways(mohme, mohme, settings.organisationKey, QStringLiteral("Org_ID"), ids.OrganisationIdentifier);
    make.identifierAlways(mohme, mohme, settings.saveSystemKey, QStringLiteral("System_ID"), ids.SystemIdentifier);

    // Patient.
    make.coded(h.Edit75, h.Edit76, QStringLiteral("thritaEHR.educationLevel"), pt.EducationLevel);
    setSdkText(h.Edit54, pt.FatherName);
    setSdkText(h.Edit55, pt.FatherFamilyName);
    setSdkText(h.Edit52, pt.FirstName);
    setSdkText(h.Memo3, pt.Address);
    if (!h.Edit52.isEmpty())
        MakeSdkText(h.Edit52 + QLatin1Char(' ') + h.Edit53, pt.FullName);
    make.coded(h.Edit57, h.Edit65, QStringLiteral("thritaEHR.gender"), pt.Gender);
    setSdkText(h.Edit81, pt.Landline);
    setSdkText(h.Edit93, pt.BirthCertificateNumber);
    make.coded(h.Edit77, h.Edit78, QStringLiteral("thritaEHR.Job"), pt.Job);
    setSdkText(h.Edit53, pt.LastName);
    make.coded(h.Edit71, h.Edit72, QStringLiteral("thritaEHR.maritalStatus"), pt.MaritalStatus);
    setSdkText(h.Edit80, pt.Mobile);
    setSdkText(h.Edit90, pt.MotherName);
    setSdkText(h.Edit99, pt.MotherFamilyName);
    if (!h.foreigner)
        setSdkText(h.Edit59, pt.NationalCode);
    make.coded(h.Edit60, h.Edit89, QStringLiteral("ISO_3166-1"), pt.Nationality);
    if (h.foreigner) {
        const QString bafia = QStringLiteral("MOI_BAFIA");
        make.identifierAlways(bafia, bafia, h.Edit59, QStringLiteral("BAFIA_ID"), pt.ForeignId);
        pt.ForeignMark = 1;
    }
    setSdkText(h.Edit217, pt.PostalCode);
    make.coded(h.Edit73, h.Edit74, Snomed, pt.Religion);

    built.record = std::move(record);
    return built;
}

SaveOutcome saveDispensedPrescription(HealthRecordLibrary &library, const SaveHead &head,
                                      const QString &operatorKey, const HealthRecordSettings &settings)
{
    SaveOutcome outcome;
    const BuiltPrescription built = buildDispensedPrescription(library, head, operatorKey, settings);
    if (!built.record) {
        outcome.message = built.message;
        return outcome;
    }
    static const SdkText empty{};
    if (head.validate) {
        const auto validation = makeZeroed<ValidationRecord>();
        SdkLongText answer{};
        library.SepasValidator(empty, *built.record, *validation, answer);
        if (!isOk(answer)) {
            outcome.message = sdkString(answer);
            return outcome;
        }
        const ValidationRecord &v = *validation;
        if (!sdkString(v.ErrorCategoryCritical).isEmpty()) {
            outcome.message = texts::validationRefused(
                {sdkString(v.ErrorCategoryCritical), sdkString(v.ErrorCategorySource), sdkString(v.ErrorCategoryType),
                 sdkString(v.ErrorDescription), sdkString(v.ErrorMessage), sdkString(v.ErrorSolution),
                 sdkString(v.MessageID), sdkString(v.NormalizedErrorMessage)});
            return outcome;
        }
    }
    const auto result = makeZeroed<SaveResult>();
    SdkLongText answer{};
    library.SaveDispensedPrescription(empty, *built.record, *result, answer);
    if (!isOk(answer)) {
        outcome.message = sdkString(answer);
        return outcome;
    }
    outcome.saved = true;
    outcome.compositionUid = sdkString(result->CompositionUID);
    outcome.patientUid = sdkString(result->PatientUID);
    outcome.messageUid = sdkString(result->MessageUID);
    outcome.message = texts::prescriptionSaved(shownName(outcome.compositionUid), shownName(outcome.patientUid),
                                               shownName(outcome.messageUid), sdkString(result->ErrorMessage));
    return outcome;
}

} // namespace tarvan::health
