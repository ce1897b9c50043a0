// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The reports page of the saved-prescription browser: the prescription reports over the
// browser's list, the sales reports over a range of days, and the warehouse-request and
// purchase-order reports. Each report writes the operator's header row and asks the report
// viewer for its own template. The part also opens the goods-in-prescriptions window.

class TForm29;

namespace tarvan::dispensing {

void installReportsPagePart(TForm29 *window);

} // namespace tarvan::dispensing
