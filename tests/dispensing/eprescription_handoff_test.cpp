// SPDX-License-Identifier: GPL-3.0-or-later
#include "data_fixture.h"
#include "db/database.h"
#include "db/quantity.h"
#include "db_fixture.h"
#include "insurers/coverage_decision.h"
#include "dispensing/eprescription_handoff.h"
#include "insurers/eprescription_log.h"
#include "dispensing/paper_check.h"
#include "dispensing/token_clock.h"
#include "test_registry.h"

#include <QSqlQuery>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace eprescription_handoff_test {

using namespace tarvan;
using namespace tarvan::dispensing;
using namespace tarvan::dispensing::coverage_texts;
using tarvan::test::DbFixture;

const QString HealthPlan = QStringLiteral(u"خدمات درماني-سايراقشار");
const QString MismatchTitle = QStringLiteral(u"داروهاي زير را حذف کنيد و دوباره ثبت کنيد");

void addHandOver(const QString &op, const QString &item, const QString &generic, const QVariant &approved,
                 const QString &coverage = QStringLiteral("0"), const QString &prescribed = QStringLiteral("1"),
                 const QVariant &price = 0, const QString &instructions = {})
{
    db::exec(QStringLiteral("INSERT INTO \"PADRES\" (\"ADRES1\", \"ADRES2\", \"ADRES3\", \"ADRES4\", \"ADRES5\", \"ADRES6\", "
                            "\"ADRES7\", \"ADRES8\", \"ADRES9\", \"ADRES10\") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, '')"),
             {item, QStringLiteral("item ") + item, generic, approved, price, op, coverage, instructions, prescribed});
}

qint64 addLine(const QString &op, qint64 item, const QString &name, const QString &quantity, int radef,
               qint64 total = 1000)
{
    return db::insertReturningKey(
        QStringLiteral("INSERT INTO \"C\" (\"RADEF\", \"COD1\", \"NAME1\", \"NAMBER\", \"SALE1\", \"SALTOT\", \"AKHTEL\", "
                       "\"SAHMSA\", \"SAHMBE\", \"SATOTM\", \"OPRATO\") VALUES (?, ?, ?, ?, 100, ?, 5, 600, 400, 0, ?)"),
        QStringLiteral("PRIMAR"), {radef, item, name, quantity, total, op});
}

void addHealthFigures(const QString &op, qint64 item, double organisation, qint64 insured, qint64 price, double total)
{
    db::exec(QStringLiteral("INSERT INTO \"CINTERNET\" (\"COD1\", \"COD5\", \"a9\", \"CONTOROL2\", \"SALE1\", \"CONTOROL1\", "
                            "\"OPRATO\") VALUES (?, '', ?, ?, ?, ?, ?)"),
             {item, organisation, insured, price, total, op});
}

void addSocialFigures(const QString &op, qint64 item, double organisation, qint64 insured, double price, double total)
{
    db::exec(QStringLiteral("INSERT INTO \"taminc2\" (\"COD1\", \"COD5\", \"DRTOTA\", \"SAHMBE\", \"MaxDrugPrice\", \"SALTOT\", "
                            "\"OPRATO\") VALUES (?, '', ?, ?, ?, ?, ?)"),
             {QString::number(item), organisation, insured, price, total, op});
}

struct Amounts {
    qint64 organisation, insured, price, total;
    bool operator==(const Amounts &) const = default;
};

Amounts amountsOf(qint64 line)
{
    QSqlQuery q = db::exec(QStringLiteral("SELECT \"SAHMSA\", \"SAHMBE\", \"SALE1\", \"SALTOT\" FROM \"C\" WHERE \"PRIMAR\" = ?"),
                           {line});
    q.next();
    return {q.value(0).toLongLong(), q.value(1).toLongLong(), q.value(2).toLongLong(), q.value(3).toLongLong()};
}


