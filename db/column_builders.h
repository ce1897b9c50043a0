// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Short forms of the column kinds the table declarations use again and again.
#include "db/schema.h"

namespace tarvan::db::columns {

// A text column of the given width (0 = unbounded), with an optional default (UTF-8).
inline Column text(const QString &name, int width = 0, const char *def = nullptr)
{
    return Column{name, ColumnType::Text, width, false, def ? QVariant(QString::fromUtf8(def)) : QVariant()};
}
inline Column text(const char *name, int width = 0, const char *def = nullptr)
{
    return text(QString::fromLatin1(name), width, def);
}

inline Column typed(const QString &name, ColumnType type) { return Column{name, type}; }
inline Column typed(const char *name, ColumnType type) { return typed(QString::fromLatin1(name), type); }

// The table's own key, assigned by the database at insert.
inline Column identityKey(const QString &name) { return Column{name, ColumnType::BigInt, 0, true, {}, true}; }
inline Column identityKey(const char *name) { return identityKey(QString::fromLatin1(name)); }

} // namespace tarvan::db::columns
