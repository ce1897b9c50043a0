// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The location names that document lines store and compare: the main pharmacy and the
// three stores. The sub-pharmacies have no line name.
#include <QString>

namespace tarvan::locations {

inline QString pharmacy() { return QStringLiteral(u"داروخانه"); }
inline QString store1() { return QStringLiteral(u"انبار1"); }
inline QString store2() { return QStringLiteral(u"انبار2"); }
inline QString store3() { return QStringLiteral(u"انبار3"); }

} // namespace tarvan::locations
