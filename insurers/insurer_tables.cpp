// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/column_builders.h"
#include "db/sale_type_names.h"
#include "db/schema.h"
#include "db/tables.h"
#include "insurers/health_insurance_tables.h"
#include "insurers/plan_names.h"
#include "insurers/social_security_tables.h"
#include "insurers/health_record_tables.h"
#include "insurers/transfer_settings.h"

namespace tarvan::db {

namespace {

using columns::text;

} // namespace

void declareInsurerTables(Schema &schema)
{
    // Insurer plans (sale types), found by their name NOF.
    TableDecl plans;
    plans.name = QStringLiteral("CNOEFR");
    plans.columns = {
        Column{QStringLiteral("COD"), ColumnType::BigInt, 0, true, {}, true},
        text("NOF", 300),
        Column{QStringLiteral("CODAKH"), ColumnType::Integer},
        Column{QStringLiteral("S"), ColumnType::Integer},
        Column{QStringLiteral("S1"), ColumnType::Integer},
        text("PRDAHK", 50),
        // Rial caps of a prescription by kind of doctor; empty means no cap.
        text("MRDP", 50), text("MRPMM", 50), text("MRPOMO", 50), text("MRPMTK", 50),
        text("CODB", 50), text("NUMEB", 100), text("CODBET", 50), text("CODBAR", 50),
    };
    // Two workstations registering at once must not share an order code.
    plans.indexes = {Index{{QStringLiteral("NOF")}}, Index{{QStringLiteral("CODAKH")}, true}};
    // A new pharmacy can sell at the counter at once: the sale types without an insurer, with
    // the order codes 1 to 4 that the plan page keeps from being edited. The customer pays
    // everything, the technical fee included; the insurer plans are the pharmacy's to add.
    // Their contract code, which printing reads, is their order code: 1 to 4 print the
    // counter-sale copy.
    const auto noInsurer = [](const QString &name, int code) {
        return QVariantMap{{QStringLiteral("NOF"), name},          {QStringLiteral("CODAKH"), code},
                           {QStringLiteral("CODBET"), QString::number(code)},
                           {QStringLiteral("S"), 0},               {QStringLiteral("S1"), 100},
                           {QStringLiteral("PRDAHK"), QStringLiteral(u"بيمه شده")},
                           {QStringLiteral("CODBAR"), QStringLiteral("T00N00")}};
    };
    plans.seedRows = {noInsurer(saletypes::otc(), 1), noInsurer(saletypes::freePrescription(), 2),
                      noInsurer(saletypes::cosmeticWithoutPrescription(), 3),
                      noInsurer(saletypes::cosmeticWithPrescription(), 4)};
    // The plans the e-prescription windows hand their prescriptions over to, by the quick
    // codes they type: without them a handed prescription would land on no sale type. The
    // insurer pays 70 percent and the technical fee; the pharmacy edits them as its
    // contracts say.
    const auto handOffPlan = [](const QString &name, int code) {
        return QVariantMap{{QStringLiteral("NOF"), name},          {QStringLiteral("CODAKH"), code},
                           {QStringLiteral("S"), 70},              {QStringLiteral("S1"), 30},
                           {QStringLiteral("PRDAHK"), QStringLiteral(u"سازمان")},
                           {QStringLiteral("CODBAR"), QStringLiteral("T00N00")}};
    };
    plans.seedRows << handOffPlan(insurers::plan_names::SocialNormal, insurers::plan_names::SocialSecurityHandOffCode)
                   << handOffPlan(insurers::plan_names::ServicesOtherGroups,
                                  insurers::plan_names::HealthInsuranceHandOffCode);
    schema.add(plans);

    // Whether a line may be marked as a similar drug, and whether saves move stock; one row
    // each, "بلي" or "خير". A new pharmacy keeps stock and may mark similar drugs.
    const auto oneSwitch = [&schema](const char *table, const char *column) {
        TableDecl sw;
        sw.name = QString::fromLatin1(table);
        sw.columns = {text(column, 50)};
        sw.seedRows = {QVariantMap{{QString::fromLatin1(column), QStringLiteral("بلي")}}};
        schema.add(sw);
    };
    oneSwitch("CMOSHA", "MOSHBH");
    oneSwitch("CANBAR", "ANBAR");

    // Technical fee by number of drug rows, and the fee mode B39.
    TableDecl byRows;
    byRows.name = QStringLiteral("BARCOD1");
    for (const char *name : {"B3", "B6", "B9", "B12", "B15", "B18", "B21", "B24", "B27", "B30", "B33", "B36", "B39"})
        byRows.columns << text(name, 50);
    // Fee mode 0 and no fee per row count until the fee page sets them.
    QVariantMap noRowFees;
    for (const Column &c : byRows.columns)
        noRowFees.insert(c.name, QStringLiteral("0"));
    byRows.seedRows = {noRowFees};
    schema.add(byRows);

    // Upper bounds of the technical-fee bands, day and night; 0 (no fee) until the fee page sets them.
    TableDecl bounds;
    bounds.name = QStringLiteral("insurers_AAA");
    bounds.columns = {Column{QStringLiteral("DR1"), ColumnType::BigInt}, Column{QStringLiteral("DR2"), ColumnType::BigInt}};
    bounds.seedRows = {QVariantMap{{QStringLiteral("DR1"), 0}, {QStringLiteral("DR2"), 0}}};
    schema.add(bounds);

    // The header row of each operator's claim lists: period, today, pharmacy and plan.
    TableDecl claimListHeader;
    claimListHeader.name = QStringLiteral("CPRIN4");
    claimListHeader.columns = {text("TARKH1", 15), text("TARKH2", 15), text("TARIKG", 15), text("NBE", 200),
                               text("OPRATO", 100), text("NOF", 300)};
    claimListHeader.indexes = {Index{{QStringLiteral("OPRATO")}}};
    schema.add(claimListHeader);

    // Lines of one handed-over e-prescription per operator; each hand-off rewrites its
    // operator's rows.
    TableDecl handOver;
    handOver.name = QStringLiteral("PADRES");
    handOver.columns = {
        Column{QStringLiteral("ADRES"), ColumnType::BigInt, 0, true, {}, true},
        text("ADRES1", 50), text("ADRES2", 200), text("ADRES3", 10),
        Column{QStringLiteral("ADRES4"), ColumnType::Integer},
        Column{QStringLiteral("ADRES5"), ColumnType::Integer},
        text("ADRES6", 100), text("ADRES7", 100), text("ADRES8", 200), text("ADRES9", 50),
        text("ADRES10", 100),
    };
    handOver.indexes = {Index{{QStringLiteral("ADRES6")}}};
    schema.add(handOver);

    // Prescriber records the health-insurance service gave for a council number, per
    // operator; the dispensing window lists them and takes one.
    TableDecl prescribers;
    prescribers.name = QStringLiteral("APRIN3");
    prescribers.columns = {
        Column{QStringLiteral("PRIMAR"), ColumnType::BigInt, 0, true, {}, true},
        text("NOESAN"), text("NBE"), text("NOEB"), text("NOER"), text("TAKNOS"), text("OPRATO", 100),
    };
    prescribers.indexes = {Index{{QStringLiteral("OPRATO")}}};
    schema.add(prescribers);

    // The e-prescription text log, one row per handled prescription. The generated key
    // gives the order of insertion, which the viewer and the trim of the oldest rows need.
    TableDecl log;
    log.name = QStringLiteral("ANFOLANZA8");
    log.columns = {Column{QStringLiteral("PRIMAR"), ColumnType::BigInt, 0, true, {}, true}, text("a1")};
    schema.add(log);

    // The pharmacy's standing particulars on the monthly claim forms; one row.
    TableDecl particulars;
    particulars.name = QStringLiteral("PCARTSALAMATpzeshk1");
    for (const char *name : {"A11", "A12", "A13", "A14", "A15", "A16", "A18", "A19", "A20", "A21", "A22", "A23",
                             "A25", "A26", "A27"})
        particulars.columns << text(name, 200);
    particulars.columns << text("A28", 1000);
    for (const char *name : {"A30", "A31", "A32"})
        particulars.columns << text(name, 200);
    schema.add(particulars);

    // Rows of the claim form being printed, or staging rows of the monthly list, each
    // operator's own: a print on another workstation does not replace them. The key keeps
    // the order they were written in.
    TableDecl formRows;
    formRows.name = QStringLiteral("PCARTSALAMATpzeshk2");
    formRows.columns = {Column{QStringLiteral("RADIF"), ColumnType::BigInt, 0, true, {}, true}, text("COD5", 50)};
    for (const char *name : {"A1", "A2", "A3", "A4", "A5", "A6", "A7", "A8", "A10", "A11", "A12", "A14", "B1", "B2",
                             "B3", "B4", "B5"})
        formRows.columns << text(name, 300);
    formRows.columns << text("OPRATO", 100);
    formRows.indexes = {Index{{QStringLiteral("OPRATO")}}};
    schema.add(formRows);

    // The pharmacy's centre code in the card scheme; one row.
    TableDecl scheme;
    scheme.name = QStringLiteral("PCARTSALAMAT");
    scheme.columns = {text("IDValidCenter", 50)};
    schema.add(scheme);

    // Doctors' prescribing statistics of the last run, per operator.
    TableDecl statistics;
    statistics.name = QStringLiteral("PGOZARESH");
    statistics.columns = {Column{QStringLiteral("RADIF"), ColumnType::BigInt, 0, true, {}, true}};
    for (const char *name : {"NOF", "NAMEPZ", "AVGDURGBAHA", "AVGDURG", "TEDADNOS", "ROZCARI", "NISAGHALM",
                             "TEDADVIZIT", "SHIFT", "MOAREFI", "EZAMBBEMARESTAN", "TARIKH1", "TARIKH2", "NAB",
                             "TARIKGOZARESH", "OPRATO"})
        statistics.columns << text(name, 200);
    statistics.indexes = {Index{{QStringLiteral("OPRATO")}}};
    schema.add(statistics);

    // Insurer names the statistics are broken down by.
    TableDecl insurerNames;
    insurerNames.name = QStringLiteral("PNAMEBEME");
    insurerNames.columns = {Column{QStringLiteral("RADIF"), ColumnType::BigInt, 0, true, {}, true},
                            text("NAMEBEME", 50)};
    schema.add(insurerNames);

    declareHealthInsuranceTables(schema);
    declareSocialSecurityTables(schema);
    declareHealthRecordTables(schema);
    declareTransferTables(schema);
}

} // namespace tarvan::db
