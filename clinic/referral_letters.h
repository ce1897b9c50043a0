// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Referral letters given to an admitted patient (`PZ4`): registering, listing a day or a date
// range, correcting the notes and date, deleting; the three pick lists of kinds, contracted
// centres and specialties; and the per-operator header row of the referral report.
#include <QList>
#include <QSqlRecord>
#include <QString>
#include <QVariantMap>
#include <optional>

namespace tarvan::clinic {

namespace referral_texts {
inline const QString AgeNotWhole = QStringLiteral(u"سن بايد عدد صحيح باشد.");
inline const QString QueueNumberNotWhole = QStringLiteral(u"نوبت بايد عدد صحيح باشد.");
inline const QString DateNotValid = QStringLiteral(u"تاريخ بايد به صورت 1402/01/15 و معتبر باشد.");
inline const QString ReportFromMissing = QStringLiteral(u"براي چاپ گزارش، تاريخ «از» را وارد کنيد.");
inline const QString ReportToMissing = QStringLiteral(u"براي چاپ گزارش، تاريخ «تا» را وارد کنيد.");
inline const QString LetterSaved = QStringLiteral(u"معرفي نامه ثبت شد.");
// The kind is picked from its list, so the message says where the list is.
inline const QString KindMissing = QStringLiteral(
    u"«نوع معرفي نامه» خالي است؛ معرفي نامه ثبت نشد. نوع را با کليک در فهرست «نوع معرفي نامه» انتخاب کنيد.");
inline const QString CorrectionSaved = QStringLiteral(u"تاريخ و توضيحات معرفي نامه ثبت شد.");
} // namespace referral_texts

// The values the main viewer's template table knows the letter report's two layouts by.
inline const QString BySpecialtyLayout = QStringLiteral("RadioButton1"); // "گزارش تخصص"
inline const QString ByDoctorsLayout = QStringLiteral("RadioButton2");   // "گزارش پزشکان"

// What the boxes of the referral window hold for a new letter, as typed or picked.
struct ReferralLetter {
    QString kind;            // MOAREFE, picked from PZ1
    QString specialty;       // TAKASOSMOAREF, picked from PZ3
    QString centre;          // MARAKZTARAF, picked from PZ2
    QString nationalCode;    // CODMLI
    QString booklet;         // NUMBARDAFTAR
    QString firstName;       // NAMEBEMAR
    QString lastName;        // NAMEBEMARB
    QString relation;        // RILATION
    QString age;             // CN, a whole number
    QString plan;            // NOF
    QString queueNumber;     // NUMBERPZ, a whole number
    QString doctorFirstName; // NAMEPZ
    QString doctorLastName;  // NAMEPZB
    QString doctorSpecialty; // TAKHASOSPZ
    QString receptionist;    // paziresh
    QString referringDoctor; // PZMOAREF
    QString notes;           // TOZIHAT
};

enum class LetterOutcome { NoKind, BadAge, BadQueueNumber, Registered };
struct LetterRegistration {
    LetterOutcome outcome = LetterOutcome::NoKind;
    qint64 key = 0;
    QString message; // the Persian refusal of a bad number
};
// Registers the letter dated `date` at `time`. Without a kind nothing happens; a non-empty age
// or queue number that is no whole number is refused. Empty boxes leave their columns null;
// longer texts are cut to their columns. Throws db::DbError.
LetterRegistration registerLetter(const ReferralLetter &letter, const QString &date, const QString &time);

// The letters of one day, then those between two dates (both included, compared as text) of
// one booklet number or, with an empty one, of every booklet; in the order they were written.
QList<QSqlRecord> lettersOn(const QString &date);
QList<QSqlRecord> lettersBetween(const QString &from, const QString &to, const QString &booklet);

// The letter list's columns with their titles; hidden ones have an empty title.
struct LetterColumn {
    QString column;
    QString title;
};
const QList<LetterColumn> &letterColumns();

// Stores corrected notes and date of a letter. A date that is not a valid "yyyy/mm/dd" is
// refused (false) and nothing changes. Throws db::DbError.
bool correctLetter(qint64 key, const QString &notes, const QString &date);
void deleteLetter(qint64 key);

// The three pick lists.
enum class PickList { Kinds, Centres, Specialties };
struct PickRow {
    qint64 key = 0;
    QString text;
};
QList<PickRow> pickRows(PickList list);
// Inserts (key 0) or changes a row; returns its key. Throws db::DbError.
qint64 savePickRow(PickList list, const PickRow &row);
void deletePickRow(PickList list, qint64 key);

// The header of the referral report, one row per operator, replaced by each print.
struct ReportHeader {
    QString centreName;   // NBE
    QString printDate;    // TAREKHP
    QString from;         // TAREKH1
    QString to;           // TAREKH2
    QString receptionist; // OPERATOR
};
void writeReportHeader(const QString &operatorKey, const ReportHeader &header);
std::optional<ReportHeader> reportHeaderOf(const QString &operatorKey);
// The header as the report reads it: the operator's row by column name.
QList<QVariantMap> reportHeaderRows(const QString &operatorKey);

} // namespace tarvan::clinic
