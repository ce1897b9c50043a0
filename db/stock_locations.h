// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The location names that document lines store and compare: the main pharmacy and the
// three stores; the hospital's lines also name the seven sub-pharmacies.
#include <QString>

namespace tarvan::locations {

inline QString pharmacy() { return QStringLiteral(u"داروخانه"); }
inline QString store1() { return QStringLiteral(u"انبار1"); }
inline QString store2() { return QStringLiteral(u"انبار2"); }
inline QString store3() { return QStringLiteral(u"انبار3"); }
// "داروخانه فرعي1" .. "داروخانه فرعي7" for n 1 .. 7.
inline QString subPharmacy(int n) { return QStringLiteral(u"داروخانه فرعي%1").arg(n); }

} // namespace tarvan::locations
