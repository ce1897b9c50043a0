// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The insured-population register as the dispensing window looks a family up: the members
// of a personnel number, the service data of the family, the relation, age and row colour of
// a member, and whose exit reason keeps the right to care.
#include <QList>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <optional>

namespace tarvan::dispensing {

namespace eligibility_texts {
inline const QString Employed = QStringLiteral(u"شاغل");
inline const QString Retired = QStringLiteral(u"بازنشسته");
inline const QString Other = QStringLiteral(u"ساير");
// Put in front of the first name of a retired employee's family member.
inline const QString RetiredMark = QStringLiteral("*");
} // namespace eligibility_texts

// The family grid's columns in order: the first three with titles, the others under their
// own names. Every family row also holds primar and IDPerson.
const QStringList &familyColumns();
QString familyColumnTitle(const QString &column);

// The members of the personnel number, ordered by relation (the employee first); a number
// that is not a whole number finds nobody. Throws DbError.
QList<QSqlRecord> familyOf(const QString &personnelNumber);

// The family's service data, read from its first row; a code without a row gives an empty name.
struct ServiceData {
    QString management;
    QString company;
    QString city;
    QString validityCentre;
    QString employmentType;
};
ServiceData serviceDataOf(const QSqlRecord &first);

// "شاغل", "بازنشسته" or "ساير" for the status codes 1 to 3; nothing for any other code.
std::optional<QString> statusText(const QString &statusCode);
// The name of the exit reason of the row (by its grade and reason). Throws DbError.
QString exitReasonName(const QSqlRecord &row);
// The name of a relation code. Throws DbError.
QString relationName(const QString &relation);

// The age in whole years: the year of the prescription date minus the year of the birth
// date (their first four characters); nothing when either is no number.
std::optional<int> ageInYears(const QString &prescriptionDate, const QString &birthDate);

// Exit reasons that keep the right to care.
bool keepsRightToCare(const QString &exitReason);

// The font colour of a family row by its relation code, as a BGR number; nothing keeps the
// grid's own colour.
std::optional<int> relationColour(const QString &relation);

// A row value as the grid shows it: empty for a null.
QString shownText(const QSqlRecord &row, const QString &column);

} // namespace tarvan::dispensing
