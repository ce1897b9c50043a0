// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The working lines of the hospital sheet being entered (hospital_AA): the quantity box's
// rules, the pricing of a line, its coverage mark, its stock before and after, the return
// and duplicate checks, and adding and removing a line, each in one transaction that also
// numbers the lines 1..n again.
#include "db/money.h"
#include "db/quantity.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace tarvan::hospital {

// ---- The quantity box ------------------------------------------------------------------

// The box's text after a change: emptied when it reaches 8 characters or holds two "."
// among its first 7.
QString quantityBoxText(const QString &text);
// Whether a typed character may enter the box: digits, ".", the blank.
bool quantityKeyAllowed(QChar c);

// A quantity as typed: empty, a number of at most two decimals, or refused with a message.
struct QuantityRead {
    bool empty = false;
    std::optional<Quantity> value;
    QString message; // set when refused
};
QuantityRead readLineQuantity(const QString &typed);

namespace line_texts {
inline const QString NotANumber = QStringLiteral(u"تعداد بايد عدد باشد؛ رديفي اضافه نشد.");
inline const QString TooManyDecimals = QStringLiteral(u"تعداد حداکثر دو رقم اعشار مي پذيرد؛ رديفي اضافه نشد.");
inline const QString ItemMissing = QStringLiteral(u"اين کالا در بانک اطلاعاتي نيست؛ رديفي اضافه نشد.");
inline const QString PriceTooLarge = QStringLiteral(u"مبلغ رديف بيش از حد بزرگ است؛ رديفي اضافه نشد.");
} // namespace line_texts

// ---- Pricing ---------------------------------------------------------------------------

// A line priced: the insurer's contracted price (SAL) when it has one other than 0, else the
// item's sale price SALE1; the difference to the second price SALE when the unit price is
// below it. Totals are the quantity times the price, half to even.
struct LinePrice {
    bool priced = false; // false: no sale price; the focus goes to the optional-code box
    Rials unit;
    Rials total;
    std::optional<Rials> difference;
    QString message; // an amount beyond 64 bits
    // TARKEB: "A" when the line carries a price difference.
    QString tarkeb() const { return difference ? QStringLiteral("A") : QStringLiteral("-"); }
};
LinePrice priceLine(Quantity quantity, std::optional<Rials> insurerPrice, std::optional<Rials> sale1,
                    std::optional<Rials> sale);

// The insurer's contracted price (AKHARG.SAL) of an item. Throws db::DbError.
std::optional<Rials> insurerPrice(qint64 item, const QString &insurer);

// What line entry needs of the current item beyond the search row.
struct LineItem {
    qint64 code = 0;
    std::optional<Rials> sale1, sale;
    std::optional<Quantity> ceiling; // MASRAF
    bool pharmacyShort = false;      // SUPDRU below MINDUR: "گزارش درخواست کالا"
    bool overallShort = false;       // STODRU below MINTOT: "گزارش سفارش خريد  "
};
// Nothing when the item is gone. Throws db::DbError.
std::optional<LineItem> readLineItem(qint64 code);
// The item with its price for the quantity, for the stay's insurer. Throws db::DbError.
LinePrice priceSheetLine(const LineItem &item, const QString &insurer, Quantity quantity);

// A quantity above the prescribing ceiling brings the warning; an absent ceiling none.
bool aboveCeiling(Quantity quantity, const std::optional<Quantity> &ceiling);

// ---- Location, coverage, stock ---------------------------------------------------------

// The eight location names of the location box, the main pharmacy first.
QStringList lineLocations();
// A text typed into the location box: one of the names, or a digit "0" .. "7" for one; an
// empty text for anything else.
QString locationFromTyped(const QString &typed);

// The line's coverage mark: the item's, the insurer's entry and the insurer "آزاد" as for every
// line of a stay, then the line's own "آزاد" tick.
QString lineCoverage(const QString &articl, const std::optional<QString> &insurerEntry, const QString &insurer,
                     bool freeTicked);

