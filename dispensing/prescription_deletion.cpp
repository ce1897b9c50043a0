// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/prescription_deletion.h"

#include "catalogue/item_reader.h"
#include "db/database.h"
#include "db/insert_statement.h"
#include "db/quantity.h"
#include "db/schema.h"
#include "db/stock_document_posting.h"
#include "db/transaction.h"
#include "insurers/coverage_decision.h"
#include "dispensing/prescription_dates.h"
#include "dispensing/prescription_save.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>

namespace tarvan::dispensing {

namespace {

struct DeletionRefusal {
    QString message;
};

// The header columns the archive keeps, each as the text the header holds.
const QStringList &archivedColumns()
{
    static const QStringList l{
        QStringLiteral("TARIKS"), QStringLiteral("SAATSA"), QStringLiteral("NUMEOP"), QStringLiteral("SHOMAR"),
        QStringLiteral("NOEFRO"), QStringLiteral("NUMEBK"), QStringLiteral("NUMEBB"), QStringLiteral("NUMBEM"),
        QStringLiteral("NUMSAF"), QStringLiteral("AKHTEP"), QStringLiteral("NUNZAM"), QStringLiteral("NUMEPZ"),
        QStringLiteral("NUMEPB"), QStringLiteral("TAKHAS"), QStringLiteral("JAMBAH"), QStringLiteral("SAHMBE"),
        QStringLiteral("SAHMSA"), QStringLiteral("GHABEL"), QStringLiteral("AKHTEL"), QStringLiteral("HAGHFA"),
        QStringLiteral("TAKHFI"), QStringLiteral("JAMTOT"), QStringLiteral("MAAZAD"), QStringLiteral("JAMBEM"),
    };
    return l;
}

struct GivenBackLine {
    int lineNumber = 0;
    qint64 item = 0;
    Quantity quantity;
};

// The header as stored now, its row locked on PostgreSQL so that a second deletion or an
// edit save of it waits for this one. Nothing when it is gone.
std::optional<QSqlRecord> lockedHeader(qint64 number)
{
    QString sql = QStringLiteral("SELECT * FROM \"C2\" WHERE \"NUMFA\" = ?");
    if (db::Database::dialect() == db::Dialect::PostgreSQL)
        sql += QStringLiteral(" FOR UPDATE");
    QSqlQuery q = db::exec(sql, {number});
    if (!q.next())
        return std::nullopt;
    return q.record();
}

// Whether the save of this header took stock. Headers saved before that was recorded follow
// the rule the edit save applies to them: the stock switch, and never for "NIS".
bool saveMovedStock(const QSqlRecord &header, bool stockKeeping)
{
    const QVariant moved = header.value(QStringLiteral("KASRMOJODI"));
    if (moved.isNull())
        return stockKeeping && header.value(QStringLiteral("NOEFRO")).toString() != save_texts::NoStockSaleType;
    return moved.toInt() != 0;
}

// The lines that give stock back, each checked before anything moves: its item must be in D
// with a pharmacy counter, and its quantity readable.
QList<GivenBackLine> linesGivingBack(qint64 number)
{
    QSqlQuery q = db::exec(QStringLiteral("SELECT \"RADEF\", \"COD1\", \"NAMBER\", \"MOSHAB\" FROM \"C22\" "
                                          "WHERE \"NUMFA\" = ? ORDER BY \"RADEF\", \"PRIMAR\""),
                           {number});
    QList<GivenBackLine> lines;
    while (q.next()) {
        if (q.value(3).toString() == coverage_texts::SimilarDrug)
            continue; // dispensed as a similar drug: its save took nothing
        GivenBackLine line;
        line.lineNumber = q.value(0).toInt();
        const auto code = Quantity::fromVariant(q.value(1));
        if (!code || code->hundredths() % 100 != 0)
            throw DeletionRefusal{
                QStringLiteral("رديف %1 نسخه کد کالا ندارد؛ موجودي آن برگردانده نمي شود و نسخه حذف نشد.")
                    .arg(line.lineNumber)};
        line.item = code->hundredths() / 100;
        const auto quantity = Quantity::fromVariant(q.value(2));
        if (!quantity)
            throw DeletionRefusal{QStringLiteral("تعداد رديف %1 نسخه خوانا نيست؛ نسخه حذف نشد.").arg(line.lineNumber)};
        line.quantity = *quantity;
        lines << line;
    }
    for (const GivenBackLine &line : std::as_const(lines)) {
        const std::optional<catalogue::Item> item = catalogue::readItem(line.item, catalogue::ItemView::Stock);
        if (!item)
            throw DeletionRefusal{
                QStringLiteral(
                    "کالاي رديف %1 (کد %2) در فهرست کالاها نيست؛ موجودي آن برگردانده نمي شود و نسخه حذف نشد.")
                    .arg(line.lineNumber)
                    .arg(line.item)};
        if (!item->supdru)
            throw DeletionRefusal{QStringLiteral("موجودي داروخانه کالاي رديف %1 (کد %2) خالي است؛ نسخه حذف نشد.")
                                      .arg(line.lineNumber)
                                      .arg(line.item)};
    }
    return lines;
}

void deleteReceptionRow(const QString &prescriptionNumber)
{
    const QVariant key = db::scalar(QStringLiteral("SELECT \"PRIM\" FROM \"PDARMANGAH\" WHERE \"SHOMAR\" = ? ORDER BY \"PRIM\""),
                                    {prescriptionNumber});
    if (key.isValid())
        db::exec(QStringLiteral("DELETE FROM \"PDARMANGAH\" WHERE \"PRIM\" = ?"), {key});
}

void archive(const QSqlRecord &header, const DeletionRequest &request)
{
    QStringList columns;
    QVariantList values;
    const auto put = [&](const QString &column, const QString &value) {
        if (value.isEmpty())
            return; // an empty value leaves the column unset
        columns << column;
        values << value;
    };
    for (const QString &column : archivedColumns())
        put(column, Quantity::displayTextOf(header.value(column)));
    put(QStringLiteral("TARIK1"), compactOfSavedDate(header.value(QStringLiteral("TARIKS")).toString()));
    put(QStringLiteral("OPRATO"), request.operatorName);
    put(QStringLiteral("SAATSV"), request.time);
    put(QStringLiteral("TARIKV"), request.today);
    db::exec(db::insertStatement(QStringLiteral("ZC2"), columns), values);
}

QString failureMessage(const db::DbError &error)
{
    const QString notDeleted = QStringLiteral("نسخه حذف نشد و هيچ چيز از آن تغيير نکرد");
    if (error.hasPersianMessage())
        return notDeleted + QStringLiteral(". ") + error.persianMessage();
    return notDeleted + QStringLiteral(". خطاي بانک اطلاعاتي رخ داد: دوباره حذف را بزنيد و اگر باز هم حذف نشد "
                                       "به مسئول سيستم خبر دهيد.");
}

} // namespace

QString registrationTrackingCode(qint64 number)
{
    // Lines registered without a tracking code carry "." (or the column's "-").
    QSqlQuery q = db::exec(QStringLiteral("SELECT \"DOZ1\" FROM \"C22\" WHERE \"NUMFA\" = ? ORDER BY \"RADEF\""),
                           {number});
    while (q.next()) {
        const QString code = q.value(0).toString().trimmed();
        if (!code.isEmpty() && code != QLatin1String(".") && code != QLatin1String("-"))
            return code;
    }
    return {};
}

DeletionResult deletePrescription(const DeletionRequest &request)
{
    DeletionResult result;
    try {
        db::Transaction tx;
        const std::optional<QSqlRecord> header = lockedHeader(request.number);
        if (!header) {
            result.message = QStringLiteral("اين نسخه در ايستگاه ديگري حذف شده است.");
            return result;
        }
        const qint64 key = header->value(QStringLiteral("PRIMAR")).toLongLong();
        if (db::exec(QStringLiteral("DELETE FROM \"C2\" WHERE \"PRIMAR\" = ?"), {key}).numRowsAffected() != 1) {
            result.message = QStringLiteral("اين نسخه در ايستگاه ديگري حذف شده است.");
            return result;
        }

        const bool giveBack = saveMovedStock(*header, request.stockKeeping);
        const QList<GivenBackLine> lines = giveBack ? linesGivingBack(request.number) : QList<GivenBackLine>();

        if (request.directReception)
            deleteReceptionRow(Quantity::displayTextOf(header->value(QStringLiteral("SHOMAR"))));
        archive(*header, request);

        if (giveBack) {
            // Back in the direction the save took it: a sale's stock returns to the pharmacy,
            // a return's goes out again. The items are locked in code order first, as every
            // document locks them.
            const bool isReturn = isReturnSaleType(header->value(QStringLiteral("NOEFRO")).toString());
            db::StockDocumentPosting posting;
            QList<qint64> codes;
            for (const GivenBackLine &line : lines)
                codes << line.item;
            posting.lockItems(codes);
            for (const GivenBackLine &line : lines)
                posting.move(line.item, db::Location::Pharmacy, isReturn ? -line.quantity : line.quantity);
        }

        db::exec(QStringLiteral("DELETE FROM \"C22\" WHERE \"NUMFA\" = ?"), {request.number});
        db::exec(QStringLiteral("DELETE FROM \"C\" WHERE \"OPRATO\" = ?"), {request.operatorKey});
        tx.commit();
        result.deleted = true;
        result.stockGivenBack = giveBack;
        return result;
    } catch (const DeletionRefusal &r) {
        result.message = r.message;
        return result;
    } catch (const db::DbError &e) {
        result.message = failureMessage(e);
        return result;
    }
}

} // namespace tarvan::dispensing
