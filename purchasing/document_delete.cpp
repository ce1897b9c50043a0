// SPDX-License-Identifier: GPL-3.0-or-later
#include "purchasing/document_delete.h"

#include "db/row_reader.h"
#include "db/insert_statement.h"
#include "db/schema.h"
#include "db/statement_cache.h"
#include "db/transaction.h"
#include "purchasing/document_edit.h"
#include "purchasing/document_header.h"
#include "purchasing/null_values.h"
#include "purchasing/registration.h"

#include <QSqlRecord>

namespace tarvan::purchasing {

namespace {

QVariant orZero(const QVariant &value)
{
    return value.isNull() || value.toString().isEmpty() ? QVariant(qint64(0)) : value;
}

} // namespace

Deletion deleteDocument(Family family, qint64 numfa, qint64 listedVersion, const DeletionStamps &stamps,
                        const std::function<void()> &afterStockUndo)
{
    const bool purchase = family == Family::Purchase;
    const QStringList archived{QStringLiteral("NUMFAM"), QStringLiteral("SHOMAR"), QStringLiteral("NUMEFR"),
                               QStringLiteral("NUMEOP"), QStringLiteral("SAAT"),   QStringLiteral("TARIKH"),
                               QStringLiteral("JAMBAH"), QStringLiteral("JAMTOT"), QStringLiteral("TOZIHT"),
                               QStringLiteral("TAKHFI"), QStringLiteral("AVAREZ"), QStringLiteral("KHDAMA")};
    QStringList read = archived;
    if (purchase)
        read << QStringLiteral("STOCKMOVED");
    db::Transaction tx;
    // The header goes first, and only at the version the list showed.
    const std::optional<QVariantList> header = headerVersion(family).deleteReturning(numfa, listedVersion, read);
    if (!header)
        throw changedElsewhere(family, numfa, true);
    const auto stored = [&](const char *column) { return header->at(read.indexOf(QString::fromLatin1(column))); };
    if (!sessionMayChange(stored("TARIKH").toString()))
        return Deletion::Refused; // rolled back: the header stays

    QVariantList archive;
    for (int i = 0; i < archived.size(); ++i)
        archive << (i < 9 ? orNull(header->at(i)) : orZero(header->at(i)));
    archive << eightDigitDate(stamps.today) << stamps.operatorName << stamps.clock << stamps.today;
    db::writeCached(db::insertStatement(purchase ? QStringLiteral("ZFA2") : QStringLiteral("ZBA2"),
                              archived + QStringList{QStringLiteral("TARIK1"), QStringLiteral("OPRATO"),
                                                     QStringLiteral("SAATV"), QStringLiteral("TARIKV")}),
                    archive);

    // The document's rows move their goods back: a purchase's leave their location, a
    // return's come back to it. An imported purchase never moved stock.
    const bool movesStock = !purchase || stored("STOCKMOVED").toInt() == 1;
    if (movesStock) {
        QList<DocumentRow> rows = savedDocumentRows(family, numfa);
        db::StockDocumentPosting posting;
        posting.lockItems(itemCodes(rows));
        for (DocumentRow &row : rows)
            postRow(posting, row, purchase ? -1 : 1);
    }
    if (afterStockUndo)
        afterStockUndo();

    db::writeCached(QStringLiteral("DELETE FROM %1 WHERE \"NUMFA\" = ?").arg(db::quoted(savedRowsTable(family))), {numfa});
    deleteWorkingRows(family, stamps.operatorKey);
    if (purchase)
        db::writeCached(QStringLiteral("DELETE FROM \"FAA\" WHERE \"OPRATO\" = ?"), {stamps.operatorKey});
    tx.commit();
    return Deletion::Deleted;
}

} // namespace tarvan::purchasing
