// SPDX-License-Identifier: GPL-3.0-or-later
#include "cashdesk/cash_queue.h"

#include "cashdesk/card_paid.h"
#include "db/database.h"
#include "db/dialect.h"
#include "db/insert_statement.h"
#include "db/schema.h"
#include "db/transaction.h"
#include "db/typed_number.h"

#include <QSqlRecord>

namespace tarvan::cashdesk {

namespace {

const QString Columns = QStringLiteral(
    "\"NUMFA\", \"SHOMAR\", \"GHABEL\", \"TARIKS\", \"SAATSA\", \"NUMEBB\", \"NUMEBK\", \"NOEFRO\", "
    "\"NUMEOP\", \"VRAISH\", \"aas\", \"DRYFT\", \"SANDOGTAREKH\", \"SANDOGSAAT\", \"SANDOGOPRATOR\", "
    "\"SANDOGSAATEND\", \"SEFR2\", \"SEFR3\"");
const QString QueueOrder = QStringLiteral(" ORDER BY \"TARIKS\", \"SAATSA\", \"NUMFA\"");
const QString Unpaid = QStringLiteral("-");
const QString Received = QStringLiteral("$");

// The WHERE conditions and their bound values, built in the order the query names them.
struct QueueConditions {
    QStringList sql;
    QVariantList values;

