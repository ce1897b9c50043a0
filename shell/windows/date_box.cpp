// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/windows/date_box.h"

#include "shell/date_typing.h"
#include "shell/windows/box_text.h"

#include <QLineEdit>
#include <QValidator>

namespace tarvan::windows {

namespace {

// Lays out what is typed; every text is acceptable, so that Enter and the box's signals
// behave as in any other box and the window's own checks judge the date.
class DateTypingValidator : public QValidator
{
public:
    using QValidator::QValidator;

    State validate(QString &input, int &pos) const override
    {
        const TypedDate typed = fillDateSlashes(input, pos);
        input = typed.text;
        pos = typed.cursor;
        return Acceptable;
    }
};

} // namespace

void installDateBox(QLineEdit *box)
{
    if (!box || isDateBox(box))
        return;
    box->setValidator(new DateTypingValidator(box));
    box->setMaxLength(DateTextLength);
    box->setLayoutDirection(Qt::LeftToRight);
    fitWholeDate(box);
}

void fitWholeDate(QLineEdit *box)
{
    setLongestText(box, QStringLiteral("1403/12/30"));
}

bool isDateBox(const QLineEdit *box)
{
    return box && dynamic_cast<const DateTypingValidator *>(box->validator()) != nullptr;
}

} // namespace tarvan::windows
