// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tests of a search over saved document headers, joined with AND, and their bound
// values. Every box asks for a value: an empty box still lists only headers with the column.
#include "db/dialect.h"

#include <QStringList>
#include <QVariantList>

namespace tarvan::purchasing {

struct HeaderConditions {
    QStringList tests;
    QVariantList params;

    // Headers dated within the range, when both of its ends are typed.
    void dateRange(const QString &from, const QString &to)
    {
        if (from.isEmpty() || to.isEmpty())
            return;
        tests << QStringLiteral("\"TARIK1\" >= ?") << QStringLiteral("\"TARIK1\" <= ?");
        params << from << to;
    }

    void prefix(const char *column, const QString &text)
    {
        tests << db::startsWithIgnoringCase(QString::fromLatin1(column));
        params << db::prefixPattern(text);
    }

    // The digits at the start of a whole-number column's text.
    void number(const char *column, const QString &digits)
    {
        tests << db::numberStartsWith(QString::fromLatin1(column));
        params << db::prefixPattern(digits);
    }

    QString joined() const { return tests.join(QStringLiteral(" AND ")); }
};

} // namespace tarvan::purchasing
