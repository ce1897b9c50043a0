// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/column_builders.h"
#include "db/schema.h"
#include "db/stock_document_posting.h"
#include "db/tables.h"

namespace tarvan::db {

namespace {

// The working lines of a prescription being typed, per operator; the edit copy CC and the
// saved lines share most of these columns.
QList<Column> prescriptionLineColumns()
{
    using columns::text;
    using columns::typed;
    return {
        Column{QStringLiteral("PRIMAR"), ColumnType::BigInt, 0, true, {}, true},
        typed("RADEF", ColumnType::Integer),
        typed("COD1", ColumnType::Decimal0),
        text("NAME1", 500), text("FORM", 500), text("DOZ", 500),
        text("FORM1", 50, "-"), text("DOZ1", 50, "-"),
        text("NAME3", 500),
        typed("NAMBER", ColumnType::Decimal2),
        typed("SALE", ColumnType::BigInt), typed("SALTOT", ColumnType::BigInt),
        typed("SATOTM", ColumnType::BigInt),
        text("ANTGAL", 100),
        typed("SUPSTO", ColumnType::Decimal2), typed("SUPDRU", ColumnType::Decimal2),
        typed("STODRU", ColumnType::Decimal2),
        typed("1SUPSTO", ColumnType::Decimal2), typed("1SUPDRU", ColumnType::Decimal2),
        typed("1STODRU", ColumnType::Decimal2),
        typed("SUPPLY", ColumnType::Decimal2), typed("1SUPPLY", ColumnType::Decimal2),
        typed("SALE1", ColumnType::BigInt), typed("SALE1T", ColumnType::BigInt),
        text("GROHKA", 200), text("ARTICL", 1000),
        typed("SAHMSA", ColumnType::BigInt), typed("SAHMBE", ColumnType::BigInt),
        typed("DRTOTA", ColumnType::Decimal2), typed("1DRTOTA", ColumnType::Decimal2),
        typed("AKHTEL", ColumnType::BigInt),
        text("MOSHAB", 50, "-"), text("NOEFRO", 50), text("OPRATO", 100),
        text("TARKEB", 50, "-"),
        typed("TAGHAZ", ColumnType::Decimal0),
    };
}

using columns::text;
using columns::typed;

// One row per saved prescription; NUMFA is the prescription's number.
TableDecl savedPrescriptionHeaders()
{
    TableDecl t;
    t.name = QStringLiteral("C2");
    t.columns = {
        Column{QStringLiteral("PRIMAR"), ColumnType::BigInt, 0, true, {}, true},
        typed("NUMFA", ColumnType::BigInt), typed("SHOMAR", ColumnType::BigInt),
        text("TARIKS", 15), text("SAATSA", 15), text("NUMEOP", 100), text("NUMEOV", 100),
        text("SAATSV", 15), text("TARIKV", 15), text("VRAISH", 30), text("TARIK1", 15),
        text("NOEFRO", 100), text("NUMEBK", 100), text("NUMEBB", 100), text("NUMBEM", 100),
        typed("NUMSAF", ColumnType::Integer), text("TARIWW", 15), text("TARIAT", 15),
        text("TARIW1", 15), text("TARIA1", 15), text("AKHTEP", 10), text("NUNZAM", 50),
        text("NUMEPZ", 100), text("NUMEPB", 100), text("TAKHAS", 50),
        typed("JAMBAH", ColumnType::BigInt), typed("SAHMSA", ColumnType::BigInt),
        typed("SAHMBE", ColumnType::BigInt), typed("JAMBEM", ColumnType::BigInt),
        typed("AKHTEL", ColumnType::BigInt), typed("HAGHFA", ColumnType::BigInt),
        typed("TAKHFI", ColumnType::BigInt), typed("JAMTOT", ColumnType::BigInt),
        typed("MAAZAD", ColumnType::BigInt), typed("GHABEL", ColumnType::BigInt),
        text("DRYFT", 30), text("SEFR1", 50), typed("DASTMO", ColumnType::BigInt),
        text("aas", 2000), text("SEFR2", 50), text("SEFR3", 50),
        text("SANDOGOPRATOR", 50), text("SANDOGSAAT", 15), text("SANDOGSAATEND", 50),
        text("SANDOGTAREKH", 50), text("OPRATO", 50), typed("SHSAFE", ColumnType::BigInt),
        // 1 when the save took the lines' stock, 0 when it moved none; an edit or a deletion
        // gives back exactly what was taken. Empty on headers saved before it was kept.
        typed("KASRMOJODI", ColumnType::Integer),
        // Raised by every save, edit save and deletion of the header; an edit save goes
        // through only while it is still the version its load saw (db::RowVersion).
        Column{QStringLiteral("ROWVER"), ColumnType::BigInt, 0, true, 0},
    };
    // A number is given once: two saves can never share it.
    // The cash box's queue: a day's sales by letter and family name are sifted in the index
    // before any row is read, and a sale number is found by itself.
    t.indexes = {Index{{QStringLiteral("NUMFA")}, true}, Index{{QStringLiteral("TARIKS")}},
                 Index{{QStringLiteral("DRYFT")}},
                 Index{{QStringLiteral("TARIKS"), QStringLiteral("DRYFT"), QStringLiteral("NUMEBB")}},
                 Index{{QStringLiteral("SHOMAR")}},
                 // The browser's date range.
                 Index{{QStringLiteral("TARIK1")}},
                 // The claim file of a month: the month's prescriptions of a plan in the
                 // file's order, with every column the file reads, so that neither of its
                 // two reads of the month visits the table.
                 Index{{QStringLiteral("TARIWW"), QStringLiteral("SHOMAR"), QStringLiteral("NUMFA"),
                        QStringLiteral("NOEFRO"), QStringLiteral("PRIMAR"), QStringLiteral("NUMBEM"),
                        QStringLiteral("TARIK1"), QStringLiteral("TARIAT"), QStringLiteral("NUMSAF"),
                        QStringLiteral("NUNZAM"), QStringLiteral("JAMBEM"), QStringLiteral("SAHMBE"),
                        QStringLiteral("SAHMSA"), QStringLiteral("HAGHFA")},
                       false, false, QStringLiteral("ix_C2_claim_month")}};
    return t;
}

// One row per line of a saved prescription.
TableDecl savedPrescriptionLines()
{
    TableDecl t;
    t.name = QStringLiteral("C22");
    t.columns = {
        Column{QStringLiteral("PRIMAR"), ColumnType::BigInt, 0, true, {}, true},
        typed("NUMFA", ColumnType::BigInt), typed("RADEF", ColumnType::Integer),
        typed("COD1", ColumnType::BigInt),
        text("NAME1", 500), text("FORM", 500), text("DOZ", 500), text("NAME3", 500),
        text("GROHKA", 200), text("ARTICL", 1000), text("FORM1", 50), text("DOZ1", 50),
        typed("NAMBER", ColumnType::Decimal2),
        typed("SALE", ColumnType::BigInt), typed("SALTOT", ColumnType::BigInt),
        typed("SATOTM", ColumnType::BigInt), typed("SALE1", ColumnType::BigInt),
        typed("SALE1T", ColumnType::BigInt), typed("SAHMSA", ColumnType::BigInt),
        typed("SAHMBE", ColumnType::BigInt), typed("AKHTEL", ColumnType::BigInt),
        text("ANTGAL", 100), text("MOSHAB", 50), text("TARKEB", 50), text("NOEFRO", 100),
        typed("TAGHAZ", ColumnType::Decimal0),
        typed("SUPSTO", ColumnType::Decimal2), typed("SUPDRU", ColumnType::Decimal2),
        typed("STODRU", ColumnType::Decimal2), typed("DRTOTA", ColumnType::Decimal2),
        typed("SUPPLY", ColumnType::Decimal2),
        typed("1SUPSTO", ColumnType::Decimal2), typed("1SUPDRU", ColumnType::Decimal2),
        typed("1STODRU", ColumnType::Decimal2), typed("1DRTOTA", ColumnType::Decimal2),
        typed("1SUPPLY", ColumnType::Decimal2),
        text("TARIKH", 15), text("SAAT", 15), typed("TARIK1", ColumnType::BigInt),
        text("NUMEBK", 100), text("NUMEBB", 100), text("OPRATO", 100),
    };
    // A prescription's lines in line order, with the columns the claim file reads of them
    // (it reads a month's lines from the index alone); the hospital's sales breakdowns read
    // the lines of a range of days.
    t.indexes = {Index{{QStringLiteral("NUMFA"), QStringLiteral("RADEF"), QStringLiteral("PRIMAR"),
                        QStringLiteral("ARTICL"), QStringLiteral("COD1"), QStringLiteral("TAGHAZ"),
                        QStringLiteral("NAMBER"), QStringLiteral("SALTOT"), QStringLiteral("SAHMSA"),
                        QStringLiteral("SAHMBE")},
                       false, false, QStringLiteral("ix_C22_prescription_lines")},
                 Index{{QStringLiteral("COD1")}}, Index{{QStringLiteral("TARIK1")}}};
    return t;
}

} // namespace

void declareDispensingTables(Schema &schema)
{
    // The lines being typed, and the edit copy: the saved lines of the prescription being
    // edited; both per operator.
    for (const char *name : {"C", "CC"}) {
        TableDecl lines;
        lines.name = QString::fromLatin1(name);
        lines.columns = prescriptionLineColumns();
        lines.indexes = {Index{{QStringLiteral("OPRATO")}}};
        schema.add(lines);
    }

    schema.add(savedPrescriptionHeaders());
    schema.add(savedPrescriptionLines());
    // Headers saved before the row version was kept start at version 0.
    schema.addUpgradeStep(2, [](const QSqlDatabase &db) {
        exec(QStringLiteral("UPDATE \"C2\" SET \"ROWVER\" = 0 WHERE \"ROWVER\" IS NULL"), {}, db);
        StockDocumentPosting::keepCounterToOneRow(db, QStringLiteral("CCCCC"), QStringLiteral("PRIMAR"));
    });

    // Archive of deleted prescription headers, one row per deletion, every value as text;
    // OPRATO, SAATSV and TARIKV say who deleted it and when.
    TableDecl deleted;
    deleted.name = QStringLiteral("ZC2");
    deleted.columns = {Column{QStringLiteral("PRIMAR"), ColumnType::BigInt, 0, true, {}, true}};
    for (const char *name : {"TARIKS", "SAATSA", "NUMEOP", "SHOMAR", "NOEFRO", "NUMEBK", "NUMEBB", "NUMBEM",
                             "NUMSAF", "AKHTEP", "NUNZAM", "NUMEPZ", "NUMEPB", "TAKHAS", "JAMBAH", "SAHMBE",
                             "SAHMSA", "GHABEL", "AKHTEL", "HAGHFA", "TAKHFI", "JAMTOT", "MAAZAD", "JAMBEM",
                             "TARIK1", "OPRATO", "SAATSV", "TARIKV"})
        deleted.columns << text(name, 100);
    schema.add(deleted);

    // The monthly sales chart's twelve rows of each operator: the month "01".."12" and the
    // sum of its prescription totals as text, empty for a month without prescriptions.
    TableDecl monthlyChart;
    monthlyChart.name = QStringLiteral("CNMAH");
    monthlyChart.columns = {Column{QStringLiteral("PRIMAR"), ColumnType::BigInt, 0, true, {}, true},
                            text("MAH", 2), text("JAMTOT", 30), text("OPRATO", 100)};
    monthlyChart.indexes = {Index{{QStringLiteral("OPRATO")}}};
    schema.add(monthlyChart);

    // The last prescription number given; a save raises it by one inside its transaction.
    TableDecl counter;
    counter.name = QStringLiteral("CCCCC");
    counter.columns = {Column{QStringLiteral("PRIMAR"), ColumnType::BigInt, 0, false, 0}};
    counter.seedRows = {QVariantMap{{QStringLiteral("PRIMAR"), 0}}};
    schema.add(counter);

    // Print options of each workstation, keyed by its computer name; 1 ticks a box.
    TableDecl printOptions;
    printOptions.name = QStringLiteral("APRIN5");
    printOptions.columns = {
        Column{QStringLiteral("PRIMAR"), ColumnType::BigInt, 0, true, {}, true},
        text("BHZENF", 50),
        typed("TADY", ColumnType::Integer), typed("TMARJO", ColumnType::Integer),
        typed("TAMAL", ColumnType::Integer), typed("TTAK", ColumnType::Integer),
        typed("BNOS", ColumnType::Integer),
    };
    printOptions.indexes = {Index{{QStringLiteral("BHZENF")}, true, true}};
    schema.add(printOptions);

    // A print's header and totals rows, one set per operator, every value as text; the
    // totals row's TARIKS holds the organisation's share.
    TableDecl printHeader;
    printHeader.name = QStringLiteral("CPRIN1");
    printHeader.columns = {Column{QStringLiteral("PRIMAR"), ColumnType::BigInt, 0, true, {}, true}};
    for (const char *name : {"TARIKS", "SAATSA", "NUMEOP", "OPRATO", "NOEFRO", "NUMEBK", "NUMEBB", "NUMBEM",
                             "NUMSAF", "TARIWW", "TARIAT", "AKHTEP", "NUNZAM", "NUMEPZ", "NUMEPB", "TAKHAS",
                             "JAMBAH", "SAHMBE", "SAHMSA", "GHABEL", "AKHTEL", "HAGHFA", "TARIW1", "TARIA1",
                             "TAKHFI", "JAMTOT", "MAAZAD", "TARIK1", "JAMBEM", "NBE", "TARIKG", "JAFARS",
                             "username", "SHOMAR", "SHONOS"})
        printHeader.columns << text(name, 500);
    printHeader.indexes = {Index{{QStringLiteral("OPRATO")}}};
    schema.add(printHeader);

    TableDecl printTotals;
    printTotals.name = QStringLiteral("CPRIN7");
    printTotals.columns = {Column{QStringLiteral("PRIMAR"), ColumnType::BigInt, 0, true, {}, true}};
    for (const char *name : {"HAGHFA", "GHABEL", "SAHMBE", "OPRATO", "TARIKS"})
        printTotals.columns << text(name, 100);
    printTotals.indexes = {Index{{QStringLiteral("OPRATO")}}};
    schema.add(printTotals);

    // The doctor register. A council number may appear more than once (old data keeps such
    // rows), so it is indexed but not unique; "-" in CODAKH means no optional code.
    TableDecl doctors;
    doctors.name = QStringLiteral("CNEZAM");
    doctors.columns = {text("CODNEZ", 0), text("CODAKH", 0), text("NAMEPE", 0),
                       text("NAMEFA", 0), text("TakCode", 0)};
    doctors.indexes = {Index{{QStringLiteral("CODNEZ")}}, Index{{QStringLiteral("CODAKH")}}};
    schema.add(doctors);

    // Specialty groups and specialties, both keyed by the doctor's specialty code.
    TableDecl groups;
    groups.name = QStringLiteral("CNEZAG");
    groups.columns = {text("TakhassosCode", 0), text("GrpDesc", 0)};
    schema.add(groups);

    TableDecl specialties;
    specialties.name = QStringLiteral("CNEZAT");
    specialties.columns = {text("Spec_Code", 0), text("Desc", 0)};
    schema.add(specialties);

    // The patient register, one row per patient, every value text; the key lets the
    // navigator edit and delete one row.
    TableDecl patients;
    patients.name = QStringLiteral("AAA");
    patients.columns = {columns::identityKey("PRIMAR")};
    for (const char *name : {"FORM1", "SB", "KHAREJ", "TARKEB", "NB", "MARJOO", "DOZ1", "TB", "NAME1", "FORM",
                             "STAR", "R", "NK", "N", "TAKNOS", "P"})
        patients.columns << text(name, 0);
    // Searched by subscription number (also by its beginning), national code, mobile and
    // family name.
    // The prefix index serves PostgreSQL only; the second one serves the number's look-ups
    // on SQLite (its NOCASE index answers equality and LIKE prefixes alike).
    patients.indexes = {Index{{QStringLiteral("FORM1")}, false, true, {}, true},
                        Index{{QStringLiteral("FORM1")}, false, true, QStringLiteral("ix_AAA_FORM1_nocase")},
                        Index{{QStringLiteral("NB")}, false, true},
                        Index{{QStringLiteral("TARKEB")}, false, true},
                        Index{{QStringLiteral("KHAREJ")}, false, true}};
    schema.add(patients);
    // Prescription templates, common to every workstation and operator: a name, and items
    // with a quantity. An item's code is not checked against the item master.
    TableDecl templates;
    templates.name = QStringLiteral("CT1");
    templates.columns = {Column{QStringLiteral("PRIMAR"), ColumnType::BigInt, 0, true, {}, true}, text("NAMENOSKHH", 100)};
    schema.add(templates);

    TableDecl templateItems;
    templateItems.name = QStringLiteral("CT2");
    templateItems.columns = {Column{QStringLiteral("PRIMAR1"), ColumnType::BigInt, 0, true, {}, true},
                             typed("PRIMAR", ColumnType::BigInt), typed("COD1", ColumnType::Integer),
                             typed("TEDAD", ColumnType::Integer)};
    templateItems.indexes = {Index{{QStringLiteral("PRIMAR")}}};
    schema.add(templateItems);

    // Header rows of the prescriptions and sales reports, one per operator, replaced by
    // each report the operator runs.
    TableDecl prescriptionsHeader;
    prescriptionsHeader.name = QStringLiteral("CPRIN2");
    prescriptionsHeader.columns = {columns::identityKey("PRIMAR"), text("NBE", 100), text("OPRATO", 100),
                                   text("NOESAN", 100), text("NOEFRO", 100), text("TARIKG", 15)};
    prescriptionsHeader.indexes = {Index{{QStringLiteral("OPRATO")}}};
    schema.add(prescriptionsHeader);

    TableDecl salesHeader;
    salesHeader.name = QStringLiteral("CPRIN3");
    salesHeader.columns = {columns::identityKey("PRIMAR"), text("TARKH1", 15), text("TARKH2", 15),
                           text("TARIKG", 15), text("NBE", 100), text("OPRATO", 100)};
    salesHeader.indexes = {Index{{QStringLiteral("OPRATO")}}};
    schema.add(salesHeader);

    // Rows of the purchase order with the last purchase and the consumption since, per
    // operator; every value is text as the report prints it.
    TableDecl purchaseOrder;
    purchaseOrder.name = QStringLiteral("APRIN13");
    purchaseOrder.columns = {columns::identityKey("PRIMAR")};
    for (const char *name : {"COD1", "NAMBER", "TARIKH", "BUYUNI", "BUYTOT", "NUMEFR", "NAMBE1", "OPRATO"})
        purchaseOrder.columns << text(name, 100);
    purchaseOrder.indexes = {Index{{QStringLiteral("OPRATO")}}};
    schema.add(purchaseOrder);

    // Unpaid prescriptions holding an item, one row per matching line. OPRATO is the unpaid
    // mark "-"; OPRKEY is the operator whose list it is, so two dispensers keep apart.
    TableDecl unpaid;
    unpaid.name = QStringLiteral("CDRYFT");
    unpaid.columns = {columns::identityKey("PRIMAR"), typed("JAMTOT", ColumnType::BigInt), text("OPRATO", 30),
                      text("OPRKEY", 100)};
    unpaid.indexes = {Index{{QStringLiteral("OPRKEY")}}};
    schema.add(unpaid);
}

} // namespace tarvan::db
