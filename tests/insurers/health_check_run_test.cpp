// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/database.h"
#include "db_fixture.h"
#include "health_insurance_check_lines.h"
#include "insurers/health_check_run.h"
#include "test_registry.h"

#include <QHash>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace health_check_run_test {

using namespace tarvan;
using namespace tarvan::insurers;
using namespace tarvan::health_insurance;
using tarvan::test::DbFixture;

const QString Operator = QStringLiteral("a b");

// The service as a table says it answers, and what the run did, one event a step:
// "cofamily G", "check IRC CODE COUNT", "pause", "totals", "second pass", "tell TEXT".
class ScriptedHost : public CheckRunHost
{
public:
    // "111=P0:0 P500a:500" gives the products of generic code 111; "222=!no family" refuses.
    QHash<QString, QString> families;
    // IRC → the count the service covers ("5"), or "!error" for a refusal; 5 by default.
    QHash<QString, QString> checks;
    QHash<qint64, int> rows;
    QStringList events;

    CallResult cofamily(const QString &genericCode, TFetchIrcCofamilyByGenericResult &answer) override
    {
        events << QStringLiteral("cofamily ") + genericCode;
        const QString family = families.value(genericCode, QStringLiteral("!unknown"));
        if (family.startsWith(u'!'))
            return {false, family.mid(1), true};
        for (const QString &product : family.split(u' ', Qt::SkipEmptyParts)) {
            IrcProduct p;
            p.nationalNumber = product.section(u':', 0, 0);
            p.basePrice = product.section(u':', 1).toInt();
            answer.products << p;
        }
        return {true, {}, true};
    }
    CallResult deliverCheck(const TCheckSubscriptionDeliver &line, TCheckSubscriptionDeliverResult &answer) override
    {
        events << QStringLiteral("check %1 %2 %3").arg(line.ircCode, line.checkCode).arg(line.uidCount);
        const QString covered = checks.value(line.ircCode, QStringLiteral("5"));
        if (covered.startsWith(u'!'))
            return {false, covered.mid(1), true};
        answer.maxCoveredCount = covered.toDouble();
        answer.priceInfo.tariffInfo.basePrice = 1000;
        answer.priceInfo.calculated.total = 1000 * covered.toInt();
        return {true, {}, true};
    }
    void pause() override { events << QStringLiteral("pause"); }
    void tell(const QString &text) override { events << QStringLiteral("tell ") + text; }
    int rowOf(qint64 key) const override { return rows.value(key); }
    void databaseFailed(const db::DbError &error) override { events << QStringLiteral("failed ") + error.driverText(); }
    void totals() override { events << QStringLiteral("totals"); }
    void secondPassStarting() override { events << QStringLiteral("second pass"); }
};

QList<test::Engine> engines()
{
    QList<test::Engine> all{test::Engine::SQLite};
    if (DbFixture::postgresAvailable())
        all << test::Engine::PostgreSQL;
    return all;
}

// Lines "IRC" or "IRC/prescribed/free-sale mark"; line i has check code Ki and the
// fetch's check code Fi, and the count to deliver is the prescribed one (5 by default).
QList<qint64> addLines(const QStringList &lines, ScriptedHost &host)
{
    QList<qint64> keys;
    for (int i = 0; i < lines.size(); ++i) {
        const QStringList fields = lines.at(i).split(u'/');
        const int prescribed = fields.size() > 1 ? fields.at(1).toInt() : 5;
        QVariantMap values{{QStringLiteral("RADEF"), i + 1},
                           {QStringLiteral("a2"), fields.at(0)},
                           {QStringLiteral("NAMBER"), prescribed},
                           {QStringLiteral("SALEINTERNET"), prescribed},
                           {QStringLiteral("a7"), prescribed},
                           {QStringLiteral("b6"), QStringLiteral("F%1").arg(i + 1)},
                           {QStringLiteral("a10"), QStringLiteral("K%1").arg(i + 1)}};
        if (fields.size() > 2)
            values.insert(QStringLiteral("a12"), fields.at(2));
        keys << test::addHealthLine(Operator, values);
        host.rows.insert(keys.last(), i + 1);
    }
    return keys;
}

QHash<QString, QString> pairs(const QStringList &items)
{
    QHash<QString, QString> map;
    for (const QString &item : items)
        map.insert(item.section(u'=', 0, 0), item.section(u'=', 1));
    return map;
}

