// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The browser's filters over the saved prescription headers (C2): one statement built from
// every filter box at once, the number search, and the payable sum over a result. Box texts
// are always bound values; a prefix test matches the typed text literally.
#include "db/money.h"

#include <QList>
#include <QString>
#include <QVariantList>
#include <optional>

namespace tarvan::dispensing {

// The box in which Enter was pressed (or the edit-mark combo that changed).
enum class FilterBox {
    Time,              // SAATSA
    OperatorName,      // NUMEOP
    SaleType,          // NOEFRO
    Payable,           // GHABEL
    InsuredNumber,     // NUMBEM
    FirstName,         // NUMEBK
    FamilyName,        // NUMEBB
    CouncilNumber,     // NUNZAM
    Doctor,            // NUMEPZ
    Specialty,         // TAKHAS
    Total,             // JAMTOT
    Date,              // TARIKS (TARIW1 with the visit-date tick)
    OrganisationShare, // SAHMSA
    PaymentLetter,     // DRYFT
    EditMark,          // VRAISH
    FromDate,          // the first day of the range
    ToDate,            // the last day of the range
    FromTime,          // the start of the time range
    ToTime,            // the end of the time range
};

// The texts of the filter boxes as shown, and the two tick boxes.
struct FilterBoxes {
    QString time;
    QString operatorName;
    QString saleType;
    QString number; // the number search
    QString payable;
    QString insuredNumber;
    QString firstName;
    QString familyName;
    QString councilNumber;
    QString doctor;
    QString specialty;
    QString specialtyGroup; // never shown; kept so that the statement has every test
    QString total;
    QString date;
    QString organisationShare;
    QString paymentLetter;
    QString editMark; // the text shown in the combo
    QString fromDate; // eight digits yyyymmdd, empty when only the mask shows
    QString toDate;
    QString fromTime;
    QString toTime;
    bool visitDate = false;      // the date box filters the visit date
    bool numberAnywhere = false; // the insured number anywhere in NUMBEM
};

// A condition on C2 with its bound values, in placeholder order.
struct FilterStatement {
    QString where;
    QVariantList params;
};

// The two texts of the edit-mark combo.
QString editedMark();    // "ويرايش"
QString notEditedMark(); // "عدم ويرايش"

// Enter in `box`: the condition over every box, or nothing when the step does nothing (an
// empty box). Enter in the insured-number box empties the date box first (in `boxes`), so
// that the number is searched on every date. An empty box constrains nothing, so rows whose
// column is empty or null stay found.
std::optional<FilterStatement> enterFilter(FilterBox box, FilterBoxes &boxes);

// Enter in the number box: that number alone, whatever the other boxes hold; nothing when
// the box is empty. A text that is no number finds nothing.
std::optional<FilterStatement> numberFilter(const QString &number);

// The order the combined filters list their rows in: the order the prescriptions were saved.
QString filterOrder();

// Leaving the from-date box: the whole of that day.
struct RangePreset {
    QString toDate;
    QString fromTime;
    QString toTime;
};
RangePreset rangePreset(const QString &fromDate);

// One row of the browser's result as the payable sum reads it.
struct PayableRow {
    QString saleType;
    QString payable;
    QString total;
};

struct PayableSums {
    Rials payable;     // sales less returns
    Rials total;       // totals of sales less returns
    Rials notInsured;  // what the insurers did not pay, never below 0
};

// The sums over the rows; empty when a payable or total is not a whole number.
std::optional<PayableSums> payableSums(const QList<PayableRow> &rows);

// The texts the two sum labels show.
QString totalLabelText(Rials total);
QString notInsuredLabelText(Rials notInsured);
// The message when a row's amount is not a whole number.
QString payableSumRefusedMessage();

} // namespace tarvan::dispensing
