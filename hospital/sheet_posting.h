// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Posting the hospital sheet being entered: the operator's working lines become a posted
// header (AA2) and its lines (AA22) under a new number, and, with stock keeping on, each
// line moves its location's counter of the item master. One transaction: the stay is
// read and locked first, the items are locked in code order, and any refusal or error
// leaves every table as it was.
#include "db/money.h"

#include <QString>
#include <functional>
#include <optional>

namespace tarvan::hospital {

struct SheetPostRequest {
    QString operatorKey;
    QString sheetKind; // "A", "B", "C"
    QString place;     // the ward or place of the sheet
    qint64 stay = 0;   // the stay of an "A" or "B" sheet
    QString date;      // "yyyy/mm/dd"
    QString time;      // the clock
    // The totals as the screen shows them.
    Rials goods, difference, payable;
    std::optional<Rials> fee;
    QString notes;     // the sheet's notes
    QString sideList;  // the side list the sheet belongs to
    QString lineKind;  // "مرجوعي" for a return, else empty
    QString group;     // the sheet's group
    bool stockKeeping = true;
};

enum class PostOutcome { Posted, NoLines, NoPlace, NoStay, StayNotOpen, BadDate, ItemMissing };

struct SheetPostResult {
    PostOutcome outcome = PostOutcome::Posted;
    qint64 number = 0;      // NUMFA
    qint64 sheetNumber = 0; // RNOSHK
    QString message;        // the refusal's message
};

namespace post_texts {
inline const QString NoLines = QStringLiteral(u"فاکتور رديفي ندارد؛ چيزي ثبت نشد.");
// The sheet's own keys pressed before any sheet is begun.
inline const QString NoSheetBegun = QStringLiteral(
    u"هنوز فاکتوري شروع نشده است: ابتدا بخش (Shift+F3)، اتاق عمل (Shift+F2) يا کالاي مصرفي بخش (Shift+F1) را انتخاب کنيد.");
inline const QString NoPlace = QStringLiteral(u"بخش، اتاق عمل يا محل مصرف انتخاب نشده است؛ چيزي ثبت نشد.");
inline const QString NoStay = QStringLiteral(u"بيمار انتخاب نشده است؛ چيزي ثبت نشد.");
inline const QString StayNotOpen = QStringLiteral(u"اين بيمار ترخيص يا حذف شده است؛ چيزي ثبت نشد.");
inline const QString BadDate = QStringLiteral(u"تاريخ فاکتور معتبر نيست؛ چيزي ثبت نشد.");
inline const QString ItemMissing = QStringLiteral(u"کالاي با کد %1 در بانک اطلاعاتي نيست؛ چيزي ثبت نشد.");
// Said after a posting: the sheet's number and its place among the stay's (or place's) sheets.
inline const QString Posted = QStringLiteral(u"فاکتور شماره %1 با رديف نسخه %2 ثبت شد.");
} // namespace post_texts

// Posts the sheet. Refusals come back with their message and write nothing. Throws
// db::DbError when the database fails; nothing is then written either.
SheetPostResult postHospitalSheet(const SheetPostRequest &request);

// A step run inside the posting's transaction right after the stock has moved; whatever it
// throws rolls the posting back. For tests that show the posting is all or nothing.
void setAfterStockMoveHook(std::function<void()> hook);
// Runs that step; the edit save and the deletion of a posted sheet run it too.
void runAfterStockMoveHook();

} // namespace tarvan::hospital
