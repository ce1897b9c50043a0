// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Stored values of the item master that the program compares and writes: the goods groups
// (GROHKA) and the in-use mark (USABLE). They are compared as whole texts, character for
// character, so every reader and writer takes them from here.
#include <QString>
#include <QStringList>

namespace tarvan::items {

inline QString groupDrug() { return QStringLiteral(u"دارو"); }
inline QString groupCosmetic() { return QStringLiteral(u"لوازم آرايشي-بهداشتي"); }
inline QString groupEquipment() { return QStringLiteral(u"تجهيزات پزشکي"); }
inline QStringList groups() { return {groupDrug(), groupCosmetic(), groupEquipment()}; }

inline QString inUse() { return QStringLiteral(u"دارد"); }
inline QString notInUse() { return QStringLiteral(u"ندارد"); }

} // namespace tarvan::items
