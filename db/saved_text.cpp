// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/saved_text.h"

#include "db/schema.h"
#include "db/text_fold.h"

#include <QHash>

namespace tarvan::db {

namespace {

int declaredWidth(const QString &table, const QString &column)
{
    const TableDecl *decl = Schema::instance().table(table);
    if (!decl)
        return -1;
    // Names of another length are passed over before the slower comparison that ignores
    // case (which keeps the length).
    for (const Column &c : decl->columns)
        if (c.name.size() == column.size() && c.name.compare(column, Qt::CaseInsensitive) == 0)
            return c.type == ColumnType::Text ? c.width : 0;
    return 0;
}

} // namespace

int textWidth(const QString &table, const QString &column)
{
    // Every text a save writes looks its column up here, a document's rows one column after
    // another. A declared table never changes (a second declaration is refused), so what
    // was found is kept, per thread, by the names as the caller spells them; a table not
    // declared yet is looked for again next time.
    thread_local QHash<QString, QHash<QString, int>> widths;
    QHash<QString, int> &ofTable = widths[table];
    const auto found = ofTable.constFind(column);
    if (found != ofTable.cend())
        return *found;
    const int width = declaredWidth(table, column);
    if (width < 0)
        return 0;
    ofTable.insert(column, width);
    return width;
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
