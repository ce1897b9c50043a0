// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The steps a workstation takes with purchases, returns and transfers, one function each,
// for the tests that run several workstations against one database.
#include "db/database.h"
#include "db/schema.h"
#include "db_fixture.h"
#include "purchasing/document_delete.h"
#include "purchasing/document_edit.h"
#include "purchasing/registration.h"
#include "purchasing/transfer_edit.h"
#include "purchasing/transfer_registration.h"
#include "purchasing/transfer_saved.h"

#include <QTest>

namespace tarvan::test::documents {

using purchasing::Family;

enum class Kind { Purchase, Return, Transfer };

inline const QString Today = QStringLiteral("1402/10/01");

inline const char *kindName(Kind kind)
{
    return kind == Kind::Purchase ? "purchase" : kind == Kind::Return ? "return" : "transfer";
}

// A _data() table's columns "engine" and "kind": every engine the tests run on, with each kind.
inline void addEngineAndKindRows()
{
    QTest::addColumn<int>("engine");
    QTest::addColumn<int>("kind");
    QList<Engine> engines{Engine::SQLite};
    if (DbFixture::postgresAvailable())
        engines << Engine::PostgreSQL;
    for (Engine e : engines)
        for (Kind k : {Kind::Purchase, Kind::Return, Kind::Transfer})
            QTest::addRow("%s %s", e == Engine::SQLite ? "sqlite" : "postgresql", kindName(k)) << int(e) << int(k);
}

inline Family familyOf(Kind kind)
{
    return kind == Kind::Return ? Family::Return : Family::Purchase;
}

inline QString workingTableOf(Kind kind)
{
    return kind == Kind::Transfer ? QStringLiteral("M") : purchasing::workingTable(familyOf(kind));
}

// One row typed into the operator's working rows: a purchase's goods arrive at `from`, a
// return's leave `from`, a transfer's go from `from` to `to`.
inline void typeRow(Kind kind, const QString &op, int radef, qint64 code, const QString &quantity, const QString &from,
                    const QString &to = {})
{
    if (kind == Kind::Transfer) {
        db::exec(QStringLiteral("INSERT INTO \"M\" (\"OPRATO\", \"RADEF\", \"COD1\", \"NAME1\", \"NAMBER\", \"ANTGAL\", "
                                "\"1ANTGA\") VALUES (?, ?, ?, 'ITEM', ?, ?, ?)"),
                 {op, radef, code, quantity, from, to});
        return;
    }
    db::exec(QStringLiteral("INSERT INTO %1 (\"OPRATO\", \"RADEF\", \"COD1\", \"NAME1\", \"NAMBER\", \"ANTGAL\", \"BUYUNI\", "
                            "\"BUYTOT\") VALUES (?, ?, ?, 'ITEM', ?, ?, 100, 100)")
                 .arg(db::quoted(workingTableOf(kind))),
             {op, radef, code, quantity, from});
}

// Registers the operator's typed rows; the saved header's key (a return's NUMFA, which is
// not its number), or 0 when there was nothing to register.
inline qint64 registerTyped(Kind kind, const QString &op)
{
    if (kind == Kind::Transfer)
        return purchasing::registerTransfer({op, QStringLiteral("M-1"), Today, QStringLiteral("14021001"),
                                             QStringLiteral("08:00:00"), QString()})
            .number;
    purchasing::DocumentBoxes b;
    b.operatorKey = op;
    b.supplier = QStringLiteral("S");
    b.referenceNumber = QStringLiteral("R-1");
    b.date = Today;
    b.date8 = QStringLiteral("14021001");
    b.time = QStringLiteral("08:00:00");
    b.goods = b.grand = QStringLiteral("100");
    const purchasing::Registration r = purchasing::registerDocument(familyOf(kind), b);
    return r.registered ? r.key : 0;
}

// The header's version as the list shows it; nothing when the header is gone.
inline std::optional<qint64> listedVersion(Kind kind, qint64 key)
{
    return kind == Kind::Transfer ? purchasing::sheetVersion().current(key)
                                  : purchasing::headerVersion(familyOf(kind)).current(key);
}

// Loads the document for edit into the operator's working rows; the version loaded.
// Throws DbError when it is gone.
inline qint64 loadForEdit(Kind kind, qint64 key, const QString &op)
{
    if (kind == Kind::Transfer)
        return purchasing::loadSheetForEdit(key, op, Today, Today).version;
    const purchasing::DocumentEditLoad load = purchasing::loadForEdit(familyOf(kind), key, op);
    if (!load.loaded)
        throw db::DbError(QStringLiteral("edit load refused"));
    return load.version;
}

// Changes the quantity of the operator's working row `radef`.
inline void setQuantity(Kind kind, const QString &op, int radef, const QString &quantity)
{
    db::exec(QStringLiteral("UPDATE %1 SET \"NAMBER\" = ? WHERE \"OPRATO\" = ? AND \"RADEF\" = ?")
                 .arg(db::quoted(workingTableOf(kind))),
             {quantity, op, radef});
}

// Saves the operator's edit of the document loaded at `version`. Throws DbError when refused.
inline void saveEdit(Kind kind, qint64 key, qint64 version, const QString &op,
                     const std::function<void()> &afterFirstLoop = {})
{
    if (kind == Kind::Transfer) {
        purchasing::saveEditedSheet(key, version,
                                    {op, QStringLiteral("M-1"), op, QStringLiteral("08:00:00"), Today, QString(),
                                     QStringLiteral("09:00:00"), Today},
                                    afterFirstLoop);
        return;
    }
    purchasing::EditBoxes b;
    b.operatorKey = op;
    b.clock = QStringLiteral("09:00:00");
    b.today = Today;
    b.supplier = QStringLiteral("S");
    b.referenceNumber = QStringLiteral("R-1");
    b.goods = b.grand = QStringLiteral("100");
    purchasing::saveEdit(familyOf(kind), key, version, b, afterFirstLoop);
}

// Deletes the document as listed at `version`. Throws DbError when refused.
inline void deleteListed(Kind kind, qint64 key, qint64 version, const QString &op)
{
    if (kind == Kind::Transfer) {
        purchasing::deleteSavedTransfer(key, version, {op, Today, QStringLiteral("10:00:00"), QStringLiteral("14021001")});
        return;
    }
    if (purchasing::deleteDocument(familyOf(kind), key, version, {op, op, Today, QStringLiteral("10:00:00")})
        != purchasing::Deletion::Deleted)
        throw db::DbError(QStringLiteral("deletion refused"));
}

// Whether a refusal says that another workstation changed or deleted the document.
inline bool changedElsewhere(const db::DbError &e)
{
    return e.persianMessage().contains(QStringLiteral("ايستگاه ديگري"));
}

} // namespace tarvan::test::documents