// What the request of a line with an unreadable free-sale mark says.
QString badMarkRefusal()
{
    CheckLine line;
    line.freeSale = QStringLiteral("yes");
    const QString refusal = deliverCheckRequest(line, QString(), false, 0).refusal;
    if (refusal.isEmpty())
        qFatal("an unreadable free-sale mark must refuse the request");
    return refusal;
}

// The electronic check run without a window: which co-family product goes into each line,
// what the service is asked and in what order, where the run pauses, which lines the second
// pass checks again, and how it ends.
class HealthCheckRunTest : public QObject
{
    Q_OBJECT

private slots:
    void run_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("families");
        QTest::addColumn<QStringList>("checks");
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<QStringList>("ircs"); // a2 of each line afterwards
        QTest::addColumn<bool>("finished");

        QTest::newRow("cheapest priced co-family, first of equal prices")
            << QStringList{QStringLiteral("111")}
            << QStringList{QStringLiteral("111=P0:0 P700:700 P500a:500 P500b:500")} << QStringList{}
            << QStringList{QStringLiteral("cofamily 111"), QStringLiteral("check P500a K1 1"), QStringLiteral("totals"),
                           QStringLiteral("second pass")}
            << QStringList{QStringLiteral("P500a")} << true;
        QTest::newRow("no priced product or a refused look-up: IRC 0 and no check")
            << QStringList{QStringLiteral("222"), QStringLiteral("333")}
            << QStringList{QStringLiteral("222=Z1:0"), QStringLiteral("333=!no family")} << QStringList{}
            << QStringList{QStringLiteral("cofamily 222"), QStringLiteral("cofamily 333"), QStringLiteral("totals"),
                           QStringLiteral("second pass"),
                           QStringLiteral("tell ") + skippedLineText(1, {}, SkipReason::NoCofamily) + u'\n'
                               + skippedLineText(2, {}, SkipReason::NoCofamily)}
            << QStringList{QStringLiteral("0"), QStringLiteral("0")} << true;
        QTest::newRow("a leading minus looks up seven characters; ten characters are checked as they are")
            << QStringList{QStringLiteral("-1234567"), QStringLiteral("-123456789"), QStringLiteral("6260000000001")}
            << QStringList{QStringLiteral("1234567=Q7:300")} << QStringList{}
            << QStringList{QStringLiteral("cofamily 1234567"), QStringLiteral("check Q7 K1 3"),
                           QStringLiteral("check -123456789 K2 3"), QStringLiteral("check 6260000000001 K3 3"),
                           QStringLiteral("totals"), QStringLiteral("second pass")}
            << QStringList{QStringLiteral("Q7"), QStringLiteral("-123456789"), QStringLiteral("6260000000001")} << true;
        QTest::newRow("a line without an IRC is passed over, and named at the end")
            << QStringList{QString(), QStringLiteral("6260000000002")} << QStringList{} << QStringList{}
            << QStringList{QStringLiteral("check 6260000000002 K2 2"), QStringLiteral("totals"),
                           QStringLiteral("second pass"), QStringLiteral("tell ") + skippedLineText(1, {}, SkipReason::NoIrc)}
            << QStringList{QString(), QStringLiteral("6260000000002")} << true;
        QTest::newRow("a refused line names its row and the run goes on")
            << QStringList{QStringLiteral("6260000000001"), QStringLiteral("6260000000002")} << QStringList{}
            << QStringList{QStringLiteral("6260000000001=!line refused")}
            << QStringList{QStringLiteral("check 6260000000001 K1 2"),
                           QStringLiteral("tell line refused1 'رديف"), QStringLiteral("check 6260000000002 K2 2"),
                           QStringLiteral("totals"), QStringLiteral("second pass")}
            << QStringList{QStringLiteral("6260000000001"), QStringLiteral("6260000000002")} << true;
        QTest::newRow("a count the service changed is checked again with the fetch's code")
            << QStringList{QStringLiteral("6260000000001/10"), QStringLiteral("6260000000002/5")} << QStringList{}
            << QStringList{QStringLiteral("6260000000001=4"), QStringLiteral("6260000000002=0")}
            << QStringList{QStringLiteral("check 6260000000001 K1 2"), QStringLiteral("check 6260000000002 K2 2"),
                           QStringLiteral("totals"), QStringLiteral("second pass"),
                           QStringLiteral("check 6260000000001 F1 2")}
            << QStringList{QStringLiteral("6260000000001"), QStringLiteral("6260000000002")} << true;
        QTest::newRow("a bad free-sale mark stops the run before its totals")
            << QStringList{QStringLiteral("6260000000001/5/yes"), QStringLiteral("6260000000002")} << QStringList{}
            << QStringList{}
            << QStringList{QStringLiteral("tell ") + badMarkRefusal()}
            << QStringList{QStringLiteral("6260000000001"), QStringLiteral("6260000000002")} << false;

