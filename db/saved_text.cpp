// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/saved_text.h"

#include "db/schema.h"
#include "db/text_fold.h"

#include <QStringView>

#include <unordered_map>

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

// Table and column names are a few letters: a plain FNV-1a over them costs a fraction of
// the seeded string hash, and names are looked up by view, without a copy.
struct NameHash {
    using is_transparent = void;
    std::size_t operator()(QStringView name) const noexcept
    {
        std::size_t h = 14695981039346656037ull;
        for (const QChar c : name) {
            h ^= c.unicode();
            h *= 1099511628211ull;
        }
        return h;
    }
};

struct NameEqual {
    using is_transparent = void;
    bool operator()(QStringView a, QStringView b) const noexcept { return a == b; }
};

template <class Value>
using ByName = std::unordered_map<QString, Value, NameHash, NameEqual>;

} // namespace

int textWidth(const QString &table, const QString &column)
{
    // Every text a save writes looks its column up here, a document's rows one column after
    // another (an import of ten lines, a hundred and twenty times). A declared table never
    // changes (a second declaration is refused), so what was found is kept, per thread, by
    // the names as the caller spells them; a table not declared yet is looked for again
    // next time.
    thread_local ByName<ByName<int>> widths;
    auto ofTable = widths.find(QStringView(table));
    if (ofTable != widths.end()) {
        const auto found = ofTable->second.find(QStringView(column));
        if (found != ofTable->second.end())
            return found->second;
    }
    const int width = declaredWidth(table, column);
    if (width < 0)
        return 0;
    widths[table].emplace(column, width);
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
