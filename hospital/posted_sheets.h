// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The posted sheets as the invoice browser lists them: the combined filter of its boxes,
// the reloads after an edit or a deletion, the sort, the sum of payables and the review
// copy of a sheet's lines into the operator's working lines.
#include "db/money.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <optional>

namespace tarvan::hospital {

// One posted header (AA2).
struct PostedSheet {
    qint64 number = 0;      // NUMFA
    QString shomar;         // SHOMAR
    QString date;           // TARIKS
    QString dateDigits;     // TARIK1
    QString time;           // SAATSA
    QString registeredBy;   // NUMEOP
    QString place;          // NBKHSH
    QString kind;           // BB
    QString sheetNumber;    // RNOSHK
    QString stay;           // COD
    QString fileNumber;     // R
    QString familyName;     // NK
    QString firstName;      // N
    QString caseRecord;     // P
    QString insurer;        // NB
    QString admissionDate;  // TB
    QString admissionTime;  // SB
    QString bed;            // T
    QString discharge;      // TT
    Rials payable;          // GHABEL
    Rials fee;              // HAGHFA
    Rials goods;            // JAMBAH
    Rials difference;       // AHKTELAF
    QString notes;          // TOZHAT
    QString sideList;       // LEISTJ
    QString lineKind;       // MARJOO
    QString group;          // TAKNOS
    QString edited;         // VRAISH
    QString editedBy;       // NUMEOV
    QString editTime;       // SAATSV
    QString editDate;       // TARIKV
    qint64 rowVersion = 0;  // ROWVER

    // Edit and delete take only a sheet whose discharge date is still open.
    bool isOpen() const;
    bool isReturn() const;
};

// The discharge date of a sheet not yet discharged: "-", or "0000/00/00" on a
// consumables sheet.
bool isOpenDischarge(const QString &discharge);

// The browser's filter boxes. Every box but the four range boxes matches the values that
// begin with its text, without case, "%" and "_" matching themselves; an empty box
// matches every value. The date and time ranges apply only when all four range boxes are
// filled; they compare TARIK1 and SAATSA as text, bounds included.
struct SheetFilter {
    QString sheetNumber;   // RNOSHK
    QString caseRecord;    // P
    QString familyName;    // NK
    QString firstName;     // N
    QString registeredBy;  // NUMEOP
    QString place;         // NBKHSH
    QString date;          // TARIKS
    QString admissionDate; // TB
    QString discharge;     // TT
    QString edited;        // VRAISH
    QString sideList;      // LEISTJ
    QString lineKind;      // MARJOO
    QString group;         // TAKNOS
    QString shomar;        // SHOMAR
    QString fromDate;      // TARIK1 >=, eight digits
    QString toDate;        // TARIK1 <=
    QString fromTime;      // SAATSA >=
    QString toTime;        // SAATSA <=

    bool hasRange() const;
};

// The headers the filter matches, in number order. Throws db::DbError.
QList<PostedSheet> filterPostedSheets(const SheetFilter &filter);
// Its statement and bound values.
struct SheetQuery {
    QString sql;
    QVariantList params;
};
SheetQuery sheetFilterQuery(const SheetFilter &filter);
// The headers whose discharge date is exactly `discharge`, by registration date, time,
// admission date, file number and sheet number: the list after an edit or a deletion.
QList<PostedSheet> postedSheetsDischarged(const QString &discharge);
// One header, or nothing when it is gone. Throws db::DbError.
std::optional<PostedSheet> readPostedSheet(qint64 number);

// The columns "S" sorts by.
enum class SheetSort { Shomar, Discharge, Admission, Date, FamilyName, CaseRecord };
// Ascending by the column, digits compared as numbers; equal rows keep their order.
void sortPostedSheets(QList<PostedSheet> &sheets, SheetSort by);

// The payables of the listed sheets added up (64 bits).
Rials sumOfPayables(const QList<PostedSheet> &sheets);

// Review: the sheet's lines copied into the operator's working lines in line order, after
// the operator's earlier working lines are removed; returns the last line's location
// (ANTGAL), empty without lines. Posts nothing. Throws db::DbError.
QString copySheetForReview(const QString &operatorKey, qint64 number);

// Empties the operator's working lines and edit copy (the return from an edit or review).
void dropWorkingAndEditCopy(const QString &operatorKey);

} // namespace tarvan::hospital
