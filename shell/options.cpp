// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/options.h"

#include "db/insert_statement.h"
#include "db/schema.h"
#include "db/transaction.h"

namespace tarvan {

namespace {

// Identifiers in the statements below come only from the schema's declarations.
void requireDeclared(const QString &table, const QString &column)
{
    const db::TableDecl *t = db::Schema::instance().table(table);
    bool found = false;
    if (t)
        for (const db::Column &c : t->columns)
            found = found || c.name == column;
    if (!found)
        throw db::DbError(QStringLiteral("undeclared option %1.%2").arg(table, column));
}

} // namespace

Options &Options::instance()
{
    static Options options;
    return options;
}

QString Options::key(const QString &table, const QString &column)
{
    return table + QLatin1Char('.') + column;
}

bool Options::readFromDatabase(const QString &table, const QString &column)
{
    requireDeclared(table, column);
    const QVariant value = db::scalar(QStringLiteral("SELECT %1 FROM %2 LIMIT 1")
                                          .arg(db::quoted(column), db::quoted(table)));
    return value.isValid() && value.toString() == QLatin1String("true");
}

bool Options::load(const QString &table, const QString &column)
{
    const bool on = readFromDatabase(table, column);
    const QString k = key(table, column);
    const bool changed = !m_values.contains(k) || m_values.value(k) != on;
    m_values.insert(k, on);
    if (changed)
        emit optionChanged(table, column, on);
    return on;
}

bool Options::isSet(const QString &table, const QString &column) const
{
    return m_values.value(key(table, column), false);
}

void Options::set(const QString &table, const QString &column, bool on)
{
    requireDeclared(table, column);
    const QString text = on ? QStringLiteral("true") : QStringLiteral("false");
    db::Transaction tx;
    const QVariant current = db::scalar(QStringLiteral("SELECT %1 FROM %2 LIMIT 1")
                                            .arg(db::quoted(column), db::quoted(table)));
    if (!current.isValid())
        db::exec(db::insertStatement(table, {column}), {text});
    else if (current.toString() != text)
        db::exec(QStringLiteral("UPDATE %1 SET %2 = ?").arg(db::quoted(table), db::quoted(column)), {text});
    tx.commit();
    const QString k = key(table, column);
    const bool changed = m_values.value(k, !on) != on;
    m_values.insert(k, on);
    if (changed)
        emit optionChanged(table, column, on);
}

} // namespace tarvan
