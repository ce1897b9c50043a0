// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The doctor register of the prescription header: look-ups by council number, by
// optional code and by name, registering a new doctor, correcting one, the specialty list
// and the repeated-prescription check.
#include "db/sale_type_names.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace tarvan::dispensing {

namespace doctor_texts {
inline const QString RepeatedCouncilNumber = QStringLiteral(u"شماره نظام پزشکي تکراري مي باشد ");
inline const QString RepeatedOptionalCode = QStringLiteral(u"کد اختياري تکراري مي باشد");
inline const QString CannotSaveAgain = QStringLiteral(u"امکان ثبت مجدد نمي باشد.");
inline const QString RepeatedPrescription = QStringLiteral(u"يک نسخه براي اين بيماردرتاريخ  ذکرشده و پزشک مذکور ثبت گرديده");
// Sale types for which a second prescription of the same doctor and day is normal.
inline const QStringList RepeatExemptSaleTypes = {
    saletypes::otc(),
    saletypes::cosmeticWithoutPrescription(),
    saletypes::freePrescription(),
    saletypes::cosmeticWithPrescription(),
    QStringLiteral(u"شرکت نفت"),
};
} // namespace doctor_texts

// "-" in the optional code means the doctor has none.
inline const QString NoOptionalCode = QStringLiteral("-");

struct Doctor {
    QString councilNumber; // CODNEZ
    QString optionalCode;  // CODAKH
    QString name;          // NAMEPE
    QString groupText;     // NAMEFA, as stored with the doctor
    QString specialtyCode; // TakCode
    QString group;         // CNEZAG.GrpDesc of the specialty code
    QString specialty;     // CNEZAT.Desc of the specialty code
};

// A council number of 12 characters or more is wiped from the box.
bool councilNumberTooLong(const QString &text);

// The first row with this council number; nothing for an empty or unknown number.
std::optional<Doctor> doctorByCouncilNumber(const QString &councilNumber);

// The doctor of an optional code. The code "02" is shared by several doctors, so its row
// is the one of both the code and the council number of the code's first row; any other
// code gives the first row of that council number.
std::optional<Doctor> doctorByOptionalCode(const QString &optionalCode);

// Doctors whose name begins with the text, in name order; the window keeps the list and
// takes the row the user picks with pickedDoctor.
QList<Doctor> doctorsByName(const QString &namePrefix);
std::optional<Doctor> pickedDoctor(const QList<Doctor> &matches, int row);

struct Specialty {
    QString code;        // Spec_Code
    QString description; // Desc
};
// Every specialty, in description order (the picker's list).
QList<Specialty> specialties();
std::optional<Specialty> specialtyByDescription(const QString &description);
// GrpDesc of the specialty code; empty when the code has no group.
QString groupOfSpecialty(const QString &specialtyCode);

// What the new-doctor or edit fields hold when the specialty box confirms them.
struct DoctorInput {
    QString councilNumber;
    QString optionalCode; // empty or "-" = none
    QString name;
    QString specialtyCode;
};

enum class DoctorSaveOutcome {
    Saved,
    MissingName,          // focus the name field
    MissingCouncilNumber, // focus the council number
    MissingSpecialty,     // open the specialty picker
    MissingGroup,         // the specialty has no group: nothing saved, fields stay
    RepeatedCouncilNumber,
    RepeatedOptionalCode,
};

struct DoctorSave {
    DoctorSaveOutcome outcome = DoctorSaveOutcome::Saved;
    QStringList messages; // the two lines of the repeated-number notice, else empty
    Doctor doctor;        // the row as saved
};

// Registers a doctor the register lacks. The council number and the optional code must
// be new; the check and the insert run in one transaction.
DoctorSave registerDoctor(const DoctorInput &input);

// Corrects the row of `stored`. A changed council number or optional code must not belong
// to another row; unchanged ones are not checked, so old duplicates stay as they are.
DoctorSave correctDoctor(const Doctor &stored, const DoctorInput &input);

// True when the patient already has a saved prescription from this doctor on this visit
// date (yyyy/mm/dd); never for the exempt sale types.
bool hasRepeatedPrescription(const QString &saleType, const QString &councilNumber,
                             const QString &serial, const QString &visitSlashed);

// The stored council number: the prefix box in front of the number when it holds text.
QString storedCouncilNumber(const QString &prefix, const QString &councilNumber);

} // namespace tarvan::dispensing
