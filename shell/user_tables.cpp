// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/column_builders.h"
#include "db/schema.h"
#include "db/tables.h"

namespace tarvan::db {

namespace {

using columns::text;

// A one-row table of management options, each the text "true" or "false".
TableDecl optionTable(const QString &name, const QStringList &columns)
{
    TableDecl t;
    t.name = name;
    QVariantMap seed;
    for (const QString &c : columns) {
        t.columns << text(c);
        seed.insert(c, QStringLiteral("false"));
    }
    t.seedRows = {seed};
    return t;
}

} // namespace

void declareUserTables(Schema &schema)
{
    // The management access code, kept as a salted hash in its one row; empty = no code set
    // (an empty code never unlocks anything).
    TableDecl adastr;
    adastr.name = QStringLiteral("ADASTR");
    adastr.columns = {Column{QStringLiteral("DASTRE"), ColumnType::Text, 0, false, QString()}};
    adastr.seedRows = {QVariantMap{{QStringLiteral("DASTRE"), QString()}}};
    schema.add(adastr);

    // Users. `password` holds only a salted hash. One user name, whatever its letter case,
    // belongs to one row, so a name can never carry two users' rights.
    TableDecl u;
    u.name = QStringLiteral("u");
    u.columns = {Column{QStringLiteral("id"), ColumnType::Integer, 0, false, QVariant(), true},
                 text(QStringLiteral("family")),
                 text(QStringLiteral("name")),
                 text(QStringLiteral("username")),
                 text(QStringLiteral("password")),
                 text(QStringLiteral("user_type"))};
    u.indexes = {Index{{QStringLiteral("username")}, true, true, QStringLiteral("u_username_unique")}};
    schema.add(u);

    // Wrong sign-ins per typed user name (folded, lower case): the next attempt under that
    // name waits until `wait_until` (milliseconds since the epoch), whichever workstation
    // or run makes it.
    TableDecl delays;
    delays.name = QStringLiteral("signin_delay");
    delays.columns = {Column{QStringLiteral("username"), ColumnType::Text, 100, true, QVariant()},
                      Column{QStringLiteral("failures"), ColumnType::Integer, 0, true, 0},
                      Column{QStringLiteral("wait_until"), ColumnType::BigInt, 0, true, 0}};
    delays.primaryKey = {QStringLiteral("username")};
    schema.add(delays);

    schema.add(optionTable(QStringLiteral("AP"), {QStringLiteral("NUMEPE")}));
    schema.add(optionTable(QStringLiteral("APRIN1"), {QStringLiteral("NK"), QStringLiteral("N"), QStringLiteral("NB")}));
    schema.add(optionTable(QStringLiteral("APRIN10"),
                           {QStringLiteral("OPRATO"), QStringLiteral("TAR1"), QStringLiteral("TAR2")}));
}

} // namespace tarvan::db