// The values handed to the health-insurance window and the take of a hand-over row.
class HandoffValuesTest : public QObject
{
    Q_OBJECT

private slots:
    void prescriberValues_data()
    {
        QTest::addColumn<QString>("plan");
        QTest::addColumn<QString>("council");
        QTest::addColumn<bool>("offered");
        QTest::addColumn<QString>("digits");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("word");
        const QString prefix = QStringLiteral(u"م-");
        QTest::newRow("midwife") << HealthPlan << prefix + QStringLiteral("12345") << true << QStringLiteral("12345")
                                 << QStringLiteral(u"ماما") << QStringLiteral("midwife");
        QTest::newRow("prefix twice") << HealthPlan << prefix + QStringLiteral("12") + prefix + QStringLiteral("3") << true
                                      << QStringLiteral("123") << QStringLiteral(u"ماما") << QStringLiteral("midwife");
        QTest::newRow("doctor") << HealthPlan << QStringLiteral("98765") << true << QStringLiteral("98765")
                                << QStringLiteral(u"پزشک") << QStringLiteral("doctor");
        for (const QString &plan : SocialSecurityPlans)
            QTest::newRow(qPrintable(QStringLiteral("social security ") + plan))
                << plan << QStringLiteral("98765") << false << QString() << QString() << QString();
    }
    void prescriberValues()
    {
        QFETCH(QString, plan);
        QFETCH(QString, council);
        QFETCH(bool, offered);
        const auto v = healthInsuranceHandoff({plan, QStringLiteral("0013542419"), council, QStringLiteral(u"م-"),
                                               QStringLiteral("1402/12/05")});
        QCOMPARE(v.has_value(), offered);
        if (!offered)
            return;
        QTEST(v->councilNumber, "digits");
        QTEST(v->prescriberType, "type");
        QTEST(v->prescriberWord, "word");
        QCOMPARE(v->visitDate, QStringLiteral("14021205"));
        QCOMPARE(v->serial, QStringLiteral("0013542419"));
        QVERIFY(v->contractingParty.isEmpty());
    }

    void takeRow_data()
    {
        QTest::addColumn<QString>("approved");
        QTest::addColumn<QString>("prescribed");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("coverage");
        QTest::addColumn<bool>("byGeneric");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("newPrice"); // "-" leaves the price box alone
        QTest::newRow("click, nothing approved: the prescription's count") << "0" << "2" << "700" << "0" << true << true << "2" << "700";
        QTest::newRow("choose, nothing approved: 0") << "0" << "2" << "700" << "0" << false << true << "0" << "700";
        QTest::newRow("click, price 0 kept from the search") << "3" << "2" << "0" << "1" << true << true << "3" << "-";
        QTest::newRow("choose, price 0 written") << "3" << "2" << "0" << "1" << false << true << "3" << "0";
        QTest::newRow("click, flag 2") << "3" << "2" << "700" << "2" << true << false << "" << "";
        QTest::newRow("choose, flag 2") << "3" << "2" << "700" << "2" << false << false << "" << "";
    }
    void takeRow()
    {
        QFETCH(bool, byGeneric);
        QFETCH(bool, taken);
        HandOverRow row;
        row.itemCode = QStringLiteral("41");
        row.genericCode = QStringLiteral("12345");
        QFETCH(QString, approved);
        QFETCH(QString, prescribed);
        QFETCH(QString, price);
        QFETCH(QString, coverage);
        row.approved = approved;
        row.prescribed = prescribed;
        row.price = price;
        row.coverage = coverage;
        const auto t = takeHandOverRow(row, byGeneric ? HandOverTake::By::GenericCode : HandOverTake::By::PharmacyCode);
        QCOMPARE(t.has_value(), taken);
        if (!taken)
            return;
        QCOMPARE(t->code, byGeneric ? QStringLiteral("12345") : QStringLiteral("41"));
        QTEST(t->quantity, "quantity");
        QFETCH(QString, newPrice);
        QCOMPARE(t->price.value_or(QStringLiteral("-")), newPrice);
    }

    // The count goes on from 1 after the window's show, and from 0 after an expiry.
    void tokenClock()
    {
        qint64 now = 1000;
        TokenClock clock([&now] { return now; });
        QVERIFY(!clock.fresh()); // no token yet
        clock.start();
        now += 6998 * TokenClock::CountMs;
        QVERIFY(clock.fresh());
        QCOMPARE(clock.update(), 6999);
        now += TokenClock::CountMs;
        QVERIFY(!clock.fresh());
        QCOMPARE(clock.update(), 0);

        clock.start();
        now += 7000 * TokenClock::CountMs - 1;
        QVERIFY(clock.fresh());
        QCOMPARE(clock.update(), 6999);
        now += 1;
        QVERIFY(!clock.fresh());
        QVERIFY(!clock.running());

        clock.resetOnShow();
        clock.start();
        QCOMPARE(clock.update(), 1);
    }
};
TARVAN_TEST(HandoffValuesTest)

// The tables behind the hand-over: operators kept apart, the instructions, the day row
// number, the paper check and the log.
class HandOverDataTest : public QObject
{
    Q_OBJECT

