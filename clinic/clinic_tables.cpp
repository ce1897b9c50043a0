// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/column_builders.h"
#include "db/schema.h"
#include "db/tables.h"

namespace tarvan::db {

namespace {

using columns::text;
using columns::typed;

} // namespace

static void declareInsuredRegister(Schema &schema);
static void declareReceptionLogs(Schema &schema);
void declareServiceTables(Schema &schema);
void declareTriageTables(Schema &schema);

void declareClinicTables(Schema &schema)
{
    // Clinic admissions. A new admission waits ("-") until its visit is marked.
    TableDecl admissions;
    admissions.name = QStringLiteral("PPDARMANGAH");
    admissions.columns = {Column{QStringLiteral("PRIMAR"), ColumnType::BigInt, 0, true, {}, true}};
    for (const char *name : {"NAMEBEMAR", "NAMEBEMARB", "CODMLI", "NUMBARDAFTAR", "RILATION", "TRIKHP",
                             "SAATP", "paziresh", "NAMEPZ", "NAMEPZB", "TAKHASOSPZ", "medical_id",
                             "grohcar", "pasword", "VAZEYT", "NOF", "SHIFT"})
        admissions.columns << text(name, 50);
    admissions.columns << text("VISITSHOD1", 50, "-") << text("VISITSHOD2", 50) << text("VISITSHOD3", 50)
                       << text("NAMECO", 100) << text("TOZIHAT", 100)
                       << typed("NUMBERPZ", ColumnType::BigInt) << typed("MABLAGHKOL", ColumnType::BigInt)
                       << typed("TAREFE", ColumnType::BigInt) << typed("CN", ColumnType::Integer);
    // A queue number is one doctor's on one date: a number another workstation took
    // meanwhile makes the insert fail, and the registration draws the next one.
    admissions.indexes = {Index{{QStringLiteral("TRIKHP")}},
                          Index{{QStringLiteral("TRIKHP"), QStringLiteral("NAMEPZ"), QStringLiteral("NAMEPZB"),
                                 QStringLiteral("NUMBERPZ")},
                                true, false, QStringLiteral("ix_PPDARMANGAH_queue_number")},
                          Index{{QStringLiteral("NUMBARDAFTAR")}}};
    schema.add(admissions);
    // Amounts were 32-bit before; SQLite's integers are 64-bit already.
    schema.addUpgradeStep(4, [](const QSqlDatabase &db) {
        if (Database::dialectOf(db) == Dialect::PostgreSQL)
            exec(QStringLiteral("ALTER TABLE \"PPDARMANGAH\" ALTER COLUMN \"MABLAGHKOL\" TYPE BIGINT, "
                                "ALTER COLUMN \"TAREFE\" TYPE BIGINT"),
                 {}, db);
    });

    // Fee rows of an admission, one per work group. A row added after the admission keeps the
    // time "00.00.00"; drugs count as not delivered ("-") until the dispensing window marks them.
    TableDecl fees;
    fees.name = QStringLiteral("PDARMANGAH");
    fees.columns = {
        Column{QStringLiteral("PRIM"), ColumnType::BigInt, 0, true, {}, true},
        typed("PRIMAR", ColumnType::BigInt),
        typed("MABLAG", ColumnType::BigInt), typed("MABLAGKOL", ColumnType::BigInt),
        typed("HAGHTANI", ColumnType::BigInt),
        text("grohcar", 50), text("SAATS", 50, "00.00.00"), text("NAMEOPRATR", 100),
        text("FAMILYOPRATR", 100), text("SHOMAR", 50), text("DARYAFT", 50), text("TAVIL", 50, "-"),
    };
    fees.indexes = {Index{{QStringLiteral("PRIMAR")}}};
    schema.add(fees);
    declareReceptionLogs(schema);

    // The clinic's doctors and staff, edited one row at a time; the work-group registration
    // of the management window steps through them. A personal code is kept only as its keyed
    // hash, found by equality.
    TableDecl doctors;
    doctors.name = QStringLiteral("ppezeshk");
    doctors.columns = {Column{QStringLiteral("id"), ColumnType::BigInt, 0, true, {}, true}};
    for (const char *name : {"NAMEPZ", "NAMEPZB", "TAKHASOS", "TARIFH", "GROHKAR", "MOJAVEZ", "NEZAMPEZESHKI",
                             "pasword"})
        doctors.columns << text(name, 50);
    doctors.indexes = {Index{{QStringLiteral("pasword")}}};
    schema.add(doctors);

    // Clinic work groups.
    TableDecl groups;
    groups.name = QStringLiteral("PGROHCAR");
    groups.columns = {Column{QStringLiteral("id"), ColumnType::BigInt, 0, true, {}, true}, text("grohcar", 50)};
    schema.add(groups);

    declareInsuredRegister(schema);
    declareServiceTables(schema);
    declareTriageTables(schema);

    // Referral letters.
    TableDecl letters;
    letters.name = QStringLiteral("PZ4");
    letters.columns = {Column{QStringLiteral("PRIMAR"), ColumnType::BigInt, 0, true, {}, true}};
    for (const char *name : {"MOAREFE", "TAKASOSMOAREF", "NAMEBEMARB", "NAMEBEMAR", "CODMLI", "NUMBARDAFTAR",
                             "RILATION", "NOF", "NAMEPZB", "NAMEPZ", "TAKHASOSPZ", "medical_id", "paziresh",
                             "grohcar", "VAZEYT", "PZMOAREF", "TRIKHA", "SAATA"})
        letters.columns << text(name, 50);
    letters.columns << text("MARAKZTARAF", 100) << typed("CN", ColumnType::Integer)
                    << typed("NUMBERPZ", ColumnType::BigInt) << text("TOZIHAT", 500);
    letters.indexes = {Index{{QStringLiteral("TRIKHA")}}};
    schema.add(letters);

    // The waiting-room monitor: one row per doctor announcing at a desk, kept unique by the
    // doctor's two names so that an announcement is one insert-or-update.
    TableDecl monitor;
    monitor.name = QStringLiteral("PMANITOR");
    monitor.columns = {text("NAMEPZ", 50), text("SHOMARE2", 50), text("NAMEPZB", 50), text("TAHKASOS", 50),
                       text("MOGEAT", 70), text("SHOMARE1", 50), text("NAMEBEMAR", 50), text("NAMEBEMARB", 50)};
    monitor.indexes = {Index{{QStringLiteral("NAMEPZ"), QStringLiteral("NAMEPZB")}, true, false,
                             QStringLiteral("ix_PMANITOR_doctor")}};
    schema.add(monitor);

    // The pick lists of the referral letters: kinds, contracted centres and specialties.
    for (const auto &[table, column] : {std::pair{"PZ1", "MOAREFI"}, std::pair{"PZ2", "MARAKZ"},
                                        std::pair{"PZ3", "TAKHASOS"}}) {
        TableDecl picks;
        picks.name = QString::fromLatin1(table);
        picks.columns = {Column{QStringLiteral("PRIMAR"), ColumnType::BigInt, 0, true, {}, true}, text(column, 200)};
        schema.add(picks);
    }

    // The report headers, one row per operator keyed by `OPRATO` (`OPERATOR` is the
    // receptionist printed), so that two workstations printing at once each print their own:
    // the referral report's, the reception's list reports' and its direct prints'.
    const auto operatorHeader = [&schema](const char *table, std::initializer_list<const char *> names) {
        TableDecl header;
        header.name = QString::fromLatin1(table);
        header.columns = {columns::identityKey("id"), text("OPRATO", 100)};
        for (const char *name : names)
            header.columns << text(name, 100);
        header.indexes = {Index{{QStringLiteral("OPRATO")}, true}};
        schema.add(header);
    };
    operatorHeader("PZPRIN1", {"NBE", "TAREKHP", "TAREKH1", "TAREKH2", "OPERATOR"});
    operatorHeader("PPRIN1", {"NBE", "TAREKHP", "TAREKH1", "TAREKH2", "OPERATOR"});
    operatorHeader("PPRIN2", {"NBE", "TAREKGZ", "OPERATOR"});

    // Booklet notes, one row per insured person as three texts identify them.
    TableDecl bookletNotes;
    bookletNotes.name = QStringLiteral("PMHALI");
    bookletNotes.columns = {Column{QStringLiteral("PRIMAR"), ColumnType::BigInt, 0, true, {}, true},
                            text("NUMBERDAFTACHH", 50), text("NAME", 50), text("NAMEB", 50), text("TAREKH", 50),
                            text("TOZEHAT", 200)};
    bookletNotes.indexes = {Index{{QStringLiteral("NUMBERDAFTACHH"), QStringLiteral("NAME"), QStringLiteral("NAMEB")},
                                  true}};
    schema.add(bookletNotes);
}

// What the reception deleted or changed: each row is written in the transaction of the
// change it records, with the working date, the clock and the receptionist.
static void declareReceptionLogs(Schema &schema)
{
    TableDecl admissions;
    admissions.name = QStringLiteral("ZPPDARMANGAH");
    admissions.columns = {columns::identityKey("id")};
    for (const char *name : {"PRIMAR", "NAMEBEMAR", "SHIFT", "NAMEBEMARB", "CODMLI", "NUMBARDAFTAR", "RILATION",
                             "TRIKHP", "SAATP", "paziresh", "NUMBERPZ", "NAMEPZ", "NAMEPZB", "TAKHASOSPZ",
                             "MABLAGHKOL", "medical_id", "grohcar", "pasword", "TAREFE", "CN", "VAZEYT", "NOF"})
        admissions.columns << text(name, 50);
    admissions.columns << text("NAMECO", 100) << text("TOZIHAT", 100) << text("TARIKHHAZF", 50)
                       << text("SAATHAZF", 50) << text("OPERATOR", 100);
    schema.add(admissions);

    for (const char *table : {"ZPDARMANGAH", "ZPDARMANGAH1"}) {
        TableDecl fees;
        fees.name = QString::fromLatin1(table);
        fees.columns = {columns::identityKey("id"), typed("PRIM", ColumnType::BigInt),
                        typed("PRIMAR", ColumnType::BigInt), typed("MABLAG", ColumnType::BigInt),
                        typed("HAGHTANI", ColumnType::BigInt), text("grohcar", 50), text("TARIKHHAZF", 50),
                        text("SAATHAZF", 50), text("OPERATORHAZF", 100)};
        fees.indexes = {Index{{QStringLiteral("PRIMAR")}}};
        schema.add(fees);
    }
}

// The insured-population register belongs to another system sharing the database; the
// program only reads it. Every column the look-ups select must be present.
static void declareInsuredRegister(Schema &schema)
{
    const auto integers = [](TableDecl &t, std::initializer_list<const char *> names) {
        for (const char *name : names)
            t.columns << typed(name, ColumnType::Integer);
    };

    TableDecl persons;
    persons.name = QStringLiteral("NPersonTbl");
    persons.columns = {Column{QStringLiteral("primar"), ColumnType::BigInt, 0, true, {}, true},
                       text("IDPerson", 38)};
    integers(persons, {"IDPersonold", "PersonnelNo", "RelationOrderNo", "IDRelation"});
    persons.columns << text("Firstname", 50) << text("Lastname", 50) << text("FatherName", 80)
                    << text("NationalCode", 50);
    integers(persons, {"Sex", "BirthDate", "IDBirthPlace"});
    persons.columns << text("IdentityNo", 20);
    integers(persons, {"IdentityDate", "IdentityPlace", "IDMaritalStatus"});
    persons.columns << text("HomePhone", 20) << text("PostCode", 20) << text("EMail", 50) << text("Note", 50);
    integers(persons, {"IDValidCenterCity", "IDValidCenter", "EntryDate", "ExpDate", "IDEduDegree", "AlertCount",
                       "IDHomeCity"});
    persons.columns << text("HomeFax", 20) << text("HomeAdress", 50) << text("IDOpr1", 38);
    integers(persons, {"OprDate1"});
    persons.columns << text("OprTime1", 20) << text("IDOpr2", 38);
    integers(persons, {"OprDate2"});
    persons.columns << text("OprTime2", 20) << text("TBirthPlace", 50) << text("TIdentityPlace", 50)
                    << text("TIdHomeCity", 50);
    integers(persons, {"Deleted", "KindPeople"});
    persons.indexes = {Index{{QStringLiteral("PersonnelNo")}}};
    schema.add(persons);

    TableDecl employees;
    employees.name = QStringLiteral("NEmployeeInfoTbl");
    employees.columns = {text("IDEmployeeInfo", 38), text("IDPerson", 38)};
    integers(employees, {"IDManagement", "IDCompany", "IDSubCompany", "IDUnit", "IDEmployeeType", "IDEduField",
                         "IDValidCenter2", "EmpStatuschangeDate", "IDEmpolyeeStatus", "IDExitReason", "ExitDate",
                         "ShiftStatus", "IDGrade", "IDWorkCity"});
    employees.columns << text("WorkPhon", 20) << text("WorkPostCode", 20) << text("WorkFax", 20)
                      << text("WorkAdress", 20);
    integers(employees, {"AccountCode"});
    employees.columns << text("mobile", 20);
    integers(employees, {"StatusCode", "RetierDate", "salaried"});
    employees.indexes = {Index{{QStringLiteral("IDPerson")}}};
    schema.add(employees);

    // Code tables: keys and a name each.
    const auto codeTable = [&schema](const char *name, std::initializer_list<const char *> keys) {
        TableDecl t;
        t.name = QString::fromLatin1(name);
        for (const char *key : keys)
            t.columns << typed(key, ColumnType::Integer);
        t.columns << text("Name", 50);
        schema.add(t);
    };
    codeTable("NTbl_Relation", {"IDSJ"});
    codeTable("NTbl_ManageMent", {"IDCo"});
    codeTable("NTbl_Company", {"IDCo", "IDMg"});
    codeTable("NTbl_City", {"IDCity"});
    codeTable("NTbl_ValidCenter", {"IDValidCenter"});
    codeTable("NTbl_EmployeeType", {"IDGrade", "IDSJ"});
    codeTable("NTbl_ExitReason", {"IDGrade", "IDExitReason"});
}

} // namespace tarvan::db
