// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The markers the hospital logic writes most, as texts, and a blank box's stored default.
#include "hospital/hospital_markers.h"

#include <QString>

namespace tarvan::hospital {

// "-": the stored empty text.
inline const QString Dash = QString::fromUtf8(markers::EmptyText);

// The text, or the fallback where it is blank.
inline QString orDefault(const QString &text, const QString &fallback)
{
    return text.trimmed().isEmpty() ? fallback : text;
}
inline QString orDefault(const QString &text, const char *fallback)
{
    return orDefault(text, QString::fromUtf8(fallback));
}

} // namespace tarvan::hospital
