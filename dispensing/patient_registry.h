// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pharmacy's register of regular patients (table AAA): the age from a birth date, the
// national code taken from a subscription number, the searches and the registrations.
#include "platform/common_texts.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace tarvan::dispensing {

namespace registry_texts {
inline const QString IncompleteNationalCode = QStringLiteral(u"کد ملي را کامل کنيد");
inline const QString &DeleteQuestion = common_texts::DeleteQuestion;
} // namespace registry_texts

// --- age -------------------------------------------------------------------------------

struct PatientAge {
    enum class Outcome {
        Computed,
        Empty, // no birth date: the cursor goes back to the subscription number
        Blank, // a blank among the ten characters: the box is refused
    };
    Outcome outcome = Outcome::Empty;
    int years = 0;
    int months = 0;
    int days = 0;
    QString text; // "%d year %d month %d day" when computed
};

// The age on `today` of a patient born on `birthDate`, both "yyyy/mm/dd". A borrowed month
// counts 30 days whatever the month's real length, as the ages the register has always
// shown were counted. A text whose digit positions
// hold anything but a digit (the mask's blank, a space) is Blank; an empty text is Empty.
PatientAge patientAge(const QString &birthDate, const QString &today);

// --- national code ---------------------------------------------------------------------

// A subscription number of exactly 18 characters (a scanned booklet code) begins with the
// national code.
std::optional<QString> nationalCodeOfSubscription(const QString &subscription);
// A national code is ten characters; what is typed beyond them is dropped.
inline constexpr int NationalCodeLength = 10;
QString cutNationalCode(const QString &code);
// A national code that is given but not ten characters long.
bool nationalCodeIncomplete(const QString &code);

// Whether the plan's serial begins with the patient's national code.
bool serialBeginsWithNationalCode(const QString &saleType);

// What the register window takes from the prescription being typed.
struct RegistryHeader {
    QString serial;
    QString saleType;
    QString firstName;
    QString familyName;
    QString prescriptionDate;
    QString operatorKey;
};

// --- rows --------------------------------------------------------------------------------

// The register's columns, in the order of the fields below.
enum class PatientField {
    FORM1,  // subscription number, or the serial of a patient registered from a prescription
    SB,     // first name
    KHAREJ, // family name
    TARKEB, // mobile
    NB,     // national code
    MARJOO, // landline
    DOZ1,   // birth date, "0000/00/00" when not given
    TB,     // postcode
    NAME1,  // address
    FORM,   // notes
    STAR,   // birth-certificate number
    R,      // father's name
    NK,     // registration date
    N,      // registering operator
    TAKNOS, // other 1
    P,      // other 2
};
inline constexpr int PatientFieldCount = 16;
const QStringList &patientColumns();

struct PatientRow {
    qint64 key = 0; // PRIMAR; 0 for a row not stored yet
    std::array<QString, PatientFieldCount> values;

    QString &operator[](PatientField f) { return values[std::size_t(f)]; }
    const QString &operator[](PatientField f) const { return values[std::size_t(f)]; }
};

// What a registration stores for boxes left empty: "0", and "0000/00/00" for the birth date.
PatientRow withRegistrationDefaults(PatientRow row);
inline const QString NoBirthDate = QStringLiteral("0000/00/00");

// --- searches ------------------------------------------------------------------------------

enum class PatientSearch { Subscription, Mobile, Name, NationalCode };

// Rows in key order. Name: the family name exactly and the first name by its beginning
// (`firstName`, may be empty); the others compare the whole text.
QList<PatientRow> findPatients(PatientSearch by, const QString &text, const QString &firstName = {});

// --- changes -----------------------------------------------------------------------------

// Stores the row with the registration defaults and returns its key.
qint64 registerPatient(const PatientRow &row);

// A patient is registered from a prescription only when no row's subscription number
// begins with `prefix` (the serial's first ten characters). The look-up and the insert are
// one step that two workstations never interleave, so the same serial typed at two
// counters at once is registered once. True when the row was added.
bool registerPatientIfMissing(const PatientRow &row, const QString &prefix);

// The navigator's edits of a stored row; an empty value is stored as it is.
void updatePatient(const PatientRow &row);
void deletePatient(qint64 key);

} // namespace tarvan::dispensing
