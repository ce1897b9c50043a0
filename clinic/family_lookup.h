// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The reception's look-up of an insured family by personnel number: the family rows with
// every column of the person and employment tables, the family's service details read from
// its first row, the status and exit reason of a member, and the copy of the picked member
// into the admission boxes with its names cut and its marks.
#include <QList>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <optional>

namespace tarvan::clinic {

// The family grid's columns in order: the person table's, the employment table's with its own
// person key as IDPerson_1, then both person keys again as Expr1 and Expr2.
const QStringList &receptionFamilyColumns();
// The grid titles of the first three columns; the others are shown under their own names.
QString receptionFamilyTitle(const QString &column);

// The members with this personnel number in ascending relation code, each whether or not it
// has an employment row. A text that is no whole number finds nobody. Throws db::DbError.
QList<QSqlRecord> receptionFamily(const QString &typedPersonnelNumber);
// Why a typed personnel number found no family: not a number, an insured register that holds
// nobody at all (a new database: the register is another system's table, only read here), or
// no family under that number.
QString receptionFamilyNotFound(const QString &typedPersonnelNumber);

// What the look-up shows of the family beside the grid, from its first row.
struct FamilyDetails {
    QString management;     // NTbl_ManageMent by IDManagement
    QString company;        // NTbl_Company by IDManagement and IDCompany
    QString workCity;       // NTbl_City by IDWorkCity
    QString validityCentre; // NTbl_ValidCenter by IDValidCenter
    QString employmentType; // NTbl_EmployeeType by IDGrade and IDEmployeeType
};
FamilyDetails familyDetailsOf(const QSqlRecord &first);

// The status box's text for a member: "شاغل", "بازنشسته", "ساير", or empty for any other code.
QString memberStatusText(const QSqlRecord &member);
// Whether the exit reason is looked up for a status text (every status but "شاغل").
bool showsExitReason(const QString &statusText);

// The sex box's text: "0" is "مرد", "1" is "زن"; any other text stays.
QString sexText(const QString &sexCode);

// The first run of three blanks from the fourth character to the fiftieth of the first 52
// characters ends the name there; a name without such a run comes back whole.
QString cutAtBlankRun(const QString &text);

// The admission boxes a picked member fills.
struct AdmissionPatient {
    QString booklet;   // the insurance booklet number
    QString firstName; // cut and marked
    QString lastName;  // cut
    QString sex;       // the member's sex
    QString relation;  // the member's relation to the insured
    QString age;       // the member's age in years
};
// The member's copy: `statusText`, `employmentType`, `sex`, `relation` and `age` as the look-up
// boxes hold them. A retired member's first name gets "*", a contract employee's family's
// another "*".
AdmissionPatient admissionPatientOf(const QSqlRecord &member, const QString &statusText,
                                    const QString &employmentType, const QString &sex,
                                    const QString &relation, const QString &age);
// The plan every picked member is admitted under.
inline const QString PickedMemberPlanCode = QStringLiteral("24");

// The user name that may edit the clinic's own booklet notes: a setting, "qzx" unless set.
QString notesEditorUserName();

} // namespace tarvan::clinic
