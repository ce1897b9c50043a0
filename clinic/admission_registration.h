// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Registering a clinic admission: the doctor's next queue number of the working date, the
// admission row and its first fee row, written together or not at all.
#include <QString>
#include <functional>

namespace tarvan::clinic {

// The entry strip as typed (texts are folded here, not by the caller).
struct AdmissionEntry {
    QString fileNumber;    // CODMLI, "-" when empty
    QString booklet;       // NUMBARDAFTAR, "10" when empty
    QString firstName;     // NAMEBEMAR, "-" when empty
    QString lastName;      // NAMEBEMARB
    QString relation;      // RILATION
    QString date;          // TRIKHP, the working date
    QString time;          // SAATP, the clock
    QString receptionist;  // paziresh
    QString doctorFirstName;  // NAMEPZ
    QString doctorLastName;   // NAMEPZB
    QString specialty;     // TAKHASOSPZ
    QString amount;        // MABLAGHKOL and the first fee row's MABLAG: a whole number, "-" allowed
    QString technicalFee;  // the first fee row's HAGHTANI: a whole number or empty
    QString workGroup;     // grohcar, "داروخانه" when empty
    QString company;       // NAMECO, "-" when empty
    QString doctorCode;    // pasword
    QString tariff;        // TAREFE: a whole number or empty
    QString notes;         // TOZIHAT
    QString age;           // CN: a whole number or empty
    QString sex;           // VAZEYT, "-" when empty
    QString planName;      // NOF, cut to its first 50 characters
    QString specialtyCode; // SHIFT
    QString councilNumber; // medical_id
    // The signed-in user's names as the fee row keeps them: the first name in NAMEOPRATR
    // (shown under "نام اپراتور"), the family name in FAMILYOPRATR.
    QString operatorFirstName;  // NAMEOPRATR
    QString operatorFamilyName; // FAMILYOPRATR
};

enum class Registration {
    Registered,
    NoPlan,          // no plan name: nothing written, the day's list is shown
    ReceptionDesk,   // the work group admits nobody: nothing written, the boxes stay
    MissingField,    // a required box is empty: nothing written, the day's list is shown
    BadNumber,       // an amount, tariff or age that is no whole number: a message, nothing written
};

struct RegistrationResult {
    Registration outcome = Registration::NoPlan;
    qint64 admission = 0;    // PRIMAR of the new admission
    qint64 queueNumber = 0;
    // Registered: the admission is the one an earlier press made, whose save ended without
    // knowing whether it committed; nothing was written this time.
    bool foundAfterUnknown = false;
    QString message;         // BadNumber, MissingField, NoPlan: what to tell the user
    // The strip after its defaults were written back ("-" file number, "10" booklet, "-"
    // first name), which the window shows on a refusal for a missing box.
    AdmissionEntry entry;
};

// The texts compared literally, one place for the window and the tests.
namespace registration_texts {
inline const QString AmountNotWhole = QStringLiteral(u"مبلغ دريافتي بايد عدد صحيح باشد؛ چيزي ثبت نشد.");
inline const QString TechnicalFeeNotWhole = QStringLiteral(u"حق فني بايد عدد صحيح باشد؛ چيزي ثبت نشد.");
inline const QString TariffNotWhole = QStringLiteral(u"تعرفه پزشک بايد عدد صحيح باشد؛ چيزي ثبت نشد.");
inline const QString AgeNotWhole = QStringLiteral(u"سن بايد عدد صحيح باشد؛ چيزي ثبت نشد.");
inline const QString NoPlanChosen =
    QStringLiteral(u"نام بيمه انتخاب نشده است: کد بيمه را بنويسيد يا با F11 بيمه را برگزينيد؛ پذيرش ثبت نشد.");
// A required box left empty: %1 is its label.
inline const QString BoxEmpty = QStringLiteral(u"«%1» خالي است؛ پذيرش ثبت نشد.");
// The doctor boxes are filled by choosing the doctor, never typed.
inline const QString NoDoctorChosen =
    QStringLiteral(u"پزشک انتخاب نشده است: کد پزشک را بنويسيد و Enter بزنيد يا با F2 پزشک را از فهرست برگزينيد؛ "
                   u"پذيرش ثبت نشد.");
// The confirmation: the patient, the doctor and the queue number.
inline const QString Registered = QStringLiteral(u"پذيرش %1 براي %2 با شماره نوبت %3 ثبت شد.");
} // namespace registration_texts

// Registers the admission. `feeClock` gives the first fee row's time, read when that row is
// written (the window's clock at that moment). Throws db::DbError when the database fails;
// nothing is then written.
RegistrationResult registerAdmission(const AdmissionEntry &entry, const std::function<QString()> &feeClock);

// The queue number the doctor's next admission on `date` would get: one more than that of
// the doctor's newest admission of the date, 1 when there is none.
qint64 nextQueueNumber(const QString &date, const QString &doctorFirstName, const QString &doctorLastName);

} // namespace tarvan::clinic
