// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/saved_text.h"

#include "db/schema.h"
#include "db/text_fold.h"

namespace tarvan::db {

int textWidth(const QString &table, const QString &column)
{
    const TableDecl *decl = Schema::instance().table(table);
    if (!decl)
        return 0;
    // Every text a save writes looks its column up here: names of another length are passed
    // over before the slower comparison that ignores case (which keeps the length).
    for (const Column &c : decl->columns)
        if (c.name.size() == column.size() && c.name.compare(column, Qt::CaseInsensitive) == 0)
            return c.type == ColumnType::Text ? c.width : 0;
    return 0;
}

QString savedText(const QString &table, const QString &column, const QString &typed, TextKind kind)
{
    const QString text = kind == TextKind::Digits ? foldDigits(typed) : foldInput(typed);
    const int width = textWidth(table, column);
    if (width > 0 && text.size() > width) {
        const QString start = text.left(20) + (text.size() > 20 ? QStringLiteral("...") : QString());
        throw DbError(QStringLiteral("text for %1.%2 longer than %3").arg(table, column).arg(width),
                      QStringLiteral("متن «%1» بيش از %2 حرف است؛ آن را کوتاه کنيد. چيزي ثبت نشد.")
                          .arg(start)
                          .arg(width));
    }
    return text;
}

QString cutSavedText(const QString &table, const QString &column, const QString &typed, int width)
{
    QString text = foldInput(typed);
    const int columnWidth = textWidth(table, column);
    if (columnWidth > 0 && (width <= 0 || width > columnWidth))
        width = columnWidth;
    if (width > 0 && text.size() > width) {
        text.truncate(width);
        if (text.back().isHighSurrogate())
            text.chop(1);
    }
    return text;
}

} // namespace tarvan::db
