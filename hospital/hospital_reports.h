// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The reports of the hospital browser's reports panel over the sheets it lists and over the
// discharged stays: each replaces its operator's header row (and report rows) in one
// transaction, leaves every other operator's rows alone, and returns the data its template
// is filled from. Every function that writes throws db::DbError and then writes nothing.
#include "db/money.h"
#include "hospital/discharge_bill.h"
#include "hospital/hospital_report.h"
#include "hospital/posted_sheets.h"
#include "shell/report_request.h"

#include <QList>
#include <QString>
#include <QVariantMap>
#include <optional>

namespace tarvan::hospital {

namespace report_texts {
inline const QString SheetsCount = QStringLiteral(u":تعدادبرگه");
inline const QString PrescriptionsCount = QStringLiteral(u":تعدادنسخه");
inline const QString OutsideCoverageTitle = QStringLiteral(u"(خارج از تعهد)");
inline const QString InCoverageTitle = QStringLiteral(u"(درتعهدبيمه)");
inline const QString OperatingRoomGoodsTitle = QStringLiteral(u"گزارش کالاهاي موجوددربرگه هاي اتاق عمل");
inline const QString PrescriptionGoodsTitle = QStringLiteral(u"گزارش کالاهاي موجوددرنسخ بيمار");
inline const QString AllDocuments = QStringLiteral(u"همه اسناد");
inline const QString WardName = QStringLiteral(u":نام بخش");
inline const QString SheetName = QStringLiteral(u":نام برگه");
inline const QString PrescriptionRow = QStringLiteral(u":رديف نسخه");
inline const QString SheetRow = QStringLiteral(u":رديف برگه");
} // namespace report_texts

// A listed sheet as the report templates read it: the header columns by their names.
QVariantMap sheetRow(const PostedSheet &sheet);

// The technical fees of the listed sheets added up (64 bits).
Rials feeSum(const QList<PostedSheet> &listed);

// The goods request's date range: the browser's two range boxes as yyyy/mm/dd when both hold
// their eight digits, else the registration-date filter as typed for both ends.
struct DateRange {
    QString from;
    QString to;
};
DateRange goodsRequestRange(const QString &fromDigits, const QString &toDigits, const QString &registrationDate);

// The goods request by ward: the listed sheets (each with its lines under "lines"), the goods
// of all of them added up per item under "items", the header under "APRIN2".
struct GoodsRequestFilters {
    QString ward;      // the current sheet's place
    QString lineKind;  // the browser's document-kind filter
    QString sideList;  // its side-list filter
};
reporting::ReportData goodsRequestReport(const QList<PostedSheet> &listed, const DateRange &range,
                                         const GoodsRequestFilters &filters, const ReportStamp &stamp);

// The goods lists: of the operating-room sheets (`operatingRoom`) or of the patients'
// prescriptions, over the lines outside coverage ("K") or inside it. The items under
// "items", the header under "APRINT".
struct GoodsListChoice {
    bool operatingRoom = false;
    bool outsideCoverage = false;
    QString kindList; // the browser's document-kind list, written for the prescriptions only
};
reporting::ReportData goodsListsReport(const QList<PostedSheet> &listed, const GoodsListChoice &choice,
                                       Rials fees, const ReportStamp &stamp);

// The prescriptions report (`sheets` false) or the sheets report: the listed sheets and the
// header under "APRIN3".
reporting::ReportData sheetsReport(const QList<PostedSheet> &listed, bool sheets, const QString &lineKind,
                                   const QString &group, const ReportStamp &stamp);

// The order of the patient bill: by registration date, then time; equal ones keep their order.
void sortForPatientBill(QList<PostedSheet> &sheets);

// The patient bill over the listed sheets, in date and time order, of one case record.
// `current` is the browser's current sheet (the last listed).
struct PatientBill {
    bool refused = false; // the first and last listed sheets belong to different case records
    BillGroups groups;
    Rials outside;        // BKHARE
    Rials total;          // TOTAL
    Rials net;            // BHZEND
    QString words;        // BHZENF, empty from 10^12 rials up
    reporting::ReportData data;
};
PatientBill patientBill(const QList<PostedSheet> &listed, const std::optional<PostedSheet> &current,
                        const ReportStamp &stamp);

// The stays discharged from `from` to `to` (the texts of the two boxes, compared as texts),
// with the header under "APRIN7".
reporting::ReportData dischargedPatients(const QString &from, const QString &to, const ReportStamp &stamp);

// A date box of a report range holds a whole yyyy/mm/dd date or no digit at all (its mask's
// blanks); anything else is refused with the breakdowns' message (badRangeMessage()).
bool isReportRangeDate(const QString &text);

} // namespace tarvan::hospital
