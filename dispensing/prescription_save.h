// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Saving the operator's working lines as a prescription (C -> C2, C22), saving an edited
// prescription over its old self, and loading a saved prescription back for review or edit.
// Each save is one transaction: the stock moves, the number, the header, the lines and the
// clean-up of the working rows commit together or not at all.
#include "db/money.h"

#include <QMap>
#include <QString>
#include <array>
#include <optional>

namespace tarvan::dispensing {

namespace save_texts {
// TForm106
inline const QString NegativePayable = QStringLiteral(u"مبلغ قابل پرداخت منفي مي باشد امکان ثبت فاکتور نمي باشد");
inline const QString ReturnPrefix = QStringLiteral(u"مرجوعي"); // six letters
inline const QString StockSwitchOff = QStringLiteral(u"خير");
inline const QString Edited = QStringLiteral(u"ويرايش");
inline const QString NoStockSaleType = QStringLiteral("NIS");
inline const QString Unpaid = QStringLiteral("-");
// The document a failed save names to the user.
inline const QString Document = QStringLiteral("نسخه");
// Told once an edit is saved, with the prescription's number.
inline QString editSaved(qint64 number)
{
    return QStringLiteral(u"ويرايش نسخه شماره %1 ثبت شد.").arg(number);
}
// Ctrl+P in the browser on a prescription other than the one just saved.
inline const QString PrintFromBrowser =
    QStringLiteral(u"براي چاپ اين نسخه آن را با F8 باز کنيد و Ctrl+P را بزنيد؛ در فهرست فقط نسخه اي که همين حالا ويرايش و ثبت شد با Ctrl+P چاپ مي شود.");
} // namespace save_texts

// A sale type whose name starts with the six letters of a return; a shorter name never is.
bool isReturnSaleType(const QString &saleType);

// The previous sale's display (Edit263): texts of four to eight characters get "," between
// groups of three digits; other lengths stay as they are. A sign stays in front.
QString previousSaleText(const QString &payable);

// Whether saves move stock: the switch ANBAR of CANBAR is not "no" (and on when the
// switch has no row or table yet). Throws DbError.
bool stockKeepingOn();

// The header and totals boxes of the window, as texts. An empty box leaves its column
// empty (NULL), except where a save says otherwise.
struct PrescriptionHeader {
    QString date;             // TARIKS: Edit12 (new save) / Edit16 (edit save)
    QString time;             // SAATSA: Edit11 / Edit22
    QString savedBy;          // NUMEOP: Edit8 / Edit25
    QString compactDate;      // TARIK1: Edit146
    QString saleType;         // NOEFRO: Edit47
    QString firstName;        // NUMEBK: Edit9
    QString familyName;       // NUMEBB: Edit54
    QString serial;           // NUMBEM: MaskEdit18
    QString page;             // NUMSAF: MaskEdit19
    QString visitCompact;     // TARIWW: MaskEdit33
    QString validityCompact;  // TARIAT: MaskEdit34
    QString visitSlashed;     // TARIW1: MaskEdit22
    QString validitySlashed;  // TARIA1: MaskEdit23
    QString optionalCode;     // AKHTEP: MaskEdit21
    QString councilPrefix;    // Edit241
    QString councilNumber;    // NUNZAM: MaskEdit20 (after the prefix)
    QString doctorName;       // NUMEPZ: Edit43
    QString doctorGroup;      // NUMEPB: Edit44
    QString specialty;        // TAKHAS: Edit45
    QString goodsTotal;       // JAMBAH: Edit68
    QString organisationShare; // SAHMSA: MaskEdit1
    QString insuredShare;     // SAHMBE: MaskEdit2
    QString sharesTotal;      // JAMBEM: MaskEdit24
    QString priceDifference;  // AKHTEL: MaskEdit6
    QString fee;              // HAGHFA: MaskEdit12
    QString discount;         // TAKHFI: MaskEdit7
    QString grandTotal;       // JAMTOT: Edit17
    QString freePart;         // MAAZAD: Edit69
    QString payable;          // GHABEL: MaskEdit13
    QString paymentLetter;    // DRYFT: Edit377, "-" when empty
    QString shift;            // SEFR1: Edit312 / Edit254
};

enum class SaveOutcome {
    Saved,
    NegativePayable, // TForm106; nothing written
    NoInsuredLines,  // TForm85; only the lines named "-" went
    Refused,         // `message` tells why; nothing written
};

struct SaveResult {
    SaveOutcome outcome = SaveOutcome::Refused;
    QString message;
    qint64 number = 0;          // the prescription's number
    QString previousSale;       // Edit263
    bool stockMoved = false;
    int droppedLines = 0;       // lines named "-" deleted before the save
};

// ---- New save ------------------------------------------------------------------------

struct NewSaveRequest {
    QString operatorKey;        // Edit8
    PrescriptionHeader header;
    bool stockKeeping = true;   // see stockKeepingOn()
};

// Button3Click's database work. Throws nothing: a database failure rolls everything back and
// comes back as Refused with the user's message.
SaveResult saveNewPrescription(const NewSaveRequest &request);

// ---- Edit load and review ------------------------------------------------------------

// What the edit load remembers for the edit save.
struct EditTicket {
    qint64 headerKey = 0;       // C2.PRIMAR of the loaded header
    qint64 number = 0;          // NUMFA
    QString paymentLetter;      // DRYFT as loaded
    qint64 version = 0;         // the header's row version as loaded
};

// The header of a saved prescription as the window shows it again: texts as stored, amounts
// in whole rials (none where the column is empty). Values that only one of the two loads
// brings are empty otherwise.
struct LoadedPrescription {
    QString saleType;          // NOEFRO
    QString runningNumber;     // SHOMAR
    QString savedBy;           // NUMEOP
    QString time;              // SAATSA
    QString date;              // TARIKS
    QString firstName;         // NUMEBK
    QString familyName;        // NUMEBB
    QString insuranceSerial;   // NUMBEM ("0" for the sale types without one, on edit)
    QString page;              // NUMSAF (likewise)
    QString optionalCode;      // AKHTEP
    QString councilNumber;     // NUNZAM
    QString doctorName;        // NUMEPZ
    QString doctorGroup;       // NUMEPB
    QString specialty;         // TAKHAS
    std::optional<Rials> discount;          // TAKHFI
    std::optional<Rials> priceDifference;   // AKHTEL
    std::optional<Rials> fee;               // HAGHFA
    std::optional<Rials> payable;           // GHABEL
    std::optional<Rials> insuredShare;      // SAHMBE
    std::optional<Rials> organisationShare; // SAHMSA
    std::optional<Rials> sharesTotal;       // JAMBEM
    std::optional<Rials> grandTotal;        // JAMTOT
    std::optional<Rials> freePart;          // MAAZAD
    std::optional<Rials> goodsSum;          // JAMBAH
    QString shift;             // SEFR1
    QString visitYear, visitMonth, visitDay;          // TARIWW taken apart
    QString validityYear, validityMonth, validityDay; // TARIAT taken apart
    QString contractCode;      // the plan's CODBET
    QString insurerNumber;     // the plan's NUMEB

