// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/row_version.h"
#include "db/transaction.h"
#include "db_fixture.h"
#include "test_registry.h"

#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace row_version_test {

using namespace tarvan;
using tarvan::test::DbFixture;

class RowVersionTest : public QObject
{
    Q_OBJECT
private slots:
    // Only the holder of the current version changes or deletes the header, each time
    // raising the version; a header from before the column counts as version 0.
    void compareAndSet_data() { test::addEngineRows(); }
    void compareAndSet()
    {
        DbFixture fixture(test::engineFromData());
        const db::RowVersion version(QStringLiteral("C2"), QStringLiteral("PRIMAR"), QStringLiteral("ROWVER"));
        const qint64 key = db::insertReturningKey(QStringLiteral("INSERT INTO \"C2\" (\"NUMFA\", \"NUMEOV\") VALUES (?, ?)"),
                                                  QStringLiteral("PRIMAR"), {5, QStringLiteral("A")});
        QCOMPARE(version.current(key), std::optional<qint64>(0));
        QVERIFY(!version.current(key + 1));
        QVERIFY_THROWS_EXCEPTION(db::DbError, version.updateIfUnchanged(key, 0));

        db::Transaction tx;
        QVERIFY(!version.updateIfUnchanged(key, 1, {{QStringLiteral("NUMEOV"), QStringLiteral("B")}}));
        QVERIFY(version.updateIfUnchanged(key, 0, {{QStringLiteral("NUMEOV"), QStringLiteral("B")}}));
        QVERIFY(!version.updateIfUnchanged(key, 0, {{QStringLiteral("NUMEOV"), QStringLiteral("C")}}));
        QCOMPARE(version.current(key), std::optional<qint64>(1));
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"NUMEOV\" FROM \"C2\"")).toString(), QStringLiteral("B"));

        QVERIFY(!version.deleteIfUnchanged(key, 0));
        QVERIFY(version.deleteIfUnchanged(key, 1));
        QVERIFY(!version.current(key));
        QVERIFY(!version.updateIfUnchanged(key, 1));
        tx.commit();
    }
};

TARVAN_TEST(RowVersionTest)

} // namespace row_version_test
} // namespace

#include "row_version_test.moc"
