// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one rule for a value inside the tagged files sent to insurers and schemes (the claim
// file, the card-scheme file): folded like every text that leaves for a peer, and its
// markup characters written as entities, so that a value can never open or close a tag
// and every file reads back to the values stored.
#include <QString>

namespace tarvan::insurers {

// foldInput, then "&", "<", ">" and '"' as "&amp;", "&lt;", "&gt;" and "&quot;".
QString markupText(const QString &value);

} // namespace tarvan::insurers
