// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The names of the sales without an insurer and of the customer returns, as prescriptions
// store them (C2.NOEFRO) and the sale-type rules compare them, whole and exact.
#include <QString>

namespace tarvan::saletypes {

inline QString otc() { return QStringLiteral(u"OTC"); }
inline QString freePrescription() { return QStringLiteral(u"نسخه آزاد"); }
inline QString cosmeticWithoutPrescription() { return QStringLiteral(u"آرايشي-بهداشتي بدون نسخه"); }
inline QString cosmeticWithPrescription() { return QStringLiteral(u"آرايشي _بهداشتي بانسخه"); }
inline QString return100() { return QStringLiteral(u"مرجوعي100"); }
inline QString return80() { return QStringLiteral(u"مرجوعي80"); }
inline QString return70() { return QStringLiteral(u"مرجوعي70"); }
inline QString return30() { return QStringLiteral(u"مرجوعي30"); }
inline QString return20() { return QStringLiteral(u"مرجوعي20"); }

} // namespace tarvan::saletypes