    QString m_op = QStringLiteral("a b");
    QString m_longer = QStringLiteral("a bc");

private slots:
    void operatorsKeptApart_data() { test::addEngineRows(); }
    void operatorsKeptApart()
    {
        DbFixture fixture(test::engineFromData());
        // The longer key's rows come first, so a prefix match would take them.
        addHandOver(m_longer, QStringLiteral("7"), QStringLiteral("70000"), 2);
        addHealthFigures(m_longer, 7, 1, 1, 1, 1);
        addSocialFigures(m_longer, 7, 1, 1, 1, 1);
        db::exec(QStringLiteral("INSERT INTO \"APRIN3\" (\"NOESAN\", \"TAKNOS\", \"OPRATO\") VALUES ('other', '9', ?)"), {m_longer});
        addHandOver(m_op, QStringLiteral("7"), QStringLiteral("70000"), 2);
        const QList<HandOverRow> rows = readHandOverRows(m_op);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().operatorKey, m_op);
        QVERIFY(readPrescribers(m_op).isEmpty());

        const qint64 line = addLine(m_op, 7, QStringLiteral("seven"), QStringLiteral("2"), 1);
        for (const char *source : {"K", "T"}) {
            const PaperCheckResult r = runPaperCheck({m_op, QLatin1String(source), QStringLiteral("0")});
            QVERIFY(r.mismatched.isEmpty());
            QCOMPARE(r.updatedLines, 0);
            QCOMPARE(amountsOf(line), (Amounts{600, 400, 100, 1000}));
        }
    }

    void instructionsCutToTheColumn_data() { test::addEngineRows(); }
    void instructionsCutToTheColumn()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 line = addLine(m_op, 7, QStringLiteral("seven"), QStringLiteral("1"), 1);
        const QString text = QString(80, QChar(u'ب'));
        QVERIFY(!setLineInstructions(m_longer, line, text)); // another operator's line
        QVERIFY(db::scalar(QStringLiteral("SELECT \"FORM1\" FROM \"C\" WHERE \"PRIMAR\" = ?"), {line}).toString() != text.left(50));
        QVERIFY(setLineInstructions(m_op, line, text));
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"FORM1\" FROM \"C\" WHERE \"PRIMAR\" = ?"), {line}).toString(), text.left(50));
    }

    void dayRowNumber_data() { test::addEngineRows(); }
    void dayRowNumber()
    {
        DbFixture fixture(test::engineFromData());
        QCOMPARE(tarvan::dispensing::dayRowNumber(HealthPlan, QStringLiteral("14021205")), 1);
        const auto save = [](qint64 number, const QString &plan, const QString &visit) {
            db::exec(QStringLiteral("INSERT INTO \"C2\" (\"NUMFA\", \"NOEFRO\", \"TARIWW\") VALUES (?, ?, ?)"), {number, plan, visit});
        };
        for (int i = 1; i <= 3; ++i)
            save(i, HealthPlan, QStringLiteral("14021205"));
        save(4, SocialSecurityPlans.first(), QStringLiteral("14021205"));
        save(5, HealthPlan, QStringLiteral("14021206"));
        QCOMPARE(tarvan::dispensing::dayRowNumber(HealthPlan, QStringLiteral("14021205")), 4);
        const DayRowDates d = dayRowDates(QStringLiteral("1402"), QStringLiteral("12"), QStringLiteral("05"));
        QCOMPARE(d.visit, QStringLiteral("14021205"));
        QCOMPARE(d.monthFirst, QStringLiteral("14021201"));
        QCOMPARE(d.month29, QStringLiteral("14021229"));
    }

    // Three handed items: one not entered, one with another quantity, one agreeing (its
    // line keeps "2.00" where the insurer says 2, and the item has a second, later line);
    // and an item approved 0 whose line differs, which is left out.
    void paperCheck_data()
    {
        QTest::addColumn<int>("engine");
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("takesFigures");
        const bool pg = DbFixture::postgresAvailable();
        for (int e = 0; e < (pg ? 2 : 1); ++e) {
            const QByteArray tag = e ? "postgresql " : "sqlite ";
            QTest::newRow(tag + "health insurance") << e << QStringLiteral("K") << true;
            QTest::newRow(tag + "social security") << e << QStringLiteral("T") << true;
            QTest::newRow(tag + "no hand-off source") << e << QString() << false;
        }
    }
    void paperCheck()
    {
        QFETCH(int, engine);
        QFETCH(QString, source);
        QFETCH(bool, takesFigures);
        DbFixture fixture(engine ? test::Engine::PostgreSQL : test::Engine::SQLite);
        addHandOver(m_op, QStringLiteral("1"), QStringLiteral("10000"), 1); // not entered
        addHandOver(m_op, QStringLiteral("2"), QStringLiteral("20000"), 3); // typed as 1
        addHandOver(m_op, QStringLiteral("3"), QStringLiteral("30000"), 2); // agrees
        addHandOver(m_op, QStringLiteral("4"), QStringLiteral("40000"), 0); // left out
        const qint64 other = addLine(m_op, 2, QStringLiteral("second item"), QStringLiteral("1"), 1);
        const qint64 later = addLine(m_op, 3, QStringLiteral("third item"), QStringLiteral("2.00"), 4);
        const qint64 agreeing = addLine(m_op, 3, QStringLiteral("third item"), QStringLiteral("2.00"), 2);
        addLine(m_op, 4, QStringLiteral("fourth item"), QStringLiteral("5"), 3);
        // Halves go to the even neighbour: 700.5 -> 700, 1401.5 -> 1402.
        addHealthFigures(m_op, 3, 700.5, 300, 500, 1401.5);
        addSocialFigures(m_op, 3, 700.5, 300, 500.0, 1401.5);
        addHealthFigures(m_op, 2, 1, 1, 1, 1);

        const PaperCheckResult r = runPaperCheck({m_op, source, QStringLiteral("0")});
        QCOMPARE(r.mismatched, QStringList{QStringLiteral("second item")});
        QCOMPARE(paperCheckMessage(r.mismatched), MismatchTitle + QStringLiteral("\nsecond item"));
        const Amounts own{600, 400, 100, 1000};
        QCOMPARE(amountsOf(other), own);
        QCOMPARE(amountsOf(later), own);
        QCOMPARE(amountsOf(agreeing), takesFigures ? (Amounts{700, 300, 500, 1402}) : own);
        QCOMPARE(r.sums.highestLineNumber, QStringLiteral("4"));
        QCOMPARE(r.sums.goodsSum, QString::number(takesFigures ? 4402 : 4000));
        QCOMPARE(r.sums.organisationShare, QString::number(takesFigures ? 2500 : 2400));
        QCOMPARE(r.sums.insuredShare, QString::number(takesFigures ? 1500 : 1600));
        QCOMPARE(r.sums.priceDifference, QStringLiteral("20"));
        QCOMPARE(r.sums.freePart, QStringLiteral("0"));
        QCOMPARE(readHandOverRows(m_op).size(), 4);
    }

    void twoMismatchesEachOnItsLine()
    {
        DbFixture fixture;
        addHandOver(m_op, QStringLiteral("2"), QStringLiteral("20000"), 3);
        addHandOver(m_op, QStringLiteral("3"), QStringLiteral("30000"), 3);
        addLine(m_op, 2, QStringLiteral("second item"), QStringLiteral("1"), 1);
        addLine(m_op, 3, QStringLiteral("third item"), QStringLiteral("2.5"), 2);
        const PaperCheckResult r = runPaperCheck({m_op, QStringLiteral("K"), QStringLiteral("0")});
        QCOMPARE(paperCheckMessage(r.mismatched), MismatchTitle + QStringLiteral("\nsecond item\nthird item"));
        QVERIFY(workingLineSums(QStringLiteral("nobody")).goodsSum.isEmpty());
    }

    void logTrim_data()
    {
        QTest::addColumn<int>("engine");
        QTest::addColumn<int>("entries");
        QTest::addColumn<int>("kept");
        const bool pg = DbFixture::postgresAvailable();
        for (int e = 0; e < (pg ? 2 : 1); ++e) {
            const QByteArray tag = e ? "postgresql " : "sqlite ";
            QTest::newRow(tag + "empty") << e << 0 << 0;
            QTest::newRow(tag + "100 kept") << e << 100 << 100;
            QTest::newRow(tag + "101 keep the newest 51") << e << 101 << 51;
        }
    }
    void logTrim()
    {
        QFETCH(int, engine);
        QFETCH(int, entries);
        QFETCH(int, kept);
        DbFixture fixture(engine ? test::Engine::PostgreSQL : test::Engine::SQLite);
        for (int i = 1; i <= entries; ++i)
            db::exec(QStringLiteral("INSERT INTO \"ANFOLANZA8\" (\"a1\") VALUES (?)"), {QStringLiteral("entry %1").arg(i)});
        trimEPrescriptionLog();
        const QList<qint64> keys = ePrescriptionLogKeys();
        QCOMPARE(keys.size(), kept);
        if (kept > 0) {
            QCOMPARE(ePrescriptionLogText(keys.first()), QStringLiteral("entry %1").arg(entries - kept + 1));
            QCOMPARE(ePrescriptionLogText(keys.last()), QStringLiteral("entry %1").arg(entries));
        }
    }
};
TARVAN_TEST(HandOverDataTest)

} // namespace eprescription_handoff_test
} // namespace

#include "eprescription_handoff_test.moc"
