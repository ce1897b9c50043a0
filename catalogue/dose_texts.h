// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Dose-instruction texts ("every so many hours, so much of a unit"), kept in D.STAGE with
// "-" for none, written into many items at once: the marked items or the items of one
// five-digit code. The mark is a flag column of D of its own (DOSEMARK, 0 or 1).
#include "catalogue/item_search.h"

#include <QString>

namespace tarvan::catalogue {

enum class DoseUnit { Count, Cc, Drop, Puff, Times };

QString doseUnitWord(DoseUnit unit);
// "هر" hours "ساعت" amount unit, joined by single spaces (empty parts stay as empty places).
QString doseText(const QString &hours, const QString &amount, DoseUnit unit);

// Marks or unmarks one item for the marked-items mode.
void setDoseMark(qint64 cod1, bool marked);
bool doseMark(qint64 cod1);
// The control code BARCOD of one item, as typed.
void setControlCode(qint64 cod1, const QString &code);

// Writes `text` into STAGE of every marked item and clears their marks; returns the count.
// One transaction.
int writeDoseTextToMarked(const QString &text);
// Writes `text` into STAGE of the items whose COD5 starts with `cod5` ("0" matches only
// "0"); nothing when `cod5` is empty. One transaction; returns the count.
int writeDoseTextByCode(const QString &cod5, const QString &text);
// Clears BARCOD and STAGE of every item ("-"). One transaction; returns the count.
int clearControlCodesAndDoseTexts();

// The lists the panel shows.
Search markedItems();
Search itemsWithoutDoseText();                                   // STAGE "-", by NAME1
Search itemsAfter(qint64 cod1, const QString &groupPrefix);      // next items of a group
Search itemsByControlCodePrefix(const QString &prefix);          // BARCOD starts with
// Insured (ARTICL not starting with `condition`) or non-insured items, with the catalogue's
// search boxes as prefixes; keep() when `condition` is empty.
Search insuranceList(const SearchBoxes &boxes, const QString &cod5, const QString &cod6,
                     const QString &condition, bool insured);

} // namespace tarvan::catalogue
