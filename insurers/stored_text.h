// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QVariant>

namespace tarvan::insurers {

// A stored value as text: NULL is empty.
inline QString storedText(const QVariant &value)
{
    return value.isNull() ? QString() : value.toString();
}

} // namespace tarvan::insurers
