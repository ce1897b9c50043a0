// SPDX-License-Identifier: GPL-3.0-or-later
// The hospital's tables: sheets and their lines, stays, the file-number pool, the list and
// setting tables and the per-operator print tables. The hospital's own tables whose original
// names other subsystems also use carry the folder's prefix (hospital_AA, hospital_APRIN1, ...).
#include "db/column_builders.h"
#include "db/schema.h"
#include "db/stock_counters.h"
#include "db/stock_document_posting.h"
#include "db/tables.h"
#include "hospital/hospital_markers.h"
#include "hospital/sheet_numbers.h"

namespace tarvan::db {

namespace {

using columns::identityKey;

// Every text column reads empty until written, so that the lists' prefix filters, which
// never match a missing value, find every row.
Column text(const QString &name, int width = 0, const QString &def = QString())
{
    // A null text would bind as NULL where the default is written into old rows.
    return Column{name, ColumnType::Text, width, true, def.isNull() ? QStringLiteral("") : def};
}
Column text(const char *name, int width = 0)
{
    return text(QString::fromLatin1(name), width);
}
// Whole rials.
Column amount(const char *name)
{
    return Column{QString::fromLatin1(name), ColumnType::BigInt, 0, true, qint64(0)};
}
Column quantity(const char *name)
{
    return Column{QString::fromLatin1(name), ColumnType::Decimal2, 0, true, qint64(0)};
}
Column itemCode(const char *name = "COD1")
{
    return Column{QString::fromLatin1(name), ColumnType::Decimal0};
}
// A stock snapshot stays empty where no stock moved.
Column snapshot(const QString &name)
{
    return Column{name, ColumnType::Decimal2};
}

QStringList snapshotCounters()
{
    return subPharmacyCounters()
        + QStringList{QStringLiteral("SUPSTO"), pharmacyCounter(), QStringLiteral("STODRU"),
                      QStringLiteral("DRTOTA"), QStringLiteral("SUPPLY")};
}

// The line columns that the working lines, the edit copy and the posted lines share.
QList<Column> lineColumns()
{
    QList<Column> cols{
        Column{QStringLiteral("RADEF"), ColumnType::Integer, 0, true, 0},
        itemCode(),
        text("NAME1", 500), text("NAME3"), text("FORM", 500), text("FORM1"), text("DOZ", 500), text("DOZ1"),
        text("GROHKA"), text("ARTICL"),
        quantity("NAMBER"), amount("SALE"), amount("SALTOT"), amount("AHKTELAF"),
        text("KHAREJ", 50), text("TARKEB", 50), text("MARJOO", 50), text("TAKNOS"), text("ANTGAL", 100),
        text("COD"), text("R", 300), text("NK", 300), text("N", 300), text("P", 300), text("NB"), text("TB"),
        text("SB"), text("NBKHSH", 300), text("STAR", 50),
    };
    const QStringList counters = snapshotCounters();
    for (const QString &c : counters)
        cols << snapshot(c);
    for (const QString &c : counters)
        cols << snapshot(QStringLiteral("1") + c);
    return cols;
}

TableDecl workingLines(const QString &name)
{
    TableDecl t;
    t.name = name;
    t.columns = {identityKey("PRIMAR"), text("OPRATO")};
    t.columns << lineColumns();
    t.indexes = {Index{{QStringLiteral("OPRATO"), QStringLiteral("RADEF")}}};
    return t;
}

TableDecl postedLines()
{
    TableDecl t;
    t.name = QStringLiteral("AA22");
    t.columns = {identityKey("PRIMAR"), Column{QStringLiteral("NUMFA"), ColumnType::BigInt}};
    t.columns << lineColumns();
    t.columns << text("TARIKH", 15) << text("SAAT", 15) << text("TARIK1", 15) << text("BB") << text("T");
    // The name of the former plain index, so that the upgrade step below replaces it.
    t.indexes = {Index{{QStringLiteral("NUMFA"), QStringLiteral("RADEF")}, true},
                 Index{{QStringLiteral("COD1")}},
                 Index{{QStringLiteral("COD")}},
                 Index{{QStringLiteral("TARIK1")}}};
    return t;
}

// The highest sheet number of a stay (wards, operating rooms) or of a place (consumables),
// of a sheet kind, read in one step down the index, live and archived sheets alike.
QList<Index> sheetNumberIndexes(const QString &table)
{
    QList<Index> indexes;
    for (const char *key : {"COD", "NBKHSH"}) {
        Index index{{QString::fromLatin1(key), QStringLiteral("BB")}};
        index.name = QStringLiteral("ix_%1_%2_BB_sheet_number").arg(table, QString::fromLatin1(key));
        index.sqliteExpression = hospital::sheet_numbers::sqliteExpression();
        index.postgresExpression = hospital::sheet_numbers::postgresExpression();
        indexes << index;
    }
    return indexes;
}

TableDecl postedHeaders()
{
    TableDecl t;
    t.name = QStringLiteral("AA2");
    t.columns = {
        Column{QStringLiteral("NUMFA"), ColumnType::BigInt, 0, true},
        text("SHOMAR"), text("TARIKS"), text("TARIK1"), text("SAATSA"), text("NUMEOP"), text("NBKHSH"),
        text("BB"), text("RNOSHK"), text("COD"), text("R"), text("NK"), text("N"), text("P"), text("NB"),
        text("TB"), text("SB"), text("T"),
        text(QStringLiteral("TT"), 0, QString::fromUtf8(hospital::markers::EmptyText)),
        amount("GHABEL"), amount("HAGHFA"), amount("JAMBAH"), amount("AHKTELAF"),
        text("DASTMO"), text("TOZHAT"), text("LEISTJ"), text("MARJOO"), text("TAKNOS"),
        text(QStringLiteral("VRAISH"), 0, QString::fromUtf8(hospital::markers::NotEdited)),
        text("NUMEOV"), text("SAATSV"), text("TARIKV"), text("MAHASE"),
        Column{QStringLiteral("ROWVER"), ColumnType::BigInt, 0, true, qint64(0)},
    };
    t.indexes = {Index{{QStringLiteral("NUMFA")}, true},
                 Index{{QStringLiteral("COD")}},
                 Index{{QStringLiteral("TARIK1")}},
                 Index{{QStringLiteral("NUMEOP")}}};
    t.indexes << sheetNumberIndexes(t.name);
    return t;
}

TableDecl deletedHeaders()
{
    TableDecl t;
    t.name = QStringLiteral("ZAA2");
    t.columns = {identityKey("PRIMAR")};
    for (const char *name : {"SHOMAR", "TARIKS", "TARIK1", "SAATSA", "NUMEOP", "NBKHSH", "NB", "COD", "NK", "N",
                             "P", "R", "TB", "TT", "SB"})
        t.columns << text(name);
    t.columns << amount("GHABEL") << amount("HAGHFA") << amount("JAMBAH");
    for (const char *name : {"TOZHAT", "BB", "RNOSHK", "LEISTJ", "MARJOO", "TAKNOS", "OPRATO", "SAATSV", "TARIKV"})
        t.columns << text(name);
    t.indexes = sheetNumberIndexes(t.name);
    return t;
}

TableDecl stays()
{
    TableDecl t;
    t.name = QStringLiteral("A");
    const QString open = QString::fromUtf8(hospital::markers::EmptyText);
    t.columns = {identityKey("COD"),
                 text("R", 50), text("NK", 500), text("N", 500), text("P", 500), text("T", 50), text("B", 500),
                 text("NB", 500), text("PZ", 500), text("TB", 50), text("SB", 50),
                 text(QStringLiteral("TT"), 50, open), text(QStringLiteral("ST"), 50, open),
                 text("STAR", 50), text("NP", 50), amount("TOTAL"), text("NBE", 50), text("TARIKG", 50)};
    t.indexes = {Index{{QStringLiteral("R")}}, Index{{QStringLiteral("TB")}}, Index{{QStringLiteral("TT")}}};
    return t;
}

// A list edited row by row through a grid: its one column and a row key.
TableDecl nameList(const char *table, const char *column)
{
    TableDecl t;
    t.name = QString::fromLatin1(table);
    t.columns = {identityKey("PRIMAR"), text(column)};
    return t;
}

// A table of text columns only.
TableDecl textTable(const char *table, std::initializer_list<const char *> names, bool perOperator)
{
    TableDecl t;
    t.name = QString::fromLatin1(table);
    for (const char *name : names)
        t.columns << text(name);
    if (perOperator)
        t.indexes = {Index{{QStringLiteral("OPRATO")}}};
    return t;
}

void declareLists(Schema &schema)
{
    TableDecl pool = textTable("ATAKHT", {"A1", "A2"}, false);
    pool.indexes = {Index{{QStringLiteral("A2"), QStringLiteral("A1")}}};
    schema.add(pool);
    schema.add(nameList("ABKHSH", "NBKHSH"));
    schema.add(nameList("AAMAL", "AMAL"));
    schema.add(nameList("AKALAM", "KALAMS"));
    schema.add(nameList("hospital_AP", "NUMEPE"));

    TableDecl insurers = textTable("ABEMEH", {"NUMEBE"}, false);
    insurers.indexes = {Index{{QStringLiteral("NUMEBE")}, true}};
    schema.add(insurers);

    TableDecl outside;
    outside.name = QStringLiteral("AKHARG");
    outside.columns = {identityKey("PRIMAR"), Column{QStringLiteral("COD1"), ColumnType::BigInt, 0, true},
                       text("COD2", 50), text("NAME1", 100), text("NAME2", 100), text("NAME3", 100),
                       text("FORM", 100), text("DOZ", 100), text("NUMEBE", 100), text("KHAREJ", 50), amount("SAL")};
    outside.indexes = {Index{{QStringLiteral("COD1"), QStringLiteral("NUMEBE")}, true},
                       Index{{QStringLiteral("NUMEBE")}}};
    schema.add(outside);

    TableDecl templates;
    templates.name = QStringLiteral("ACT1");
    templates.columns = {identityKey("PRIMAR"), text("NAMENOSKHH")};
    schema.add(templates);
    TableDecl templateLines;
    templateLines.name = QStringLiteral("ACT2");
    templateLines.columns = {identityKey("PRIMAR1"), Column{QStringLiteral("PRIMAR"), ColumnType::BigInt},
                             itemCode(), text("TEDAD")};
    templateLines.indexes = {Index{{QStringLiteral("PRIMAR")}}};
    schema.add(templateLines);

    schema.add(textTable("ANMAH", {"MAH", "JAMTOT", "OPRATO"}, true));
    schema.add(textTable("ANOEGR", {"NOEGHR", "COD"}, false));
}

void declarePrintTables(Schema &schema)
{
    schema.add(textTable("hospital_APRIN1", {"NK", "N", "RP", "P", "R", "NB", "TARIKH", "SAL", "SALTOT", "OPRATO",
                                             "NBE", "HAGHFA"}, true));
    schema.add(textTable("hospital_APRIN2", {"TARIH1", "TARIH2", "NUMBAK", "MARJOO", "JANEBE", "TNOSKH", "OPRATO",
                                             "TARIKH", "NARMAF"}, true));
    schema.add(textTable("hospital_APRIN3", {"NBE", "OPRATO", "NOESAN", "TAKNOS", "NOEB", "NOER"}, true));
    schema.add(textTable("hospital_APRIN4", {"OPRATO", "TARIKS", "TARIK1", "SAATSA", "NUMEOP", "NBKHSH", "NB", "COD",
                                             "NK", "N", "P", "R", "TB", "SB", "GHABEL", "HAGHFA", "DASTMO", "JAMBAH",
                                             "TOZHAT", "BB", "RNOSHK", "LEISTJ", "MARJOO", "TAKNOS"}, true));
    schema.add(textTable("hospital_APRIN5", {"OPRATO", "COD", "TADY", "TMARJO", "TAMAL", "TTAK", "BNOS", "BHAGHF",
                                             "BTNOS", "BOTAGH", "BTAREF", "BTOTAG", "BTAK", "BTMARJ", "BKHARE", "TOTAL",
                                             "BHZEND", "BHZENF"}, true));
    schema.add(textTable("APRIN6", {"TARIKG", "NBE", "OPRATO", "COD", "TARIKS", "SAATAS", "NBKHSH"}, true));
    schema.add(textTable("hospital_APRIN7", {"TARHKG", "NBE", "OPRATO", "TARHK1", "TARHK2"}, true));
    schema.add(textTable("hospital_APRIN8", {"OPRATO", "R", "COD", "NK", "N", "P", "T", "PZ", "NB", "TB", "SB", "B",
                                             "TT", "ST", "NP", "STAR", "TOTAL"}, true));
    schema.add(textTable("APRIN9", {"ADI", "TADI", "AAD", "BBA", "BBB", "BBC", "NAMBER", "COD1", "BB", "OPRATO",
                                    "ASALTO", "MARJOO", "TMARJOO", "MBBA", "MBBB", "MBBC", "MSALTO"}, true));
    schema.add(textTable("hospital_APRIN10", {"TAR1", "TAR2", "TARG", "NBE", "OPRATO"}, true));
    schema.add(textTable("APRIN11", {"BB", "JAMBAH", "HAGHFA", "GABEL", "TEDAD", "MARJOO", "OPRATO"}, true));
    schema.add(textTable("hospital_APRIN12", {"TARIKG", "NBE", "OPRATO"}, true));
    schema.add(textTable("hospital_APRIN13", {"COD1", "NAMBER", "TARIKH", "BUYUNI", "BUYTOT", "NUMEFR", "NAMBE1",
                                              "OPRATO"}, true));
    schema.add(textTable("hospital_APRINT", {"TARIKH", "OPRATO", "NBE", "TNOSKH", "HAGHFA", "NUMESA", "MARJOO",
                                             "TITR1", "TITR2"}, true));
}

// Posted lines declared before their texts read empty and their amounts 0 by default, and
// before a sheet's line numbers were kept unique, get the declared shape.
void completePostedLines(const QSqlDatabase &db)
{
    const TableDecl *lines = Schema::instance().table(QStringLiteral("AA22"));
    const Dialect dialect = Database::dialectOf(db);
    const QString table = quoted(lines->name);
    for (const Column &c : lines->columns) {
        if (!c.defaultValue.isValid())
            continue;
        exec(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %2 IS NULL").arg(table, quoted(c.name)), {c.defaultValue}, db);
    }
    const QString oldIndex = quoted(QStringLiteral("ix_AA22_NUMFA_RADEF"));
    if (dialect == Dialect::PostgreSQL) {
        for (const Column &c : lines->columns) {
            if (!c.defaultValue.isValid())
                continue;
            const QString def = c.defaultValue.typeId() == QMetaType::QString
                ? QStringLiteral("'%1'").arg(c.defaultValue.toString().replace(QLatin1Char('\''), QLatin1String("''")))
                : QString::number(c.defaultValue.toLongLong());
            exec(QStringLiteral("ALTER TABLE %1 ALTER COLUMN %2 SET DEFAULT %3, ALTER COLUMN %2 SET NOT NULL")
                     .arg(table, quoted(c.name), def),
                 {}, db);
        }
        exec(QStringLiteral("DROP INDEX IF EXISTS %1").arg(oldIndex), {}, db);
        for (const QString &statement : Schema::createStatements(*lines, dialect).mid(1))
            exec(statement, {}, db);
        return;
    }
    // SQLite keeps a column's default in the table's definition: the table is made again.
    TableDecl rebuilt = *lines;
    rebuilt.name = lines->name + QStringLiteral("__rebuild");
    rebuilt.indexes.clear();
    QStringList names;
    for (const Column &c : lines->columns)
        names << quoted(c.name);
    const QString list = names.join(QStringLiteral(", "));
    exec(Schema::createStatements(rebuilt, dialect).first(), {}, db);
    exec(QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3 ORDER BY %4")
             .arg(quoted(rebuilt.name), list, table, quoted(QStringLiteral("PRIMAR"))),
         {}, db);
    exec(QStringLiteral("DROP TABLE %1").arg(table), {}, db);
    exec(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(quoted(rebuilt.name), table), {}, db);
    for (const QString &statement : Schema::createStatements(*lines, dialect).mid(1))
        exec(statement, {}, db);
}

} // namespace

void declareHospitalTables(Schema &schema)
{
    schema.add(workingLines(QStringLiteral("hospital_AA")));
    schema.add(workingLines(QStringLiteral("hospital_AAA")));
    schema.add(postedHeaders());
    schema.add(postedLines());
    schema.add(deletedHeaders());

    // The last hospital invoice number; a posting raises it inside its transaction.
    TableDecl counter;
    counter.name = QStringLiteral("AAAAA");
    counter.columns = {Column{QStringLiteral("PRIMAR"), ColumnType::BigInt, 0, false, qint64(0)}};
    counter.seedRows = {QVariantMap{{QStringLiteral("PRIMAR"), 0}}};
    schema.add(counter);

    schema.add(stays());
    declareLists(schema);
    declarePrintTables(schema);

    schema.addUpgradeStep(5, [](const QSqlDatabase &db) {
        StockDocumentPosting::keepCounterToOneRow(db, QStringLiteral("AAAAA"), QStringLiteral("PRIMAR"));
        completePostedLines(db);
    });
}

} // namespace tarvan::db
