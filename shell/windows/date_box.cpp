// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/windows/date_box.h"

#include "shell/date_typing.h"
#include "shell/windows/box_text.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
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

bool maskedOrDate(const QLineEdit *box)
{
    return box && (!box->inputMask().isEmpty() || isDateBox(box));
}

// Nothing typed yet: a masked box shows only its separators and blanks.
bool holdsNothing(const QLineEdit *box)
{
    for (const QChar c : box->text())
        if (c.isLetterOrNumber())
            return false;
    return true;
}

// The first position of a masked box still showing the mask's blank, -1 when none does.
int firstBlank(const QLineEdit *box)
{
    const QString mask = box->inputMask();
    const qsizetype separator = mask.lastIndexOf(QLatin1Char(';'));
    const QChar blank = separator >= 0 && separator + 1 < mask.size() ? mask.at(separator + 1) : QLatin1Char(' ');
    return int(box->displayText().indexOf(blank));
}

// Where the next digit of a box not yet full goes: a mask's first blank (its start when it
// holds nothing), the end of a date box's text; -1 for a full box.
int firstEmpty(const QLineEdit *box)
{
    if (!box->inputMask().isEmpty())
        return holdsNothing(box) ? 0 : firstBlank(box);
    const int length = int(box->text().size());
    return length < box->maxLength() ? length : -1;
}

class MaskedTyping : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::KeyPress && type != QEvent::MouseButtonRelease)
            return false;
        auto *box = qobject_cast<QLineEdit *>(watched);
        if (!maskedOrDate(box) || box->isReadOnly() || !box->isEnabled())
            return false;
        if (type == QEvent::MouseButtonRelease) {
            // The press has put the cursor where the click fell: past the blanks of a mask,
            // where a digit has no place to go, or among the digits already typed, where the
            // next one would land inside them. A box not yet full takes the typing at its
            // first empty place; a full one keeps the click's place.
            if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton && !box->hasSelectedText()) {
                const int empty = firstEmpty(box);
                if (empty >= 0)
                    box->setCursorPosition(empty);
            }
            return false;
        }
        return typed(box, static_cast<QKeyEvent *>(event));
    }

private:
    // A digit key: makes room for it where the box has none. True when the key was typed here.
    static bool typed(QLineEdit *box, QKeyEvent *key)
    {
        const QString text = key->text();
        if (text.size() != 1 || !text.at(0).isDigit()
            || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
            return false;
        const bool masked = !box->inputMask().isEmpty();
        if (!box->hasSelectedText()) {
            const int length = int(masked ? box->displayText().size() : box->text().size());
            const bool full = masked || length >= box->maxLength();
            if (full && box->cursorPosition() >= length) {
                // At the end of a mask the first blank left takes it; with none, the box
                // starts afresh.
                const int blank = masked ? firstBlank(box) : -1;
                if (blank < 0)
                    box->clear();
                box->setCursorPosition(qMax(blank, 0));
            } else if (full && !masked) {
                // The digit after the cursor (past a slash) makes way for the typed one.
                int at = box->cursorPosition();
                while (at < length && !box->text().at(at).isDigit())
                    ++at;
                if (at < length)
                    box->setSelection(at, 1);
            }
        }
        const QString ascii = QString::number(text.at(0).digitValue());
        if (!masked || ascii == text)
            return false;
        box->insert(ascii);
        return true;
    }
};

QPointer<MaskedTyping> &maskedTyping()
{
    static QPointer<MaskedTyping> filter;
    return filter;
}

} // namespace

void installMaskedTyping()
{
    if (maskedTyping() || !qApp)
        return;
    maskedTyping() = new MaskedTyping(qApp);
    qApp->installEventFilter(maskedTyping());
}

void removeMaskedTyping()
{
    delete maskedTyping();
}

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
