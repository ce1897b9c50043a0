// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QHash>
#include <QObject>
#include <QString>

namespace tarvan {

// The management options: "true"/"false" texts in named columns of the first row of small
// one-row tables. The management window edits them; every other window asks this object.
class Options : public QObject
{
    Q_OBJECT
public:
    static Options &instance();

    // The option-load rule: exactly "true" sets the option; any other text, or no row,
    // leaves it unset. Table and column must be declared in the schema. Throws DbError.
    static bool readFromDatabase(const QString &table, const QString &column);

    // Reads the option from the database into the cache and returns it.
    bool load(const QString &table, const QString &column);
    // The value last loaded (false when never loaded).
    bool isSet(const QString &table, const QString &column) const;
    // Writes "true" or "false" into the first row (only when it changes) and the cache.
    void set(const QString &table, const QString &column, bool on);

signals:
    void optionChanged(const QString &table, const QString &column, bool on);

private:
    Options() = default;
    static QString key(const QString &table, const QString &column);
    QHash<QString, bool> m_values;
};

} // namespace tarvan
