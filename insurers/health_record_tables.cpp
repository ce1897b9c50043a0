// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/health_record_tables.h"

#include "db/column_builders.h"
#include "db/schema.h"

namespace tarvan::db {

namespace {

using columns::identityKey;
using columns::text;
using columns::typed;

// Texts whose width the exchange leaves open hold what a library text holds, 100 characters.
constexpr int OpenWidth = 100;

TableDecl workRows()
{
    // The items of the prescription in hand, per operator (OPRATOR); a row whose A1 is not
    // empty is a substitute pointing at a line's AGHDAM.
    TableDecl t;
    t.name = QStringLiteral("ANFOLANZA4S");
    t.columns = {identityKey("PRIMAR"),
                 text("AGHDAM", 50), text("A1", 50), text("A2", 50), text("OPRATOR", 100),
                 text("NAMEKHANEVADGIBEMAR", 100), text("SHOMAREPERSONELY", 50), text("TAREKHTAMAS", 50),
                 text("IRC"), text("GENSIT", 50), typed("CN", ColumnType::Integer), text("SHOMARHTAMAS", 50),
                 text("NAMEKHANEVADGITAMAS", 100), text("NAMEBEMAR", 50), text("TRYAJ", 50), text("NAMETAMAS", 50),
                 text("NESBAT", 50), text("SAATTAMAS", 50), text("ADRES", 400),
                 typed("B", ColumnType::Integer), typed("B1", ColumnType::Integer),
                 typed("SHOMARHDOVOM", ColumnType::Integer), typed("SHOMARH", ColumnType::BigInt)};
    t.indexes = {Index{{QStringLiteral("OPRATOR")}}};
    return t;
}

TableDecl prescribedItems()
{
    // The items of the prescription last fetched by each operator (OPRATO): a fetch replaces
    // only its operator's rows. The key keeps the message's order.
    TableDecl t;
    t.name = QStringLiteral("APRIN4");
    t.columns = {identityKey("PRIMAR")};
    for (const char *c : {"SAATSA", "NUMEOP", "TARIKS", "NBKHSH", "TB", "NB"})
        t.columns << text(c, OpenWidth);
    // Amount, a blank and the unit.
    t.columns << text("TARIKV", 2 * OpenWidth + 30);
    for (const char *c : {"MAHASE", "VRAISH", "N", "TAKNOS", "P", "SAATSV", "MARJOO", "NK", "RNOSHK", "BB", "SB",
                          "LEISTJ", "TOZHAT", "OPRATO",
                          // shown by the list, written by no one here
                          "NUMFA", "NUMEOV", "TARIK1", "JAMBAH", "GHABEL", "HAGHFA", "DASTMO", "COD", "R"})
        t.columns << text(c, OpenWidth);
    t.indexes = {Index{{QStringLiteral("OPRATO")}}};
    return t;
}

TableDecl archivedHeads()
{
    TableDecl t;
    t.name = QStringLiteral("ANFOLANZA444");
    // A key of its own ties the archived lines to their head: heads saved without a health
    // identifier would otherwise share their lines.
    t.columns = {identityKey("HEADID")};
    for (const char *c : {"NAME", "NAMEKHANEVADGH", "NAMEFATHER", "NAMEKHANEVADGHFATHER", "TAVALOD", "SHENASNAME",
                          "GESYAT", "GESYAT1", "CODMILE", "MILYAT", "MILYAT1", "SHOMAREBEMH", "HAMRAH", "TELEFON"})
        t.columns << text(c, OpenWidth);
    t.columns << text("ADRES", 400);
    for (const char *c : {"ENGHZA", "BEMEGAR", "BEMEGAR1", "BEMEGARS", "BEMEGARS1", "PAZIRESH", "PAZIRESH1",
                          "PARVANDEH", "TAHVIL", "NAMEPEZESHK", "NAMEPEZESHKKH", "PEZESHKNEZAM", "TAHOL", "TAHOL1",
                          "DEEN", "DEEN1", "TAHSIL", "TAHSIL1", "SHOGL", "SHOGL1", "NAMEFANI", "NAMEKHFANI", "CODFANI",
                          "NAMENOS", "NAMEKHNOS", "CODNOS", "NAMEMATHER", "NAMEKHMATHER", "CompositionUID",
                          "PatientUID", "MessageUID", "HID"})
        t.columns << text(c, OpenWidth);
    t.indexes = {Index{{QStringLiteral("NAME"), QStringLiteral("NAMEKHANEVADGH")}}, Index{{QStringLiteral("HID")}}};
    return t;
}

TableDecl archivedLines()
{
    TableDecl t;
    t.name = QStringLiteral("ANFOLANZA44");
    t.columns = {identityKey("PRIMAR"), typed("HEADID", ColumnType::BigInt), text("HID", OpenWidth),
                 text("NAMEKHANEVADGIBEMAR", 100), text("SHOMAREPERSONELY", 50), text("TAREKHTAMAS", 50),
                 text("GENSIT", 50), text("SHOMARHTAMAS", 50), text("NAMETAMAS", 50), text("NAMEKHANEVADGITAMAS", 100),
                 text("NESBAT", 50), text("SAATTAMAS", 50), text("TRYAJ", 50), text("AGHDAM", 50),
                 // copied as texts, the line total as a whole number
                 text("B", 50), text("B1", 50), typed("SHOMARHDOVOM", ColumnType::Integer), text("CN", 50),
                 text("A1", 50), text("A2", 50),
                 // shown by the archive's grid, written by no one here
                 text("NAMEBEMAR", 50), text("ADRES", 400), text("OPRATOR", 100)};
    for (const char *c : {"A3", "A4", "A5", "A6", "A7", "A8", "A9", "B3", "B4", "B5", "B6"})
        t.columns << text(c, 50);
    t.indexes = {Index{{QStringLiteral("HEADID")}}};
    return t;
}

} // namespace

QStringList healthRecordCodeLists()
{
    return fieldCodeLists() + valueCodeLists();
}

QStringList fieldCodeLists()
{
    return {QStringLiteral("IRX-SNOMED_Frequency"),         QStringLiteral("IRX-SNOMED_Route"),
            QStringLiteral("IRX-SNOMEDCT_DrugShape"),       QStringLiteral("IRX-SNOMEDCT_Religion"),
            QStringLiteral("IRX-thritaEHR-birthDateAccuracy"), QStringLiteral("IRX-thritaEHR-insuranceBox"),
            QStringLiteral("IRX-thritaEHR-Job"),            QStringLiteral("IRX-ISO_3166-1")};
}

QStringList valueCodeLists()
{
    return {QStringLiteral("IRX-thritaEHR-admissionType"), QStringLiteral("IRX-thritaEHR-educationLevel"),
            QStringLiteral("IRX-thritaEHR-gender"), QStringLiteral("IRX-thritaEHR-insurer"),
            QStringLiteral("IRX-thritaEHR-maritalStatus")};
}

void declareHealthRecordTables(Schema &schema)
{
    schema.add(workRows());
    schema.add(prescribedItems());
    schema.add(archivedHeads());
    schema.add(archivedLines());

    // The national code lists, filled outside the program and only read here. Their names
    // hold "-" and are always quoted.
    for (const QString &name : fieldCodeLists()) {
        TableDecl t;
        t.name = name;
        t.columns = {typed("ID", ColumnType::BigInt), text("Field1", OpenWidth), text("Field2", 2 * OpenWidth)};
        if (name != QLatin1String("IRX-ISO_3166-1"))
            t.columns << text("Field3", OpenWidth);
        schema.add(t);
    }
    for (const QString &name : valueCodeLists()) {
        TableDecl t;
        t.name = name;
        t.columns = {typed("ID", ColumnType::BigInt), text("Code", OpenWidth), text("Value", 2 * OpenWidth),
                     text("TerminologyID", OpenWidth)};
        schema.add(t);
    }
}

} // namespace tarvan::db
