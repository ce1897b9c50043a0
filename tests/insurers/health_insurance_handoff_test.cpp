// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/database.h"
#include "db_fixture.h"
#include "dispensing/eprescription_handoff.h"
#include "insurers/health_insurance_dosage_words.h"
#include "insurers/health_insurance_handoff.h"
#include "insurers/health_insurance_prescription.h"
#include "platform/health_insurance_service.h"
#include "test_registry.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlQuery>
#include <QTest>

using namespace tarvan;
using namespace tarvan::insurers;
using namespace tarvan::health_insurance;
using tarvan::test::DbFixture;

namespace {

const QString Operator = QStringLiteral("a b");
const QString OtherOperator = QStringLiteral("a bc");

QVariant column(const QString &sql, const QVariantList &params = {})
{
    return db::scalar(sql, params);
}

qint64 count(const char *table, const char *keyColumn, const QString &key)
{
    return column(QStringLiteral("SELECT COUNT(*) FROM \"%1\" WHERE \"%2\" = ?")
                      .arg(QString::fromLatin1(table), QString::fromLatin1(keyColumn)),
                  {key})
        .toLongLong();
}

SubscriptionInfo item(const QString &generic, double count, const QString &word, const QString &national)
{
    SubscriptionInfo i;
    i.serviceGenericCode = generic;
    i.serviceFullName = QStringLiteral("drug ") + generic;
    i.numberOfRequest = count;
    i.consumption = word;
    i.amountPerDose = QStringLiteral("1");
    i.numberOfPeriod = 2;
    i.serviceNationalNumber = national;
    i.checkCode = QStringLiteral("CHK-") + generic;
    i.ihioBasePrice = 1500;
    i.countOfReference = 3;
    i.combinationNumber = 4;
    i.shape = QStringLiteral("T");
    i.description = QStringLiteral("after food");
    return i;
}

HandOffLine line(std::optional<double> a9, std::optional<double> a7, double namber, const QString &a12 = {})
{
    HandOffLine l;
    l.itemCode = 12;
    l.name = QStringLiteral("drug");
    l.genericCode = QStringLiteral("10234");
    l.prescribed = Quantity::fromVariant(QVariant(namber));
    if (a7)
        l.covered = Quantity::fromVariant(QVariant(*a7));
    l.organisationShare = a9;
    l.freeSale = a12;
    l.instruction = QStringLiteral("Twice a day");
    l.dose = QStringLiteral("1");
    l.perPeriod = 2;
    return l;
}

} // namespace

Q_DECLARE_METATYPE(tarvan::insurers::HandOffLine)

