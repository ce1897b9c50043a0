// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small pieces the stock windows share: date boxes, database errors told to the user.
#include "catalogue/windows/stock_window_texts.h"
#include "db/database.h"
#include "db/text_fold.h"
#include "shell/messages.h"
#include "shell/persian_calendar.h"
#include "shell/windows/telling_errors.h"

#include <QFrame>
#include <QLineEdit>
#include <QPushButton>

namespace tarvan::catalogue::stockwindow {

inline QLineEdit *edit(QWidget *parent, const char *name, const QString &text = {})
{
    auto *e = new QLineEdit(text, parent);
    e->setObjectName(QString::fromLatin1(name));
    return e;
}

inline QPushButton *button(QWidget *parent, const char *name, const QString &caption)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

inline QFrame *panel(QWidget *parent, const char *name)
{
    auto *f = new QFrame(parent);
    f->setObjectName(QString::fromLatin1(name));
    f->setFrameShape(QFrame::StyledPanel);
    return f;
}

inline QLineEdit *dateEdit(QWidget *parent, const char *name)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setMaxLength(10);
    e->setPlaceholderText(QStringLiteral("____/__/__"));
    e->setLayoutDirection(Qt::LeftToRight);
    return e;
}

// A date box's text: empty (the period then reaches the first document) or a valid
// Persian date; anything else is told and the caller stops.
inline bool readDate(QLineEdit *box, QString *out)
{
    const QString text = foldDigits(box->text().trimmed());
    if (text.isEmpty() || parsePersianDate(text)) {
        *out = text;
        return true;
    }
    Messages::tell(stocktexts::badDate(), Messages::Icon::Warning);
    box->setFocus();
    return false;
}


} // namespace tarvan::catalogue::stockwindow
