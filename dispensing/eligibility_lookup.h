// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The insured-population register as the dispensing window looks a family up: the members
// of a personnel number, the service data of the family, the relation, age and row colour of
// a member, and whose exit reason keeps the right to care.
#include "dispensing/insured_register.h"

#include <QList>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <optional>

namespace tarvan::dispensing {

namespace eligibility_texts {
using insured::texts::Employed;
using insured::texts::Other;
using insured::texts::Retired;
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

// The status, exit reason, relation name and age rules are the register's own, shared
// with the clinic reception.
using insured::ageInYears;
using insured::exitReasonName;
using insured::relationName;
using insured::shownText;
using insured::statusText;

// Exit reasons that keep the right to care.
bool keepsRightToCare(const QString &exitReason);

// The font colour of a family row by its relation code, as a BGR number; nothing keeps the
// grid's own colour.
std::optional<int> relationColour(const QString &relation);

} // namespace tarvan::dispensing
