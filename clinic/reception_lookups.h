// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the reception reads to fill its boxes and lists: the insurer plans, the booklet
// recall, the relation letter codes, the receptionist's name and the admissions of a day.
#include <QList>
#include <QSqlRecord>
#include <QString>
#include <optional>

namespace tarvan::clinic {

struct Plan {
    QString code; // CODAKH
    QString name; // NOF
};

// Every insurer plan, as the plan list shows them.
QList<Plan> insurerPlans();
// The name of the first plan with this code; empty when none has it (or the text is no code).
QString planNameByCode(const QString &typedCode);

struct BookletPatient {
    QString firstName;  // NAMEBEMAR
    QString lastName;   // NAMEBEMARB
    QString fileNumber; // CODMLI
};
// The patient of the newest admission with this booklet number. Admissions under the plan
// `currentPlan` of the oil company are not recalled (nothing is returned).
std::optional<BookletPatient> recallBooklet(const QString &booklet, const QString &currentPlan);

// The relation a letter code stands for ("ف" is "فرزند", "فر" "فردسرپرست", ...); nothing
// for any other text.
std::optional<QString> relationOfCode(const QString &text);

// The signed-in user as the receptionist box shows it: family, one blank, first name (the
// user name for a user registered without names).
QString receptionistName(const QString &userId);

// Every column of an admission row, in the order the day's list shows them, with the hidden
// ones last; and its titles (empty for a hidden column).
struct ListColumn {
    QString column;
    QString title;
};
const QList<ListColumn> &admissionListColumns();
const QList<ListColumn> &feeListColumns();

enum class ListOrder { ByKey, ByDoctorAndNumber };
// The admissions of the working date.
QList<QSqlRecord> admissionsOn(const QString &date, ListOrder order);
// The admissions of the date with this queue number; nothing when the text is no whole number.
std::optional<QList<QSqlRecord>> admissionsWithNumber(const QString &date, const QString &typedNumber);
namespace lookup_texts {
inline const QString QueueNumberNotWhole = QStringLiteral(u"شماره نوبت بايد عدد صحيح باشد.");
}
// The fee rows of an admission in the order they were written.
QList<QSqlRecord> feeRowsOfAdmission(qint64 admission);
// Saves the booklet number and notes of a saved admission. Throws db::DbError.
void saveBookletAndNotes(qint64 admission, const QString &booklet, const QString &notes);

} // namespace tarvan::clinic
