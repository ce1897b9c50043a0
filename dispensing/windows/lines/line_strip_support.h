// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the quantity box and the register button of the line strip share: the texts they
// compare with and the reader of the strip's number boxes.
#include "db/money.h"
#include "db/quantity.h"
#include "db/typed_number.h"
#include "insurers/coverage_decision.h"

#include <QString>
#include <optional>

namespace tarvan::dispensing::line_strip {

inline const QString Zero = QStringLiteral("0");
inline const QString One = QStringLiteral("1");
inline const QString Insured = QStringLiteral("-");
inline const QString OnCondition = QStringLiteral(u"به شرط توليد");

// Reads the line strip's number boxes. An empty box gives nothing; the first box whose
// text is no number is kept, so that the handler can name it and stop.
struct BoxReader {
    QString malformed;
    QString malformedBox; // the caption of that box
    bool failed = false;

    std::optional<Quantity> quantity(const QString &text, const QString &box)
    {
        return check(text, box, parseTypedQuantity(text));
    }
    std::optional<Rials> amount(const QString &text, const QString &box)
    {
        return check(text, box, parseAmount(text));
    }
    // What the person is told about the first box that is no number.
    QString message() const { return notAFloatMessage(malformedBox, malformed); }

private:
    template<typename T>
    std::optional<T> check(const QString &text, const QString &box, std::optional<T> value)
    {
        if (!value && !text.isEmpty() && !failed) {
            failed = true;
            malformed = text;
            malformedBox = box;
        }
        return value;
    }
};

inline bool sortsBelowZero(const QString &price)
{
    return price.compare(Zero) < 0;
}

inline bool isPlainPromptText(const QString &text)
{
    return text == Insured || text == OnCondition || text == coverage_texts::NonInsured;
}

} // namespace tarvan::dispensing::line_strip
