// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fixed texts of the dispensing window's item strip, barcode box and sale-type picker.
#include <QString>

namespace tarvan::dispensing::strip_texts {

inline QString gridCod2() { return QStringLiteral(u"\u06a9\u062f\u0627\u062e\u062a\u064a\u0627\u0631\u064a"); }
inline QString gridName1() { return QStringLiteral(u"\u0646\u0627\u0645 \u062a\u062c\u0627\u0631\u064a \u06a9\u0627\u0644\u0627"); }
inline QString gridForm() { return QStringLiteral(u"\u0634\u06a9\u0644 \u06a9\u0627\u0644\u0627"); }
inline QString gridDoz() { return QStringLiteral(u"\u062f\u0648\u0632\u06a9\u0627\u0644\u0627"); }
inline QString gridName2() { return QStringLiteral(u"\u0646\u0627\u0645 \u0698\u0646\u0631\u064a\u06a9 \u06a9\u0627\u0644\u0627  "); }
inline QString gridName3() { return QStringLiteral(u"\u0646\u0627\u0645 \u0641\u0627\u0631\u0633\u064a \u06a9\u0627\u0644\u0627"); }
inline QString gridCod1() { return QStringLiteral(u"\u06a9\u062f\u06a9\u0627\u0645\u067e\u064a\u0648\u062a\u0631"); }
inline QString hintTable() { return QStringLiteral(u"ENTER=\u0627\u0646\u062a\u062e\u0627\u0628 \u062c\u062f\u0648\u0644"); }
inline QString hintQuantity() { return QStringLiteral(u"ENTER=\u0627\u0646\u062a\u062e\u0627\u0628 \u062a\u0639\u062f\u0627\u062f"); }
inline QString followUpLabel() { return QStringLiteral(u"\u0627\u0641\u0632\u0627\u064a\u0634 \u067e\u064a\u0631\u0648"); }
inline QString followUpDoubleLabel() { return QStringLiteral(u"\u0627\u0641\u0632\u0627\u064a\u0634 \u067e\u064a\u0631\u0648  \u062f\u0648\u0628\u0644"); }
inline QString repeatAllowedLabel() { return QStringLiteral(u"\u0627\u0645\u0643\u0627\u0646 \u062a\u0643\u0631\u0627\u0631"); }
inline QString unitSale() { return QStringLiteral(u"F8 \u0641\u0631\u0648\u0634 \u0648\u0627\u062d\u062f"); }
inline QString quantitySale() { return QStringLiteral(u"F8 \u0641\u0631\u0648\u0634 \u062a\u0639\u062f\u0627\u062f"); }
inline QString priceLabel() { return QStringLiteral(u"\u0642\u064a\u0645\u062a"); }
inline QString freePriceLabel() { return QStringLiteral(u"\u0642\u064a\u0645\u062a \u0622\u0632\u0627\u062f"); }
inline QString exchangeQuantity() { return QStringLiteral(u"\u062a\u0639\u062f\u0627\u062f\u062a\u0628\u0627\u062f\u0644"); }
inline QString similarDrug() { return QStringLiteral(u"\u0645\u0634\u0627\u0628\u0647 \u062f\u0627\u0631\u062f"); }
inline QString goodsRequest() { return QStringLiteral(u" \u062f\u0631\u062e\u0648\u0627\u0633\u062a \u06a9\u0627\u0644\u0627    "); }
inline QString purchaseOrder() { return QStringLiteral(u" \u0633\u0641\u0627\u0631\u0634 \u062e\u0631\u064a\u062f   "); }
inline QString confirmDelete() { return QStringLiteral(u"\u0622\u064a\u0627 \u0628\u0631\u0627\u064a \u062d\u0630\u0641 \u0645\u0637\u0645\u0626\u0646 \u0647\u0633\u062a\u064a\u062f\u061f"); }
inline QString yes() { return QStringLiteral(u"\u0628\u0644\u0647"); }
inline QString no() { return QStringLiteral(u"\u062e\u064a\u0631"); }
inline QString pickerCode() { return QStringLiteral(u"\u0643\u062f\u0627\u062e\u062a\u064a\u0627\u0631\u064a"); }
inline QString pickerName() { return QStringLiteral(u"\u0646\u0648\u0639 \u0641\u0631\u0648\u0634"); }
inline QString patientFirst() { return QStringLiteral(u"\u0627\u0646\u062a\u062e\u0627\u0628 \u0646\u0627\u0645 \u0628\u064a\u0645\u0627\u0631"); }
inline QString insuranceCheck() { return QStringLiteral(u"\u0643\u0646\u062a\u0631\u0644 \u0628\u064a\u0645\u0647"); }
inline QString cosmeticsOnly() { return QStringLiteral(u"\u0627\u0646\u062a\u062e\u0627\u0628 \u0622\u0631\u0627\u064a\u0634\u064a-\u0628\u0647\u062f\u0627\u0634\u062a\u064a"); }
inline QString similarDrugOff() { return QStringLiteral(u"\u062e\u064a\u0631"); }

} // namespace tarvan::dispensing::strip_texts
