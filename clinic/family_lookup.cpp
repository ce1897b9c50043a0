// SPDX-License-Identifier: GPL-3.0-or-later
#include "clinic/family_lookup.h"

#include "dispensing/insured_register.h"
#include "dispensing/eligibility_lookup.h"
#include "db/database.h"
#include "db/schema.h"
#include "db/typed_number.h"
#include "platform/settings.h"

#include <QHash>
#include <QSqlQuery>

namespace tarvan::clinic {

namespace {

const QStringList PersonColumns = {
    QStringLiteral("Firstname"), QStringLiteral("Lastname"), QStringLiteral("FatherName"), QStringLiteral("primar"),
    QStringLiteral("IDPerson"), QStringLiteral("IDPersonold"), QStringLiteral("PersonnelNo"),
    QStringLiteral("RelationOrderNo"), QStringLiteral("IDRelation"), QStringLiteral("NationalCode"),
    QStringLiteral("Sex"), QStringLiteral("BirthDate"), QStringLiteral("IDBirthPlace"), QStringLiteral("IdentityNo"),
    QStringLiteral("IdentityDate"), QStringLiteral("IdentityPlace"), QStringLiteral("IDMaritalStatus"),
    QStringLiteral("HomePhone"), QStringLiteral("PostCode"), QStringLiteral("EMail"), QStringLiteral("Note"),
    QStringLiteral("IDValidCenterCity"), QStringLiteral("IDValidCenter"), QStringLiteral("EntryDate"),
    QStringLiteral("ExpDate"), QStringLiteral("IDEduDegree"), QStringLiteral("AlertCount"),
    QStringLiteral("IDHomeCity"), QStringLiteral("HomeFax"), QStringLiteral("HomeAdress"), QStringLiteral("IDOpr1"),
    QStringLiteral("OprDate1"), QStringLiteral("OprTime1"), QStringLiteral("IDOpr2"), QStringLiteral("OprDate2"),
    QStringLiteral("OprTime2"), QStringLiteral("TBirthPlace"), QStringLiteral("TIdentityPlace"),
    QStringLiteral("TIdHomeCity"), QStringLiteral("Deleted"), QStringLiteral("KindPeople")};
// The employment table's columns after its key; its own IDPerson comes as IDPerson_1.
const QStringList EmployeeColumns = {
    QStringLiteral("IDManagement"), QStringLiteral("IDCompany"), QStringLiteral("IDSubCompany"),
    QStringLiteral("IDUnit"), QStringLiteral("IDEmployeeType"), QStringLiteral("IDEduField"),
    QStringLiteral("IDValidCenter2"), QStringLiteral("EmpStatuschangeDate"), QStringLiteral("IDEmpolyeeStatus"),
    QStringLiteral("IDExitReason"), QStringLiteral("ExitDate"), QStringLiteral("ShiftStatus"),
    QStringLiteral("IDGrade"), QStringLiteral("IDWorkCity"), QStringLiteral("WorkPhon"),
    QStringLiteral("WorkPostCode"), QStringLiteral("WorkFax"), QStringLiteral("WorkAdress"),
    QStringLiteral("AccountCode"), QStringLiteral("mobile"), QStringLiteral("StatusCode"),
    QStringLiteral("RetierDate"), QStringLiteral("salaried")};

const QString FamilySql = [] {
    QStringList select;
    for (const QString &c : PersonColumns)
        select << QStringLiteral("p.") + db::quoted(c);
    select << QStringLiteral("e.\"IDEmployeeInfo\"") << QStringLiteral("e.\"IDPerson\" AS \"IDPerson_1\"");
    for (const QString &c : EmployeeColumns)
        select << QStringLiteral("e.") + db::quoted(c);
    select << QStringLiteral("p.\"IDPerson\" AS \"Expr1\"") << QStringLiteral("e.\"IDPerson\" AS \"Expr2\"");
    return QStringLiteral("SELECT %1 FROM \"NPersonTbl\" p LEFT OUTER JOIN \"NEmployeeInfoTbl\" e "
                          "ON p.\"IDPerson\" = e.\"IDPerson\" WHERE p.\"PersonnelNo\" = ? "
                          "ORDER BY p.\"IDRelation\", p.\"primar\"")
        .arg(select.join(QStringLiteral(", ")));
}();

QVariant valueOf(const QSqlRecord &row, const char *column)
{
    const QString name = QString::fromLatin1(column);
    return row.indexOf(name) < 0 ? QVariant() : row.value(name);
}

const QString NotesEditorSetting = QStringLiteral("clinic/notesEditorUser");

} // namespace

const QStringList &receptionFamilyColumns()
{
    static const QStringList columns = [] {
        QStringList all = PersonColumns;
        all << QStringLiteral("IDEmployeeInfo") << QStringLiteral("IDPerson_1") << EmployeeColumns
            << QStringLiteral("Expr1") << QStringLiteral("Expr2");
        return all;
    }();
    return columns;
}

QString receptionFamilyTitle(const QString &column)
{
    // The register's own column names are never shown: the other columns take the titles the
    // dispensing window's family grid gives them.
    static const QHash<QString, QString> titles{{QStringLiteral("Firstname"), QStringLiteral(u"نام")},
                                                {QStringLiteral("Lastname"), QStringLiteral(u"نام خانوادگي")},
                                                {QStringLiteral("FatherName"), QStringLiteral(u"نام پدر")},
                                                {QStringLiteral("primar"), QStringLiteral(u"رديف")},
                                                {QStringLiteral("IDPerson"), QStringLiteral(u"شناسه فرد")},
                                                {QStringLiteral("IDPerson_1"), QStringLiteral(u"شناسه فرد استخدام")},
                                                {QStringLiteral("Expr1"), QStringLiteral(u"شناسه فرد ۱")},
                                                {QStringLiteral("Expr2"), QStringLiteral(u"شناسه فرد ۲")}};
    return titles.value(column, dispensing::familyColumnTitle(column));
}

QList<QSqlRecord> receptionFamily(const QString &typedPersonnelNumber)
{
    const std::optional<qint64> number = parseWholeNumber(typedPersonnelNumber);
    if (!number)
        return {};
    QList<QSqlRecord> rows;
    for (QSqlQuery q = db::exec(FamilySql, {*number}); q.next();)
        rows << q.record();
    return rows;
}

QString receptionFamilyNotFound(const QString &typedPersonnelNumber)
{
    if (!parseWholeNumber(typedPersonnelNumber))
        return QStringLiteral(u"شماره پرسنلي «%1» عدد نيست.").arg(typedPersonnelNumber);
    const bool anybody = db::exec(QStringLiteral("SELECT 1 FROM \"NPersonTbl\" LIMIT 1")).next();
    if (!anybody)
        return QStringLiteral(u"فهرست بيمه شدگان در اين بانک اطلاعاتي خالي است؛ اين فهرست را سامانه بيمه شدگان در "
                              u"همين بانک اطلاعاتي مي نويسد و اين برنامه فقط آن را مي خواند.");
    return QStringLiteral(u"خانواده اي با شماره پرسنلي «%1» در فهرست بيمه شدگان نيست.").arg(typedPersonnelNumber);
}

FamilyDetails familyDetailsOf(const QSqlRecord &first)
{
    using insured::codeName;
    FamilyDetails d;
    d.management = codeName(QStringLiteral("NTbl_ManageMent"), {QStringLiteral("IDCo")}, {valueOf(first, "IDManagement")});
    d.company = codeName(QStringLiteral("NTbl_Company"), {QStringLiteral("IDCo"), QStringLiteral("IDMg")},
                         {valueOf(first, "IDManagement"), valueOf(first, "IDCompany")});
    d.workCity = codeName(QStringLiteral("NTbl_City"), {QStringLiteral("IDCity")}, {valueOf(first, "IDWorkCity")});
    d.validityCentre = codeName(QStringLiteral("NTbl_ValidCenter"), {QStringLiteral("IDValidCenter")},
                                {valueOf(first, "IDValidCenter")});
    d.employmentType = codeName(QStringLiteral("NTbl_EmployeeType"), {QStringLiteral("IDGrade"), QStringLiteral("IDSJ")},
                                {valueOf(first, "IDGrade"), valueOf(first, "IDEmployeeType")});
    return d;
}

QString memberStatusText(const QSqlRecord &member)
{
    return insured::statusText(insured::shownText(member, QStringLiteral("StatusCode"))).value_or(QString());
}

bool showsExitReason(const QString &statusText)
{
    return statusText != insured::texts::Employed;
}

QString sexText(const QString &sexCode)
{
    if (sexCode == QLatin1String("0"))
        return QStringLiteral(u"مرد");
    if (sexCode == QLatin1String("1"))
        return QStringLiteral(u"زن");
    return sexCode;
}

QString cutAtBlankRun(const QString &text)
{
    const QString head = text.left(52);
    const auto blank = [&head](int position) { // 1-based; past the end is no blank
        return position <= head.size() && head.at(position - 1) == QLatin1Char(' ');
    };
    for (int p = 4; p <= 50; ++p)
        if (blank(p) && blank(p + 1) && blank(p + 2))
            return text.left(p - 1);
    return text;
}

AdmissionPatient admissionPatientOf(const QSqlRecord &member, const QString &statusText,
                                    const QString &employmentType, const QString &sex, const QString &relation,
                                    const QString &age)
{
    AdmissionPatient p;
    p.booklet = insured::shownText(member, QStringLiteral("PersonnelNo"));
    p.firstName = cutAtBlankRun(insured::shownText(member, QStringLiteral("Firstname")));
    p.lastName = cutAtBlankRun(insured::shownText(member, QStringLiteral("Lastname")));
    p.sex = sex;
    p.relation = relation;
    p.age = age;
    if (statusText == insured::texts::Retired)
        p.firstName.prepend(QLatin1Char('*'));
    if (employmentType == insured::texts::ContractEmployee)
        p.firstName.prepend(QLatin1Char('*'));
    return p;
}

QString notesEditorUserName()
{
    return Settings::value(NotesEditorSetting, QStringLiteral("qzx")).toString();
}

} // namespace tarvan::clinic
