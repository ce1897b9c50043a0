// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Changing a posted sheet: loading it into the operator's working lines and edit copy,
// saving the edit, and deleting it into the archive. Each is one transaction; the save
// and the deletion first claim the header by its row version, so that of two workstations
// only one goes through, lock the items in code order and move each line's location
// counter; any refusal or error leaves every table as it was.
#include "db/money.h"
#include "hospital/posted_sheets.h"

#include <QString>
#include <optional>

namespace tarvan::hospital {

enum class SheetChangeOutcome { Done, NotLoaded, Gone, NotOpen, ChangedElsewhere, BadDate, ItemMissing };

struct SheetChangeResult {
    SheetChangeOutcome outcome = SheetChangeOutcome::Done;
    QString message; // the refusal's message
    bool done() const { return outcome == SheetChangeOutcome::Done; }
};

namespace change_texts {
inline const QString NotLoaded = QStringLiteral(u"نسخه اي براي ويرايش باز نشده است؛ چيزي ثبت نشد.");
// "F1 ثبت ويرايش فاکتور" with no posted sheet taken back for editing.
inline const QString NothingUnderEdit =
    QStringLiteral(u"فاکتوري در حال ويرايش نيست: فاکتور ثبت شده را با F5 جستجو بيابيد و با F7 ويرايش کنيد.");
inline const QString Saved = QStringLiteral(u"ويرايش فاکتور شماره %1 ثبت شد.");
inline const QString Deleted = QStringLiteral(u"فاکتور شماره %1 حذف شد.");
inline const QString Gone = QStringLiteral(u"اين نسخه در جاي ديگري حذف شده است؛ چيزي تغيير نکرد.");
inline const QString NotOpen = QStringLiteral(u"بيمار اين نسخه ترخيص شده است؛ چيزي تغيير نکرد.");
inline const QString ChangedElsewhere =
    QStringLiteral(u"اين نسخه در جاي ديگري ويرايش شده است؛ چيزي تغيير نکرد. نسخه را دوباره باز کنيد.");
inline const QString BadDate = QStringLiteral(u"تاريخ ثبت معتبر نيست؛ چيزي ثبت نشد.");
inline const QString ItemMissing = QStringLiteral(u"کالاي با کد %1 در بانک اطلاعاتي نيست؛ چيزي تغيير نکرد.");
} // namespace change_texts

struct SheetEditLoad {
    SheetChangeResult result;
    PostedSheet header;     // as stored when loaded; its row version guards the save
    QString lastLocation;   // ANTGAL of the last line: where lines added now are taken from
    QString lastInsurer;    // NB of the last line
    int lines = 0;
};

// The edit load: refuses a sheet that is gone or discharged; otherwise empties the
// operator's working lines and edit copy and fills both with the sheet's lines, numbered
// from 1 in line order. Throws db::DbError.
SheetEditLoad loadSheetForEdit(const QString &operatorKey, qint64 number);

struct SheetEditSave {
    QString operatorKey;
    qint64 number = 0;        // the loaded sheet; 0 when none is loaded
    qint64 loadedVersion = 0; // its row version when loaded
    QString date;             // registration date box, "yyyy/mm/dd"
    QString time;             // registration time box
    QString bed;              // the patient strip's bed box
    QString notes;            // the sheet's notes
    Rials goods, difference, payable;
    std::optional<Rials> fee;
    QString editTime, editDate; // the window's clock and date: the edit stamp
    bool stockKeeping = true;
};

// The edit save: with stock keeping the working lines and the edit copy move their
// locations' counters (an ordinary sheet takes the new lines and gives the old ones back,
// a return the other way round); the header is rewritten in place and stamped, the lines
// written anew, the working lines and edit copy emptied. Throws db::DbError.
SheetChangeResult saveSheetEdit(const SheetEditSave &request);

struct SheetDeleteRequest {
    QString operatorKey;      // who deletes
    qint64 number = 0;
    qint64 listedVersion = 0; // the header's row version when listed
    QString time, date;       // the session's clock and date
    bool stockKeeping = true;
};

// The deletion: the header as stored goes to the archive ZAA2, each line's quantity goes
// back to its location (taken off again for a return), lines and header are deleted.
// Throws db::DbError.
SheetChangeResult deletePostedSheet(const SheetDeleteRequest &request);

} // namespace tarvan::hospital
