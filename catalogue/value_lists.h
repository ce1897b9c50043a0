// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QStringList>

namespace tarvan::catalogue {

const QStringList &groups();               // GROHKA
const QStringList &usableValues();         // USABLE: in use, out of use
const QStringList &commitmentConditions(); // ARTICL, 31 values in their fixed order
// The same values as the boxes offer them: the ordinary condition "-" (covered, nothing to
// observe), which most items have, first.
const QStringList &commitmentChoices();
const QStringList &latinForms();           // FORM, as the item card offers them
const QStringList &entryLatinForms();      // FORM, as the new-item entry offers them
const QStringList &persianForms();         // FORM1

} // namespace tarvan::catalogue