// The item's counters after the line: its location's counter down by the quantity (up for
// a return) and every total worked out again from the location counters, the stores' too,
// as the posting moves them. `before` holds the location counters (a missing one counts as
// 0) and the totals as stored.
QHash<QString, Quantity> countersAfterLine(const QHash<QString, Quantity> &before, const QString &location,
                                           Quantity quantity, bool isReturn);

// ---- Adding and removing lines ---------------------------------------------------------

struct NewSheetLine {
    QString operatorKey;
    qint64 item = 0;
    Quantity quantity;
    LinePrice price;
    QString location;     // where the goods are taken from
    QString lineKind;     // "مرجوعي" or empty
    QString group;        // typed or empty
    bool freeTicked = false; // the line is sold outside the insurance
    QString place;        // the ward or place of the sheet
    QString sheetKind;    // "A", "B" or "C"
    qint64 stay = 0;      // the stay of an "A" or "B" sheet
    bool stockKeeping = true; // CANBAR.ANBAR is not "خير"
    // While a posted sheet is edited its own lines are left out of the return check.
    std::optional<qint64> editedSheet;
    // The operator's line (PRIMAR) this one replaces: left out of the duplicate check and
    // deleted when this line is added, in the same transaction.
    std::optional<qint64> replacing;
};

enum class AddOutcome {
    Added,
    Duplicate,     // the item is already on a line (TForm43)
    NotReceived,   // a return of an item the stay never received (TForm40)
    ReturnExceeds, // a return above what is left with the stay (TForm44)
    ItemMissing,   // the item left the item master meanwhile
};
struct AddResult {
    AddOutcome outcome = AddOutcome::Added;
    Quantity received; // what is left with the stay, for TForm44
    int lineNumber = 0;
    QString coverage;
};

// What the stay has left of the item: its posted ordinary lines less its posted return
// lines, leaving out `editedSheet`; nothing when no ordinary line holds it. Throws db::DbError.
std::optional<Quantity> receivedByStay(qint64 stay, qint64 item, std::optional<qint64> editedSheet = std::nullopt);

// The checks, then the line, in one transaction; the operator's lines are numbered 1..n.
// Throws db::DbError.
AddResult addSheetLine(const NewSheetLine &line);

// One working line as the lines grid shows it.
struct SheetLine {
    qint64 key = 0; // PRIMAR
    int number = 0; // RADEF
    qint64 item = 0;
    QString name1, form, doz;
    Quantity quantity;
    Rials unit, total;
    QString kharej, tarkeb;
};
QList<SheetLine> sheetLines(const QString &operatorKey);

// Removes the line and numbers the rest 1..n, in one transaction; returns the lines left.
// Throws db::DbError.
int removeSheetLine(const QString &operatorKey, qint64 key);

// Gives the operator's lines the numbers 1..n in their order.
void renumberSheetLines(const QString &operatorKey);

} // namespace tarvan::hospital

namespace tarvan::hospital {

// ---- Correcting a line's quantity ------------------------------------------------------

struct LineCorrection {
    QString operatorKey;
    qint64 key = 0; // PRIMAR of the working line
    Quantity quantity;
    LinePrice price; // worked out for the new quantity
    bool stockKeeping = true;
    std::optional<qint64> editedSheet;
};
enum class CorrectOutcome {
    Corrected,
    ReturnExceeds, // a return line raised above what is left with the stay (TForm44)
    LineMissing,   // the line is gone
    ItemMissing,   // the item left the item master meanwhile
};
struct CorrectResult {
    CorrectOutcome outcome = CorrectOutcome::Corrected;
    Quantity received; // what is left with the stay, for TForm44
};
// The line's quantity, price, total, difference and stock before and after rewritten in
// place, keeping its number, coverage and kind; a return line first passes the return
// check. One transaction with the renumbering. Throws db::DbError.
CorrectResult correctSheetLine(const LineCorrection &c);

} // namespace tarvan::hospital
