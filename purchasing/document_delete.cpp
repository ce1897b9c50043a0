// SPDX-License-Identifier: GPL-3.0-or-later
#include "purchasing/document_delete.h"

#include "db/schema.h"
#include "db/transaction.h"
#include "purchasing/document_edit.h"
#include "purchasing/document_header.h"

#include <QSqlRecord>

namespace tarvan::purchasing {

namespace {

QVariant orNull(const QVariant &value)
{
    return value.isNull() || value.toString().isEmpty() ? QVariant() : value;
}

QVariant orZero(const QVariant &value)
{
    return value.isNull() || value.toString().isEmpty() ? QVariant(qint64(0)) : value;
}

} // namespace

Deletion deleteDocument(Family family, qint64 numfa, const DeletionStamps &stamps,
                        const std::function<void()> &afterStockUndo)
{
    const bool purchase = family == Family::Purchase;
    db::Transaction tx;
    const QSqlRecord header = savedHeader(family, numfa);
    if (header.isEmpty())
        throw db::DbError(QStringLiteral("document %1 already deleted").arg(numfa),
                          QStringLiteral("اين فاکتور در ايستگاه ديگري حذف شده است."));
    const auto stored = [&header](const char *column) { return header.value(QString::fromLatin1(column)); };
    if (!sessionMayChange(stored("TARIKH").toString()))
        return Deletion::Refused;

    db::exec(insertStatement(purchase ? QStringLiteral("ZFA2") : QStringLiteral("ZBA2"),
                             {QStringLiteral("NUMFAM"), QStringLiteral("SHOMAR"), QStringLiteral("NUMEFR"),
                              QStringLiteral("NUMEOP"), QStringLiteral("SAAT"), QStringLiteral("TARIKH"),
                              QStringLiteral("JAMBAH"), QStringLiteral("JAMTOT"), QStringLiteral("TOZIHT"),
                              QStringLiteral("TAKHFI"), QStringLiteral("AVAREZ"), QStringLiteral("KHDAMA"),
                              QStringLiteral("TARIK1"), QStringLiteral("OPRATO"), QStringLiteral("SAATV"),
                              QStringLiteral("TARIKV")}),
             {orNull(stored("NUMFAM")), orNull(stored("SHOMAR")), orNull(stored("NUMEFR")), orNull(stored("NUMEOP")),
              orNull(stored("SAAT")), orNull(stored("TARIKH")), orNull(stored("JAMBAH")), orNull(stored("JAMTOT")),
              orNull(stored("TOZIHT")), orZero(stored("TAKHFI")), orZero(stored("AVAREZ")), orZero(stored("KHDAMA")),
              eightDigitDate(stamps.today), stamps.operatorName, stamps.clock, stamps.today});

    // The document's rows move their goods back: a purchase's leave their location, a
    // return's come back to it. An imported purchase never moved stock.
    const bool movesStock = !purchase || stored("STOCKMOVED").toInt() == 1;
    if (movesStock) {
        struct Row {
            qint64 code;
            QVariant quantity;
            QString location;
            int radef;
        };
        QList<Row> rows;
        {
            QSqlQuery q = db::exec(QStringLiteral("SELECT \"COD1\", \"NAMBER\", \"ANTGAL\", \"RADEF\" FROM %1 "
                                                  "WHERE \"NUMFA\" = ? ORDER BY \"RADEF\"")
                                       .arg(db::quoted(savedRowsTable(family))),
                                   {numfa});
            while (q.next())
                rows.append({q.value(0).toLongLong(), q.value(1), q.value(2).toString(), q.value(3).toInt()});
        }
        db::StockDocumentPosting posting;
        for (const Row &row : rows) {
            const auto quantity = Quantity::fromVariant(row.quantity);
            if (!quantity && !row.quantity.isNull())
                throw db::DbError(QStringLiteral("unreadable quantity on row %1").arg(row.radef),
                                  QStringLiteral("تعداد رديف %1 عدد نيست.").arg(row.radef));
            posting.applyRowStockEffect(row.code, row.location.isEmpty() ? QStringLiteral("0") : row.location,
                                        quantity.value_or(Quantity()), purchase ? -1 : 1);
        }
    }
    if (afterStockUndo)
        afterStockUndo();

    db::exec(QStringLiteral("DELETE FROM %1 WHERE \"NUMFA\" = ?").arg(db::quoted(savedRowsTable(family))), {numfa});
    QSqlQuery gone = db::exec(QStringLiteral("DELETE FROM %1 WHERE \"NUMFA\" = ?").arg(db::quoted(headerTable(family))),
                              {numfa});
    if (gone.numRowsAffected() < 1)
        throw db::DbError(QStringLiteral("document %1 deleted meanwhile").arg(numfa),
                          QStringLiteral("اين فاکتور در ايستگاه ديگري حذف شده است."));
    deleteWorkingRows(family, stamps.operatorKey);
    if (purchase)
        db::exec(QStringLiteral("DELETE FROM \"FAA\" WHERE \"OPRATO\" = ?"), {stamps.operatorKey});
    tx.commit();
    return Deletion::Deleted;
}

} // namespace tarvan::purchasing
