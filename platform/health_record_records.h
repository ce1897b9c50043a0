// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The records the national health-record library exchanges: fixed-size plain structures
// whose texts are zero-terminated UTF-16 arrays and whose dates and times are split into
// whole numbers. Every list holds at most 20 entries; the count beside it says how many the
// library filled, and a reader never goes past 20 whatever the count says. The large
// records (a prescription message, a dispensed prescription) are made on the heap through
// makeZeroed(), never on a thread's stack.
#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <type_traits>

namespace tarvan::health {

// A text field: at most 100 characters and a terminating zero; every unit after the text is
// zero.
inline constexpr int SdkTextUnits = 101;
// Answers and the long texts of a validation: at most 1000 characters.
inline constexpr int SdkLongTextUnits = 1001;
// Entries a list of any record holds.
inline constexpr int SdkListCapacity = 20;

using SdkText = std::array<char16_t, SdkTextUnits>;
using SdkLongText = std::array<char16_t, SdkLongTextUnits>;

// The text cut to what the field holds (never between the two halves of a pair).
template <std::size_t N>
void setSdkText(std::array<char16_t, N> &field, const QString &text)
{
    field.fill(0);
    qsizetype length = std::min<qsizetype>(text.size(), qsizetype(N) - 1);
    if (length > 0 && length < text.size() && text.at(length - 1).isHighSurrogate())
        --length;
    for (qsizetype i = 0; i < length; ++i)
        field[std::size_t(i)] = text.at(i).unicode();
}

// The units up to the first zero.
template <std::size_t N>
QString sdkString(const std::array<char16_t, N> &field)
{
    std::size_t length = 0;
    while (length < N && field[length] != 0)
        ++length;
    return QString::fromUtf16(field.data(), qsizetype(length));
}

template <std::size_t N>
std::array<char16_t, N> sdkTextOf(const QString &text)
{
    std::array<char16_t, N> field{};
    setSdkText(field, text);
    return field;
}

inline SdkText sdkText(const QString &text) { return sdkTextOf<SdkTextUnits>(text); }

// How many entries of a list a reader takes: the count, but never below 0 nor above the
// list's capacity.
inline int sdkListCount(qint32 count) { return std::clamp<int>(count, 0, SdkListCapacity); }

struct DO_IDENTIFIER {
    SdkText Assigner;
    SdkText ID;
    SdkText Issuer;
    SdkText Type_;
};

struct DO_CODED_TEXT {
    SdkText Coded_string;   // the code
    SdkText Terminology_id; // the code list
    SdkText Value;          // the display text
};

struct DO_QUANTITY {
    double Amount;
    SdkText Unit;
};

struct DO_DATE {
    qint32 Day;
    qint32 Month;
    qint32 Year;
    SdkText Text;
};

struct DO_TIME {
    qint32 Hour;
    qint32 Minute;
    qint32 Second;
    SdkText Text;
};

// --- answers of the look-ups --------------------------------------------------------------

struct PersonRecord {
    DO_DATE BirthDate;
    SdkText Unused;
    SdkText FatherName;
    SdkText FirstName;
    DO_CODED_TEXT Gender;
    SdkText LastName;
    SdkText NationalCode;
    DO_CODED_TEXT Nationality;
};

struct IdentifierList {
    std::array<DO_IDENTIFIER, SdkListCapacity> Items;
    qint32 Count;
};

struct DrugRecord {
    DO_QUANTITY ConsumerPrice;
    DO_QUANTITY DistributerPrice;
    SdkText DrugGenericName;
    SdkText EnFullTradeName;
    SdkText FaFullTradeName;
    DO_CODED_TEXT GTIN;
    DO_CODED_TEXT IRC;
    DO_IDENTIFIER LicenseOwnerCompanyID;
    SdkText LicenseOwnerCompanyName;
    DO_QUANTITY PharmacyPrice;
    DO_IDENTIFIER ProducerCompanyID;
    SdkText ProducerCompanyName;
};

struct EquipmentRecord {
    SdkText EnFullTradeName;
    SdkText FaFullTradeName;
    DO_CODED_TEXT GTIN;
    DO_CODED_TEXT IRC;
    DO_IDENTIFIER LicenseOwnerCompanyID;
    SdkText LicenseOwnerCompanyName;
};

// A care provider: also the doctors of a prescription and the pharmacy's people of a save.
struct ProviderRecord {
    SdkText Unused;
    SdkText FirstName;
    SdkText FullName;
    DO_IDENTIFIER Identifier;
    SdkText LastName;
    DO_CODED_TEXT Role;
    DO_CODED_TEXT Specialty;
};

struct CoverageExtension {
    SdkText Field1;
    SdkText Field2;
    SdkText Name;
    SdkText Value;
};

struct CoverageExtensionList {
    std::array<CoverageExtension, SdkListCapacity> Items;
    qint32 Count;
};

struct CoverageEntry {
    SdkText Remark;           // shown in the notes box
    DO_DATE BirthDate;
    SdkText Unused3;
    DO_DATE BookletExpiry;
    CoverageExtensionList Extensions;
    SdkText FirstName;
    DO_CODED_TEXT Gender;
    SdkText InquiryID;
    SdkText Unused9;
    SdkText InsuredNumber;
    SdkText Unused11a;
    SdkText Unused11b;
    DO_CODED_TEXT Insurer;
    DO_CODED_TEXT InsuranceBox;
    SdkText LastName;
    DO_CODED_TEXT MaritalStatus;
    SdkText NationalCode;
    SdkText Unused17;
    SdkText PostalCode;
    SdkText Relation;         // the insured person's relation to the policy holder
};

struct CoverageRecord {
    std::array<CoverageEntry, SdkListCapacity> Entries;
    qint32 Count;
};

// --- the prescription message and the dispensed prescription --------------------------------

struct AdmissionPart {
    DO_DATE AdmissionDate;
    DO_TIME AdmissionTime;
    DO_CODED_TEXT AdmissionType;
    ProviderRecord AdmittingDoctor;
    ProviderRecord AttendingDoctor;
    DO_IDENTIFIER PatientHID;       // filled only by a save
    DO_IDENTIFIER OrganisationId;   // filled only by a save
    SdkText OrganisationName;
    SdkText MedicalFileNumber;
    SdkText VisitReason;
    ProviderRecord ReferringDoctor;
};

struct InsurancePart {
    SdkText BookletSerial;
    DO_CODED_TEXT InsuranceBox;
    DO_QUANTITY InsuranceShare;
    DO_DATE InsuranceExpiry;
    SdkText InsuredNumber;
    DO_CODED_TEXT Insurer;
    DO_IDENTIFIER SHEBAD;
};

struct IngredientEntry {
    DO_QUANTITY Amount;
    DO_QUANTITY Maximum;
    DO_CODED_TEXT Code;
    SdkText Text;
    DO_CODED_TEXT Role;
};

struct MedicationItem {
    SdkText Description;
    DO_QUANTITY SecondQuantity;
    SdkText OwnName;
    DO_CODED_TEXT Frequency;
    std::array<IngredientEntry, SdkListCapacity> Ingredients;
    qint32 IngredientCount;
    SdkText Method;
    SdkText PatientInstruction;
    SdkText Priority;
    DO_CODED_TEXT Product; // its Coded_string is the e-prescription code (IRX.RxCode)
    DO_CODED_TEXT Route;
    DO_CODED_TEXT Shape;
    DO_QUANTITY PrescribedAmount;
};

struct PrescriptionPart {
    DO_DATE PrescriptionExpiry;
    DO_DATE PrescriptionDate;
    DO_TIME PrescriptionTime;
    std::array<MedicationItem, SdkListCapacity> Items;
    qint32 ItemCount;
    qint32 Repetitions;
};

struct PatientPart {
    DO_DATE BirthDate;
    DO_TIME BirthTime;
    DO_CODED_TEXT EducationLevel;
    SdkText FatherName;
    SdkText FatherFamilyName;
    SdkText FirstName;
    SdkText Address;
    SdkText FullName;       // filled only by a save
    DO_CODED_TEXT Gender;
    SdkText Landline;
    SdkText BirthCertificateNumber;
    DO_CODED_TEXT Job;
    SdkText LastName;
    SdkText PlaceOfLiving;
    DO_CODED_TEXT MaritalStatus;
    SdkText Mobile;
    SdkText MotherName;
    SdkText MotherFamilyName;
    SdkText NationalCode;
    DO_CODED_TEXT Nationality;
    DO_IDENTIFIER ForeignId; // filled only by a save
    qint32 ForeignMark;      // filled only by a save
    SdkText PostalCode;
    DO_CODED_TEXT Religion;
};

struct PrescriptionMessage {
    AdmissionPart Admission;
    InsurancePart Insurance;
    PrescriptionPart Prescription;
    PatientPart Patient;
};

// A dispensed line's substitute: the line's fields without a compound product and without a
// substitute of its own.
struct SubstituteLine {
    SdkText PackageCount;
    SdkText Remarks;
    DO_CODED_TEXT Frequency;
    DO_QUANTITY InsurerShare;
    DO_QUANTITY InsuredShare;
    DO_CODED_TEXT Product;
    DO_CODED_TEXT Route;
    DO_CODED_TEXT Shape;
    DO_QUANTITY LineTotal;
    DO_QUANTITY Quantity;
};

struct DispensedLine {
    SdkText PackageCount;
    SdkText Remarks;
    DO_CODED_TEXT CompoundProduct;
    DO_CODED_TEXT Frequency;
    DO_QUANTITY InsurerShare;
    DO_QUANTITY InsuredShare;
    DO_CODED_TEXT Product;
    SubstituteLine Substitute;
    DO_CODED_TEXT Route;
    DO_CODED_TEXT Shape;
    DO_QUANTITY LineTotal;
    DO_QUANTITY Quantity;
};

struct DispensingPart {
    DO_DATE DispensingDate;
    SdkText UniquePrescriptionId;
    std::array<DispensedLine, SdkListCapacity> Lines;
    qint32 LineCount;
    DO_QUANTITY TechnicalFee;
    ProviderRecord TechnicalManager;
    ProviderRecord Recorder; // the person who records the prescription
    SdkText SerialNumber;
    DO_TIME DispensingTime;
    DO_QUANTITY Total;
};

struct MessageIdentifiersPart {
    SdkText EarlierPatientId;
    DO_IDENTIFIER OrganisationIdentifier;
    SdkText EarlierCompositionId;
    DO_IDENTIFIER SystemIdentifier;
};

struct DispensedPrescription {
    AdmissionPart Admission;
    DispensingPart Dispensing;
    InsurancePart Insurance;
    MessageIdentifiersPart Identifiers;
    PatientPart Patient;
};

struct ValidationRecord {
    SdkLongText ErrorCategoryCritical;
    SdkLongText ErrorCategorySource;
    SdkLongText ErrorCategoryType;
    SdkLongText ErrorDescription;
    SdkLongText ErrorMessage;
    SdkLongText ErrorSolution;
    SdkLongText MessageID;
    SdkLongText NormalizedErrorMessage;
};

struct SaveResult {
    SdkText CompositionUID;
    SdkLongText ErrorMessage;
    SdkText MessageUID;
    SdkText PatientUID;
};

// A record of any of the kinds above, every byte zero, on the heap.
template <typename Record>
std::unique_ptr<Record> makeZeroed()
{
    static_assert(std::is_trivially_copyable_v<Record> && std::is_standard_layout_v<Record>);
    return std::make_unique<Record>(); // value-initialised: all zero
}

// Zeroes a record in place, as every caller does before a call.
template <typename Record>
void zero(Record &record)
{
    static_assert(std::is_trivially_copyable_v<Record> && std::is_standard_layout_v<Record>);
    // In place: a temporary of the large records would not fit on the stack.
    std::memset(static_cast<void *>(&record), 0, sizeof record);
}

} // namespace tarvan::health