        // Sixteen lines: the run waits after the fourth, the eighth and the twelfth only, not
        // after every fourth.
        QStringList sixteen;
        QStringList checked;
        for (int i = 1; i <= 16; ++i) {
            sixteen << QStringLiteral("62600000000%1").arg(i, 2, 10, QLatin1Char('0'));
            checked << QStringLiteral("check %1 K%2 16").arg(sixteen.last()).arg(i);
            if (i == 4 || i == 8 || i == 12)
                checked << QStringLiteral("pause");
        }
        QTest::newRow("pauses after lines 4, 8 and 12")
            << sixteen << QStringList{} << QStringList{}
            << (checked + QStringList{QStringLiteral("totals"), QStringLiteral("second pass")}) << sixteen << true;
    }

    void run()
    {
        QFETCH(QStringList, lines);
        QFETCH(QStringList, families);
        QFETCH(QStringList, checks);
        QFETCH(QStringList, events);
        QFETCH(QStringList, ircs);
        QFETCH(bool, finished);
        for (const test::Engine engine : engines()) {
            DbFixture db(engine);
            ScriptedHost host;
            host.families = pairs(families);
            host.checks = pairs(checks);
            const QList<qint64> keys = addLines(lines, host);
            QCOMPARE(HealthCheckRun(host, Operator, QStringLiteral("PC")).run(), finished);
            QCOMPARE(host.events, events);
            QStringList after;
            for (const qint64 key : keys)
                after << test::healthLineColumn(key, "a2").toString();
            QCOMPARE(after, ircs);
        }
    }

    // A line passed over is told by its row and its name, once the run has ended.
    void skippedLineNamed()
    {
        for (const test::Engine engine : engines()) {
            DbFixture db(engine);
            ScriptedHost host;
            const QList<qint64> keys = addLines({QStringLiteral("6260000000001"), QString()}, host);
            db::exec(QStringLiteral("UPDATE \"CINTERNET\" SET \"NAME1\" = 'AMOX' WHERE \"PRIMAR\" = ?"), {keys.at(1)});
            QVERIFY(HealthCheckRun(host, Operator, QStringLiteral("PC")).run());
            QCOMPARE(host.events.last(), QStringLiteral("tell ") + skippedLineText(2, QStringLiteral("AMOX"), SkipReason::NoIrc));
            QVERIFY(host.events.last().startsWith(QStringLiteral(u"tell رديف 2 (")));
            QVERIFY(host.events.last().contains(QStringLiteral("AMOX")));
        }
    }

    // The re-check of one line: nothing to deliver zeroes its counts without a call; an
    // uncovered line keeps its own count and price; the totals follow when asked.
    void recheck()
    {
        for (const test::Engine engine : engines()) {
            DbFixture db(engine);
            ScriptedHost host;
            const QList<qint64> keys = addLines({QStringLiteral("6260000000001"), QStringLiteral("6260000000002")}, host);
            db::exec(QStringLiteral("UPDATE \"CINTERNET\" SET \"SALEINTERNET\" = 0, \"a7\" = 3 WHERE \"PRIMAR\" = ?"),
                     {keys.at(0)});
            db::exec(QStringLiteral("UPDATE \"CINTERNET\" SET \"SALEINTERNET\" = 3, \"a7\" = 0, \"SALE\" = 800 "
                                    "WHERE \"PRIMAR\" = ?"),
                     {keys.at(1)});
            HealthCheckRun run(host, Operator, QStringLiteral("PC"));
            run.recheck(keys.at(0), true);
            QCOMPARE(host.events, QStringList{});
            QCOMPARE(test::healthLineColumn(keys.at(0), "a7").toDouble(), 0.0);

            run.recheck(keys.at(1), true);
            QCOMPARE(host.events, (QStringList{QStringLiteral("check 6260000000002 F2 2"), QStringLiteral("totals")}));
            QCOMPARE(test::healthLineColumn(keys.at(1), "SALEINTERNET").toDouble(), 3.0);
            QCOMPARE(test::healthLineColumn(keys.at(1), "a7").toDouble(), 3.0);
            QCOMPARE(test::healthLineColumn(keys.at(1), "SALE1").toInt(), 800);
        }
    }
};

TARVAN_TEST(HealthCheckRunTest)

} // namespace health_check_run_test
} // namespace

#include "health_check_run_test.moc"
