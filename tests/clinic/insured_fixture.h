// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small insured-population register: a retired contract employee's family of four whose
// relation codes are stored as 3, 1, 3, 2 (the second child without an employment row), an
// employed family, and a family whose status code is outside 1 to 3.
#include "db/database.h"

#include <QString>

namespace tarvan::test::insured_register {

inline const QString RetiredFamily = QStringLiteral("5501");
inline const QString EmployedFamily = QStringLiteral("6601");
inline const QString OddStatusFamily = QStringLiteral("7701");

inline const QString Employee = QStringLiteral(u"حسن");
inline const QString Spouse = QStringLiteral(u"مريم");
inline const QString FirstChild = QStringLiteral(u"سارا");
inline const QString SecondChild = QStringLiteral(u"رضا");
inline const QString FamilyName = QStringLiteral(u"کريمي");

inline const QString SelfName = QStringLiteral(u"سرپرست");
inline const QString SpouseName = QStringLiteral(u"همسر");
inline const QString ChildName = QStringLiteral(u"فرزند");
inline const QString Management = QStringLiteral(u"مديريت درمان");
inline const QString Company = QStringLiteral(u"شرکت پالايش");
inline const QString OtherCompany = QStringLiteral(u"شرکت حفاري");
inline const QString City = QStringLiteral(u"اهواز");
inline const QString Centre = QStringLiteral(u"مرکز اهواز");
inline const QString Contract = QStringLiteral(u"قراردادي");
inline const QString Permanent = QStringLiteral(u"رسمي");
inline const QString RetirementReason = QStringLiteral(u"بازنشستگي عادي");
inline const QString OddReason = QStringLiteral(u"انتقال");

// A name padded with blanks to the column's width, as the register stores it.
inline QString padded(const QString &name)
{
    return name.leftJustified(50, QLatin1Char(' '));
}

inline void addPerson(const QString &id, const QString &personnel, int relation, const QString &first, int sex,
                      int birth)
{
    db::exec(QStringLiteral("INSERT INTO \"NPersonTbl\" (\"IDPerson\", \"PersonnelNo\", \"IDRelation\", \"Firstname\", "
                            "\"Lastname\", \"Sex\", \"BirthDate\", \"ExpDate\", \"IDValidCenter\") "
                            "VALUES (?, ?, ?, ?, ?, ?, ?, 14051229, 40)"),
             {id, personnel.toLongLong(), relation, padded(first), padded(FamilyName), sex, birth});
}

inline void addEmployment(const QString &id, int company, int grade, int type, int exitReason, int status)
{
    db::exec(QStringLiteral("INSERT INTO \"NEmployeeInfoTbl\" (\"IDEmployeeInfo\", \"IDPerson\", \"IDManagement\", "
                            "\"IDCompany\", \"IDWorkCity\", \"IDGrade\", \"IDEmployeeType\", \"IDExitReason\", "
                            "\"StatusCode\") VALUES (?, ?, 10, ?, 30, ?, ?, ?, ?)"),
             {QStringLiteral("{E-") + id.mid(1), id, company, grade, type, exitReason, status});
}

inline void addInsuredRegister()
{
    db::exec(QStringLiteral("INSERT INTO \"NTbl_Relation\" (\"IDSJ\", \"Name\") VALUES (1, ?), (2, ?), (3, ?)"),
             {SelfName, SpouseName, ChildName});
    db::exec(QStringLiteral("INSERT INTO \"NTbl_ManageMent\" (\"IDCo\", \"Name\") VALUES (10, ?)"), {Management});
    // The company is found by management and company together.
    db::exec(QStringLiteral("INSERT INTO \"NTbl_Company\" (\"IDCo\", \"IDMg\", \"Name\") VALUES (10, 20, ?), (11, 20, ?)"),
             {Company, OtherCompany});
    db::exec(QStringLiteral("INSERT INTO \"NTbl_City\" (\"IDCity\", \"Name\") VALUES (30, ?)"), {City});
    db::exec(QStringLiteral("INSERT INTO \"NTbl_ValidCenter\" (\"IDValidCenter\", \"Name\") VALUES (40, ?)"), {Centre});
    db::exec(QStringLiteral("INSERT INTO \"NTbl_EmployeeType\" (\"IDGrade\", \"IDSJ\", \"Name\") VALUES (1, 6, ?), (1, 5, ?)"),
             {Contract, Permanent});
    db::exec(QStringLiteral("INSERT INTO \"NTbl_ExitReason\" (\"IDGrade\", \"IDExitReason\", \"Name\") VALUES (1, 25, ?), (1, 7, ?)"),
             {RetirementReason, OddReason});

    addPerson(QStringLiteral("{P-0003}"), RetiredFamily, 3, FirstChild, 1, 13800101);
    addPerson(QStringLiteral("{P-0001}"), RetiredFamily, 1, Employee, 0, 13400505);
    addPerson(QStringLiteral("{P-0004}"), RetiredFamily, 3, SecondChild, 0, 13850202);
    addPerson(QStringLiteral("{P-0002}"), RetiredFamily, 2, Spouse, 1, 13450303);
    addEmployment(QStringLiteral("{P-0001}"), 20, 1, 6, 25, 2);
    addEmployment(QStringLiteral("{P-0003}"), 20, 1, 6, 25, 2);
    addEmployment(QStringLiteral("{P-0002}"), 20, 1, 6, 25, 2);

    addPerson(QStringLiteral("{P-0011}"), EmployedFamily, 1, QStringLiteral(u"احمد"), 0, 13500101);
    addEmployment(QStringLiteral("{P-0011}"), 20, 1, 5, 7, 1);

    addPerson(QStringLiteral("{P-0021}"), OddStatusFamily, 1, QStringLiteral(u"جواد"), 0, 13600101);
    addEmployment(QStringLiteral("{P-0021}"), 20, 1, 5, 7, 5);
}

} // namespace tarvan::test::insured_register
