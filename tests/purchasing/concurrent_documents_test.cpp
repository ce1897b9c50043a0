// SPDX-License-Identifier: GPL-3.0-or-later
// Two workstations on one saved purchase, return or transfer: the stale edit save and the
// deletion that meets an edit save.
#include "db/stock_document_posting.h"
#include "document_steps.h"
#include "purchasing_fixture.h"
#include "shell/session.h"
#include "test_registry.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QTest>
#include <QThread>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace concurrent_documents_test {

using namespace tarvan;
using namespace tarvan::test::documents;
using tarvan::test::DbFixture;

const QString WorkstationA = QStringLiteral("احمدي علي");
const QString WorkstationB = QStringLiteral("رضايي محمد");
const QString Store1 = QStringLiteral("انبار1");
const QString Pharmacy = QStringLiteral("داروخانه");

// 100 in store 1 and 100 in the pharmacy, totals agreeing.
qint64 stockedItem()
{
    return test::lookupItem({{QStringLiteral("NAME1"), QStringLiteral("ITEM")},
                             {QStringLiteral("STO1"), 100}, {QStringLiteral("SUPDRU"), 100},
                             {QStringLiteral("SUPSTO"), 100}, {QStringLiteral("STODRU"), 200},
                             {QStringLiteral("SUPPLY"), 200}});
}

double counter(qint64 code, const char *column)
{
    return db::scalar(QStringLiteral("SELECT \"%1\" FROM \"D\" WHERE \"COD1\" = ?").arg(QString::fromLatin1(column)), {code})
        .toDouble();
}

// Store 1 and the pharmacy, each as the start plus what a document of `quantity` moved.
std::pair<double, double> expected(Kind kind, double quantity)
{
    switch (kind) {
    case Kind::Purchase: return {100 + quantity, 100};
    case Kind::Return: return {100 - quantity, 100};
    case Kind::Transfer: return {100 - quantity, 100 + quantity};
    }
    return {};
}

void checkStock(qint64 code, Kind kind, double quantity)
{
    const auto [store1, pharmacy] = expected(kind, quantity);
    QCOMPARE(counter(code, "STO1"), store1);
    QCOMPARE(counter(code, "SUPDRU"), pharmacy);
    QCOMPARE(counter(code, "SUPSTO"), store1);
    QCOMPARE(counter(code, "STODRU"), store1 + pharmacy);
    QCOMPARE(counter(code, "SUPPLY"), store1 + pharmacy);
}

// The one saved document of the kind: its quantities, in row order.
QStringList savedQuantities(Kind kind)
{
    const QString rows = kind == Kind::Purchase ? QStringLiteral("FA2-2")
                         : kind == Kind::Return ? QStringLiteral("BA2-2")
                                                : QStringLiteral("M22");
    QStringList out;
    QSqlQuery q = db::exec(QStringLiteral("SELECT \"NAMBER\" FROM %1 ORDER BY \"RADEF\"").arg(db::quoted(rows)));
    while (q.next())
        out << QString::number(q.value(0).toDouble());
    return out;
}

// A second workstation deletes a document as its list showed it:
// "--child delete-listed <db> <kind> <key> <version> <index>". Exit 0 when deleted, 4 when
// refused because another workstation changed or deleted it, 1 on any other failure.
int deleteListedDocument(const QStringList &args)
{
    try {
        test::connectChild(args);
        const Kind kind = Kind(args.at(2).toInt());
        int code = 0;
        try {
            deleteListed(kind, args.at(3).toLongLong(), args.at(4).toLongLong(), QStringLiteral("WS-DELETE"));
        } catch (const db::DbError &e) {
            if (!changedElsewhere(e))
                throw;
            code = 4;
        }
        db::Database::close();
        return code;
    } catch (const std::exception &e) {
        qWarning("deletion failed: %s", e.what());
        return 1;
    }
}
TARVAN_CHILD("delete-listed", deleteListedDocument)

// Waits until another session waits for a lock the session `blocker` holds (PostgreSQL), or
// gives a second workstation a moment to reach its statement (SQLite, whose waiting cannot
// be seen from outside). The test's outcome does not depend on which of the two comes first.
void waitUntilBlocked(const DbFixture &fixture, qint64 blocker)
{
    if (fixture.engine() != test::Engine::PostgreSQL) {
        QThread::msleep(700);
        return;
    }
    const QSqlDatabase watch = db::Database::connection(QStringLiteral("watch"));
    QDeadlineTimer deadline(30000);
    while (!deadline.hasExpired()) {
        if (db::scalar(QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE ? = ANY(pg_blocking_pids(pid))"),
                       {blocker}, watch)
                .toInt()
            > 0)
            return;
        QThread::msleep(20);
    }
    QFAIL("the second workstation never waited for the first");
}

