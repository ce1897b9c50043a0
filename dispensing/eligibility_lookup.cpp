// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/eligibility_lookup.h"

#include "db/database.h"
#include "db/schema.h"
#include "db/text_fold.h"
#include "db/typed_number.h"
#include "dispensing/record_field.h"

#include <QHash>
#include <QSqlQuery>

namespace tarvan::dispensing {

namespace {

// Columns of the person table and of the employment table, as the grid lists them.
const QStringList PersonColumns = {
    QStringLiteral("Firstname"), QStringLiteral("Lastname"), QStringLiteral("FatherName"),
    QStringLiteral("IDPersonold"), QStringLiteral("PersonnelNo"), QStringLiteral("RelationOrderNo"),
    QStringLiteral("IDRelation"), QStringLiteral("NationalCode"), QStringLiteral("Sex"), QStringLiteral("BirthDate"),
    QStringLiteral("IDBirthPlace"), QStringLiteral("IdentityNo"), QStringLiteral("IdentityDate"),
    QStringLiteral("IdentityPlace"), QStringLiteral("IDMaritalStatus"), QStringLiteral("HomePhone"),
    QStringLiteral("PostCode"), QStringLiteral("EMail"), QStringLiteral("Note"), QStringLiteral("IDValidCenterCity"),
    QStringLiteral("IDValidCenter"), QStringLiteral("EntryDate"), QStringLiteral("ExpDate"),
    QStringLiteral("IDEduDegree"), QStringLiteral("AlertCount"), QStringLiteral("IDHomeCity"), QStringLiteral("HomeFax"),
    QStringLiteral("HomeAdress"), QStringLiteral("IDOpr1"), QStringLiteral("OprDate1"), QStringLiteral("OprTime1"),
    QStringLiteral("IDOpr2"), QStringLiteral("OprDate2"), QStringLiteral("OprTime2"), QStringLiteral("TBirthPlace"),
    QStringLiteral("TIdentityPlace"), QStringLiteral("TIdHomeCity"), QStringLiteral("Deleted"),
    QStringLiteral("KindPeople")};
const QStringList EmployeeColumns = {
    QStringLiteral("IDEmployeeInfo"), QStringLiteral("IDManagement"), QStringLiteral("IDCompany"),
    QStringLiteral("IDSubCompany"), QStringLiteral("IDUnit"), QStringLiteral("IDEmployeeType"),
    QStringLiteral("IDEduField"), QStringLiteral("IDValidCenter2"), QStringLiteral("EmpStatuschangeDate"),
    QStringLiteral("IDEmpolyeeStatus"), QStringLiteral("IDExitReason"), QStringLiteral("ExitDate"),
    QStringLiteral("ShiftStatus"), QStringLiteral("IDGrade"), QStringLiteral("IDWorkCity"), QStringLiteral("WorkPhon"),
    QStringLiteral("WorkPostCode"), QStringLiteral("WorkFax"), QStringLiteral("WorkAdress"),
    QStringLiteral("AccountCode"), QStringLiteral("mobile"), QStringLiteral("StatusCode"),
    QStringLiteral("RetierDate"), QStringLiteral("salaried")};

} // namespace

const QStringList &familyColumns()
{
    static const QStringList columns = PersonColumns + EmployeeColumns;
    return columns;
}

QString familyColumnTitle(const QString &column)
{
    // The register's own column names are never shown: each column has its Persian title.
    static const QHash<QString, QString> titles{
        {QStringLiteral("Firstname"), QStringLiteral(u"نام ")},
        {QStringLiteral("Lastname"), QStringLiteral(u"نام خانوادگي")},
        {QStringLiteral("FatherName"), QStringLiteral(u"نام پدر")},
        {QStringLiteral("IDPersonold"), QStringLiteral(u"شناسه قبلي فرد")},
        {QStringLiteral("PersonnelNo"), QStringLiteral(u"شماره پرسنلي")},
        {QStringLiteral("RelationOrderNo"), QStringLiteral(u"رديف نسبت")},
        {QStringLiteral("IDRelation"), QStringLiteral(u"کد نسبت")},
        {QStringLiteral("NationalCode"), QStringLiteral(u"کد ملي")},
        {QStringLiteral("Sex"), QStringLiteral(u"جنسيت")},
        {QStringLiteral("BirthDate"), QStringLiteral(u"تاريخ تولد")},
        {QStringLiteral("IDBirthPlace"), QStringLiteral(u"کد محل تولد")},
        {QStringLiteral("IdentityNo"), QStringLiteral(u"شماره شناسنامه")},
        {QStringLiteral("IdentityDate"), QStringLiteral(u"تاريخ صدور شناسنامه")},
        {QStringLiteral("IdentityPlace"), QStringLiteral(u"محل صدور شناسنامه")},
        {QStringLiteral("IDMaritalStatus"), QStringLiteral(u"کد وضعيت تاهل")},
        {QStringLiteral("HomePhone"), QStringLiteral(u"تلفن منزل")},
        {QStringLiteral("PostCode"), QStringLiteral(u"کد پستي")},
        {QStringLiteral("EMail"), QStringLiteral(u"پست الکترونيک")},
        {QStringLiteral("Note"), QStringLiteral(u"توضيحات")},
        {QStringLiteral("IDValidCenterCity"), QStringLiteral(u"کد شهر مرکز اعتبار")},
        {QStringLiteral("IDValidCenter"), QStringLiteral(u"کد مرکز اعتبار")},
        {QStringLiteral("EntryDate"), QStringLiteral(u"تاريخ ورود")},
        {QStringLiteral("ExpDate"), QStringLiteral(u"تاريخ اعتبار")},
        {QStringLiteral("IDEduDegree"), QStringLiteral(u"کد مدرک تحصيلي")},
        {QStringLiteral("AlertCount"), QStringLiteral(u"تعداد هشدار")},
        {QStringLiteral("IDHomeCity"), QStringLiteral(u"کد شهر محل سکونت")},
        {QStringLiteral("HomeFax"), QStringLiteral(u"دورنگار منزل")},
        {QStringLiteral("HomeAdress"), QStringLiteral(u"نشاني منزل")},
        {QStringLiteral("IDOpr1"), QStringLiteral(u"کد کاربر ثبت")},
        {QStringLiteral("OprDate1"), QStringLiteral(u"تاريخ ثبت")},
        {QStringLiteral("OprTime1"), QStringLiteral(u"ساعت ثبت")},
        {QStringLiteral("IDOpr2"), QStringLiteral(u"کد کاربر ويرايش")},
        {QStringLiteral("OprDate2"), QStringLiteral(u"تاريخ ويرايش")},
        {QStringLiteral("OprTime2"), QStringLiteral(u"ساعت ويرايش")},
        {QStringLiteral("TBirthPlace"), QStringLiteral(u"محل تولد")},
        {QStringLiteral("TIdentityPlace"), QStringLiteral(u"محل صدور")},
        {QStringLiteral("TIdHomeCity"), QStringLiteral(u"شهر محل سکونت")},
        {QStringLiteral("Deleted"), QStringLiteral(u"حذف شده")},
        {QStringLiteral("KindPeople"), QStringLiteral(u"نوع فرد")},
        {QStringLiteral("IDEmployeeInfo"), QStringLiteral(u"شناسه استخدام")},
        {QStringLiteral("IDManagement"), QStringLiteral(u"کد مديريت")},
        {QStringLiteral("IDCompany"), QStringLiteral(u"کد شرکت")},
        {QStringLiteral("IDSubCompany"), QStringLiteral(u"کد زيرمجموعه")},
        {QStringLiteral("IDUnit"), QStringLiteral(u"کد واحد")},
        {QStringLiteral("IDEmployeeType"), QStringLiteral(u"کد نوع استخدام")},
        {QStringLiteral("IDEduField"), QStringLiteral(u"کد رشته تحصيلي")},
        {QStringLiteral("IDValidCenter2"), QStringLiteral(u"کد مرکز اعتبار شاغل")},
        {QStringLiteral("EmpStatuschangeDate"), QStringLiteral(u"تاريخ تغيير وضعيت")},
        {QStringLiteral("IDEmpolyeeStatus"), QStringLiteral(u"کد وضعيت خدمت")},
        {QStringLiteral("IDExitReason"), QStringLiteral(u"کد علت خروج")},
        {QStringLiteral("ExitDate"), QStringLiteral(u"تاريخ خروج")},
        {QStringLiteral("ShiftStatus"), QStringLiteral(u"وضعيت نوبت کاري")},
        {QStringLiteral("IDGrade"), QStringLiteral(u"کد رتبه")},
        {QStringLiteral("IDWorkCity"), QStringLiteral(u"کد شهر محل کار")},
        {QStringLiteral("WorkPhon"), QStringLiteral(u"تلفن محل کار")},
        {QStringLiteral("WorkPostCode"), QStringLiteral(u"کد پستي محل کار")},
        {QStringLiteral("WorkFax"), QStringLiteral(u"دورنگار محل کار")},
        {QStringLiteral("WorkAdress"), QStringLiteral(u"نشاني محل کار")},
        {QStringLiteral("AccountCode"), QStringLiteral(u"شماره حساب")},
        {QStringLiteral("mobile"), QStringLiteral(u"تلفن همراه")},
        {QStringLiteral("StatusCode"), QStringLiteral(u"کد وضعيت")},
        {QStringLiteral("RetierDate"), QStringLiteral(u"تاريخ بازنشستگي")},
        {QStringLiteral("salaried"), QStringLiteral(u"حقوق بگير")},
    };
    return titles.value(column, column);
}

QList<QSqlRecord> familyOf(const QString &personnelNumber)
{
    const std::optional<qint64> personnel = parseWholeNumber(personnelNumber);
    if (!personnel)
        return {};
    const qint64 number = *personnel;
    QStringList select = {QStringLiteral("p.\"primar\""), QStringLiteral("p.\"IDPerson\"")};
    for (const QString &c : PersonColumns)
        select << QStringLiteral("p.") + db::quoted(c);
    for (const QString &c : EmployeeColumns)
        select << QStringLiteral("e.") + db::quoted(c);
    QSqlQuery q = db::exec(QStringLiteral("SELECT %1 FROM \"NPersonTbl\" p LEFT OUTER JOIN \"NEmployeeInfoTbl\" e "
                                          "ON p.\"IDPerson\" = e.\"IDPerson\" WHERE p.\"PersonnelNo\" = ? "
                                          "ORDER BY p.\"IDRelation\", p.\"primar\"")
                               .arg(select.join(QStringLiteral(", "))),
                           {number});
    QList<QSqlRecord> rows;
    while (q.next())
        rows << q.record();
    return rows;
}

ServiceData serviceDataOf(const QSqlRecord &first)
{
    const auto v = [&first](const char *column) { return fieldValue(first, QString::fromLatin1(column)); };
    ServiceData s;
    s.management = insured::codeName(QStringLiteral("NTbl_ManageMent"), {QStringLiteral("IDCo")}, {v("IDManagement")});
    s.company = insured::codeName(QStringLiteral("NTbl_Company"), {QStringLiteral("IDMg")}, {v("IDCompany")});
    s.city = insured::codeName(QStringLiteral("NTbl_City"), {QStringLiteral("IDCity")}, {v("IDWorkCity")});
    s.validityCentre = insured::codeName(QStringLiteral("NTbl_ValidCenter"), {QStringLiteral("IDValidCenter")}, {v("IDValidCenter")});
    s.employmentType = insured::codeName(QStringLiteral("NTbl_EmployeeType"), {QStringLiteral("IDGrade"), QStringLiteral("IDSJ")},
                                {v("IDGrade"), v("IDEmployeeType")});
    return s;
}

bool keepsRightToCare(const QString &exitReason)
{
    return exitReason == QLatin1String("25") || exitReason == QLatin1String("-1") || exitReason == QLatin1String("22");
}

std::optional<int> relationColour(const QString &relation)
{
    // Members outside the family proper (0 and 8) in this window's own colour.
    return insured::relationColour(relation, 8388863);
}

} // namespace tarvan::dispensing
