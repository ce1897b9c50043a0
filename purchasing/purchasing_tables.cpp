// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/column_builders.h"
#include "db/schema.h"
#include "db/stock_document_posting.h"
#include "db/tables.h"

namespace tarvan::db {

namespace {

using columns::text;
using columns::typed;

// Before- and after-values of the stock counters a document line records.
QList<Column> snapshotColumns(const QStringList &counters)
{
    QList<Column> cols;
    for (const QString &c : counters)
        cols << typed(c, ColumnType::Decimal2);
    for (const QString &c : counters)
        cols << typed(QStringLiteral("1") + c, ColumnType::Decimal2);
    return cols;
}

// Raised by every save, edit save and deletion of a saved header; an edit save or a deletion
// goes through only while the header is still at the version its workstation read
// (db::RowVersion). Headers saved before the column was kept read 0.
Column versionColumn()
{
    return Column{QStringLiteral("ROWVER"), ColumnType::BigInt, 0, true, 0};
}

// The row columns shared by saved purchase and purchase-return rows.
QList<Column> documentRowColumns(bool withSaleUnit)
{
    QList<Column> cols{
        Column{QStringLiteral("PRIMAR"), ColumnType::BigInt, 0, true, {}, true},
        typed(QStringLiteral("NUMFA"), ColumnType::BigInt),
        typed(QStringLiteral("RADEF"), ColumnType::Integer),
        typed(QStringLiteral("COD1"), ColumnType::Decimal0),
        text(QStringLiteral("NAME1"), 500), text(QStringLiteral("NAME3"), 500),
        text(QStringLiteral("FORM"), 500), text(QStringLiteral("DOZ"), 500),
        text(QStringLiteral("FORM1"), 50), text(QStringLiteral("DOZ1"), 50),
        typed(QStringLiteral("NAMBER"), ColumnType::Decimal2),
        typed(QStringLiteral("BUYUNI"), ColumnType::BigInt),
        typed(QStringLiteral("BUYTOT"), ColumnType::BigInt),
    };
    if (withSaleUnit)
        cols << typed(QStringLiteral("SALEUNI"), ColumnType::BigInt);
    cols << text(QStringLiteral("DATAAN")) << text(QStringLiteral("ANTGAL"), 100)
         << text(QStringLiteral("GROHKA"), 200);
    cols << snapshotColumns(stockCounterColumns());
    cols << text(QStringLiteral("TARIKH"), 10) << text(QStringLiteral("SAAT"))
         << text(QStringLiteral("NUMEFR"), 100);
    return cols;
}

// The row columns of the working rows and the edit copies: the saved-row layout keyed by
// the operator instead of the document.
QList<Column> workingRowColumns(bool withSaleUnit)
{
    QList<Column> cols;
    for (const Column &c : documentRowColumns(withSaleUnit)) {
        if (c.name == QLatin1String("PRIMAR") || c.name == QLatin1String("NUMFA") || c.name == QLatin1String("TARIKH")
            || c.name == QLatin1String("SAAT") || c.name == QLatin1String("NUMEFR"))
            continue;
        cols << c;
    }
    cols << text(QStringLiteral("OPRATO"), 100);
    return cols;
}

TableDecl workingRows(const QString &name, bool withSaleUnit)
{
    TableDecl t;
    t.name = name;
    t.columns = workingRowColumns(withSaleUnit);
    t.indexes = {Index{{QStringLiteral("OPRATO"), QStringLiteral("RADEF")}}};
    return t;
}

TableDecl savedRows(const QString &name, bool withSaleUnit)
{
    TableDecl t;
    t.name = name;
    t.columns = documentRowColumns(withSaleUnit);
    t.indexes = {Index{{QStringLiteral("NUMFA"), QStringLiteral("RADEF")}},
                 Index{{QStringLiteral("COD1")}}, Index{{QStringLiteral("TARIKH")}}};
    return t;
}

// The line columns shared by saved transfer rows and the transfer sheet's working rows,
// after their keys: ANTGAL the source, 1ANTGA the destination.
QList<Column> transferLineColumns()
{
    QList<Column> cols{
        typed(QStringLiteral("RADEF"), ColumnType::Integer),
        typed(QStringLiteral("COD1"), ColumnType::Decimal0),
        text(QStringLiteral("NAME1"), 500), text(QStringLiteral("NAME3"), 500),
        text(QStringLiteral("FORM"), 500), text(QStringLiteral("DOZ"), 500),
        text(QStringLiteral("FORM1"), 50), text(QStringLiteral("DOZ1"), 50),
        text(QStringLiteral("GROHKA"), 200),
        typed(QStringLiteral("NAMBER"), ColumnType::Decimal2),
        text(QStringLiteral("ANTGAL"), 100), text(QStringLiteral("1ANTGA"), 100),
    };
    cols << snapshotColumns(stockCounterColumns());
    return cols;
}

QList<Column> documentHeaderColumns()
{
    return {
        typed(QStringLiteral("NUMFA"), ColumnType::BigInt),
        typed(QStringLiteral("SHOMAR"), ColumnType::BigInt),
        text(QStringLiteral("NUMFAM"), 100), text(QStringLiteral("NUMEFR"), 100),
        text(QStringLiteral("NUMEOP"), 100), text(QStringLiteral("TARIKH"), 10),
        text(QStringLiteral("TARIK1"), 8), text(QStringLiteral("SAAT")),
        typed(QStringLiteral("JAMBAH"), ColumnType::BigInt), typed(QStringLiteral("TAKHFI"), ColumnType::BigInt),
        typed(QStringLiteral("AVAREZ"), ColumnType::BigInt), typed(QStringLiteral("KHDAMA"), ColumnType::BigInt),
        typed(QStringLiteral("JAMTOT"), ColumnType::BigInt), text(QStringLiteral("TOZIHT")),
        // The search list's edit-mark filter selects headers never edited by this value.
        Column{QStringLiteral("VRAISH"), ColumnType::Text, 0, false, QStringLiteral("عدم ويرايش")},
        text(QStringLiteral("NUMEOV"), 100), text(QStringLiteral("TARIKV")), text(QStringLiteral("SAATV")),
        text(QStringLiteral("OPRATO"), 100),
        versionColumn(),
    };
}

TableDecl deletedHeaders(const QString &name)
{
    TableDecl t;
    t.name = name;
    t.columns = {
        text(QStringLiteral("NUMFAM"), 100), typed(QStringLiteral("SHOMAR"), ColumnType::BigInt),
        text(QStringLiteral("NUMEFR"), 100), text(QStringLiteral("NUMEOP"), 100), text(QStringLiteral("SAAT")),
        text(QStringLiteral("TARIKH"), 10), text(QStringLiteral("TARIK1"), 8),
        typed(QStringLiteral("JAMBAH"), ColumnType::BigInt), typed(QStringLiteral("TAKHFI"), ColumnType::BigInt),
        typed(QStringLiteral("AVAREZ"), ColumnType::BigInt), typed(QStringLiteral("KHDAMA"), ColumnType::BigInt),
        typed(QStringLiteral("JAMTOT"), ColumnType::BigInt), text(QStringLiteral("TOZIHT")),
        text(QStringLiteral("OPRATO"), 100), text(QStringLiteral("SAATV")), text(QStringLiteral("TARIKV")),
    };
    t.indexes = {Index{{QStringLiteral("TARIKH")}}};
    return t;
}

// A document number counter: one row holding the last number given, which an upgrade
// keeps to that one row.
void addCounter(Schema &schema, const QString &name, const QString &column)
{
    TableDecl t;
    t.name = name;
    t.columns = {Column{column, ColumnType::BigInt, 0, false, 0}};
    t.seedRows = {QVariantMap{{column, 0}}};
    schema.add(t);
    schema.addUpgradeStep(2, [name, column](const QSqlDatabase &db) {
        StockDocumentPosting::keepCounterToOneRow(db, name, column);
    });
}

} // namespace

void declarePurchasingTables(Schema &schema)
{
    // Rows being typed, per operator, and the edit copies of a saved document's rows.
    schema.add(workingRows(QStringLiteral("FA"), true));
    schema.add(workingRows(QStringLiteral("FAA"), true));
    schema.add(workingRows(QStringLiteral("BA"), false));
    schema.add(workingRows(QStringLiteral("BAA"), false));

    // Purchase headers: NUMFA = SHOMAR, drawn from FFFFF inside the registration.
    TableDecl fa2;
    fa2.name = QStringLiteral("FA2");
    fa2.columns = documentHeaderColumns();
    // Set when the invoice moved stock (registered here); an imported invoice never did,
    // so editing or deleting it must not take stock back.
    fa2.columns << Column{QStringLiteral("STOCKMOVED"), ColumnType::Integer, 0, false, 0};
    fa2.indexes = {Index{{QStringLiteral("NUMFA")}, true}, Index{{QStringLiteral("SHOMAR")}},
                   Index{{QStringLiteral("TARIKH"), QStringLiteral("SAAT")}}, Index{{QStringLiteral("NUMFAM")}}};
    schema.add(fa2);

    // Return headers: NUMFA is the database's own key; SHOMAR the number users know.
    TableDecl ba2;
    ba2.name = QStringLiteral("BA2");
    ba2.columns = documentHeaderColumns();
    ba2.columns[0] = Column{QStringLiteral("NUMFA"), ColumnType::BigInt, 0, true, {}, true};
    ba2.columns << text(QStringLiteral("TARIKM"));
    ba2.indexes = {Index{{QStringLiteral("SHOMAR")}, true}, Index{{QStringLiteral("TARIKH"), QStringLiteral("SAAT")}}};
    schema.add(ba2);

    schema.add(deletedHeaders(QStringLiteral("ZFA2")));
    schema.add(deletedHeaders(QStringLiteral("ZBA2")));

    // The last purchase invoice number given.
    addCounter(schema, QStringLiteral("FFFFF"), QStringLiteral("PRIMAR"));

    // Saved purchase rows, and saved purchase-return rows (ANTGAL is the location the goods left).
    schema.add(savedRows(QStringLiteral("FA2-2"), true));
    schema.add(savedRows(QStringLiteral("BA2-2"), false));

    // Saved stock-transfer headers.
    TableDecl m2;
    m2.name = QStringLiteral("M2");
    m2.columns = {
        Column{QStringLiteral("PRIMAR"), ColumnType::BigInt, 0, true, {}, true},
        typed(QStringLiteral("NUMFA"), ColumnType::BigInt),
        typed(QStringLiteral("SHOMAR"), ColumnType::BigInt),
        text(QStringLiteral("NUMFAM"), 100), text(QStringLiteral("NUMEOP"), 100),
        text(QStringLiteral("TARIKH"), 10), text(QStringLiteral("TARIK1"), 8),
        text(QStringLiteral("SAAT")), text(QStringLiteral("TOZIHT")),
        // The list's edit-state choice finds a sheet never edited by this value.
        Column{QStringLiteral("VRAISH"), ColumnType::Text, 0, false, QStringLiteral("عدم ويرايش")},
        text(QStringLiteral("NUMEOV"), 100), text(QStringLiteral("TARIKV")), text(QStringLiteral("SAATV")),
        text(QStringLiteral("OPRATO"), 100),
        versionColumn(),
    };
    m2.indexes = {Index{{QStringLiteral("NUMFA")}, true}, Index{{QStringLiteral("TARIKH")}}};
    schema.add(m2);

    // Saved stock-transfer rows: ANTGAL the source, 1ANTGA the destination.
    TableDecl m22;
    m22.name = QStringLiteral("M22");
    m22.columns = {Column{QStringLiteral("PRIMAR"), ColumnType::BigInt, 0, true, {}, true},
                   typed(QStringLiteral("NUMFA"), ColumnType::BigInt)};
    m22.columns << transferLineColumns();
    m22.indexes = {Index{{QStringLiteral("NUMFA"), QStringLiteral("RADEF")}},
                   Index{{QStringLiteral("COD1")}}};
    schema.add(m22);

    // Suppliers. Documents store the name, not the code; the code is typed by the user and
    // looked up by equality. The row key only tells rows apart in the lists that edit them.
    TableDecl frosha;
    frosha.name = QStringLiteral("FROSHA");
    frosha.columns = {Column{QStringLiteral("PRIMAR"), ColumnType::BigInt, 0, true, {}, true},
                      text(QStringLiteral("COD"), 50), text(QStringLiteral("FROSHA"), 100)};
    frosha.indexes = {Index{{QStringLiteral("COD")}}};
    schema.add(frosha);

    // Working rows of the transfer sheet being typed, per operator, and the edit copy of a
    // saved sheet; ANTGAL the source, 1ANTGA the destination.
    const auto transferRows = [&](const char *name) {
        TableDecl t;
        t.name = QString::fromLatin1(name);
        t.columns = {Column{QStringLiteral("PRIMAR"), ColumnType::BigInt, 0, true, {}, true},
                     text(QStringLiteral("OPRATO"), 100)};
        t.columns << transferLineColumns();
        t.indexes = {Index{{QStringLiteral("OPRATO"), QStringLiteral("RADEF")}}};
        return t;
    };
    schema.add(transferRows("M"));
    schema.add(transferRows("MM"));

    // Headers of deleted transfer sheets; OPRATO, TARIKV and SAATV tell who deleted it and when.
    TableDecl zm2;
    zm2.name = QStringLiteral("ZM2");
    zm2.columns = {
        Column{QStringLiteral("PRIMAR"), ColumnType::BigInt, 0, true, {}, true},
        text(QStringLiteral("NUMFAM"), 100), typed(QStringLiteral("SHOMAR"), ColumnType::BigInt),
        text(QStringLiteral("NUMEOP"), 100), text(QStringLiteral("SAAT")),
        text(QStringLiteral("TARIKH"), 10), text(QStringLiteral("TARIK1"), 8), text(QStringLiteral("TOZIHT")),
        text(QStringLiteral("OPRATO"), 100), text(QStringLiteral("SAATV")), text(QStringLiteral("TARIKV")),
    };
    zm2.indexes = {Index{{QStringLiteral("TARIKV")}}};
    schema.add(zm2);

    // Print headers of the transfer sheet and of the transfer list, one row per operator.
    TableDecl mprin1;
    mprin1.name = QStringLiteral("MPRIN1");
    mprin1.columns = {text(QStringLiteral("NUMFAM"), 100), text(QStringLiteral("NUMEOP"), 100),
                      text(QStringLiteral("OPRATO"), 100), text(QStringLiteral("TARIKH"), 10),
                      text(QStringLiteral("TOZIHT")),      text(QStringLiteral("NBE"), 200),
                      text(QStringLiteral("TARIKG"), 10),  text(QStringLiteral("username"), 100),
                      text(QStringLiteral("SHOMAR"), 50)};
    mprin1.indexes = {Index{{QStringLiteral("OPRATO")}}};
    schema.add(mprin1);
    TableDecl mprin2;
    mprin2.name = QStringLiteral("MPRIN2");
    mprin2.columns = {text(QStringLiteral("NBE"), 200), text(QStringLiteral("OPRATO"), 100),
                      text(QStringLiteral("TARIKG"), 10)};
    mprin2.indexes = {Index{{QStringLiteral("OPRATO")}}};
    schema.add(mprin2);

    // Print buffers of the purchase and return windows and their year charts, one row (the
    // chart: twelve) per operator; every value is kept as the text the print shows.
    const auto textTable = [&](const char *name, const QStringList &names) {
        TableDecl t;
        t.name = QString::fromLatin1(name);
        for (const QString &c : names)
            t.columns << text(c, c == QLatin1String("JAFARS") || c == QLatin1String("TOZIHT") ? 0 : 200);
        t.indexes = {Index{{QStringLiteral("OPRATO")}}};
        return t;
    };
    const QStringList documentPrint{
        QStringLiteral("TARIKH"), QStringLiteral("SAAT"),   QStringLiteral("NUMEOP"), QStringLiteral("OPRATO"),
        QStringLiteral("NUMFAM"), QStringLiteral("NUMEFR"), QStringLiteral("JAMBAH"), QStringLiteral("TAKHFI"),
        QStringLiteral("AVAREZ"), QStringLiteral("KHDAMA"), QStringLiteral("JAMTOT"), QStringLiteral("TOZIHT"),
        QStringLiteral("NBE"),    QStringLiteral("TARIKG"), QStringLiteral("JAFARS"), QStringLiteral("username"),
        QStringLiteral("SHOMAR")};
    const QStringList listPrint{QStringLiteral("NBE"), QStringLiteral("OPRATO"), QStringLiteral("TARIKG")};
    const QStringList monthly{QStringLiteral("MAH"), QStringLiteral("JAMTOT"), QStringLiteral("OPRATO")};
    schema.add(textTable("FPRIN1", documentPrint));
    schema.add(textTable("purchasing_BPRIN1", documentPrint));
    schema.add(textTable("FPRIN2", listPrint));
    schema.add(textTable("BPRIN2", listPrint));
    schema.add(textTable("FNMAH", monthly));
    schema.add(textTable("BNMAH", monthly));

    // This pharmacy's identifying text, which invoices sent from another pharmacy carry;
    // the installation sets it.
    TableDecl n;
    n.name = QStringLiteral("N");
    n.columns = {text(QStringLiteral("NAME"), 200)};
    n.seedRows = {QVariantMap{{QStringLiteral("NAME"), QString()}}};
    schema.add(n);

    // The last transfer sheet number given (the column is spelled so).
    addCounter(schema, QStringLiteral("MMMMM"), QStringLiteral("RPIMAR"));
}

} // namespace tarvan::db
