// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The colours and key tests the finance window's parts share.
#include <QColor>
#include <QKeyEvent>
#include <QString>
#include <QWidget>
#include "shell/windows/entry_focus.h"
#include "shell/windows/entry_keys.h"

namespace finance_look {

inline const QColor &Focused = tarvan::windows::FocusColour;
inline const QColor BoxResting{214, 225, 239};
inline const QColor PaymentResting{169, 206, 233};
inline const QColor KindResting{231, 238, 245};
inline const QColor SupplierSearchResting{253, 236, 247};

inline void paint(QWidget *w, const QColor &colour)
{
    w->setStyleSheet(QStringLiteral("%1 { background-color: %2; }")
                         .arg(QString::fromLatin1(w->metaObject()->className()), colour.name()));
}

// Amount boxes take digits (Persian ones too, folded later), the blank and the editing keys.
inline bool digitBoxRefuses(const QKeyEvent *key)
{
    const QString text = key->text();
    if (text.isEmpty() || key->key() == Qt::Key_Backspace || tarvan::windows::isEnter(key->key()) || key->key() == Qt::Key_Escape)
        return false;
    for (const QChar c : text)
        if (!(c == QLatin1Char(' ') || (c.isDigit() && c.digitValue() >= 0)))
            return true;
    return false;
}


} // namespace finance_look
