// SPDX-License-Identifier: GPL-3.0-or-later
#include "hospital/posted_sheet_columns.h"

#include "db/database.h"
#include "db/insert_statement.h"
#include "db/schema.h"
#include "db/statement_cache.h"
#include "db/stock_counters.h"
#include "db/stock_document_posting.h"
#include "hospital/hospital_markers.h"

namespace tarvan::hospital {

const QStringList &postedSheetColumns()
{
    static const QStringList columns{
        QStringLiteral("NUMFA"),  QStringLiteral("SHOMAR"), QStringLiteral("TARIKS"),   QStringLiteral("TARIK1"),
        QStringLiteral("SAATSA"), QStringLiteral("NUMEOP"), QStringLiteral("NBKHSH"),   QStringLiteral("BB"),
        QStringLiteral("RNOSHK"), QStringLiteral("COD"),    QStringLiteral("R"),        QStringLiteral("NK"),
        QStringLiteral("N"),      QStringLiteral("P"),      QStringLiteral("NB"),       QStringLiteral("TB"),
        QStringLiteral("SB"),     QStringLiteral("T"),      QStringLiteral("TT"),       QStringLiteral("GHABEL"),
        QStringLiteral("HAGHFA"), QStringLiteral("JAMBAH"), QStringLiteral("AHKTELAF"), QStringLiteral("TOZHAT"),
        QStringLiteral("LEISTJ"), QStringLiteral("MARJOO"), QStringLiteral("TAKNOS"),   QStringLiteral("VRAISH"),
        QStringLiteral("NUMEOV"), QStringLiteral("SAATSV"), QStringLiteral("TARIKV"),   QStringLiteral("ROWVER")};
    return columns;
}

QString postedSheetSelectList()
{
    return db::quotedList(postedSheetColumns());
}

PostedSheet postedSheetFrom(const QVariantList &v)
{
    int i = 0;
    // Never a null string, so that a value read binds back as text.
    const auto text = [&] {
        const QString t = v.value(i++).toString();
        return t.isNull() ? QStringLiteral("") : t;
    };
    const auto amount = [&] { return Rials(v.value(i++).toLongLong()); };
    PostedSheet s;
    s.number = v.value(i++).toLongLong();
    s.shomar = text();
    s.date = text();
    s.dateDigits = text();
    s.time = text();
    s.registeredBy = text();
    s.place = text();
    s.kind = text();
    s.sheetNumber = text();
    s.stay = text();
    s.fileNumber = text();
    s.familyName = text();
    s.firstName = text();
    s.caseRecord = text();
    s.insurer = text();
    s.admissionDate = text();
    s.admissionTime = text();
    s.bed = text();
    s.discharge = text();
    s.payable = amount();
    s.fee = amount();
    s.goods = amount();
    s.difference = amount();
    s.notes = text();
    s.sideList = text();
    s.lineKind = text();
    s.group = text();
    s.edited = text();
    s.editedBy = text();
    s.editTime = text();
    s.editDate = text();
    s.rowVersion = v.value(i++).toLongLong();
    return s;
}

const QStringList &sheetSnapshotColumns()
{
    static const QStringList columns = db::subPharmacyCounters()
        + QStringList{QStringLiteral("SUPSTO"), db::pharmacyCounter(), QStringLiteral("STODRU"), QStringLiteral("DRTOTA"),
                      QStringLiteral("SUPPLY")};
    return columns;
}

const QStringList &reviewLineColumns()
{
    static const QStringList columns{
        QStringLiteral("RADEF"),  QStringLiteral("COD1"), QStringLiteral("NAME1"),  QStringLiteral("NAME3"),
        QStringLiteral("FORM"),   QStringLiteral("DOZ"),  QStringLiteral("FORM1"),  QStringLiteral("DOZ1"),
        QStringLiteral("NAMBER"), QStringLiteral("SALE"), QStringLiteral("SALTOT"), QStringLiteral("ANTGAL"),
        QStringLiteral("TARKEB"), QStringLiteral("KHAREJ"), QStringLiteral("MARJOO"), QStringLiteral("TAKNOS"),
        QStringLiteral("AHKTELAF")};
    return columns;
}

const QStringList &editLineColumns()
{
    static const QStringList columns = [] {
        QStringList c = reviewLineColumns();
        c << QStringLiteral("GROHKA") << QStringLiteral("ARTICL") << QStringLiteral("COD") << QStringLiteral("STAR")
          << QStringLiteral("R") << QStringLiteral("NK") << QStringLiteral("N") << QStringLiteral("P")
          << QStringLiteral("NBKHSH") << QStringLiteral("NB") << QStringLiteral("TB") << QStringLiteral("SB");
        for (const QString &s : sheetSnapshotColumns())
            c << s;
        for (const QString &s : sheetSnapshotColumns())
            c << QStringLiteral("1") + s;
        return c;
    }();
    return columns;
}

const QStringList &postedLineColumns()
{
    static const QStringList columns{
        QStringLiteral("RADEF"),  QStringLiteral("COD1"),   QStringLiteral("NAME1"),  QStringLiteral("NAME3"),
        QStringLiteral("FORM"),   QStringLiteral("DOZ"),    QStringLiteral("FORM1"),  QStringLiteral("DOZ1"),
        QStringLiteral("NAMBER"), QStringLiteral("SALE"),   QStringLiteral("SALTOT"), QStringLiteral("ANTGAL"),
        QStringLiteral("GROHKA"), QStringLiteral("ARTICL"), QStringLiteral("TARKEB"), QStringLiteral("KHAREJ"),
        QStringLiteral("MARJOO"), QStringLiteral("TAKNOS"), QStringLiteral("AHKTELAF")};
    return columns;
}

const QStringList &lineStayColumns()
{
    static const QStringList columns{QStringLiteral("COD"), QStringLiteral("R"),  QStringLiteral("NK"),
                                     QStringLiteral("N"),   QStringLiteral("P"),  QStringLiteral("NB"),
                                     QStringLiteral("TB"),  QStringLiteral("SB"), QStringLiteral("NBKHSH")};
    return columns;
}

const QVariantList &consumablesLineStay()
{
    static const QVariantList values{
        QStringLiteral("0"), QStringLiteral("0"), QString::fromUtf8(markers::EmptyText), QString::fromUtf8(markers::EmptyText),
        QString::fromUtf8(markers::EmptyText), QString::fromUtf8(markers::EmptyText), QString::fromUtf8(markers::EmptyDate),
        QString::fromUtf8(markers::EmptyTime), QString::fromUtf8(markers::EmptyText)};
    return values;
}

QString postedLineInsert(bool snapshot)
{
    return db::insertStatement(QStringLiteral("AA22"), postedLineInsertColumns(snapshot));
}

QStringList postedLineInsertColumns(bool snapshot)
{
    QStringList columns = QStringList{QStringLiteral("NUMFA"), QStringLiteral("TARIKH"), QStringLiteral("SAAT"),
                                      QStringLiteral("TARIK1"), QStringLiteral("BB"), QStringLiteral("T"),
                                      QStringLiteral("STAR")}
        + postedLineColumns() + lineStayColumns();
    if (snapshot) {
        for (const QString &c : sheetSnapshotColumns())
            columns << c;
        for (const QString &c : sheetSnapshotColumns())
            columns << QStringLiteral("1") + c;
    }
    return columns;
}

void appendSnapshot(QVariantList &values, const db::StockMove &move)
{
    for (const QString &c : sheetSnapshotColumns())
        values << move.before.value(c).toSqlValue();
    for (const QString &c : sheetSnapshotColumns())
        values << move.after.value(c).toSqlValue();
}

QList<QVariantList> valueRows(const QString &sql, const QVariantList &params, int columns)
{
    QList<QVariantList> rows;
    db::CachedQuery q = db::execCached(sql, params);
    while (q.next()) {
        QVariantList values;
        for (int i = 0; i < columns; ++i)
            values << q.value(i);
        rows << values;
    }
    return rows;
}

} // namespace tarvan::hospital
