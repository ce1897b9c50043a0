// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fixed texts of the side panels, the dose texts and the price lists.
#include <QString>

namespace tarvan::catalogue::paneltexts {

inline QString nonInsured1() { return QString::fromUtf16(u"\u063A\u064A\u0631\u0628\u064A\u0645\u0647 \u0627\u064A"); }
inline QString nonInsured2() { return QString::fromUtf16(u"\u063A\u064A\u0631 \u0628\u064A\u0645\u0647 \u0627\u064A"); }
inline QString nonInsured3() { return QString::fromUtf16(u"\u063A\u064A\u0631 \u0628\u064A\u0645\u0647  \u0627\u064A"); }
inline QString nonInsured4() { return QString::fromUtf16(u"\u063A\u064A\u0631\u0628\u064A\u0645\u0647  \u0627\u064A"); }
inline QString nonInsured5() { return QString::fromUtf16(u"\u063A\u064A\u0631   \u0628\u064A\u0645\u0647 \u0627\u064A"); }
inline QString hCode() { return QString::fromUtf16(u"\u0643\u062F \u062F\u0627\u0631\u0648"); }
inline QString hName() { return QString::fromUtf16(u"\u0646\u0627\u0645 \u062F\u0627\u0631\u0648"); }
inline QString hForm() { return QString::fromUtf16(u"\u0634\u0643\u0644 \u062F\u0627\u0631\u0648"); }
inline QString hDose() { return QString::fromUtf16(u"\u062F\u0648\u0632 \u062F\u0627\u0631\u0648"); }
inline QString hCondition() { return QString::fromUtf16(u"\u0634\u0631\u0637 \u062A\u0639\u0647\u062F \u0628\u064A\u0645\u0647"); }
inline QString hPrice() { return QString::fromUtf16(u"\u0642\u064A\u0645\u062A (\u0631\u064A\u0627\u0644)"); }
inline QString hChanged() { return QString::fromUtf16(u"\u062A\u063A\u064A\u064A\u0631 \u0642\u064A\u0645\u062A"); }
inline QString hRow() { return QString::fromUtf16(u"\u0631\u062F\u064A\u0641"); }
inline QString hProducer() { return QString::fromUtf16(u"\u0646\u0627\u0645 \u062A\u0648\u0644\u064A\u062F \u0643\u0646\u0646\u062F\u0647 \u0648 \u064A\u0627 \u062A\u0648\u0632\u064A\u0639 \u0643\u0646\u0646\u062F\u0647"); }
inline QString specialist() { return QString::fromUtf16(u"\u0645\u062A\u062E\u0635\u0635"); }
inline QString specialistStored() { return QString::fromUtf16(u"\u0628\u0627\u062A\u062C\u0648\u064A\u0632\u0645\u062A\u062E\u0635\u0635"); }
inline QString domestic1() { return QString::fromUtf16(u"\u062A\u0648\u0644\u064A\u062F \u062F\u0627\u062E\u0644"); }
inline QString domestic2() { return QString::fromUtf16(u"\u062A\u0648\u0644\u064A\u062F  \u062F\u0627\u062E\u0644"); }
inline QString every() { return QString::fromUtf16(u"\u0647\u0631"); }
inline QString hours() { return QString::fromUtf16(u"\u0633\u0627\u0639\u062A"); }
inline QString unitCount() { return QString::fromUtf16(u"\u0639\u062F\u062F"); }
inline QString unitCc() { return QString::fromUtf16(u"\u0633\u064A \u0633\u064A"); }
inline QString unitDrop() { return QString::fromUtf16(u"\u0642\u0637\u0631\u0647"); }
inline QString unitPuff() { return QString::fromUtf16(u"\u067E\u0627\u0641"); }
inline QString unitTimes() { return QString::fromUtf16(u" \u0645\u0631\u062A\u0628\u0647"); }
inline QString drugGroup() { return QString::fromUtf16(u"\u062F\u0627\u0631\u0648"); }
inline QString cosmetics() { return QString::fromUtf16(u"\u0644\u0648\u0627\u0632\u0645 \u0622\u0631\u0627\u064A\u0634\u064A-\u0628\u0647\u062F\u0627\u0634\u062A\u064A"); }
inline QString inUse() { return QString::fromUtf16(u"\u062F\u0627\u0631\u062F"); }
inline QString equipment() { return QString::fromUtf16(u"\u062A\u062C\u0647\u064A\u0632\u0627\u062A \u067E\u0632\u0634\u06A9\u064A"); }
inline QString probeCode() { return QString::fromUtf16(u"00001"); }
inline QString fileMissing() { return QString::fromUtf16(u"\u0641\u0627\u064A\u0644 %1 \u067E\u064A\u062F\u0627 \u0646\u0634\u062F\u061B \u0686\u064A\u0632\u064A \u062A\u063A\u064A\u064A\u0631 \u0646\u06A9\u0631\u062F."); }
inline QString fileUnreadable() { return QString::fromUtf16(u"\u0641\u0627\u064A\u0644 %1 \u064A\u06A9 \u0641\u0627\u064A\u0644 \u0627\u06A9\u0633\u0644 (xls) \u062E\u0648\u0627\u0646\u0627 \u0646\u064A\u0633\u062A\u061B \u0686\u064A\u0632\u064A \u062A\u063A\u064A\u064A\u0631 \u0646\u06A9\u0631\u062F."); }
inline QString sheetMissing() { return QString::fromUtf16(u"\u0628\u0631\u06AF\u0647 %1 \u062F\u0631 \u0641\u0627\u064A\u0644 \u067E\u064A\u062F\u0627 \u0646\u0634\u062F\u061B \u0686\u064A\u0632\u064A \u062A\u063A\u064A\u064A\u0631 \u0646\u06A9\u0631\u062F."); }
inline QString columnMissing() { return QString::fromUtf16(u"\u0633\u062A\u0648\u0646 \u00AB%1\u00BB \u062F\u0631 \u0633\u0637\u0631 \u0627\u0648\u0644 \u0628\u0631\u06AF\u0647 \u067E\u064A\u062F\u0627 \u0646\u0634\u062F\u061B \u0686\u064A\u0632\u064A \u062A\u063A\u064A\u064A\u0631 \u0646\u06A9\u0631\u062F."); }
inline QString notWholeNumber() { return QString::fromUtf16(u"\u0645\u0642\u062F\u0627\u0631 \u00AB%1\u00BB \u062F\u0631 \u0633\u0637\u0631 %2 \u0628\u0631\u06AF\u0647 \u0639\u062F\u062F \u0635\u062D\u064A\u062D \u0646\u064A\u0633\u062A\u061B \u0686\u064A\u0632\u064A \u062A\u063A\u064A\u064A\u0631 \u0646\u06A9\u0631\u062F."); }
inline QString confirmFreeSale() { return QString::fromUtf16(u"\u0642\u064A\u0645\u062A \u0622\u0632\u0627\u062F \u0647\u0645\u0647 \u06A9\u0627\u0644\u0627\u0647\u0627\u064A \u062F\u0627\u0631\u0627\u064A \u06A9\u062F \u067E\u0646\u062C \u0631\u0642\u0645\u064A \u00AB%1\u00BB \u0634\u0648\u062F\u061F"); }
inline QString confirmWipe() { return QString::fromUtf16(u"\u06A9\u062F \u06A9\u0646\u062A\u0631\u0644 \u0648 \u062F\u0633\u062A\u0648\u0631 \u0645\u0635\u0631\u0641 \u0647\u0645\u0647 \u06A9\u0627\u0644\u0627\u0647\u0627 \u067E\u0627\u06A9 \u0634\u0648\u062F\u061F"); }
inline QString pricesCopied() { return QString::fromUtf16(u"\u0642\u064A\u0645\u062A %1 \u06A9\u0627\u0644\u0627 \u0645\u0646\u062A\u0642\u0644 \u0634\u062F."); }
inline QString listLoaded() { return QString::fromUtf16(u"\u0641\u0647\u0631\u0633\u062A \u062E\u062F\u0645\u0627\u062A \u062F\u0631\u0645\u0627\u0646\u064A \u0628\u0627 %1 \u0633\u0637\u0631 \u0628\u0627\u0631\u06AF\u0630\u0627\u0631\u064A \u0634\u062F."); }
inline QString wrongAccessCode() { return QString::fromUtf16(u"\u0643\u062F\u062F\u0633\u062A\u0631\u0633\u064A \u062F\u0631\u0633\u062A \u0646\u064A\u0633\u062A."); }

} // namespace tarvan::catalogue::paneltexts
