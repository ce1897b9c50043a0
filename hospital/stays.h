// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Hospital stays (table A) and their file numbers from the pool ATAKHT: admitting,
// correcting, deleting and reopening a stay. Each operation is one transaction; admitting and
// reopening are serialised between workstations, so that two of them never take one file
// number nor give one patient two open stays.
#include "db/money.h"
#include "hospital/name_lists.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace tarvan::hospital {

// One row of A as the screen shows it.
struct StayRow {
    qint64 cod = 0;
    QString fileNumber;   // R
    QString familyName;   // NK
    QString firstName;    // N
    QString caseRecord;   // P
    QString bed;          // T
    QString ward;         // B
    QString insurer;      // NB
    QString doctor;       // PZ
    QString admissionDate; // TB
    QString admissionTime; // SB
    QString dischargeDate; // TT, "-" while open
    QString dischargeTime; // ST
    QString star;         // STAR
    QString operatorName; // NP
    Rials total;          // TOTAL
};

// What the entry boxes hold, as typed (texts are folded here).
struct StayEntry {
    QString familyName;
    QString firstName;
    QString caseRecord;
    QString bed;
    QString doctor;
    QString insurer;
    QString ward;
    QString admissionDate; // "yyyy/mm/dd" or empty
    QString admissionTime;
    QString operatorName;
};

enum class StayOutcome {
    Done,
    MissingField,       // a required box is empty: nothing written, the message names the boxes
    CaseRecordTaken,    // the case-record number names another patient (TForm13)
    AlreadyAdmitted,    // the patient has an open stay (TForm41)
    PoolEmpty,          // no free file number: a message, nothing written
    BadInput,           // a date or number that is not one: a message, nothing written
    HasInvoices,        // the stay has sheets and is kept (TForm48)
    NotOpen,            // the stay was discharged or deleted meanwhile: a message
    NotDischarged,      // the stay was reopened or deleted meanwhile: a message
};

struct StayResult {
    StayOutcome outcome = StayOutcome::Done;
    qint64 cod = 0;
    QString fileNumber; // the number taken by an admission or a reopening
    QString message;    // what to tell the user, where the outcome has a message
};

namespace stay_texts {
// The pool is filled outside the program, by whoever installs it (the README's section on
// the hospital's file numbers); the message says so, since no window of the program can.
inline const QString PoolEmpty = QStringLiteral(
    u"شماره فايل آزادي نمانده است؛ چيزي ثبت نشد. شماره هاي فايل بيمارستان را نصب کننده برنامه در بانک اطلاعاتي "
    u"مي افزايد (راهنماي نصب، بخش «شماره هاي فايل بيمارستان»).");
inline const QString Admitted = QStringLiteral(u"بيمار %1 با شماره فايل %2 پذيرش شد.");
inline const QString Discharged = QStringLiteral(u"ترخيص %1 ثبت شد؛ جمع صورت حساب بيمار %2 ريال است.");
// What an empty picker of the admission screen says about where its list is kept.
inline const QString NoInsurers = QStringLiteral(
    u"فهرست بيمه ها خالي است. بيمه هاي طرف قرارداد در صفحه جستجو (F5) با Ins، سپس Ctrl+Del و دکمه + ثبت مي شوند. "
    u"Esc اين فهرست را مي بندد.");
inline const QString NoWards = QStringLiteral(
    u"فهرست بخش ها خالي است. بخش ها در تنظيمات (دکمه # با کد مديريت) ثبت مي شوند. Esc اين فهرست را مي بندد.");
inline const QString NoDoctors = QStringLiteral(
    u"فهرست پزشکان خالي است. با دکمه + زير فهرست نام پزشک را بنويسيد و Enter بزنيد تا ثبت و انتخاب شود.");
inline const QString BadDate = QStringLiteral(u"تاريخ معتبر نيست؛ چيزي ثبت نشد.");
// The required boxes left empty, by their captions, joined with "، ".
inline const QString MissingFields = QStringLiteral(u"براي پذيرش اين خانه ها را پر کنيد: %1؛ چيزي ثبت نشد.");
inline const QString FamilyNameCaption = QStringLiteral(u"نام خانوادگي بيمار");
inline const QString FirstNameCaption = QStringLiteral(u"نام بيمار");
inline const QString CaseRecordCaption = QStringLiteral(u"شماره پرونده");
inline const QString InsurerCaption = QStringLiteral(u"نام بيمه");
inline const QString Corrected = QStringLiteral(u"اصلاح پذيرش %1 ثبت شد.");
inline const QString Reopened = QStringLiteral(u"پرونده %1 دوباره باز شد؛ شماره فايل تازه %2 است.");
inline const QString BadCaseRecord = QStringLiteral(u"شماره پرونده بايد عدد باشد؛ چيزي ثبت نشد.");
inline const QString ReopenNeedsDischarged = QStringLiteral(
    u"کد پذيرفته شد، اما رديف انتخاب شده بيمار ترخيص شده نيست؛ «بازگشايي پرونده» فعال نشد. ابتدا رديف بيمار ترخيص شده "
    u"را در فهرست انتخاب کنيد، سپس کد را بنويسيد.");
inline const QString StayNotOpen = QStringLiteral(u"اين بيمار ترخيص يا حذف شده است؛ چيزي ثبت نشد.");
inline const QString StayNotDischarged = QStringLiteral(u"پرونده اين بيمار باز است يا حذف شده است؛ چيزي ثبت نشد.");
} // namespace stay_texts

// The first free file number in A1 order, empty when the pool has none.
QString nextFreeFileNumber();

// Admits the patient: the case-record and open-stay checks, then the first free number.
StayResult admitStay(const StayEntry &entry);

// Saves a correction of an open stay and carries it into its sheets and lines; a new insurer
// sets every line's coverage mark again.
StayResult correctStay(qint64 cod, const StayEntry &entry);

// Whether the stay has sheets (AA2 rows).
bool stayHasInvoices(qint64 cod);
// Deletes an open stay without sheets and gives its number back.
StayResult deleteStay(qint64 cod);
// Reopens a discharged stay under a new file number.
StayResult reopenStay(qint64 cod);

// The stay as stored, if it still exists.
std::optional<StayRow> readStay(qint64 cod);

// The seven filters of the list, each a prefix of its column.
struct StayFilters {
    QString cod, caseRecord, familyName, firstName, insurer, admissionDate, dischargeDate;
    bool isEmpty() const;
};
enum class StayOrder { AdmissionDate, Stored };
// Every stay, in admission-date order or in stored order.
QList<StayRow> listStays(StayOrder order);
// The stays that the filters match, in admission-date order.
QList<StayRow> filterStays(const StayFilters &filters);
// The stays that a condition on A (with its bound values) picks, in admission-date order.
QList<StayRow> staysWhere(const QString &condition, const QVariantList &params);

// The doctor list (hospital_AP), in stored order, for the editable doctor grid.
using DoctorRow = NameRow;
QList<DoctorRow> doctors();
qint64 addDoctor(const QString &name);
void renameDoctor(qint64 key, const QString &name);
void removeDoctor(qint64 key);
// The pickers' lists: contracted insurers (ABEMEH) and wards (ABKHSH).
QStringList insurerNames();
QStringList wardNames();

} // namespace tarvan::hospital

namespace tarvan::hospital {
// Drops the operator's unsaved working sheet lines (hospital_AA), as opening the admission
// screen does.
void dropWorkingLines(const QString &operatorKey);
} // namespace tarvan::hospital
