// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The generic codes a midwife's prescription may carry as insured, by list. The lists are
// fixed in the program; the sale type of the prescription picks one.
#include <QString>
#include <QStringList>

namespace tarvan::dispensing {

enum class MidwifeList { A, B, C, D };

// List A for the social-security midwife plan, B for the social-security ordinary plan,
// C for the three armed-forces plans, D for every other sale type.
MidwifeList midwifeListFor(const QString &saleType);

// The whole code, character for character ("1292" is not "01292").
bool onMidwifeList(MidwifeList list, const QString &genericCode);

// Every code of a list, in the printed order.
QStringList midwifeListCodes(MidwifeList list);
// Every code on at least one list.
QStringList allMidwifeCodes();

} // namespace tarvan::dispensing
