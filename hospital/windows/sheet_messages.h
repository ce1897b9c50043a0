// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The refusals and the warning of the sheet's line entry: small tool windows over the
// hospital window, window-modal and shown without waiting; their button does the clean-up.
#include "hospital/windows/stay_messages.h"

namespace Ui {
class TForm40;
class TForm43;
class TForm44;
class TForm45;
class TForm61;
} // namespace Ui

// A return of an item the stay never received.
TARVAN_STAY_MESSAGE(TForm40)
// The item is already on a line of the sheet.
TARVAN_STAY_MESSAGE(TForm43)
// A return above what the stay has left of the item (Edit1 the return, Edit2 what is left).
TARVAN_STAY_MESSAGE(TForm44)
// Delete the posted sheet? No (0: the first button, Enter and Esc) or yes (1).
TARVAN_STAY_MESSAGE(TForm45)
// A quantity above the prescribing ceiling (Edit1 the quantity, Edit2 the ceiling).
TARVAN_STAY_MESSAGE(TForm61)


TForm40 *Form40();
TForm43 *Form43();
TForm44 *Form44();
TForm45 *Form45();
TForm61 *Form61();

namespace tarvan::hospital {
// The posted sheet's name in the message of its failed save, edit or deletion: the user reads
// that the sheet was not saved and what to do, rather than the bare database failure.
inline const QString SheetDocument = QStringLiteral(u"فاکتور");
} // namespace tarvan::hospital
