// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/prefix_range.h"

#include "db/dialect.h"
#include "db/schema.h"

namespace tarvan::db {

namespace {

// U+10FFFF, the largest code point; in UTF-8 it sorts after every other character.
const QString &lastCodePoint()
{
    static const QString text = QString::fromUcs4(U"\U0010FFFF", 1);
    return text;
}

} // namespace

PrefixRange prefixRange(const QString &column, const QString &text, Dialect dialect)
{
    const QString name = quoted(column);
    if (dialect == Dialect::PostgreSQL)
        return {QStringLiteral("lower(%1) ~>=~ lower(?) AND lower(%1) ~<~ lower(?)").arg(name),
                {text, text + lastCodePoint()}};
    return {QStringLiteral("%1 >= ? AND %1 < ?").arg(name), {text, text + lastCodePoint()}};
}

PrefixRange prefixTest(const QString &table, const QString &column, const QString &text, Dialect dialect)
{
    bool indexed = false;
    if (const TableDecl *declared = Schema::instance().table(table)) {
        for (const Index &index : declared->indexes)
            indexed = indexed || (index.prefixSearch && index.columns.value(0) == column);
    }
    if (indexed || dialect != Dialect::PostgreSQL) {
        PrefixRange range = prefixRange(column, text, dialect);
        range.indexed = indexed;
        return range;
    }
    return {QStringLiteral("%1 ILIKE ? ESCAPE '\\'").arg(quoted(column)), {prefixPattern(text)}, false};
}

QString prefixOrderKey(const QString &column, Dialect dialect)
{
    if (dialect == Dialect::PostgreSQL)
        return QStringLiteral("lower(%1) USING ~<~").arg(quoted(column));
    return quoted(column);
}

} // namespace tarvan::db