// The fetch's lines and the hand-off's rows: the rules as tables, the writes on both
// engines.
class HealthInsuranceHandOffTest : public QObject
{
    Q_OBJECT

private slots:
    // Each operation has its own table of frequency words; they differ on two words.
    void dosageWordsOfEachOperation_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("handOff");
        QTest::addColumn<QString>("import");
        QTest::newRow("once a day") << QStringLiteral("Once a day") << QStringLiteral(u"روزي يکعدد")
                                    << QStringLiteral(u"هر روز");
        QTest::newRow("twice a day") << QStringLiteral("Twice a day") << QStringLiteral(u"دو بار در روز") << QString();
        QTest::newRow("same in both") << QStringLiteral("As needed") << QStringLiteral(u"درصورت نياز")
                                      << QStringLiteral(u"درصورت نياز");
        QTest::newRow("letter case counts") << QStringLiteral("once a day") << QString() << QString();
        QTest::newRow("in neither") << QStringLiteral("BID Twice a day") << QString() << QString();
    }
    void dosageWordsOfEachOperation()
    {
        QFETCH(QString, word);
        QFETCH(QString, handOff);
        QFETCH(QString, import);
        QCOMPARE(handOffDosageText(word), handOff);
        QCOMPARE(importDosageText(word), import);
    }

    void shortestDecimals()
    {
        QCOMPARE(shortestDecimal(2.0), QStringLiteral("2"));
        QCOMPARE(shortestDecimal(0.5), QStringLiteral("0.5"));
        QCOMPARE(shortestDecimal(2.5), QStringLiteral("2.5"));
        QCOMPARE(shortestDecimal(0.1), QStringLiteral("0.1"));
        QCOMPARE(shortestDecimal(1000000.0), QStringLiteral("1000000"));
        QCOMPARE(shortestDecimal(-0.0), QStringLiteral("0"));
    }

    void handOffRows_data()
    {
        QTest::addColumn<HandOffLine>("line");
        QTest::addColumn<qint64>("approved");
        QTest::addColumn<QString>("coverage");
        QTest::addColumn<QString>("dosage");
        QTest::newRow("organisation pays nothing") << line(0.0, 3.0, 5) << qint64(0) << QStringLiteral("0")
                                                   << QStringLiteral(u"دو بار در روز 1 2");
        QTest::newRow("covered count") << line(700.0, 3.0, 5) << qint64(3) << QStringLiteral("0")
                                       << QStringLiteral(u"دو بار در روز 1 2");
        QTest::newRow("no share yet: covered count") << line({}, 3.0, 5) << qint64(3) << QStringLiteral("0")
                                                     << QStringLiteral(u"دو بار در روز 1 2");
        // Half to even: 2.5 becomes 2, 3.5 becomes 4.
        QTest::newRow("not covered: prescribed rounded down") << line(700.0, 0.0, 2.5) << qint64(2)
                                                              << QStringLiteral("1") << QStringLiteral(u"دو بار در روز 1 2");
        QTest::newRow("not covered: prescribed rounded up") << line(700.0, 0.0, 3.5) << qint64(4) << QStringLiteral("1")
                                                            << QStringLiteral(u"دو بار در روز 1 2");
        QTest::newRow("not covered wins over free sale") << line(700.0, 0.0, 2, QStringLiteral("true")) << qint64(2)
                                                         << QStringLiteral("1") << QStringLiteral(u"دو بار در روز 1 2");
        QTest::newRow("no covered count at all") << line(700.0, {}, 2, QStringLiteral("true")) << qint64(2)
                                                 << QStringLiteral("1") << QStringLiteral(u"دو بار در روز 1 2");
        QTest::newRow("free sale only") << line(700.0, 3.0, 5, QStringLiteral("true")) << qint64(3)
                                        << QStringLiteral("2") << QStringLiteral(u"دو بار در روز 1 2");
        QTest::newRow("free sale exactly lower case") << line(700.0, 3.0, 5, QStringLiteral("True")) << qint64(3)
                                                      << QStringLiteral("0") << QStringLiteral(u"دو بار در روز 1 2");
        QTest::newRow("free-sale mark 0") << line(700.0, 3.0, 5, QStringLiteral("0")) << qint64(3) << QStringLiteral("0")
                                          << QStringLiteral(u"دو بار در روز 1 2");
        HandOffLine once = line(700.0, 3.0, 5);
        once.instruction = QStringLiteral("Once a day");
        QTest::newRow("once a day") << once << qint64(3) << QStringLiteral("0") << QStringLiteral(u"روزي يکعدد 1 2");
        HandOffLine unknown = line(700.0, 3.0, 5);
        unknown.instruction = QStringLiteral("Thrice a fortnight");
        unknown.perPeriod = 0.5;
        QTest::newRow("unknown word") << unknown << qint64(3) << QStringLiteral("0") << QStringLiteral(" 1 0.5");
    }
    void handOffRows()
    {
        QFETCH(HandOffLine, line);
        QFETCH(qint64, approved);
        QFETCH(QString, coverage);
        QFETCH(QString, dosage);
        const HandOffRowValues r = handOffRow(line);
        QCOMPARE(r.approved, approved);
        QCOMPARE(r.coverage, coverage);
        QCOMPARE(r.instruction, dosage);
    }

    void handOffCutsItsTexts()
    {
        HandOffLine l = line(700.0, 3.0, 2.5);
        l.name = QString(40, u'ن');
        l.genericCode = QStringLiteral("123456789012");
        l.dose = QString(60, u'x');
        l.subsidy = QString(60, u'9');
        l.sitePrice = 42000;
        const HandOffRowValues r = handOffRow(l);
        QCOMPARE(r.name, QString(30, u'ن'));
        QCOMPARE(r.genericCode, QStringLiteral("1234567890"));
        QCOMPARE(r.instruction.size(), 50);
        QCOMPARE(r.subsidy, QString(50, u'9'));
        QCOMPARE(r.itemCode, QStringLiteral("12"));
        QCOMPARE(r.prescribed, QStringLiteral("2.5"));
        QCOMPARE(r.price, Rials(42000));
        QCOMPARE(workingLineDosage(l).size(), 50);
        QVERIFY(workingLineDosage(l).startsWith(QStringLiteral(u"دو بار در روز    xx")));
    }

    // The import: one line per item with the specified columns, replacing every earlier line
    // of the operator and none of another's.
    void fetchedLinesReplaceTheOperatorsLines_data() { test::addEngineRows(); }
    void fetchedLinesReplaceTheOperatorsLines()
    {
        DbFixture fixture(test::engineFromData());
        for (const QString &op : {Operator, OtherOperator})
            db::exec(QStringLiteral("INSERT INTO \"CINTERNET\" (\"RADEF\", \"COD1\", \"NAME1\", \"OPRATO\") "
                                    "VALUES (1, 5, 'by hand', ?)"),
                     {op});
        TFetchPrescriptionInfoByPrintCodeResult answer;
        answer.subscriptionInfos << item(QStringLiteral("10234"), 2.5, QStringLiteral("Twice a day"), QStringLiteral("626001"))
                                 << item(QStringLiteral("20481"), 1, QStringLiteral("Once a day"), QString());
        replaceWithFetchedLines(Operator, answer);

        QSqlQuery q = db::exec(QStringLiteral("SELECT \"COD1\", \"RADEF\", \"NAMBER\", \"SALEINTERNET\", \"a6\", \"a2\", "
                                              "\"COD5\", \"b5\", \"a10\", \"b6\", \"SALE\", \"id\", \"b1\", \"TEDADROZE\", "
                                              "\"a1\", \"a3\", \"a4\", \"NAME1\" FROM \"CINTERNET\" WHERE \"OPRATO\" = ? "
                                              "ORDER BY \"PRIMAR\""),
                               {Operator});
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), QStringLiteral("0"));
        QVERIFY(q.value(1).isNull());
        QCOMPARE(Quantity::displayTextOf(q.value(2)), QStringLiteral("2.50"));
        QCOMPARE(Quantity::fromVariant(q.value(2)), Quantity::fromHundredths(250));
        QCOMPARE(Quantity::fromVariant(q.value(3)), Quantity::fromHundredths(250));
        QCOMPARE(q.value(4).toString(), QStringLiteral(" 2 after food"));
        QCOMPARE(q.value(5).toString(), QStringLiteral("626001"));
        QCOMPARE(q.value(6).toString(), QStringLiteral("10234"));
        QCOMPARE(q.value(7).toString(), QStringLiteral("Twice a day"));
        QCOMPARE(q.value(8).toString(), QStringLiteral("CHK-10234"));
        QCOMPARE(q.value(9).toString(), QStringLiteral("CHK-10234"));
        QCOMPARE(q.value(10).toLongLong(), 1500);
        QCOMPARE(q.value(11).toLongLong(), 3);
        QCOMPARE(q.value(12).toLongLong(), 4);
        QCOMPARE(q.value(13).toDouble(), 2.0);
        QCOMPARE(q.value(14).toString(), QStringLiteral("T"));
        QCOMPARE(q.value(15).toString(), QStringLiteral("1"));
        QCOMPARE(q.value(16).toString(), QStringLiteral("after food"));
        QCOMPARE(q.value(17).toString(), QStringLiteral("drug 10234"));
        QVERIFY(q.next());
        QCOMPARE(q.value(4).toString(), QStringLiteral(u"هر روز 2 after food"));
        QCOMPARE(q.value(5).toString(), QString());
        QVERIFY(!q.next());
        QCOMPARE(count("CINTERNET", "OPRATO", OtherOperator), 1);

        // A second fetch replaces every line of the first.
        answer.subscriptionInfos.removeLast();
        replaceWithFetchedLines(Operator, answer);
        QCOMPARE(count("CINTERNET", "OPRATO", Operator), 1);

        // An answer no column can hold changes nothing.
        answer.subscriptionInfos.first().checkCode = QString(2001, u'c');
        QVERIFY_THROWS_EXCEPTION(db::DbError, replaceWithFetchedLines(Operator, answer));
        answer.subscriptionInfos.first().checkCode = QStringLiteral("ok");
        answer.subscriptionInfos.first().numberOfRequest = 1e300;
        QVERIFY_THROWS_EXCEPTION(db::DbError, replaceWithFetchedLines(Operator, answer));
        QCOMPARE(column(QStringLiteral("SELECT \"a10\" FROM \"CINTERNET\" WHERE \"OPRATO\" = ?"), {Operator}).toString(),
                 QStringLiteral("CHK-10234"));
        // A long description is cut to its column, as the instruction made of it.
        answer.subscriptionInfos.first().numberOfRequest = 1;
        answer.subscriptionInfos.first().description = QString(150, u'd');
        replaceWithFetchedLines(Operator, answer);
        QCOMPARE(column(QStringLiteral("SELECT \"a4\" FROM \"CINTERNET\" WHERE \"OPRATO\" = ?"), {Operator}).toString(),
                 QString(100, u'd'));
    }

    // The hand-off: this operator's hand-over rows and working lines, nobody else's.
    void handOffWritesTheOperatorsRowsOnly_data() { test::addEngineRows(); }
    void handOffWritesTheOperatorsRowsOnly()
    {
        DbFixture fixture(test::engineFromData());
        for (const QString &op : {Operator, OtherOperator}) {
            db::exec(QStringLiteral("INSERT INTO \"PADRES\" (\"ADRES1\", \"ADRES6\") VALUES ('old', ?)"), {op});
            for (int code : {12, 12, 13})
                db::exec(QStringLiteral("INSERT INTO \"C\" (\"COD1\", \"NAME1\", \"OPRATO\") VALUES (?, 'w', ?)"),
                         {code, op});
        }
        const QString longName(40, u'ن');
        db::exec(QStringLiteral("INSERT INTO \"CINTERNET\" (\"COD1\", \"NAME1\", \"COD5\", \"NAMBER\", \"a7\", \"a9\", "
                                "\"a12\", \"b2\", \"SALE1\", \"b5\", \"a3\", \"TEDADROZE\", \"OPRATO\") "
                                "VALUES (12, ?, '123456789012', 2.5, 3, 700, 'true', 15, 42000, 'Twice a day', '1', 2, ?), "
                                "(14, 'no working line', '20481', 1, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, ?), "
                                "(13, 'theirs', '9', 1, 1, 1, NULL, NULL, NULL, NULL, NULL, NULL, ?)"),
                 {longName, Operator, Operator, OtherOperator});

        QCOMPARE(handOffLines(Operator, QStringLiteral("TRACK-77")), 2);

        QSqlQuery q = db::exec(QStringLiteral("SELECT \"ADRES1\", \"ADRES2\", \"ADRES3\", \"ADRES4\", \"ADRES5\", "
                                              "\"ADRES7\", \"ADRES8\", \"ADRES9\", \"ADRES10\" FROM \"PADRES\" "
                                              "WHERE \"ADRES6\" = ? ORDER BY \"ADRES\""),
                               {Operator});
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), QStringLiteral("12"));
        QCOMPARE(q.value(1).toString(), longName.left(30));
        QCOMPARE(q.value(2).toString(), QStringLiteral("1234567890"));
        QCOMPARE(q.value(3).toInt(), 3);
        QCOMPARE(q.value(4).toInt(), 42000);
        QCOMPARE(q.value(5).toString(), QStringLiteral("2"));
        QCOMPARE(q.value(6).toString(), QStringLiteral(u"دو بار در روز 1 2"));
        QCOMPARE(q.value(7).toString(), QStringLiteral("2.5"));
        QCOMPARE(q.value(8).toString(), QStringLiteral("15"));
        QVERIFY(q.next());
        QCOMPARE(q.value(3).toInt(), 1);
        QCOMPARE(q.value(4).toInt(), 0);
        QCOMPARE(q.value(5).toString(), QStringLiteral("1"));
        QCOMPARE(q.value(6).toString(), QStringLiteral("  "));
        QVERIFY(!q.next());

        // Every working line of the operator gets the tracking code; only the first line of
        // an item gets its dosage text.
        q.finish();
        QSqlQuery working = db::exec(
            QStringLiteral("SELECT \"COD1\", \"DOZ1\", \"FORM1\" FROM \"C\" WHERE \"OPRATO\" = ? ORDER BY \"PRIMAR\""),
            {Operator});
        const QStringList expected{QStringLiteral(u"12 TRACK-77 دو بار در روز    1"), QStringLiteral("12 TRACK-77 -"),
                                   QStringLiteral("13 TRACK-77 -")};
        QStringList found;
        while (working.next())
            found << Quantity::fromVariant(working.value(0))->toDisplayString() + u' ' + working.value(1).toString()
                         + u' ' + working.value(2).toString();
        QCOMPARE(found, expected);

        // The other operator's rows stay as they were.
        QCOMPARE(column(QStringLiteral("SELECT \"ADRES1\" FROM \"PADRES\" WHERE \"ADRES6\" = ?"), {OtherOperator}).toString(),
                 QStringLiteral("old"));
        QCOMPARE(column(QStringLiteral("SELECT COUNT(*) FROM \"C\" WHERE \"OPRATO\" = ? AND \"DOZ1\" = '-' "
                                       "AND \"FORM1\" = '-'"),
                        {OtherOperator})
                     .toInt(),
                 3);

        // With no lines the old rows still go.
        db::exec(QStringLiteral("DELETE FROM \"CINTERNET\" WHERE \"OPRATO\" = ?"), {Operator});
        QCOMPARE(handOffLines(Operator, QString()), 0);
        QCOMPARE(count("PADRES", "ADRES6", Operator), 0);
        QCOMPARE(count("PADRES", "ADRES6", OtherOperator), 1);
    }

    // The service's lines come with item code 0: the catalogue's item of the generic code
    // stands in, on the rows and in the list that shows them; a code no item carries stays.
    void handOffFindsTheCatalogueItemOfTheGenericCode_data() { test::addEngineRows(); }
    void handOffFindsTheCatalogueItemOfTheGenericCode()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 first = test::insertItem(QStringLiteral("ACETAMINOPHEN"));
        const qint64 second = test::insertItem(QStringLiteral("ACETAMINOPHEN B"));
        db::exec(QStringLiteral("UPDATE \"D\" SET \"COD5\" = '10234' WHERE \"COD1\" IN (?, ?)"), {first, second});
        db::exec(QStringLiteral("INSERT INTO \"C\" (\"COD1\", \"NAME1\", \"OPRATO\") VALUES (?, 'w', ?)"), {first, Operator});
        db::exec(QStringLiteral("INSERT INTO \"CINTERNET\" (\"COD1\", \"NAME1\", \"COD5\", \"NAMBER\", \"a7\", \"a9\", "
                                "\"b5\", \"a3\", \"OPRATO\") VALUES "
                                "(0, 'known', '10234', 20, 20, 21000, 'Twice a day', '1', ?), "
                                "(0, 'unknown', '20481', 1, 1, 100, NULL, NULL, ?)"),
                 {Operator, Operator});

        QCOMPARE(handOffLines(Operator, QStringLiteral("T")), 2);
        QStringList handed;
        for (const dispensing::HandOverRow &r : dispensing::readHandOverRows(Operator))
            handed << r.itemCode;
        QCOMPARE(handed, (QStringList{QString::number(first), QStringLiteral("0")}));
        QCOMPARE(column(QStringLiteral("SELECT \"FORM1\" FROM \"C\" WHERE \"OPRATO\" = ?"), {Operator}).toString(),
                 QStringLiteral(u"دو بار در روز    1"));

        // An item given the generic code after the hand-off is found by the list as well.
        const qint64 late = test::insertItem(QStringLiteral("AMOXICILLIN"));
        db::exec(QStringLiteral("UPDATE \"D\" SET \"COD5\" = '20481' WHERE \"COD1\" = ?"), {late});
        QCOMPARE(dispensing::readHandOverRows(Operator).at(1).itemCode, QString::number(late));
    }

    // The stand-in reads the fetch's record and refuses what it cannot hold.
    void standInAnswersTheFetch()
    {
        DbFixture fixture;
        LocalHealthInsuranceService service;
        QJsonArray items;
        for (int i = 0; i < TFetchPrescriptionInfoByPrintCodeResult::ItemCapacity + 1; ++i)
            items.append(QJsonObject{{QStringLiteral("serviceGenericCode"), QString::number(i)},
                                     {QStringLiteral("numberOfRequest"), 2.5}});
        const QJsonObject script{
            {QStringLiteral("FetchPrescriptionInfoByPrintCode"),
             QJsonArray{QJsonObject{{QStringLiteral("match"), QJsonObject{{QStringLiteral("PrintCode"), QStringLiteral("big")}}},
                                    {QStringLiteral("result"), QJsonObject{{QStringLiteral("subscriptionInfos"), items}}}},
                        QJsonObject{{QStringLiteral("match"), QJsonObject{{QStringLiteral("PrintCode"), QStringLiteral("ok")}}},
                                    {QStringLiteral("result"),
                                     QJsonObject{{QStringLiteral("samadCode"), QStringLiteral("S9")},
                                                 {QStringLiteral("subscriptionInfos"), QJsonArray{items.first()}}}}},
                        QJsonObject{{QStringLiteral("error"), QStringLiteral("unknown print code")}}}}};
        service.setScript(QJsonDocument(script).toJson());
        const auto fetch = [&](const QString &code) {
            QString error;
            TFetchPrescriptionInfoByPrintCodeResult r;
            THeader header;
            header.token = QStringLiteral("T");
            service.FetchPrescriptionInfoByPrintCode(header, QStringLiteral("S1"), QStringLiteral("C1"), code, error,
                                                     true, true, r);
            return std::pair{error, r};
        };
        const auto [okError, ok] = fetch(QStringLiteral("ok"));
        QCOMPARE(okError, QString());
        QCOMPARE(ok.samadCode, QStringLiteral("S9"));
        QCOMPARE(ok.subscriptionInfos.size(), 1);
        QCOMPARE(ok.subscriptionInfos.first().numberOfRequest, 2.5);
        const auto [bigError, big] = fetch(QStringLiteral("big"));
        QCOMPARE(bigError, service_texts::BadReply);
        QVERIFY(big.subscriptionInfos.isEmpty());
        QCOMPARE(fetch(QStringLiteral("12a")).first, QStringLiteral("unknown print code"));
        const QVariantMap inputs = service.calls().first().inputs;
        QCOMPARE(inputs.value(QStringLiteral("PrintCode")).toString(), QStringLiteral("ok"));
        QCOMPARE(inputs.value(QStringLiteral("CitizenSessionId")).toString(), QStringLiteral("C1"));
        QCOMPARE(inputs.value(QStringLiteral("Token")).toString(), QStringLiteral("T"));
    }
};

TARVAN_TEST(HealthInsuranceHandOffTest)
#include "health_insurance_handoff_test.moc"
