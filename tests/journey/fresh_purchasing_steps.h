// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the purchasing journeys share: a purchase invoice's header and its supplier added
// through the supplier list, its rows typed by their keys, and the checks made after every
// step (the window in front as X sees it, something visible changed or a Persian word).
#include "journey_support.h"

#include <QString>

class QTableView;

namespace tarvan::test {

inline const QString Amoxicillin = QStringLiteral("AMOXICILLIN 500MG CAP");
inline const QString Zinc = QStringLiteral("ZINC 50MG TAB");
inline const QString SupplierName = QStringLiteral(u"پخش البرز");
inline const QString SupplierCode = QStringLiteral("1");

// `window` is the active window and the top-most one as X sees it (_NET_ACTIVE_WINDOW);
// fails the journey with `fault` when not.
bool inFront(ProgramRun &run, QWidget *window, const QString &fault);
// The newest message told since the last call that holds `part`, waited for (five seconds
// at most); empty when none came.
QString toldWith(ProgramRun &run, const QString &part);

// F3 in the main window: the purchase window, in front and inside the screen; nullptr when not.
QWidget *openPurchase(ProgramRun &run);
// The header by its keys: the supplier's invoice number and Enter, Enter in the empty code
// box, Enter on ":نام فروشنده"; in the supplier list "+", the code, Enter, the name, Enter:
// the supplier saved, said so, and its name in the header's supplier box; Enter goes on to
// the search. False (the journey failed) when a step fails.
bool purchaseHeaderWithNewSupplier(ProgramRun &run, QWidget *purchase, const QString &reference);
// A row by its keys: the item found by its name in "نام ژنريک کالا", Enter, the quantity,
// the unit price, the sale price as offered and the location as it stands, each with Enter.
// The last Enter adds the row, or is refused with a message. False when the keys cannot be
// typed as a person would.
bool typePurchaseRow(ProgramRun &run, QWidget *purchase, const QString &name, const QString &quantity,
                     const QString &unitPrice);
// F1 in the purchase window: the invoice registered and its number told; F9 back to the main
// window. False when a step fails.
bool registerPurchaseAndLeave(ProgramRun &run, QWidget *purchase);

} // namespace tarvan::test
