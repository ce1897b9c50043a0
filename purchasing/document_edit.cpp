// SPDX-License-Identifier: GPL-3.0-or-later
#include "purchasing/document_edit.h"

#include "catalogue/item_reader.h"
#include "db/row_reader.h"
#include "db/insert_statement.h"
#include "db/money.h"
#include "db/schema.h"
#include "db/tables.h"
#include "db/statement_cache.h"
#include "db/transaction.h"
#include "purchasing/document_header.h"
#include "purchasing/registration.h"
#include "purchasing/row_entry.h"
#include "shell/options.h"
#include "shell/session.h"

#include <QSet>

namespace tarvan::purchasing {

namespace {

const QString Unsettled = QStringLiteral("بلاتکليف");

// A purchase row loaded for edit shows the item's counters now and as they will be once the
// saved row is taken back out; the item master is only read.
void refreshSnapshots(const QString &operatorKey)
{
    const QStringList counters = db::stockCounterColumns();
    QStringList sets;
    for (const QString &c : counters)
        sets << QStringLiteral("%1 = ?").arg(db::quoted(c));
    for (const QString &c : counters)
        sets << QStringLiteral("%1 = ?").arg(db::quoted(QStringLiteral("1") + c));
    const QString update = QStringLiteral("UPDATE \"FA\" SET %1 WHERE \"OPRATO\" = ? AND \"RADEF\" = ?")
                               .arg(sets.join(QStringLiteral(", ")));
    for (const DocumentRow &row : operatorRows(Family::Purchase, workingTable(Family::Purchase), operatorKey)) {
        QVariantList params;
        // An item no longer in the master has no counters: its snapshots stay empty.
        if (const auto stored = db::StockDocumentPosting().storedCountersNow(row.code())) {
            const db::StockCounters before = db::StockDocumentPosting::countersFrom(row.code(), *stored);
            const Quantity quantity = Quantity::fromVariant(row.value("NAMBER")).value_or(Quantity());
            const db::StockCounters after = countersAfter(before, row.value("ANTGAL").toString(), -quantity);
            for (const QString &c : counters)
                params << before.value(c).toSqlValue();
            for (const QString &c : counters)
                params << after.value(c).toSqlValue();
        } else {
            for (int i = 0; i < counters.size() * 2; ++i)
                params << QVariant();
        }
        params << operatorKey << row.radef();
        db::writeCached(update, params);
    }
}

} // namespace

bool changeAllowed(bool managementOnly, const QString &jobCode, const QString &documentDate, const QString &today)
{
    if (!managementOnly || jobCode == QLatin1String("1") || jobCode == QLatin1String("25"))
        return true;
    return documentDate == today;
}

bool sessionMayChange(const QString &documentDate)
{
    const bool managementOnly = Options::instance().load(QStringLiteral("APRIN1"), QStringLiteral("NK"));
    return changeAllowed(managementOnly, Session::instance().jobCode(), documentDate,
                         Session::instance().persianDate());
}

QSqlRecord savedHeader(Family family, qint64 numfa)
{
    db::CachedQuery q =
        db::execCached(QStringLiteral("SELECT * FROM %1 WHERE \"NUMFA\" = ?").arg(db::quoted(headerTable(family))), {numfa});
    return q.next() ? q.record() : QSqlRecord();
}

db::DbError changedElsewhere(Family family, qint64 numfa, bool deletion)
{
    const bool changed = headerVersion(family).current(numfa).has_value();
    QString text;
    if (changed)
        text = deletion ? QStringLiteral("اين فاکتور در ايستگاه ديگري ويرايش شده است؛ چيزي تغيير نکرد.")
                        : QStringLiteral("اين فاکتور در ايستگاه ديگري ويرايش شده است؛ آن را دوباره باز کنيد.");
    else if (family == Family::Purchase)
        text = deletion ? QStringLiteral("اين فاکتور در ايستگاه ديگري حذف شده است؛ چيزي تغيير نکرد.")
                        : QStringLiteral("اين فاکتور در ايستگاه ديگري حذف شده است؛ ويرايش ثبت نشد.");
    else
        // A return's header takes a new key at every edit save, so a key that is gone may
        // have been edited as well as deleted.
        text = deletion ? QStringLiteral("اين فاکتور در ايستگاه ديگري ويرايش يا حذف شده است؛ چيزي تغيير نکرد.")
                        : QStringLiteral("اين فاکتور در ايستگاه ديگري ويرايش يا حذف شده است؛ ويرايش ثبت نشد.");
    return db::DbError(QStringLiteral("document %1 changed or deleted at another workstation").arg(numfa), text);
}

DocumentEditLoad loadForEdit(Family family, qint64 numfa, const QString &operatorKey)
{
    const QString list = db::quotedList(documentRowColumns(family));
    const QString working = db::quoted(workingTable(family));
    const QString copy = db::quoted(editCopyTable(family));
    db::Transaction tx;
    // The version is read before the rows: rows newer than the version make the edit save
    // refuse, never the other way round.
    const QSqlRecord header = savedHeader(family, numfa);
    if (header.isEmpty())
        throw db::DbError(QStringLiteral("document %1 no longer saved").arg(numfa),
                          QStringLiteral("اين فاکتور در ايستگاه ديگري حذف شده است."));
    if (!sessionMayChange(header.value(QStringLiteral("TARIKH")).toString()))
        return {};
    const qint64 version = header.value(headerVersionColumn()).toLongLong();

    db::writeCached(QStringLiteral("DELETE FROM %1 WHERE \"OPRATO\" = ?").arg(copy), {operatorKey});
    // Search mode has emptied the working rows; rows left by another window of the same
    // operator must not join the document.
    deleteWorkingRows(family, operatorKey);
    db::writeCached(QStringLiteral("INSERT INTO %1 (%2, \"OPRATO\") SELECT %2, ? FROM %3 WHERE \"NUMFA\" = ? ORDER BY \"RADEF\"")
                        .arg(working, list, db::quoted(savedRowsTable(family))),
                    {operatorKey, numfa});
    if (family == Family::Purchase)
        refreshSnapshots(operatorKey);
    db::writeCached(QStringLiteral("INSERT INTO %1 (%2, \"OPRATO\") SELECT %2, \"OPRATO\" FROM %3 WHERE \"OPRATO\" = ? "
                                   "ORDER BY \"RADEF\"")
                        .arg(copy, list, working),
                    {operatorKey});
    tx.commit();
    return {true, version};
}

EditSave saveEdit(Family family, qint64 numfa, qint64 loadedVersion, const EditBoxes &boxes,
                  const std::function<void()> &afterFirstLoop)
{
    const bool purchase = family == Family::Purchase;
    const QString op = boxes.operatorKey;
    db::Transaction tx;

    // First of all the header, claimed at the version the load read: a second workstation's
    // edit save or deletion of the same document waits here, or finds the version raised.
    const QStringList storedColumns{QStringLiteral("SHOMAR"), QStringLiteral("NUMEOP"), QStringLiteral("TARIKH"),
                                    QStringLiteral("SAAT"),   QStringLiteral("NUMFAM"), QStringLiteral("NUMEFR"),
                                    purchase ? QStringLiteral("STOCKMOVED") : QStringLiteral("TARIKM")};
    const std::optional<QVariantList> header = headerVersion(family).updateReturning(numfa, loadedVersion, {}, storedColumns);
    if (!header)
        throw changedElsewhere(family, numfa, false);
    const auto stored = [&](const char *column) { return header->at(storedColumns.indexOf(QString::fromLatin1(column))); };

    QList<DocumentRow> working = operatorRows(family, workingTable(family), op);
    if (working.isEmpty())
        return {}; // rolled back: the version stays as it was
    QList<DocumentRow> copy = operatorRows(family, editCopyTable(family), op);

    const QVariant discount = footerAmount(boxes.discount, true);
    const QVariant duties = footerAmount(boxes.duties, true);
    const QVariant services = footerAmount(boxes.services, true);
    const QVariant goods = footerAmount(boxes.goods, false);
    const QVariant grand = footerAmount(boxes.grand, false);

    // A purchase takes the saved version out and puts the edited one in; a return first
    // takes out the edited version, then puts the saved one back. The final counters are the
    // same; the snapshots the new saved rows keep are those of the working rows' loop. An
    // imported purchase never moved stock, so its edit moves none either.
    const bool movesStock = !purchase || stored("STOCKMOVED").toInt() == 1;
    if (movesStock) {
        db::StockDocumentPosting posting;
        posting.lockItems(itemCodes(copy + working));
        if (purchase) {
            for (DocumentRow &row : copy)
                postRow(posting, row, -1);
            if (afterFirstLoop)
                afterFirstLoop();
            QSet<qint64> dated;
            for (DocumentRow &row : working)
                postRow(posting, row, 1, purchasedItemValues(row, dated));
        } else {
            for (DocumentRow &row : working)
                postRow(posting, row, -1);
            if (afterFirstLoop)
                afterFirstLoop();
            for (DocumentRow &row : copy)
                postRow(posting, row, 1);
        }
    } else if (afterFirstLoop) {
        afterFirstLoop();
    }

    db::writeCached(QStringLiteral("DELETE FROM %1 WHERE \"NUMFA\" = ?").arg(db::quoted(savedRowsTable(family))), {numfa});
    db::writeCached(QStringLiteral("DELETE FROM %1 WHERE \"OPRATO\" = ?").arg(db::quoted(editCopyTable(family))), {op});

    const QString date = stored("TARIKH").toString();
    const QVariant shomar = stored("SHOMAR");
    const QString supplier = purchase ? boxes.supplier : stored("NUMEFR").toString();
    const QString reference = purchase ? boxes.referenceNumber : stored("NUMFAM").toString();
    const QVariant remarks = purchase ? textOrNull(boxes.remarks)
                                      : QVariant(boxes.remarks.isNull() ? QStringLiteral("") : boxes.remarks);
    const QVariantList edited{textOrNull(reference), textOrNull(supplier), textOrNull(date), textOrNull(eightDigitDate(date)),
                              goods, discount, duties, services, grand, remarks, QStringLiteral("ويرايش"), textOrNull(op),
                              textOrNull(boxes.clock), textOrNull(boxes.today)};
    EditSave result;
    result.saved = true;
    if (purchase) {
        // The invoice keeps its number: its header is rewritten in place. The list report's
        // and the import's mark does not survive an edit.
        db::writeCached(QStringLiteral("UPDATE \"FA2\" SET \"NUMFAM\" = ?, \"NUMEFR\" = ?, \"TARIKH\" = ?, \"TARIK1\" = ?, "
                                       "\"JAMBAH\" = ?, \"TAKHFI\" = ?, \"AVAREZ\" = ?, \"KHDAMA\" = ?, \"JAMTOT\" = ?, "
                                       "\"TOZIHT\" = ?, \"VRAISH\" = ?, \"NUMEOV\" = ?, \"SAATV\" = ?, \"TARIKV\" = ?, "
                                       "\"OPRATO\" = NULL WHERE \"NUMFA\" = ?"),
                        edited + QVariantList{numfa});
        result.numfa = numfa;
    } else {
        // A return's header takes a new key; it carries on the raised version.
        db::writeCached(QStringLiteral("DELETE FROM \"BA2\" WHERE \"NUMFA\" = ?"), {numfa});
        const QStringList columns{QStringLiteral("NUMFAM"), QStringLiteral("NUMEFR"), QStringLiteral("TARIKH"),
                                  QStringLiteral("TARIK1"), QStringLiteral("JAMBAH"), QStringLiteral("TAKHFI"),
                                  QStringLiteral("AVAREZ"), QStringLiteral("KHDAMA"), QStringLiteral("JAMTOT"),
                                  QStringLiteral("TOZIHT"), QStringLiteral("VRAISH"), QStringLiteral("NUMEOV"),
                                  QStringLiteral("SAATV"),  QStringLiteral("TARIKV"), QStringLiteral("SHOMAR"),
                                  QStringLiteral("NUMEOP"), QStringLiteral("SAAT"),   QStringLiteral("TARIKM"),
                                  headerVersionColumn()};
        result.numfa = db::insertReturningKeyCached(db::insertStatement(QStringLiteral("BA2"), columns), QStringLiteral("NUMFA"),
                                                    edited + QVariantList{shomar, stored("NUMEOP"), stored("SAAT"),
                                                                          stored("TARIKM"), loadedVersion + 1});
    }

    // The new saved rows, with the snapshots the stock loop has just computed.
    insertSavedRows(family, working, result.numfa, stored("SAAT"), textOrNull(date), textOrNull(supplier));
    deleteWorkingRows(family, op);

    // Only the document's own ledger row, the newest of its number and kind, and only while
    // it is unsettled: a deleted return's row keeps the number the next return takes.
    const QString kind = purchase ? QStringLiteral("خريد") : QStringLiteral("برگشت ازخريد");
    db::writeCached(QStringLiteral("UPDATE \"HESAAB\" SET \"JAMTOT\" = ?, %1 = ? WHERE \"SABT\" = ? AND \"PRIMAR\" = "
                                   "(SELECT MAX(\"PRIMAR\") FROM \"HESAAB\" WHERE \"SHOMAR\" = ? AND \"NOEFAC\" = ?)")
                        .arg(db::quoted(purchase ? QStringLiteral("BESTAN") : QStringLiteral("BEDHKR"))),
                    {grand, grand, Unsettled, shomar, kind});
    tx.commit();
    return result;
}

void abandonEdit(Family family, const QString &operatorKey)
{
    db::Transaction tx;
    deleteWorkingRows(family, operatorKey);
    db::writeCached(QStringLiteral("DELETE FROM %1 WHERE \"OPRATO\" = ?").arg(db::quoted(editCopyTable(family))),
                    {operatorKey});
    tx.commit();
}

} // namespace tarvan::purchasing