    // A box's text as a prefix of a text column; an empty box asks for nothing.
    void textPrefix(const char *column, const QString &box)
    {
        if (box.isEmpty())
            return;
        sql << db::startsWithIgnoringCase(QString::fromLatin1(column));
        values << db::prefixPattern(box);
    }
    void numberPrefix(const char *column, const QString &box)
    {
        if (box.isEmpty())
            return;
        sql << db::numberStartsWith(QString::fromLatin1(column));
        values << db::prefixPattern(box);
    }
    void equals(const char *column, const QVariant &value)
    {
        sql << QStringLiteral("%1 = ?").arg(db::quoted(QString::fromLatin1(column)));
        values << value;
    }
    // The unpaid letter, compared through an expression: the letter's own index would lead
    // the engine through every unpaid sale of all days instead of the date's few.
    void unpaid()
    {
        sql << QStringLiteral("COALESCE(\"DRYFT\", '') = ?");
        values << Unpaid;
    }
    void notQueuedType()
    {
        sql << QStringLiteral("\"NOEFRO\" <> ?");
        values << nonQueuedSaleType();
    }
    QString where() const
    {
        return sql.isEmpty() ? QString() : QStringLiteral(" WHERE ") + sql.join(QStringLiteral(" AND "));
    }
};

// The prefix boxes shared by the filter, letter, payable and total queries, in their order.
void addFilterBoxes(QueueConditions &c, const QueueBoxes &b, bool skipNonQueued)
{
    c.textPrefix("TARIKS", b.date);
    c.textPrefix("NOEFRO", b.saleType);
    if (skipNonQueued)
        c.notQueuedType();
    c.textPrefix("NUMEOP", b.operatorName);
    c.textPrefix("SAATSA", b.time);
    c.textPrefix("NUMEBB", b.family);
    c.textPrefix("NUMEBK", b.first);
    c.numberPrefix("SHOMAR", b.number);
}

QString textOrEmpty(const QSqlQuery &q, int i)
{
    return q.value(i).isNull() ? QString() : q.value(i).toString();
}

} // namespace

QString fullReturnSaleType()
{
    return QStringLiteral("مرجوعي100");
}

QString nonQueuedSaleType()
{
    return QStringLiteral("اماني");
}

bool Sale::isFullReturn() const
{
    return saleType == fullReturnSaleType();
}

bool Sale::partlyPaidByCard() const
{
    return !cardPaid.isZero() && letter == Unpaid;
}

Rials Sale::leftToCollect() const
{
    return partlyPaidByCard() ? payable - cardPaid : payable;
}

bool selectsFirstRow(QueueQuery query)
{
    return query == QueueQuery::Number || query == QueueQuery::AfterMarking;
}

std::optional<QList<Sale>> runQueue(QueueQuery query, const QueueBoxes &b)
{
    QueueConditions c;
    QString order = QueueOrder;
    switch (query) {
    case QueueQuery::Opening:
        c.textPrefix("TARIKS", b.date);
        c.unpaid();
        c.notQueuedType();
        break;
    case QueueQuery::Filter:
    case QueueQuery::Letter:
        addFilterBoxes(c, b, query == QueueQuery::Letter);
        c.textPrefix("DRYFT", b.letter);
        break;
    case QueueQuery::Payable:
        if (!b.payable.isEmpty() && !allDigits(b.payable))
            return std::nullopt;
        c.equals("GHABEL", b.payable.isEmpty() ? 0 : b.payable.toLongLong());
        addFilterBoxes(c, b, false);
        c.textPrefix("DRYFT", b.letter);
        break;
    case QueueQuery::Number:
        if (b.number.size() <= 4 || !allDigits(b.number) || b.number.size() > 18)
            return std::nullopt;
        c.textPrefix("TARIKS", b.date);
        c.equals("SHOMAR", b.number.toLongLong());
        order.clear();
        break;
    case QueueQuery::AfterMarking:
        c.textPrefix("TARIKS", b.date);
        c.textPrefix("NUMEOP", b.operatorName);
        c.textPrefix("SAATSA", b.time);
        c.textPrefix("NUMEBB", b.family);
        c.textPrefix("NUMEBK", b.first);
        c.numberPrefix("SHOMAR", b.number);
        c.unpaid();
        break;
    }
    return salesWhere(c.sql.join(QStringLiteral(" AND ")), c.values, order);
}

QList<Sale> salesWhere(const QString &conditions, const QVariantList &values, const QString &order)
{
    QSqlQuery q = db::exec(QStringLiteral("SELECT %1 FROM \"C2\"").arg(Columns)
                               + (conditions.isEmpty() ? QString() : QStringLiteral(" WHERE ") + conditions) + order,
                           values);
    QList<Sale> rows;
    while (q.next()) {
        Sale s;
        s.numfa = q.value(0).toLongLong();
        s.number = q.value(1).toLongLong();
        s.payable = storedRialsOrZero(q.value(2));
        s.date = textOrEmpty(q, 3);
        s.time = textOrEmpty(q, 4);
        s.family = textOrEmpty(q, 5);
        s.first = textOrEmpty(q, 6);
        s.saleType = textOrEmpty(q, 7);
        s.operatorName = textOrEmpty(q, 8);
        s.edited = textOrEmpty(q, 9);
        s.editNote = textOrEmpty(q, 10);
        s.letter = textOrEmpty(q, 11);
        s.cashDate = textOrEmpty(q, 12);
        s.cashTime = textOrEmpty(q, 13);
        s.cashierFirst = textOrEmpty(q, 14);
        s.cashierFamily = textOrEmpty(q, 15);
        s.fromCustomer = textOrEmpty(q, 16);
        s.toCustomer = textOrEmpty(q, 17);
        rows << s;
    }
    q.finish();
    if (!rows.isEmpty()) {
        const QHash<qint64, Rials> paid = cardPaidWhere(conditions.isEmpty() ? QStringLiteral("1 = 1") : conditions, values);
        for (Sale &s : rows)
            s.cardPaid = paid.value(s.numfa);
    }
    return rows;
}

QString letterOf(Marking marking)
{
    switch (marking) {
    case Marking::Received:
        return Received;
    case Marking::NotReceived:
        return Unpaid;
    case Marking::NonCash:
        break;
    }
    return QStringLiteral("N");
}

bool markSale(qint64 numfa, const QString &letterShown, Marking marking, const CashierStamp &stamp, bool standIn)
{
    QString set = QStringLiteral("\"DRYFT\" = ?, \"SANDOGTAREKH\" = ?, \"SANDOGSAAT\" = ?, "
                                 "\"SANDOGOPRATOR\" = ?, \"SANDOGSAATEND\" = ?");
    QVariantList values{letterOf(marking), stamp.date, stamp.time, stamp.firstName, stamp.familyName};
    if (marking == Marking::Received) {
        // The voucher columns are text: the payable goes in as its plain digits.
        set += QStringLiteral(", \"SEFR2\" = '0', \"SEFR3\" = CAST(\"GHABEL\" AS TEXT), "
                              "\"aas\" = CASE WHEN \"aas\" IS NULL OR \"aas\" = '' THEN '0' ELSE \"aas\" END");
    }
    values << numfa << letterShown;
    db::Transaction tx;
    QSqlQuery q = db::exec(QStringLiteral("UPDATE \"C2\" SET ") + set
                               + QStringLiteral(" WHERE \"NUMFA\" = ? AND COALESCE(\"DRYFT\", '') = ?"),
                           values);
    if (q.numRowsAffected() != 1)
        return false;
    // A new marking replaces what an earlier one said of the payment.
    db::exec(QStringLiteral("DELETE FROM \"cashdesk_card_standin\" WHERE \"NUMFA\" = ?"), {numfa});
    // A card payment is money moved: it stays through later markings and edits, unless the
    // non-cash marking itself is taken back.
    if (marking == Marking::NotReceived && letterShown == letterOf(Marking::NonCash))
        forgetCardPayments(numfa);
    if (marking == Marking::NonCash)
        recordCardPayment(numfa, stamp.date, stamp.time);
    if (standIn && marking == Marking::NonCash)
        db::exec(db::insertStatement(QStringLiteral("cashdesk_card_standin"),
                                     {QStringLiteral("NUMFA"), QStringLiteral("TARIKH"), QStringLiteral("SAAT")}),
                 {numfa, stamp.date, stamp.time});
    tx.commit();
    return true;
}

QSet<qint64> standInApprovals()
{
    QSet<qint64> numbers;
    QSqlQuery q = db::exec(QStringLiteral("SELECT \"NUMFA\" FROM \"cashdesk_card_standin\""));
    while (q.next())
        numbers.insert(q.value(0).toLongLong());
    return numbers;
}

bool isManager(const QString &jobCode)
{
    return jobCode == QLatin1String("1");
}

bool mayMark(const QString &jobCode, const QString &dateBox, const QString &today)
{
    return isManager(jobCode) || dateBox == today;
}

Totals computeTotals(const QueueBoxes &b)
{
    Totals t;
    auto sumFor = [&](const QString &letter, std::optional<qint64> &count, std::optional<Rials> &sum) {
        QueueConditions c;
        addFilterBoxes(c, b, false);
        c.equals("DRYFT", letter);
        QSqlQuery q = db::exec(QStringLiteral("SELECT COUNT(*), COALESCE(SUM(\"GHABEL\"), 0) FROM \"C2\"") + c.where(),
                               c.values);
        q.next();
        count = q.value(0).toLongLong();
        sum = storedRialsOrZero(q.value(1));
        q.finish();
        // An unpaid sale that a card already paid part of has only the rest to collect.
        if (letter == Unpaid)
            for (const Rials &paid : cardPaidWhere(c.sql.join(QStringLiteral(" AND ")), c.values))
                *sum -= paid;
    };
    if (b.letter.isEmpty() || b.letter == Received)
        sumFor(Received, t.receivedCount, t.receivedSum);
    if (b.letter != Received)
        sumFor(Unpaid, t.unpaidCount, t.unpaidSum);
    return t;
}

QList<SaleLine> saleLines(qint64 numfa)
{
    QSqlQuery q = db::exec(QStringLiteral("SELECT \"RADEF\", \"NAME1\", \"FORM\", \"DOZ\", \"ARTICL\", \"NAMBER\", "
                                          "\"SALE\", \"SALTOT\", \"AKHTEL\", \"SAHMSA\", \"SAHMBE\" FROM \"C22\" "
                                          "WHERE \"NUMFA\" = ? ORDER BY \"RADEF\", \"PRIMAR\""),
                           {numfa});
    QList<SaleLine> lines;
    while (q.next()) {
        SaleLine l;
        l.row = q.value(0).toInt();
        l.name = textOrEmpty(q, 1);
        l.form = textOrEmpty(q, 2);
        l.dose = textOrEmpty(q, 3);
        l.insurance = textOrEmpty(q, 4);
        l.quantity = textOrEmpty(q, 5);
        l.unitPrice = storedRialsOrZero(q.value(6));
        l.linePrice = storedRialsOrZero(q.value(7));
        l.difference = storedRialsOrZero(q.value(8));
        l.insurerShare = storedRialsOrZero(q.value(9));
        l.patientShare = storedRialsOrZero(q.value(10));
        lines << l;
    }
    return lines;
}

std::optional<SaleReview> saleReview(qint64 numfa)
{
    QSqlQuery q = db::exec(QStringLiteral("SELECT \"NUMFA\", \"SHOMAR\", \"NOEFRO\", \"NUMEOP\", \"SAATSA\", \"TARIKS\", "
                                          "\"NUMEBK\", \"NUMEBB\", \"NUMBEM\", \"NUMSAF\", \"TARIWW\", \"TARIAT\", "
                                          "\"NUNZAM\", \"NUMEPZ\", \"NUMEPB\", \"TAKHAS\", \"AKHTEP\", \"JAMBAH\", "
                                          "\"TAKHFI\", \"AKHTEL\", \"DASTMO\", \"SAHMSA\", \"SAHMBE\", \"HAGHFA\", "
                                          "\"GHABEL\" FROM \"C2\" WHERE \"NUMFA\" = ? ORDER BY \"PRIMAR\""),
                           {numfa});
    if (!q.next())
        return std::nullopt;
    SaleReview r;
    r.numfa = q.value(0).toLongLong();
    r.number = q.value(1).toLongLong();
    QString *texts[] = {&r.saleType,      &r.operatorName, &r.time,         &r.date,         &r.first,
                        &r.family,        &r.insuranceNumber, &r.page,      &r.visitDate,    &r.validityDate,
                        &r.councilNumber, &r.doctorFirst,  &r.doctorFamily, &r.specialty,    &r.optionalCode};
    int i = 2;
    for (QString *t : texts)
        *t = textOrEmpty(q, i++);
    Rials *amounts[] = {&r.goods,        &r.discount,     &r.difference,   &r.compounding,
                        &r.insurerShare, &r.patientShare, &r.technicalFee, &r.payable};
    for (Rials *a : amounts)
        *a = storedRialsOrZero(q.value(i++));
    return r;
}

ReviewRows reviewRowsFor(const QString &saleType)
{
    ReviewRows rows;
    const bool counter = saleType == QLatin1String("OTC") || saleType == QStringLiteral("آرايشي-بهداشتي بدون نسخه");
    const bool freePrescription = saleType == QStringLiteral("نسخه آزاد") || saleType == QStringLiteral("آرايشي _بهداشتي بانسخه");
    rows.insurance = !counter && !freePrescription;
    rows.doctor = !counter;
    rows.markUninsured = !counter && saleType != QStringLiteral("نسخه آزاد");
    return rows;
}

DateParts splitDate(const QString &date)
{
    const QStringList parts = date.trimmed().split(QLatin1Char('/'));
    if (parts.size() == 3)
        return {parts.at(0), parts.at(1), parts.at(2)};
    const QString d = date.trimmed();
    return {d.left(4), d.mid(4, 2), d.mid(6, 2)};
}

Rials payableSum(const QList<qint64> &numfas, bool netFullReturns)
{
    Rials sum;
    for (qint64 numfa : numfas) {
        QSqlQuery q = db::exec(QStringLiteral("SELECT \"GHABEL\", \"NOEFRO\" FROM \"C2\" WHERE \"NUMFA\" = ?"), {numfa});
        if (!q.next())
            continue;
        const bool fullReturn = q.value(1).toString() == fullReturnSaleType();
        Rials payable = storedRialsOrZero(q.value(0));
        q.finish();
        // What card payments already paid of a sale (before an edit raised its payable) is
        // not charged again.
        payable -= cardPaid(numfa);
        sum += netFullReturns && fullReturn ? -payable : payable;
    }
    return sum;
}

bool focusNumberOption()
{
    return db::scalar(QStringLiteral("SELECT \"OPRATOR\" FROM \"ANFOLANZA9\" ORDER BY \"primar\"")).toString()
        == QLatin1String("true");
}

void setFocusNumberOption(bool on)
{
    db::exec(QStringLiteral("UPDATE \"ANFOLANZA9\" SET \"OPRATOR\" = ?"),
             {on ? QStringLiteral("true") : QStringLiteral("false")});
}

} // namespace tarvan::cashdesk