class ConcurrentDocumentsTest : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        Session::instance().signIn(QStringLiteral("7"), QStringLiteral("احمدي"), QStringLiteral("علي"),
                                   QStringLiteral("ali"), QStringLiteral("1"));
    }

    void staleEditSave_data() { addEngineAndKindRows(); }
    // Workstations A and B load the same document of 10; B saves 30, then A saves 50 from
    // its older copy: A is told the document changed, nothing of A's moves, and the stock
    // holds exactly B's 30. A's rows stay on its screen.
    void staleEditSave()
    {
        QFETCH(int, engine);
        QFETCH(int, kind);
        const Kind k = Kind(kind);
        DbFixture fixture{test::Engine(engine)};
        const qint64 item = stockedItem();
        typeRow(k, WorkstationA, 1, item, QStringLiteral("10"), Store1, Pharmacy);
        const qint64 key = registerTyped(k, WorkstationA);
        checkStock(item, k, 10);

        const qint64 versionA = loadForEdit(k, key, WorkstationA);
        const qint64 versionB = loadForEdit(k, key, WorkstationB);
        setQuantity(k, WorkstationB, 1, QStringLiteral("30"));
        saveEdit(k, key, versionB, WorkstationB);
        checkStock(item, k, 30);

        setQuantity(k, WorkstationA, 1, QStringLiteral("50"));
        try {
            saveEdit(k, key, versionA, WorkstationA);
            QFAIL("a stale edit was saved");
        } catch (const db::DbError &e) {
            QVERIFY2(changedElsewhere(e), qPrintable(e.persianMessage()));
        }
        checkStock(item, k, 30);
        QCOMPARE(savedQuantities(k), QStringList{QStringLiteral("30")});
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE \"OPRATO\" = ?").arg(db::quoted(workingTableOf(k))),
                            {WorkstationA})
                     .toInt(),
                 1);
    }

    void deletionMeetsEditSave_data() { addEngineAndKindRows(); }
    // Workstation B saves an edit (10 to 30) while workstation C deletes the document as its
    // list showed it before the edit: C waits for B and is refused, and the stock holds B's
    // 30. Deleting it as listed after the edit takes back exactly the edited 30.
    void deletionMeetsEditSave()
    {
        QFETCH(int, engine);
        QFETCH(int, kind);
        const Kind k = Kind(kind);
        DbFixture fixture{test::Engine(engine)};
        if (fixture.engine() == test::Engine::PostgreSQL)
            db::Database::open(fixture.settings(), QStringLiteral("watch"));
        const qint64 item = stockedItem();
        typeRow(k, WorkstationA, 1, item, QStringLiteral("10"), Store1, Pharmacy);
        const qint64 key = registerTyped(k, WorkstationA);
        const qint64 listed = *listedVersion(k, key);

        const qint64 version = loadForEdit(k, key, WorkstationB);
        setQuantity(k, WorkstationB, 1, QStringLiteral("30"));
        const qint64 backend = fixture.engine() == test::Engine::PostgreSQL
            ? db::scalar(QStringLiteral("SELECT pg_backend_pid()")).toLongLong()
            : 0;
        QProcess deleting;
        deleting.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        saveEdit(k, key, version, WorkstationB, [&] {
            // B holds its claim on the header (and its stock so far); C deletes now.
            deleting.start(QCoreApplication::applicationFilePath(),
                           QStringList{QStringLiteral("--child"), QStringLiteral("delete-listed")}
                               + fixture.childArguments()
                               + QStringList{QString::number(kind), QString::number(key), QString::number(listed),
                                             QStringLiteral("0")});
            QVERIFY(deleting.waitForStarted());
            waitUntilBlocked(fixture, backend);
        });
        QVERIFY(deleting.waitForFinished(60000));
        QCOMPARE(deleting.exitStatus(), QProcess::NormalExit);
        QCOMPARE(deleting.exitCode(), 4);
        checkStock(item, k, 30);
        QCOMPARE(savedQuantities(k), QStringList{QStringLiteral("30")});

        const qint64 current = k == Kind::Return
            ? db::scalar(QStringLiteral("SELECT \"NUMFA\" FROM \"BA2\"")).toLongLong()
            : key;
        deleteListed(k, current, *listedVersion(k, current), WorkstationA);
        checkStock(item, k, 0);
        QCOMPARE(savedQuantities(k), QStringList());
        if (fixture.engine() == test::Engine::PostgreSQL)
            db::Database::close(QStringLiteral("watch"));
    }
};

TARVAN_TEST(ConcurrentDocumentsTest)

} // namespace concurrent_documents_test
} // namespace

#include "concurrent_documents_test.moc"
