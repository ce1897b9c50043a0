// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/social_security_tables.h"

#include "db/column_builders.h"
#include "db/schema.h"

namespace tarvan::db {

using columns::identityKey;
using columns::text;
using columns::typed;

QList<Column> socialSecurityLineColumns(SocialLineColumns kind)
{
    const bool archive = kind == SocialLineColumns::Archive;
    return {
        typed("RADEF", ColumnType::Integer),
        text("COD1", 50), text("COD5", 50), text("NAME1", 500), text("FORM", 500),
        typed("RequestedCount", ColumnType::Real), typed("TotalNumber", ColumnType::Real),
        typed("AvailableCount", ColumnType::Real), typed("PhaDrugPrice", ColumnType::BigInt),
        typed("MaxDrugPrice", ColumnType::Real), typed("InsuranceStatus", ColumnType::Real),
        typed("IsInDoctorSpecialty", ColumnType::Real), typed("RequiresBarcodeInquiry", ColumnType::Real),
        typed("NeededToHaveFile", ColumnType::Real), typed("HospitalDrug", ColumnType::BigInt),
        typed("MaxAge", ColumnType::Real), typed("MaxCount", ColumnType::Real),
        text("DrugInstruction", 1000), text("NOEFRO", 50), typed("AKHTEL", ColumnType::BigInt),
        text("HeadId", 50), archive ? typed("ASD", ColumnType::Real) : text("ASD", 50),
        typed("SALTOT", ColumnType::Real), typed("DRTOTA", ColumnType::Real),
        typed("SAHMBE", ColumnType::BigInt), typed("SAHMSA", ColumnType::BigInt),
        typed("TTY", ColumnType::Real), text("ANTGAL", 100), text("FORM1", 50), archive ? text("DOZ1") : text("DOZ1", 50),
        text("NAME3", archive ? 2000 : 500), typed("FGH", ColumnType::Real), text("DOZ", 500), text("MOSHAB", 50),
        typed("SATOTM", ColumnType::Real), typed("1SUPPLY", ColumnType::Decimal2),
        text("OPRATO", 100),
    };
}

void declareSocialSecurityTables(Schema &schema)
{
    // The service's credentials, one row. E_Password and E_SoftwareClientSecret are kept
    // encrypted (db/sealed_secret.h).
    TableDecl token;
    token.name = QStringLiteral("tamintoken");
    QVariantMap emptyRow;
    for (const char *name : {"E_username", "E_Password", "E_SoftwareClientID", "E_SoftwareClientSecret"}) {
        token.columns << text(name, 500);
        emptyRow.insert(QString::fromLatin1(name), QString());
    }
    token.seedRows = {emptyRow};
    schema.add(token);

    // Prescription heads per operator; the operator column is spelled oprator here.
    TableDecl heads;
    heads.name = QStringLiteral("tamintajviz");
    heads.columns = {identityKey("primar"), text("oprator", 100)};
    for (const char *name : {"HeadEprscId", "prescDate", "docId", "docSpec", "doctorFirstName", "doctorLastName",
                             "doctorFullName", "patientFirstName", "patientLastName", "custName", "IsSpecialPatient",
                             "RegStatus"})
        heads.columns << text(name, 100);
    heads.columns << text("comments", 2000);
    for (const char *name : {"a1", "a2", "a3", "a4"})
        heads.columns << typed(name, ColumnType::Integer);
    for (const char *name : {"b1", "b2", "b3", "b4"})
        heads.columns << text(name, 100);
    heads.indexes = {Index{{QStringLiteral("oprator")}}};
    schema.add(heads);

    // Unit codes of the current prescription, per operator; b1 is the taminc2 line's key.
    TableDecl unitCodes;
    unitCodes.name = QStringLiteral("taminbarcod");
    unitCodes.columns = {identityKey("PRIMAR"),
                         text("OPRATO", 100),
                         text("HeadEprscId", 200),
                         text("DrugCode", 50),
                         text("Identifier", 200),
                         text("s2", 200),
                         typed("BarcodeCount", ColumnType::Real),
                         typed("b1", ColumnType::BigInt),
                         text("s7", 200)};
    unitCodes.indexes = {Index{{QStringLiteral("OPRATO")}}, Index{{QStringLiteral("HeadEprscId")}}};
    schema.add(unitCodes);

    // The archive of registrations: its own columns, then those of taminc2.
    TableDecl archive;
    archive.name = QStringLiteral("taminc2save");
    archive.columns = {
        identityKey("PRIMAR"),
        text("codmli", 50), text("E_RequestId", 200), text("EHeadEprscId", 200), text("tarekh", 50),
        text("dEocId", 50),
    };
    archive.columns << socialSecurityLineColumns(SocialLineColumns::Archive);
    archive.indexes = {Index{{QStringLiteral("E_RequestId")}}, Index{{QStringLiteral("codmli")}}};
    schema.add(archive);

    TableDecl unitArchive;
    unitArchive.name = QStringLiteral("taminbarcodsave1");
    unitArchive.columns = {identityKey("PRIMAR"), text("DrugCode", 50), typed("BarcodeCount", ColumnType::Real),
                           text("Identifier", 200), text("s7", 200), text("HeadEprscId", 200)};
    for (const char *name : {"a1", "a2", "a3", "a4", "a5"})
        unitArchive.columns << typed(name, ColumnType::Real);
    unitArchive.columns << typed("b1", ColumnType::BigInt);
    for (const char *name : {"b2", "b3", "b4", "b5"})
        unitArchive.columns << typed(name, ColumnType::Integer);
    unitArchive.columns << text("OPRATO", 100);
    for (const char *name : {"s1", "s2", "s3", "s4", "s5", "s6"})
        unitArchive.columns << text(name, 200);
    unitArchive.indexes = {Index{{QStringLiteral("HeadEprscId")}}};
    schema.add(unitArchive);

    // Pick lists: reference data that ships with the database; the program only reads them.
    const struct {
        const char *table;
        const char *code;
        int codeWidth;
        const char *shown;
    } pickLists[] = {{"taminshekl", "other", 50, "shape"},
                     {"taminmeghdar", "other", 50, "meghdar"},
                     {"taminzaman", "other", 100, "zaman"}};
    for (const auto &p : pickLists) {
        TableDecl list;
        list.name = QString::fromLatin1(p.table);
        list.columns = {identityKey("primar"), text(p.code, p.codeWidth), text(p.shown, 100)};
        schema.add(list);
    }

    // The test lines of the developer panel's paper-prescription call.
    TableDecl testLines;
    testLines.name = QStringLiteral("TBL_PostNonElectronicPresc");
    testLines.columns = {identityKey("PRIMAR")};
    for (const char *name : {"DrugCode", "SrvQty", "TimesAday", "Dose", "Repeat", "DrugInstId"})
        testLines.columns << text(name, 100);
    schema.add(testLines);
}

} // namespace tarvan::db
