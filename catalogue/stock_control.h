// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The stock-control reconciliation: every item's movements of a period rebuilt from the
// saved documents (prescription sales and returns, purchases, purchase returns,
// transfers), valued at the documents' prices, one summary row per item, and on request
// the item master's stock counters rewritten from the reconciled figures.
#include "db/money.h"
#include "db/quantity.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>
#include <tuple>

namespace tarvan::catalogue {

struct StockControlParams {
    QString fromDate;  // the first stock-taking; empty reaches the first document
    QString toDate;
    QString good;      // one item's computer code; empty = every item
    QString usable;    // "دارد"/"ندارد"; empty = both
    QString goodGroup; // item group; empty = every group
    qint64 fromVal = -1000000;
    qint64 toVal = 1000000;
    bool withDetail = false;
};

// A stock bound typed in a box: a whole number, 0 when the text is not one.
qint64 parseStockBound(const QString &text);

enum class MovementKind { Summary = 0, Purchase = 1, Sale = 2, CustomerReturn = 3, PurchaseReturn = 4 };

struct StockControlRow {
    int ord = 0;                  // 0 movement, 1 item summary
    MovementKind typ = MovementKind::Summary;
    QString typDesc;
    QString fDay;
    qint64 code = 0;
    QString name1, form, doz, grohka;
    // Whole counts moved: sold, returned by customers, bought into the pharmacy and into the
    // stores, returned to suppliers.
    qint64 forush = 0, marjuee = 0, kharid1 = 0, kharid2 = 0, bKharid = 0;
    // A movement's values: of the sale, the customer return, the purchase and the purchase
    // return (unit price times count), and its unit price; the running sale and purchase
    // prices so far.
    Rials ffi, mfi, kfi, bfi, fi, nffi, nkfi;
    // The item's latest purchase and sale prices and its profit on sales.
    Rials lastKfi, lastFfi, fSud;
    qint64 mojudi1 = 0, mojudi2 = 0, mojudi = 0; // stock in the pharmacy, the stores, both
    Rials buyWorth, factorWorth, sudPerMojudi;
};

struct StockControlResult {
    QList<StockControlRow> rows; // ordered by item code, movements before their summary
    Rials sumBuyWorth;       // the four totals over the summary rows
    Rials sumFactorWorth;
    Rials sumFSud;
    Rials sumSudPerMojudi;
    int summaryCount() const;
};

// Computes the reconciliation from plain reads; writes nothing. Throws db::DbError.
StockControlResult computeStockControl(const StockControlParams &params);

// The counters a correction rewrites, and the question put before it writes.
QStringList correctedCounters();
QString correctionQuestion(int itemCount);

// Recomputes the reconciliation inside one write transaction (the item master locked
// against other postings) and rewrites the counters of every item with a summary row:
// SUPDRU the pharmacy figure, STO1 the stores figure, and the totals SUPSTO, STODRU,
// DRTOTA, SUPPLY by the movement rule over all locations. Returns the items written.
// `progress` hears the items written so far and the number to write, after each item.
using CorrectionProgress = std::function<void(int done, int total)>;
int applyStockCorrection(const StockControlParams &params, const CorrectionProgress &progress = {});

// The four total labels under the result grid.
QString totalLabel(const QString &prefix, Rials sum);

// Best and worst sellers: the first `count` items by quantity dispensed in the period
// whose line group starts with `group`. The count must be a positive whole number.
struct SellerRow {
    qint64 code = 0;
    QString name1, form, doz;
    QString quantity;
};
QList<SellerRow> topSellers(int count, const QString &fromDate, const QString &toDate,
                            const QString &group, bool best);
// The count typed in the box, or nothing when it is not a positive whole number.
std::optional<int> parseSellerCount(const QString &text);

// The sum of the technical fees of the prescriptions saved in the period.
Rials technicalFeeSum(const QString &fromDate, const QString &toDate);

// Cosmetics in use and in stock take the sale price and purchase price of their newest
// purchase row since `fromDate` whose sale unit is at least 1. One transaction; returns
// the items re-priced.
int repriceCosmeticsFromLastPurchase(const QString &fromDate);

// Profit by item over the prescription lines of a period whose group starts with `group`
// and whose item code starts with `codePrefix`: the line's amount and price difference less
// the item's purchase price times the quantity, ordered by name.
struct ProfitRow {
    qint64 code = 0;
    QString name1, form, doz;
    Rials profit;
};
QList<ProfitRow> profitByItem(const QString &fromDate, const QString &toDate, const QString &group,
                              const QString &codePrefix);
// The same sum over every item of the group.
Rials profitTotal(const QString &fromDate, const QString &toDate, const QString &group);

// The in-use items whose purchase price or whose total stock is at most a bound, and the
// in-use item with one code; BUY and SALE are edited in place.
struct PriceCheckRow {
    qint64 code = 0;
    QString name1, form, doz;
    Rials buy, sale1, sale;
    QString supply;
};
QList<PriceCheckRow> inUseItemsWithBuyAtMost(Rials bound);
QList<PriceCheckRow> inUseItemsWithStockAtMost(const Quantity &bound);
QList<PriceCheckRow> inUseItemWithCode(const QString &code);
void saveItemPrices(qint64 code, Rials buy, Rials sale);
// Several items' purchase and free-sale prices, all or none. Throws db::DbError.
void saveItemPricesTogether(const QList<std::tuple<qint64, Rials, Rials>> &prices);

} // namespace tarvan::catalogue
