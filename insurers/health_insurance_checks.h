// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The checks of the operator's health-insurance lines with the service: the requests built
// from a line, the columns each answer writes into it (one bound UPDATE by the line's key),
// the cheapest co-family product, the lines each loop walks and the prescription's totals.
// Every statement keys the rows by the operator key compared for equality. Every function
// that touches the database throws db::DbError.
#include "platform/health_insurance_service.h"

#include "db/money.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace tarvan::insurers {

// A line as the checks read it; numbers as stored (NULL stays invalid).
struct CheckLine {
    qint64 key = 0;       // PRIMAR
    QString genericCode;  // COD5
    QVariant prescribed;  // NAMBER
    QVariant toDeliver;   // SALEINTERNET
    QVariant covered;     // a7
    QVariant price;       // SALE
    QVariant sitePrice;   // SALE1
    QVariant perPeriod;   // TEDADROZE
    QVariant combination; // b1
    QString irc;          // a2
    QString shape;        // a1
    QString dose;         // a3
    QString description;  // a4
    QString instruction;  // b5
    QString fetchCheckCode; // b6
    QString checkCode;    // a10
    QString freeSale;     // a12
    QString message;      // NAME3
    QString name;         // NAME1
};

// The lines of the operator whose combination number begins with `combination` (an empty
// filter: every line with a combination number), in the grid's order.
QList<CheckLine> readCheckLines(const QString &operatorKey, const QString &combination = {});
std::optional<CheckLine> readCheckLine(const QString &operatorKey, qint64 key);

// A stored number as the loops compare it with "0": NULL is no zero.
bool readsZero(const QVariant &value);

// The free-sale mark as a Boolean: "true" or "false" in any letter case, a number (non-zero
// is true), empty is false; nothing for any other text.
std::optional<bool> freeSaleMark(const QString &a12);

// A request, or the Persian refusal that stops the check before any call.
template<typename Record>
struct CheckRequest {
    Record record;
    QString refusal;
    bool refused() const { return !refusal.isEmpty(); }
};

// The rules check of lines[index] of a paper prescription.
CheckRequest<health_insurance::TSubInfoWrapper> paperCheckRequest(const QList<CheckLine> &lines, int index);
// The whole service price the paper and electronic price checks send (SALE1, 0 when none).
qint32 sitePriceSent(const CheckLine &line);

void writePaperCheck(const QString &operatorKey, qint64 key, const health_insurance::TCheckSubscriptionPaperResult &r);
void writePaperPriceCheck(const QString &operatorKey, qint64 key,
                          const health_insurance::TCheckSubscriptionPaperResult &r);

// The check of an electronic line; `fetchCheckCode` sends b6 in place of a10.
CheckRequest<health_insurance::TCheckSubscriptionDeliver>
deliverCheckRequest(const CheckLine &line, const QString &printCode, bool fetchCheckCode, int lineCount);
// The developer variant of lines[index]: b6 as the description, a10 as the check code and
// the a10 of the lines above as the unit codes.
CheckRequest<health_insurance::TCheckSubscriptionDeliver>
developerCheckRequest(const QList<CheckLine> &lines, int index, const QString &printCode);

// NAME3 after a line check: the earlier text, then one blank and each message, keeping the
// last characters the column holds.
QString appendedMessages(const QString &earlier, const QStringList &messages);

// Writes a line check's answer. `notCovered`: the re-check of a line the insurer does not
// cover keeps the line's own count and price.
void writeDeliverCheck(const QString &operatorKey, const CheckLine &line,
                       const health_insurance::TCheckSubscriptionDeliverResult &r, bool notCovered);
void writeDeveloperCheck(const QString &operatorKey, const CheckLine &line,
                         const health_insurance::TCheckSubscriptionDeliverResult &r);
void writeDeliverPriceCheck(const QString &operatorKey, qint64 key,
                            const health_insurance::TCheckSubscriptionDeliverPriceResult &r);
// The price check's answer as the log lists it.
QStringList deliverPriceLog(const health_insurance::TCheckSubscriptionDeliverPriceResult &r);

// The generic code the electronic loop looks the co-family up with: nothing when the IRC
// has 10 or more characters (checked as it is); else the IRC, or after a leading "-" at
// most seven characters after it, trimmed.
std::optional<QString> cofamilyLookupCode(const QString &irc);
// The IRC of the first product of the lowest price that is not 0; "0" when none.
QString cheapestCofamilyIrc(const QList<health_insurance::IrcProduct> &products);
// The co-family list as the log lists it, each product followed by a rule of `ruleLength`
// "-" (34 in the log, 68 in the search panel's result text).
QStringList cofamilyLog(const QList<health_insurance::IrcProduct> &products, int ruleLength = 34);
// a2 := irc; a7 := 0 unless the irc is "0".
void writeLineIrc(const QString &operatorKey, qint64 key, const QString &irc);

// The re-check of a line whose count to deliver is 0: count and covered count 0, no call.
void zeroLineCounts(const QString &operatorKey, qint64 key);

// The lines the second pass re-checks: count to deliver not the prescribed one and not 0.
QList<qint64> secondPassKeys(const QString &operatorKey, const QString &combination = {});

// The generic code of the first line with nothing to deliver; nothing when there is none.
std::optional<QString> firstUndeliverableGenericCode(const QString &operatorKey);

// "محاسبات": raises every priced line's SALE to SALE1 where it is below, then sums the
// lines priced and covered.
// Each sum is rounded to whole rials; nothing summed is 0.
struct HealthTotals {
    Rials total;        // what the priced and covered lines cost
    Rials insured;      // the patient's share of it
    Rials organisation; // the insurer's share of it
    Rials difference;   // total minus insured
};
HealthTotals recomputeTotals(const QString &operatorKey);

} // namespace tarvan::insurers
