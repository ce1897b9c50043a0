// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The cash box's queue of saved sales and its markings. Every query is built from fixed
// text with the typed values bound; a marking is one conditional update of one sale.
#include "db/money.h"

#include <QList>
#include <QSet>
#include <QString>
#include <optional>

namespace tarvan::cashdesk {

// The filter boxes above and below the queue, as typed.
struct QueueBoxes {
    QString date, saleType, operatorName, time, number, payable, family, first, letter;
};

enum class QueueQuery {
    Opening,      // the day's unpaid sales
    Filter,       // any of the prefix boxes changed
    Letter,       // the letter box changed: as Filter, never the sale type "اماني"
    Payable,      // the payable box changed: exact payable, then as Filter
    Number,       // the sale-number box holds more than four characters: that sale of the day
    AfterMarking, // after a marking: the unpaid sales under the boxes, sale type and letter unused
};

struct Sale {
    qint64 numfa = 0;
    qint64 number = 0;   // SHOMAR
    Rials payable;       // GHABEL
    QString date, time, family, first, saleType, operatorName, edited, editNote, letter;
    QString cashDate, cashTime, cashierFirst, cashierFamily, fromCustomer, toCustomer;
    Rials cardPaid;      // what card payments already paid of it
    bool isFullReturn() const;
    // Back in the queue after an edit raised the payable of a sale paid by card.
    bool partlyPaidByCard() const;
    // What the cash box still has to collect: the payable, less what the card paid of a
    // sale partly paid by card. The stored payable stays the sale's whole payable.
    Rials leftToCollect() const;
};

// The sale type whose payable a card total subtracts, and the one never queued.
QString fullReturnSaleType();
QString nonQueuedSaleType();

// The rows of a query in queue order (Number: whatever order the database gives), or
// nothing when the boxes ask for no query: a sale-number box of four characters or fewer, a
// number or payable box holding anything but digits. An empty payable box means payable 0.
// Throws db::DbError when the database fails.
std::optional<QList<Sale>> runQueue(QueueQuery query, const QueueBoxes &boxes);
// The sales of `C2` under conditions the cash desk's own code builds (values bound), in the
// given order, read as the queue reads them. Throws db::DbError when the database fails.
QList<Sale> salesWhere(const QString &conditions, const QVariantList &values, const QString &order);
// Which row a query leaves selected: the last one, or the first for Number and AfterMarking.
bool selectsFirstRow(QueueQuery query);

enum class Marking { Received, NotReceived, NonCash };
QString letterOf(Marking marking);

// Who marks, and when.
struct CashierStamp {
    QString date;        // today's Persian date
    QString time;        // the cash box's clock, hh:mm:ss
    QString firstName;   // the signed-in user's first name
    QString familyName;  // and family name
};

// Marks one sale, only while its letter is still `letterShown` (another workstation may
// have marked it meanwhile). Received also sets SEFR2 "0", SEFR3 the payable and an empty
// edit note to "0". Returns false, writing nothing, when the letter had changed or the
// sale is gone. Throws db::DbError when the database fails.
// `standIn` marks a NonCash marking as approved by the terminal stand-in, not a terminal
// (kept in cashdesk_card_standin until the sale is marked again).
bool markSale(qint64 numfa, const QString &letterShown, Marking marking, const CashierStamp &stamp,
              bool standIn = false);
// The sales whose card payment the stand-in approved.
QSet<qint64> standInApprovals();

// A user without the management job code marks only sales shown for today.
bool mayMark(const QString &jobCode, const QString &dateBox, const QString &today);
// Only the management job code may open the cash ledger.
bool isManager(const QString &jobCode);

struct Totals {
    std::optional<qint64> receivedCount, unpaidCount;
    std::optional<Rials> receivedSum, unpaidSum;
};
// The received ("$") and unpaid ("-") sales under the prefix boxes: both with an empty
// letter box, the received ones for "$", the unpaid ones for anything else. The unpaid sum
// is what is left to collect: less what card payments already paid of those sales.
Totals computeTotals(const QueueBoxes &boxes);

// A sale's lines for the review, in row order.
struct SaleLine {
    int row = 0;
    QString name, form, dose, insurance;
    QString quantity;  // as stored, two decimals
    Rials unitPrice, linePrice, difference, insurerShare, patientShare;
};
QList<SaleLine> saleLines(qint64 numfa);

// A sale's header as the review shows it and the receipt prints it.
struct SaleReview {
    qint64 numfa = 0, number = 0;
    QString saleType, operatorName, time, date, first, family;
    QString insuranceNumber, page, visitDate, validityDate;
    QString councilNumber, doctorFirst, doctorFamily, specialty, optionalCode;
    Rials goods, discount, difference, compounding, insurerShare, patientShare, technicalFee, payable;
};
// Nothing when the sale is gone. Throws db::DbError when the database fails.
std::optional<SaleReview> saleReview(qint64 numfa);

// Which rows of the review a sale type shows: the counter sales have neither the insurance
// nor the doctor row, the free prescriptions no insurance row. Lines not insured are marked
// unless the sale had no insurer at all.
struct ReviewRows {
    bool insurance = true, doctor = true, markUninsured = true;
};
ReviewRows reviewRowsFor(const QString &saleType);

// A stored date as year, month and day: eight digits, or ten characters with "/".
struct DateParts {
    QString year, month, day;
};
DateParts splitDate(const QString &date);

// What is left to pay of the sales, read afresh and added up: each payable less what card
// payments already paid of it; with netFullReturns a full return ("مرجوعي100") counts
// against the others. A sale no longer there counts nothing.
Rials payableSum(const QList<qint64> &numfas, bool netFullReturns);

// The option to focus the sale-number box after each marking.
bool focusNumberOption();
void setFocusNumberOption(bool on);

} // namespace tarvan::cashdesk
