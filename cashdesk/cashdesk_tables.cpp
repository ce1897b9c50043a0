// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/column_builders.h"
#include "db/schema.h"
#include "db/tables.h"

namespace tarvan::db {

using columns::text;
using columns::typed;

void declareCashdeskTables(Schema &schema)
{
    // Card-terminal companies, one row per company per computer (NAMEPZB); GROHKAR "1" marks
    // the computer's active company. The settings window keeps at most one active.
    TableDecl companies;
    companies.name = QStringLiteral("SHERKATPOS");
    companies.columns = {Column{QStringLiteral("primar"), ColumnType::BigInt, 0, true, {}, true},
                         text("NAMEPZB", 50), text("NAMEPZ", 50), typed("TARIFH", ColumnType::BigInt),
                         text("GROHKAR", 10)};
    companies.indexes = {Index{{QStringLiteral("NAMEPZB")}}};
    schema.add(companies);

    // Card terminals: one row per bank of a company of a computer (NAME); b3 = 1 marks the
    // terminal the computer's card payments go to.
    TableDecl banks;
    banks.name = QStringLiteral("BANKPOS");
    banks.columns = {Column{QStringLiteral("primar"), ColumnType::BigInt, 0, true, {}, true},
                     text("NAME", 50), typed("b1", ColumnType::BigInt), text("a1", 50), text("a2", 50),
                     text("a3", 50), typed("b2", ColumnType::BigInt), typed("b3", ColumnType::BigInt),
                     text("COD1", 70, "17000"), text("NAME2", 50, "10")};
    banks.indexes = {Index{{QStringLiteral("NAME")}}};
    schema.add(banks);

    // Sales marked paid by card on an approval of the terminal stand-in (no terminal answered,
    // no money moved): one row per such sale, dropped when the sale is marked again.
    TableDecl standIn;
    standIn.name = QStringLiteral("cashdesk_card_standin");
    standIn.columns = {Column{QStringLiteral("PRIMAR"), ColumnType::BigInt, 0, true, {}, true},
                       typed("NUMFA", ColumnType::BigInt), text("TARIKH", 15), text("SAAT", 15)};
    standIn.indexes = {Index{{QStringLiteral("NUMFA")}}};
    schema.add(standIn);

    // Card payments of sales: what each approval paid (MABLAGH, rials), kept apart from the
    // sale's payable, which a later edit may change.
    TableDecl cardPaid;
    cardPaid.name = QStringLiteral("cashdesk_card_paid");
    cardPaid.columns = {Column{QStringLiteral("PRIMAR"), ColumnType::BigInt, 0, true, {}, true},
                        typed("NUMFA", ColumnType::BigInt), typed("MABLAGH", ColumnType::BigInt), text("TARIKH", 15),
                        text("SAAT", 15)};
    cardPaid.indexes = {Index{{QStringLiteral("NUMFA")}}};
    schema.add(cardPaid);

    // The cash box's option: focus the sale-number box after each marking ("true"/"false").
    TableDecl option;
    option.name = QStringLiteral("ANFOLANZA9");
    option.columns = {Column{QStringLiteral("primar"), ColumnType::BigInt, 0, true, {}, true}, text("OPRATOR", 100)};
    option.seedRows = {QVariantMap{{QStringLiteral("OPRATOR"), QStringLiteral("false")}}};
    schema.add(option);
    // Header of the cash reports and of the cash ledger's report: one row per operator, so
    // that two workstations printing at once each read their own.
    TableDecl sprin1;
    sprin1.name = QStringLiteral("SPRIN1");
    for (const char *name : {"TARIKH", "TARIKH1", "TARIKH2", "operator", "NBE", "MARJOY", "OPRATO"})
        sprin1.columns << text(name, 0);
    sprin1.indexes = {Index{{QStringLiteral("OPRATO")}}};
    schema.add(sprin1);

    // Header of a sale's receipt: one row per operator, replaced at each receipt.
    TableDecl sprin2;
    sprin2.name = QStringLiteral("SPRIN2");
    for (const char *name : {"NUMFA", "JAMBAH", "GHABEL", "HAGHFA", "DASTMO", "TAKHFI", "SHOMAR", "OPRATO", "NBE",
                             "TARIKG", "JAFARS", "username"})
        sprin2.columns << text(name, 0);
    sprin2.indexes = {Index{{QStringLiteral("OPRATO")}}};
    schema.add(sprin2);

    // The cash ledger: the cash desk's receipts and payments outside the sales.
    TableDecl ledger;
    ledger.name = QStringLiteral("cashdesk_SANDOG");
    ledger.columns = {Column{QStringLiteral("PRIMAR"), ColumnType::BigInt, 0, true, {}, true},
                      text("TAREKH", 50), typed("MBLAGDARYAFT", ColumnType::BigInt),
                      typed("MBLAGPARDAKHT", ColumnType::BigInt), text("ONVAN", 200), text("GHRO1", 50),
                      text("GHRO2", 50), text("GHRO3", 50), typed("COD", ColumnType::BigInt), text("TOZIHAT", 1000),
                      typed("A", ColumnType::Integer), text("B", 50), text("C", 50)};
    ledger.indexes = {Index{{QStringLiteral("TAREKH")}}};
    schema.add(ledger);

    // The titles a ledger entry is registered under, with their groups and code.
    TableDecl titles;
    titles.name = QStringLiteral("cashdesk_SANDOG1");
    titles.columns = {Column{QStringLiteral("PRIMAR"), ColumnType::BigInt, 0, true, {}, true},
                      text("ONVAN", 200), text("GROH1", 50), text("GROH2", 50), text("GROH3", 50), text("COD", 50)};
    schema.add(titles);

    // Header of the ledger report: one row per operator, written afresh for every report.
    TableDecl hprin1;
    hprin1.name = QStringLiteral("HPRIN1");
    for (const char *name : {"TARIK1", "TARIK2", "TARIKG", "NBE", "OPRATO", "BESTAN", "BEDHKR", "MANDH", "TASHKI"})
        hprin1.columns << text(name, 0);
    hprin1.indexes = {Index{{QStringLiteral("OPRATO")}}};
    schema.add(hprin1);

    // Header of the cheque and bank reports and the cheque being printed: one row per
    // operator, so that two workstations never print each other's.
    TableDecl hprin3;
    hprin3.name = QStringLiteral("HPRIN3");
    for (const char *name : {"TARIKH", "NBE", "OPRATO"})
        hprin3.columns << text(name, 0);
    hprin3.indexes = {Index{{QStringLiteral("OPRATO")}}};
    schema.add(hprin3);
    TableDecl hchech;
    hchech.name = QStringLiteral("HCHECH");
    for (const char *name : {"TARIK1", "TARIK2", "MABGA1", "MABGA2", "TOZEH", "OPRATO"})
        hchech.columns << text(name, 0);
    hchech.indexes = {Index{{QStringLiteral("OPRATO")}}};
    schema.add(hchech);

    // Bank operations, one running balance per bank: MANDH is the balance after the row.
    // PRIMA1 keeps the key of the cheque a withdrawal cashed, so that its reversal sets back
    // exactly that cheque.
    TableDecl hbank;
    hbank.name = QStringLiteral("HBANK");
    hbank.columns = {text("TARCHK", 15), text("BANK", 50), typed("MANDH", ColumnType::BigInt),
                     Column{QStringLiteral("BARDST"), ColumnType::BigInt, 0, false, QVariant(qint64(0))},
                     Column{QStringLiteral("VAREZ"), ColumnType::BigInt, 0, false, QVariant(qint64(0))},
                     Column{QStringLiteral("PRIMAR"), ColumnType::BigInt, 0, true, {}, true},
                     text("NUMFAM", 100), text("SHOMAR", 50), text("NUMEFR", 100), text("SAAT", 15),
                     text("TARIKH", 15), text("NOEFAC", 50), text("TOZCHK", 2000), typed("MAKOS", ColumnType::Integer),
                     typed("PRIMA1", ColumnType::BigInt)};
    hbank.indexes = {Index{{QStringLiteral("BANK"), QStringLiteral("PRIMAR")}}};
    schema.add(hbank);
}

} // namespace tarvan::db
