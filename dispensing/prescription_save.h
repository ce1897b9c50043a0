// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Saving the operator's working lines as a prescription (C -> C2, C22), saving an edited
// prescription over its old self, and loading a saved prescription back for review or edit.
// Each save is one transaction: the stock moves, the number, the header, the lines and the
// clean-up of the working rows commit together or not at all.
#include "cashdesk/card_paid.h"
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
inline const QString PaidByCard = QStringLiteral("N");
// The document a failed save names to the user.
inline const QString Document = QStringLiteral("نسخه");
// Told once an edit is saved, with the prescription's number.
inline QString editSaved(qint64 number)
{
    return QStringLiteral(u"ويرايش نسخه شماره %1 ثبت شد.").arg(number);
}
inline QString newSaved(qint64 number)
{
    return QStringLiteral(u"نسخه شماره %1 ثبت شد.").arg(number);
}
// Ctrl+P in the browser on a prescription other than the one just saved.
inline const QString PrintFromBrowser =
    QStringLiteral(u"براي چاپ اين نسخه آن را با F8 باز کنيد و Ctrl+P را بزنيد؛ در فهرست فقط نسخه اي که همين حالا ويرايش و ثبت شد با Ctrl+P چاپ مي شود.");
} // namespace save_texts

// A sale type whose name starts with the six letters of a return; a shorter name never is.
bool isReturnSaleType(const QString &saleType);

// The previous sale's display beside the save: texts of four to eight characters get "," between
// groups of three digits; other lengths stay as they are. A sign stays in front.
QString previousSaleText(const QString &payable);

// Whether saves move stock: the switch ANBAR of CANBAR is not "no" (and on when the
// switch has no row or table yet). Throws DbError.
bool stockKeepingOn();

// An amount box of the header: whole rials, nothing for an empty box, or the text of a box
// that holds no whole number, which the save refuses before it writes anything.
class AmountBox
{
public:
    AmountBox() = default;
    AmountBox(Rials amount) : m_amount(amount) {}
    // The box's text: empty, a whole number, or anything else (kept for the refusal).
    static AmountBox typed(const QString &text);

    bool isEmpty() const { return !m_amount && m_notANumber.isEmpty(); }
    std::optional<Rials> amount() const { return m_amount; }
    // The text that is no whole number; empty when the box is empty or holds one.
    const QString &notANumber() const { return m_notANumber; }

private:
    std::optional<Rials> m_amount;
    QString m_notANumber;
};

// The header and totals boxes of the window: texts as typed, amounts in whole rials. An
// empty box leaves its column empty (NULL), except where a save says otherwise.
struct PrescriptionHeader {
    QString date;             // TARIKS: the day of the save (of the edit, on an edit save)
    QString time;             // SAATSA: its time
    QString savedBy;          // NUMEOP: the operator who saves
    QString compactDate;      // TARIK1: the day as digits without slashes
    QString saleType;         // NOEFRO: the sale type (insurance plan)
    QString firstName;        // NUMEBK: the patient's first name
    QString familyName;       // NUMEBB: the patient's family name
    QString serial;           // NUMBEM: the insurance booklet's serial
    QString page;             // NUMSAF: the booklet's page
    QString visitCompact;     // TARIWW: the visit date without slashes
    QString validityCompact;  // TARIAT: the booklet's validity date without slashes
    QString visitSlashed;     // TARIW1: the visit date with slashes
    QString validitySlashed;  // TARIA1: the validity date with slashes
    QString optionalCode;     // AKHTEP: the optional code
    QString councilPrefix;    // the letter before the doctor's council number
    QString councilNumber;    // NUNZAM: the doctor's council number (after the prefix)
    QString doctorName;       // NUMEPZ: the doctor's name
    QString doctorGroup;      // NUMEPB: the doctor's group
    QString specialty;        // TAKHAS: the doctor's specialty
    AmountBox goodsTotal;        // JAMBAH: the lines' goods total
    AmountBox organisationShare; // SAHMSA: the insurer's share
    AmountBox insuredShare;      // SAHMBE: the patient's share
    AmountBox sharesTotal;       // JAMBEM: the two shares together
    AmountBox priceDifference;   // AKHTEL: the price difference
    AmountBox fee;               // HAGHFA: the technical fee
    AmountBox discount;          // TAKHFI: the discount
    AmountBox grandTotal;        // JAMTOT: the grand total
    AmountBox freePart;          // MAAZAD: the part sold outside the insurance
    AmountBox payable;           // GHABEL: what the patient pays
    QString paymentLetter;    // DRYFT: the payment letter, "-" when empty
    QString shift;            // SEFR1: the shift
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
    QString previousSale;       // the payable as the previous sale's display shows it
    bool stockMoved = false;
    int droppedLines = 0;       // lines named "-" deleted before the save
    QString cardBalance;        // what is left to collect or give back of a card payment
    Rials cardApproved;         // the approved card payment the save kept with the sale
};

// ---- New save ------------------------------------------------------------------------

struct NewSaveRequest {
    QString operatorKey;        // the signed-in operator whose working lines are saved
    PrescriptionHeader header;
    bool stockKeeping = true;   // see stockKeepingOn()
    // A card payment the terminal approved for this prescription before it was saved: kept
    // with the sale, which counts as paid by card while the approval covers its payable.
    std::optional<cashdesk::CardApproval> cardApproval;
};

// The new save's database work. Throws nothing: a database failure rolls everything back and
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
    QString operatorKey;        // who edits now (NUMEOV)
    QString editTime;           // the time of the edit (SAATSV)
    QString editDate;           // the day of the edit (TARIKV)
    PrescriptionHeader header;  // with the date, time and saver the prescription was loaded with
    EditTicket ticket;
    bool stockKeeping = true;
    std::optional<cashdesk::CardApproval> cardApproval; // as for the new save
};

// The edit save's database work: takes the stock of the working lines, gives back exactly
// what the old lines took, updates the header in place and replaces the lines. Throws
// nothing (see saveNewPrescription).
SaveResult saveEditedPrescription(const EditSaveRequest &request);

// F9 in edit mode: the operator's working lines and edit copy go; nothing saved changes.
// Throws DbError.
void abandonEdit(const QString &operatorKey);

} // namespace tarvan::dispensing
