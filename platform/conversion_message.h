// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a person is told when a box, or a stored value a rule needs, holds a text that does
// not read as a number: one Persian message that names the box and quotes the text. The
// handler that read it stops there; every box keeps what it holds.
#include <QString>

namespace tarvan {

enum class NumberKind {
    Whole,   // a whole number (counts, prices in rials, codes)
    Decimal, // a number that may have a fraction (percents, quantities)
};

// `box` is the box's caption as the window shows it (or the name of the stored value);
// `text` is what it holds. An empty text is told as an empty box.
QString notANumberMessage(NumberKind kind, const QString &box, const QString &text);

inline QString notAWholeNumberMessage(const QString &box, const QString &text)
{
    return notANumberMessage(NumberKind::Whole, box, text);
}
inline QString notADecimalNumberMessage(const QString &box, const QString &text)
{
    return notANumberMessage(NumberKind::Decimal, box, text);
}

} // namespace tarvan
