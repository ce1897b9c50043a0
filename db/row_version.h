// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "db/database.h"

#include <QList>
#include <optional>
#include <utility>

namespace tarvan::db {

// Optimistic guard of a document header that a workstation loads, edits and saves back
// (prescriptions, purchases, returns, transfers, hospital sheets). Each header carries a
// whole-number version column; every save, edit save and deletion of the header raises it
// inside the document's own transaction. A workstation remembers the version it loaded;
// its edit save or deletion goes through only while the stored version is still that one.
// The check and the raise are one statement (compare-and-set), so two workstations can
// never both pass it, and clock times or operator names play no part.
//
// Call inside the document's Transaction, before anything of the document moves: a false
// return means another workstation changed or deleted the header since the load; the
// caller refuses and rolls back.
class RowVersion
{
public:
    using Assignments = QList<std::pair<QString, QVariant>>;

    RowVersion(QString table, QString keyColumn, QString versionColumn,
               const QSqlDatabase &db = Database::connection());

    // The stored version of the header `key`, or nothing when it does not exist. A header
    // saved before the column was kept reads as 0.
    std::optional<qint64> current(const QVariant &key) const;

    // UPDATE table SET <assignments>, version = version + 1 WHERE key = ? AND version = ?.
    // True when the header was still at `loadedVersion` (and now is one above it). On
    // PostgreSQL the header's row stays locked until the transaction ends, so a second
    // workstation's compare-and-set waits and then finds the raised version.
    bool updateIfUnchanged(const QVariant &key, qint64 loadedVersion, const Assignments &assignments = {}) const;

    // DELETE ... WHERE key = ? AND version = ?. True when the header was still at
    // `loadedVersion` and is gone now.
    bool deleteIfUnchanged(const QVariant &key, qint64 loadedVersion) const;

    // As updateIfUnchanged() and deleteIfUnchanged(), handing back the header's `columns`
    // as the statement left them (an update) or as they were (a deletion), so that a save
    // reads the header it has just claimed in the same statement. Nothing when refused.
    std::optional<QVariantList> updateReturning(const QVariant &key, qint64 loadedVersion,
                                                const Assignments &assignments, const QStringList &columns) const;
    std::optional<QVariantList> deleteReturning(const QVariant &key, qint64 loadedVersion,
                                                const QStringList &columns) const;

    // The version a header gets at its first save.
    static constexpr qint64 FirstSaved = 1;

private:
    std::optional<QVariantList> claim(const QString &statement, const QVariantList &params, int columns) const;

    QString m_table;
    QString m_key;
    QString m_version;
    QSqlDatabase m_db;
};

} // namespace tarvan::db
