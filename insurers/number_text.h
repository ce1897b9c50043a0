// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A number read from a box or from a column that stores it as text. An empty text gives no
// value; a text that holds no number is kept as it was, so that a rule that needs the
// value can name it in its message and the box can show it again unchanged.
#include "db/quantity.h"

#include <QString>
#include <optional>

namespace tarvan::dispensing {

template<typename T>
struct ReadValue {
    std::optional<T> value;
    QString unreadable;

    ReadValue() = default;
    ReadValue(std::optional<T> v) : value(v) {}
    ReadValue(T v) : value(v) {}
    static ReadValue unreadableText(const QString &text)
    {
        ReadValue r;
        r.unreadable = text;
        return r;
    }
    // Neither a value nor a text: the box was empty.
    bool isEmpty() const { return !value && unreadable.isEmpty(); }

    friend bool operator==(const ReadValue &a, const ReadValue &b) = default;
};

using NumberText = ReadValue<Quantity>; // percents and quantities, two decimals
using AmountText = ReadValue<Rials>;    // whole rials

} // namespace tarvan::dispensing
