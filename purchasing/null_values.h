// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QVariant>

namespace tarvan::purchasing {

// Empty texts are stored as NULL, as the documents' columns have always held them.
inline QVariant orNull(const QString &text) { return text.isEmpty() ? QVariant() : QVariant(text); }
inline QVariant orNull(const QVariant &v) { return v.isNull() || v.toString().isEmpty() ? QVariant() : v; }

} // namespace tarvan::purchasing
