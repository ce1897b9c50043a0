// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The order reports of the reports panel: the request for goods from the warehouse, the
// purchase order, and the purchase order with each short item's last purchase and what the
// hospital and the outpatient counter dispensed of it since.
//
// Each replaces only the operator's header row (hospital_APRIN12) and, for the third, the
// operator's rows of hospital_APRIN13, in one transaction. Every function throws db::DbError.
#include "hospital/hospital_report.h"

#include <functional>

namespace tarvan::hospital {

// The warehouse request ("V") and the purchase order ("W"): the operator's header row alone,
// which is also the report's data.
HospitalReport warehouseRequest(const ReportStamp &stamp);
HospitalReport purchaseOrder(const ReportStamp &stamp);

// The purchase order with last purchase and consumption ("M"): for each item in use whose
// total stock is below its minimum, rows of its last purchase with each day's hospital
// consumption since, then with each day's outpatient consumption since (one row with "0"
// where a source dispensed nothing). With no short item the header is written and no viewer
// opens (NoViewer). `progress` is told the progress bar's position: 100 at the start, 4 more
// per item. The item list of the entry screen shows the same items through
// dispensing::shortageItemsSql().
HospitalReport purchaseOrderWithLastPurchase(const ReportStamp &stamp,
                                             const std::function<void(int)> &progress = {});

} // namespace tarvan::hospital