    // Review only.
    std::optional<QString> visitDate; // TARIW1
    // Edit only.
    std::optional<QString> feePayer;      // the plan's PRDAHK
    std::optional<QString> paymentLetter; // DRYFT
    std::optional<QString> compactDate;   // TARIKS as yyyymmdd
    std::optional<QString> trackingCode;  // DOZ1 of the last line
    // Edit only, for plans with limits: MRDP, MRPMM, MRPMTK, MRPOMO.
    std::optional<std::array<std::optional<Rials>, 4>> planLimits;
};

struct LoadResult {
    enum class Outcome { Loaded, NotFound, Refused } outcome = Outcome::NotFound;
    QString message;                // with Refused
    LoadedPrescription header;
    EditTicket ticket;
    int lines = 0;
};

// Edit-load of prescription `number`: its lines become the operator's working lines
// (numbered 1..n) and, as saved, the edit copy CC. Refused while the operator has working
// lines of a prescription not yet saved. Throws DbError.
LoadResult loadForEdit(const QString &operatorKey, qint64 number);
// Review of prescription `number`: its lines are appended to the operator's working lines.
// Throws DbError.
LoadResult loadForReview(const QString &operatorKey, qint64 number);

// ---- Edit save ------------------------------------------------------------------------

struct EditSaveRequest {
    QString operatorKey;        // Edit8: who edits now (NUMEOV)
    QString editTime;           // Edit11 (SAATSV)
    QString editDate;           // Edit12 (TARIKV)
    PrescriptionHeader header;  // with date/time/savedBy from Edit16, Edit22, Edit25
    EditTicket ticket;
    bool stockKeeping = true;
};

// Button12Click's database work: takes the stock of the working lines, gives back exactly
// what the old lines took, updates the header in place and replaces the lines. Throws
// nothing (see saveNewPrescription).
SaveResult saveEditedPrescription(const EditSaveRequest &request);

// F9 in edit mode: the operator's working lines and edit copy go; nothing saved changes.
// Throws DbError.
void abandonEdit(const QString &operatorKey);

} // namespace tarvan::dispensing
