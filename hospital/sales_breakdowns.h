// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sales breakdowns of the reports panel: the pharmacy's sales over a range of days split
// by kind of document, the hospital's posted sheets (ward "A", operating room "B", ward
// consumables "C") beside the outpatient prescriptions ("D" or "سرپايي").
//
// Each run replaces only the operator's rows of its print table (APRIN9 for the count and
// price reports, APRIN11 for the document report) and the operator's header row
// (hospital_APRIN10), in one transaction, so that two workstations reporting at once each
// print their own rows. Every function throws db::DbError.
#include "hospital/hospital_report.h"

#include <QString>

namespace tarvan::hospital {

enum class Breakdown {
    ByCount,    // quantities per item and kind
    ByPrice,    // quantities and amounts per item and kind, returns in their own columns
    ByDocument, // totals per kind of document, returns as negative texts
};

// The date boxes' texts as typed (the eight digits yyyymmdd, Persian digits allowed). With
// both empty nothing happens (NoRange); a box that is not empty must hold a real date, or
// the run is refused with a Persian message. With only the from-date every day from it is
// reported, with only the to-date every day up to it.
HospitalReport salesBreakdown(Breakdown kind, const QString &fromDigits, const QString &toDigits,
                              const ReportStamp &stamp);

// The message of a range that is not one.
QString badRangeMessage();

// The document report's label of a hospital sheet kind and document type; empty for a kind
// other than "A", "B" and "C" or a type other than ordinary and return.
QString documentLabel(const QString &kind, const QString &documentType);

} // namespace tarvan::hospital
