// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fixed texts of the dispensing window.
#include <QString>

namespace tarvan::dispensing::texts {

inline QString entryTitle() { return QStringLiteral("***   نسخه پيچي سرپايي   ***"); }
inline QString searchTitle() { return QStringLiteral("***   جستجوي نسخه پيچي سرپايي  ***"); }
inline QString reviewTitle() { return QStringLiteral("***   بازبيني نسخه پيچي سرپايي   ***"); }
inline QString editTitle() { return QStringLiteral("***   ويرايش نسخه پيچي سرپايي  ***"); }

} // namespace tarvan::dispensing::texts
