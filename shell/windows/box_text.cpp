// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/windows/box_text.h"

#include "shell/windows/date_box.h"

#include "db/text_fold.h"

#include <QLineEdit>
#include <QVariant>

namespace tarvan::windows {

namespace {
constexpr char LongestTextProperty[] = "longestText";
} // namespace

void setLongestText(QLineEdit *box, const QString &text)
{
    if (!box)
        return;
    box->setProperty(LongestTextProperty, text);
    // Wide enough for the text, its frame and the box's own margins.
    const int width = box->fontMetrics().horizontalAdvance(text) + 2 * 2 + 2 * 4 + 4;
    if (box->maximumWidth() < width)
        box->setMaximumWidth(width);
    if (box->minimumWidth() < width)
        box->setMinimumWidth(width);
}

QString longestText(const QLineEdit *box)
{
    if (!box)
        return {};
    if (const QVariant set = box->property(LongestTextProperty); set.isValid())
        return set.toString();
    QString mask = box->inputMask();
    if (!mask.isEmpty()) {
        // The mask's layout with every place filled: "9999/99/99;_" shows "0000/00/00".
        const int separator = int(mask.indexOf(QLatin1Char(';')));
        if (separator >= 0)
            mask.truncate(separator);
        QString filled;
        bool escaped = false;
        for (const QChar c : mask) {
            if (escaped) {
                filled += c;
                escaped = false;
            } else if (c == QLatin1Char('\\')) {
                escaped = true;
            } else if (QStringLiteral("90Dd#HhBb").contains(c)) {
                filled += QLatin1Char('0');
            } else if (QStringLiteral("AaNnXx").contains(c)) {
                filled += QLatin1Char('W');
            } else if (!QStringLiteral("<>!{}[]").contains(c)) {
                filled += c;
            }
        }
        return filled;
    }
    return {};
}

QString boxDigits(const QLineEdit *box)
{
    QString digits;
    for (const QChar c : foldDigits(box->text()))
        if (c.isDigit())
            digits += c;
    return digits;
}

} // namespace tarvan::windows
