// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/database.h"
#include "db/insert_statement.h"
#include "db_fixture.h"
#include "test_registry.h"

#include <QSqlQuery>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace insert_statement_test {

using namespace tarvan;
using tarvan::test::DbFixture;

class InsertStatementTest : public QObject
{
    Q_OBJECT
private slots:
    // Names keep their case, odd names stay names, a value that reads as SQL is stored as
    // typed, and a value computed in the statement binds its own marks in order.
    void insertsOnBothEngines_data() { test::addEngineRows(); }
    void insertsOnBothEngines()
    {
        DbFixture fixture(test::engineFromData());
        db::exec(QStringLiteral("CREATE TABLE \"Ins-T\" (\"Name\" VARCHAR(40), \"a\"\"b\" INTEGER, \"N\" INTEGER)"));
        const QString hostile = QStringLiteral("x'); DROP TABLE \"Ins-T\"; --");
        db::exec(db::insertStatement(QStringLiteral("Ins-T"), {QStringLiteral("Name"), QStringLiteral("a\"b")}),
                 {hostile, 7});
        db::exec(db::insertStatement(QStringLiteral("Ins-T"), {QStringLiteral("Name"), QStringLiteral("N")},
                                     {QStringLiteral("?"), QStringLiteral("(SELECT COUNT(*) FROM \"Ins-T\" WHERE \"a\"\"b\" = ?) + 1")}),
                 {QStringLiteral("second"), 7});
        QSqlQuery q = db::exec(QStringLiteral("SELECT \"Name\", \"a\"\"b\", \"N\" FROM \"Ins-T\" ORDER BY \"Name\" DESC"));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), hostile);
        QCOMPARE(q.value(1).toInt(), 7);
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), QStringLiteral("second"));
        QCOMPARE(q.value(2).toInt(), 2);
        QVERIFY(!q.next());
    }
};

TARVAN_TEST(InsertStatementTest)

} // namespace insert_statement_test
} // namespace

#include "insert_statement_test.moc"
