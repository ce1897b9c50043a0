// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The colours and key tests the purchase and return windows' parts share.
#include "shell/windows/entry_focus.h"
#include "shell/windows/entry_keys.h"

#include <QColor>
#include <QString>
#include <Qt>

namespace document_look {

// Colours as the document windows have always painted them.
using tarvan::windows::FocusColour;
inline const QColor LookupColour(228, 241, 224);
inline const QColor HeaderEntryColour(231, 238, 245);
inline const QColor DisplayColour(173, 197, 220);
inline const QColor InsuredColour(188, 211, 194);
inline const QColor ComputedPercentColour(0, 128, 255);
inline const QColor Maroon(128, 0, 0);

using tarvan::windows::isEnter;

// The item classes that are not insured, in the spellings the catalogue holds.
inline bool nonInsured(const QString &articl)
{
    return articl == QStringLiteral("غيربيمه اي") || articl == QStringLiteral("غير بيمه اي")
        || articl == QStringLiteral("غيربيمه  اي");
}

} // namespace document_look
