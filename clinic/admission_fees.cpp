// SPDX-License-Identifier: GPL-3.0-or-later
#include "clinic/admission_fees.h"

#include "dispensing/reception_texts.h"
#include "db/database.h"
#include "db/insert_statement.h"
#include "db/money.h"
#include "db/saved_text.h"
#include "db/text_fold.h"
#include "db/transaction.h"
#include "db/typed_number.h"

namespace tarvan::clinic {

namespace {

const QString ManagementJobCode = QStringLiteral("1");

// Taking the admission's row first orders every fee change of one admission behind the
// others, on PostgreSQL as on SQLite (whose write transactions are serial anyway); later
// statements then read what the earlier change committed.
const QString LockAdmissionSql[] = {
    QStringLiteral("SELECT \"NOF\", \"VISITSHOD1\" FROM \"PPDARMANGAH\" WHERE \"PRIMAR\" = ?"),
    QStringLiteral("SELECT \"NOF\", \"VISITSHOD1\" FROM \"PPDARMANGAH\" WHERE \"PRIMAR\" = ? FOR UPDATE"),
};
const QString RaiseTotalSql = QStringLiteral(
    "UPDATE \"PPDARMANGAH\" SET \"MABLAGHKOL\" = COALESCE(\"MABLAGHKOL\", 0) + ? WHERE \"PRIMAR\" = ?");
const QString GroupFeeRowSql = QStringLiteral(
    "SELECT \"PRIM\" FROM \"PDARMANGAH\" WHERE \"PRIMAR\" = ? AND \"grohcar\" = ? ORDER BY \"PRIM\" LIMIT 1");
const QString InsertAddedFeeSql =
    db::insertStatement(QStringLiteral("PDARMANGAH"), {QStringLiteral("PRIMAR"), QStringLiteral("MABLAG"),
                                                       QStringLiteral("HAGHTANI"), QStringLiteral("grohcar")});
// %1 is the log table, ZPDARMANGAH or ZPDARMANGAH1.
const QString LogFeeRowSql = QStringLiteral(
    "INSERT INTO \"%1\" (\"PRIM\", \"PRIMAR\", \"MABLAG\", \"HAGHTANI\", \"grohcar\", \"TARIKHHAZF\", \"SAATHAZF\", "
    "\"OPERATORHAZF\") SELECT \"PRIM\", \"PRIMAR\", \"MABLAG\", \"HAGHTANI\", \"grohcar\", ?, ?, ? "
    "FROM \"PDARMANGAH\" WHERE \"PRIM\" = ?");
const QString LogNoFeeRowSql =
    db::insertStatement(QStringLiteral("ZPDARMANGAH"),
                        {QStringLiteral("TARIKHHAZF"), QStringLiteral("SAATHAZF"), QStringLiteral("OPERATORHAZF")});
const QString RaiseFeeRowSql = QStringLiteral(
    "UPDATE \"PDARMANGAH\" SET \"MABLAG\" = COALESCE(\"MABLAG\", 0) + ? WHERE \"PRIM\" = ?");
const QString MarkReceivedSql = QStringLiteral(
    "UPDATE \"PDARMANGAH\" SET \"DARYAFT\" = ? WHERE \"PRIM\" = ? AND \"TAVIL\" = ?");
const QString FeeRowSql = QStringLiteral(
    "SELECT \"PRIMAR\", \"grohcar\", \"SAATS\" FROM \"PDARMANGAH\" WHERE \"PRIM\" = ?");
const QString LowerTotalSql = QStringLiteral(
    "UPDATE \"PPDARMANGAH\" SET \"MABLAGHKOL\" = COALESCE(\"MABLAGHKOL\", 0) - "
    "(SELECT COALESCE(\"MABLAG\", 0) FROM \"PDARMANGAH\" WHERE \"PRIM\" = ?) WHERE \"PRIMAR\" = ?");
const QString DeleteFeeRowSql = QStringLiteral("DELETE FROM \"PDARMANGAH\" WHERE \"PRIM\" = ?");
const QString FeeSumSql = QStringLiteral("SELECT SUM(\"MABLAG\") FROM \"PDARMANGAH\" WHERE \"PRIMAR\" = ?");
const QString FeeRowsOfSql = QStringLiteral("SELECT \"PRIM\" FROM \"PDARMANGAH\" WHERE \"PRIMAR\" = ? ORDER BY \"PRIM\"");
const QString LogAdmissionSql = QStringLiteral(
    "INSERT INTO \"ZPPDARMANGAH\" (\"PRIMAR\", \"NAMEBEMAR\", \"SHIFT\", \"NAMEBEMARB\", \"CODMLI\", \"NUMBARDAFTAR\", "
    "\"RILATION\", \"TRIKHP\", \"SAATP\", \"paziresh\", \"NUMBERPZ\", \"NAMEPZ\", \"NAMEPZB\", \"TAKHASOSPZ\", "
    "\"MABLAGHKOL\", \"medical_id\", \"NAMECO\", \"grohcar\", \"pasword\", \"TAREFE\", \"TOZIHAT\", \"CN\", \"VAZEYT\", "
    "\"NOF\", \"TARIKHHAZF\", \"SAATHAZF\", \"OPERATOR\") "
    "SELECT CAST(\"PRIMAR\" AS TEXT), \"NAMEBEMAR\", \"SHIFT\", \"NAMEBEMARB\", \"CODMLI\", \"NUMBARDAFTAR\", "
    "\"RILATION\", \"TRIKHP\", \"SAATP\", \"paziresh\", CAST(\"NUMBERPZ\" AS TEXT), \"NAMEPZ\", \"NAMEPZB\", "
    "\"TAKHASOSPZ\", CAST(\"MABLAGHKOL\" AS TEXT), \"medical_id\", \"NAMECO\", \"grohcar\", \"pasword\", "
    "CAST(\"TAREFE\" AS TEXT), \"TOZIHAT\", CAST(\"CN\" AS TEXT), \"VAZEYT\", \"NOF\", ?, ?, ? "
    "FROM \"PPDARMANGAH\" WHERE \"PRIMAR\" = ?");
const QString DeleteFeeRowsOfSql = QStringLiteral("DELETE FROM \"PDARMANGAH\" WHERE \"PRIMAR\" = ?");
const QString DeleteAdmissionSql = QStringLiteral("DELETE FROM \"PPDARMANGAH\" WHERE \"PRIMAR\" = ?");

struct LockedAdmission {
    bool exists = false;
    QString plan;
    QString visit;
};

LockedAdmission lockAdmission(qint64 admission)
{
    const bool pg = db::Database::dialect() == db::Dialect::PostgreSQL;
    QSqlQuery q = db::exec(LockAdmissionSql[pg ? 1 : 0], {admission});
    if (!q.next())
        return {};
    return {true, q.value(0).toString(), q.value(1).toString()};
}

QVariantList stampValues(const ChangeStamp &stamp)
{
    const QString table = QStringLiteral("ZPDARMANGAH");
    return {db::savedText(table, QStringLiteral("TARIKHHAZF"), stamp.date, db::TextKind::Digits),
            db::savedText(table, QStringLiteral("SAATHAZF"), stamp.time, db::TextKind::Digits),
            db::savedText(table, QStringLiteral("OPERATORHAZF"), stamp.receptionist)};
}

} // namespace

FeeChange addAmount(qint64 admission, const QString &group, const QString &amount, const QString &technicalFee,
                    const ChangeStamp &stamp)
{
    const OptionalTyped<Rials> typedAmount = parseOptionalRials(amount, Separators::BlanksIgnored);
    if (typedAmount.blank)
        return FeeChange::NoAmount;
    const std::optional<Rials> added = typedAmount.value;
    const std::optional<Rials> fee = parseOptionalRials(technicalFee, Separators::BlanksIgnored).orZero();
    if (!added || !fee)
        return FeeChange::BadAmount;
    const QVariantList stamped = stampValues(stamp);
    const QString groupText = db::savedText(QStringLiteral("PDARMANGAH"), QStringLiteral("grohcar"), group);

    db::Transaction tx;
    if (!lockAdmission(admission).exists)
        return FeeChange::Gone;
    db::exec(RaiseTotalSql, {added->toSqlValue(), admission});
    const QVariant row = db::scalar(GroupFeeRowSql, {admission, groupText});
    if (row.isValid()) {
        db::exec(LogFeeRowSql.arg(QStringLiteral("ZPDARMANGAH1")), stamped + QVariantList{row});
        db::exec(RaiseFeeRowSql, {added->toSqlValue(), row});
    } else {
        db::exec(InsertAddedFeeSql, {admission, added->toSqlValue(), fee->toSqlValue(), groupText});
    }
    tx.commit();
    return FeeChange::Done;
}

bool markReceived(qint64 feeRow, bool received)
{
    // Judged on the row as stored: the pharmacy may have delivered meanwhile.
    const QString mark = received ? reception_texts::Paid : reception_texts::NotPaid;
    return db::exec(MarkReceivedSql, {mark, feeRow, reception_texts::NotDelivered}).numRowsAffected() > 0;
}

FeeChange removeFeeRow(qint64 feeRow, const QString &jobCode, const ChangeStamp &stamp)
{
    const QVariantList stamped = stampValues(stamp);
    // The row is read inside the transaction and read to its end: on SQLite a read still
    // open when the write begins makes the write fail at once whenever another workstation
    // has committed in between, instead of waiting its turn.
    db::Transaction tx;
    QVariant admission;
    QString group, time;
    {
        QSqlQuery row = db::exec(FeeRowSql, {feeRow});
        if (!row.next())
            return FeeChange::Gone;
        admission = row.value(0);
        group = row.value(1).toString();
        time = row.value(2).toString();
    }
    if (group == reception_texts::EmergencyGroup && jobCode != ManagementJobCode)
        return FeeChange::Refused;
    if (admission.isNull() || time != reception_texts::AddedFeeRowTime)
        return FeeChange::Refused;
    if (!lockAdmission(admission.toLongLong()).exists)
        return FeeChange::Gone;
    db::exec(LowerTotalSql, {feeRow, admission});
    db::exec(LogFeeRowSql.arg(QStringLiteral("ZPDARMANGAH")), stamped + QVariantList{feeRow});
    if (db::exec(DeleteFeeRowSql, {feeRow}).numRowsAffected() != 1)
        return FeeChange::Gone; // removed meanwhile: the guard rolls the rest back
    tx.commit();
    return FeeChange::Done;
}

std::optional<Rials> feeSum(qint64 admission)
{
    return storedRials(db::scalar(FeeSumSql, {admission}));
}

Deletion deleteAdmission(qint64 admission, const QString &jobCode, bool codeConfirmed, const ChangeStamp &stamp)
{
    const QVariantList stamped = stampValues(stamp);
    db::Transaction tx;
    const LockedAdmission locked = lockAdmission(admission);
    if (!locked.exists)
        return Deletion::Gone;
    if (locked.plan == reception_texts::OrgansPlan && jobCode != ManagementJobCode)
        return Deletion::Refused;
    if (locked.visit == reception_texts::Visited && !codeConfirmed)
        return Deletion::Refused;
    // Counted here, inside the transaction: a fee row another workstation added after the
    // list was loaded stops the deletion instead of being left without its admission.
    QList<qint64> fees;
    for (QSqlQuery q = db::exec(FeeRowsOfSql, {admission}); q.next();)
        fees << q.value(0).toLongLong();
    if (fees.size() > 1)
        return Deletion::SeveralFees;
    db::exec(LogAdmissionSql, stamped + QVariantList{admission});
    if (fees.isEmpty())
        db::exec(LogNoFeeRowSql, stamped);
    else
        db::exec(LogFeeRowSql.arg(QStringLiteral("ZPDARMANGAH")), stamped + QVariantList{fees.first()});
    db::exec(DeleteFeeRowsOfSql, {admission});
    db::exec(DeleteAdmissionSql, {admission});
    tx.commit();
    return Deletion::Deleted;
}

} // namespace tarvan::clinic
