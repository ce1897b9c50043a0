// SPDX-License-Identifier: GPL-3.0-or-later
#include "data_fixture.h"
#include "db/database.h"
#include "db/sealed_secret.h"
#include "db_fixture.h"
#include "insurers/social_security_client.h"
#include "insurers/social_security_settings.h"
#include "insurers/social_security_work.h"
#include "platform/settings.h"
#include "platform/social_security_service.h"
#include "test_registry.h"

#include <QSqlQuery>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace social_security_work_test {

using namespace tarvan;
using namespace tarvan::insurers;
using namespace tarvan::social_security;
using tarvan::test::DbFixture;

const QString Mine = QStringLiteral("a b");
const QString Other = QStringLiteral("a bc");
const QString NotInsured = QStringLiteral(u"غيربيمه اي");
const QString OrdinaryPlan = QStringLiteral(u"تامين اجتماعي-بيماران عادي");

qint64 count(const char *table, const char *column, const QString &value)
{
    return db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"%1\" WHERE \"%2\" = ?")
                          .arg(QString::fromLatin1(table), QString::fromLatin1(column)),
                      {value})
        .toLongLong();
}

qint64 item(const QString &genericCode, qint64 price, const QString &condition = {})
{
    const qint64 code = test::stockedItem(QStringLiteral("item ") + genericCode, {});
    test::setItem(code, QStringLiteral("\"COD5\" = ?, \"SALE1\" = ?, \"ARTICL\" = COALESCE(?, '')"),
                  {genericCode, price, condition});
    return code;
}

void exception(qint64 code, const QString &percent, const QString &plan = OrdinaryPlan)
{
    db::exec(QStringLiteral("INSERT INTO \"CKHARG\" (\"COD1\", \"NUMEBE\", \"PRODUC\") VALUES (?, ?, ?)"),
             {code, plan, percent});
}

TPrescLine line(const QString &code, const QString &insured = QStringLiteral("1"),
                const QString &available = QStringLiteral("2"))
{
    TPrescLine l;
    l.HeadId = QStringLiteral("H") + code;
    l.DrugInfo.DrugCode = code;
    l.DrugInfo.DrugName = QStringLiteral("drug ") + code;
    l.DrugInfo.InsuranceStatus = insured;
    l.DrugInfo.MaxDrugPrice = QStringLiteral("1000.5");
    l.DrugInfo.RequiresBarcodeInquiry = QStringLiteral("0");
    l.TotalNumber = QStringLiteral("3");
    l.AvailableCount = available;
    return l;
}

TGetDetailsOfPrescOut answerOf(const QList<TPrescLine> &lines)
{
    TGetDetailsOfPrescOut a;
    a.Lines = lines;
    a.Count = qint32(lines.size());
    return a;
}

QVariant lineValue(const QString &code, const char *column)
{
    return db::scalar(QStringLiteral("SELECT \"%1\" FROM \"taminc2\" WHERE \"COD5\" = ? AND \"OPRATO\" = ?")
                          .arg(QString::fromLatin1(column)),
                      {code, Mine});
}

// The social-security work rows: the start-up's work area, fetched lines, pricing and
// totals, the grid's words and colours, and the credentials, on both engines.
class SocialSecurityWorkTest : public QObject
{
    Q_OBJECT

private slots:
    void doctorIdFromTheDoctorField_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("id");
        QTest::newRow("short number") << QStringLiteral("56789") << QStringLiteral("0000056789");
        QTest::newRow("ten digits") << QStringLiteral("1234567890") << QStringLiteral("1234567890");
        QTest::newRow("longer cut") << QStringLiteral("123456789012") << QStringLiteral("1234567890");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("midwife") << QStringLiteral(u"م-1234") << QStringLiteral("000001234*");
        QTest::newRow("midwife blanks") << QStringLiteral(u"م- 77 ") << QStringLiteral("000000077*");
    }
    void doctorIdFromTheDoctorField()
    {
        QFETCH(QString, field);
        QFETCH(QString, id);
        QCOMPARE(socialDoctorId(field), id);
    }

    void startUpKeepsOtherOperatorsAndCarriesInsuredLines_data() { test::addEngineRows(); }
    void startUpKeepsOtherOperatorsAndCarriesInsuredLines()
    {
        DbFixture fixture(test::engineFromData());
        for (const QString &op : {Mine, Other}) {
            db::exec(QStringLiteral("INSERT INTO \"PADRES\" (\"ADRES1\", \"ADRES6\") VALUES ('1', ?)"), {op});
            db::exec(QStringLiteral("INSERT INTO \"taminc2\" (\"COD5\", \"OPRATO\") VALUES ('old', ?)"), {op});
            db::exec(QStringLiteral("INSERT INTO \"taminbarcod\" (\"Identifier\", \"OPRATO\") VALUES ('u', ?)"), {op});
        }
        const qint64 known = item(QStringLiteral("55501"), 4000);
        const auto addWorking = [](const QVariant &code, const QString &name, const QString &condition) {
            db::exec(QStringLiteral("INSERT INTO \"C\" (\"COD1\", \"NAME1\", \"NAMBER\", \"SALE1\", \"ARTICL\", "
                                    "\"OPRATO\") VALUES (?, ?, 2.5, 4000, ?, ?)"),
                     {code, name, condition, Mine});
        };
        addWorking(known, QStringLiteral("known"), QString());
        addWorking(known, QStringLiteral("free"), NotInsured + QStringLiteral(" (آزاد)"));
        addWorking(987654, QStringLiteral("unknown"), QStringLiteral(u"بيمه اي"));
        // Another operator's working line is not carried.
        db::exec(QStringLiteral("INSERT INTO \"C\" (\"COD1\", \"NAME1\", \"OPRATO\") VALUES (?, 'theirs', ?)"),
                 {known, Other});

        QCOMPARE(prepareSocialWork(Mine), 2);

        QCOMPARE(count("PADRES", "ADRES6", Mine), 0);
        QCOMPARE(count("taminbarcod", "OPRATO", Mine), 0);
        QCOMPARE(count("PADRES", "ADRES6", Other), 1);
        QCOMPARE(count("taminc2", "OPRATO", Other), 1);
        QCOMPARE(count("taminbarcod", "OPRATO", Other), 1);
        const QList<SocialLine> lines = readSocialLines(Mine);
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines.at(0).value("NAME1").toString(), QStringLiteral("known"));
        QCOMPARE(lines.at(0).value("COD5").toString(), QStringLiteral("55501"));
        QCOMPARE(lines.at(0).value("COD1").toString(), QString::number(known));
        QCOMPARE(lines.at(0).value("RequestedCount").toDouble(), 2.5);
        QCOMPARE(lines.at(0).value("TotalNumber").toDouble(), 2.5);
        QCOMPARE(lines.at(0).value("PhaDrugPrice").toLongLong(), 4000);
        QCOMPARE(lines.at(0).value("InsuranceStatus").toDouble(), 1.0);
        QCOMPARE(lines.at(1).value("NAME1").toString(), QStringLiteral("unknown"));
        QCOMPARE(lines.at(1).value("COD5").toString(), QStringLiteral("0"));
        QCOMPARE(lines.at(1).value("COD1").toString(), QString());
    }

    void fetchedLinesArePricedInOneGo_data() { test::addEngineRows(); }
    void fetchedLinesArePricedInOneGo()
    {
        DbFixture fixture(test::engineFromData());
        item(QStringLiteral("10001"), 5000, NotInsured);
        item(QStringLiteral("10002"), 6000);
        exception(item(QStringLiteral("10003"), 7000), QStringLiteral("-"));
        exception(item(QStringLiteral("10004"), 8000), QString());
        exception(item(QStringLiteral("10005"), 9000), QStringLiteral(" 30 "));
        // An exception under another plan does not count.
        exception(item(QStringLiteral("10006"), 9500), QStringLiteral("10"), QStringLiteral("OTC"));
        db::exec(QStringLiteral("INSERT INTO \"taminbarcod\" (\"Identifier\", \"OPRATO\") VALUES ('u', ?)"), {Mine});

        const std::optional<QString> bad = replaceWithFetchedLines(
            Mine, answerOf({line(QStringLiteral("10001")), line(QStringLiteral("10002"), QStringLiteral("0")),
                            line(QStringLiteral("10003")), line(QStringLiteral("10004")),
                            line(QStringLiteral("10005")), line(QStringLiteral("10006")),
                            line(QStringLiteral("99999"))}));
        QVERIFY2(!bad, qPrintable(bad.value_or(QString())));
        QCOMPARE(count("taminbarcod", "OPRATO", Mine), 0);

        const QList<std::tuple<const char *, qint64, const char *>> priced{
            {"10001", 5000, "100"}, {"10002", 6000, "70"}, {"10003", 7000, "70"}, {"10004", 8000, "70"},
            {"10005", 9000, "30"},  {"10006", 9500, "70"}, {"99999", 0, "0"}};
        for (const auto &[code, price, figure] : priced) {
            const QString c = QString::fromLatin1(code);
            QCOMPARE(lineValue(c, "PhaDrugPrice").toLongLong(), price);
            QCOMPARE(lineValue(c, "ASD").toString(), QString::fromLatin1(figure));
            QCOMPARE(lineValue(c, "COD1").toString(), QStringLiteral("0"));
        }
        // What the service still allows is handed out, nothing of a line not covered.
        QCOMPARE(lineValue(QStringLiteral("10001"), "RequestedCount").toDouble(), 2.0);
        QCOMPARE(lineValue(QStringLiteral("10002"), "RequestedCount").toDouble(), 0.0);
        QCOMPARE(lineValue(QStringLiteral("10001"), "MaxDrugPrice").toDouble(), 1000.5);
        QCOMPARE(lineValue(QStringLiteral("10001"), "TotalNumber").toDouble(), 3.0);
    }

    void badRepliesChangeNothing_data()
    {
        test::addEngineRows();
    }
    void badRepliesChangeNothing()
    {
        DbFixture fixture(test::engineFromData());
        db::exec(QStringLiteral("INSERT INTO \"taminc2\" (\"COD5\", \"OPRATO\") VALUES ('kept', ?)"), {Mine});
        db::exec(QStringLiteral("INSERT INTO \"taminbarcod\" (\"Identifier\", \"OPRATO\") VALUES ('u', ?)"), {Mine});

        QList<TPrescLine> many;
        for (int i = 0; i < 101; ++i)
            many << line(QString::number(20000 + i));
        TPrescLine comma = line(QStringLiteral("30000"));
        comma.DrugInfo.MaxDrugPrice = QStringLiteral("12,5");
        TPrescLine letters = line(QStringLiteral("30001"));
        letters.AvailableCount = QStringLiteral("two");
        TGetDetailsOfPrescOut overCount = answerOf({line(QStringLiteral("30002"))});
        overCount.Count = 101;

        const QList<std::pair<TGetDetailsOfPrescOut, QString>> cases{
            {answerOf(many), QStringLiteral("Count")},
            {overCount, QStringLiteral("Count")},
            {answerOf({line(QStringLiteral("30003")), comma}), QStringLiteral("DrugInfo.MaxDrugPrice")},
            {answerOf({letters}), QStringLiteral("AvailableCount")}};
        for (const auto &[answer, field] : cases) {
            const std::optional<QString> bad = replaceWithFetchedLines(Mine, answer);
            QVERIFY(bad);
            QVERIFY2(bad->contains(field), qPrintable(*bad));
            QCOMPARE(count("taminc2", "OPRATO", Mine), 1);
            QCOMPARE(count("taminc2", "COD5", QStringLiteral("kept")), 1);
            QCOMPARE(count("taminbarcod", "OPRATO", Mine), 1);
        }
        // An empty text is no value, not a refusal.
        TPrescLine empty = line(QStringLiteral("30004"));
        empty.DrugInfo.MaxAge.clear();
        QVERIFY(!replaceWithFetchedLines(Mine, answerOf({empty})));
        QVERIFY(lineValue(QStringLiteral("30004"), "MaxAge").isNull());
    }

    void totalsLeaveOutLinesNotHandedOut_data() { test::addEngineRows(); }
    void totalsLeaveOutLinesNotHandedOut()
    {
        DbFixture fixture(test::engineFromData());
        // RequestedCount, InsuranceStatus, SALTOT, DRTOTA, SAHMBE, TTY
        const QList<QVariantList> rows{{2, 1, 1000, 700, 300, 50},
                                       {1, 0, 400, 100, 300, 20},
                                       {0, 1, 9000, 9000, 9000, 9000},
                                       {3, 1, 600, 420, 180, 10}};
        for (const QVariantList &r : rows)
            db::exec(QStringLiteral("INSERT INTO \"taminc2\" (\"RequestedCount\", \"InsuranceStatus\", \"SALTOT\", "
                                    "\"DRTOTA\", \"SAHMBE\", \"TTY\", \"OPRATO\") VALUES (?, ?, ?, ?, ?, ?, ?)"),
                     QVariantList(r) << Mine);
        db::exec(QStringLiteral("INSERT INTO \"taminc2\" (\"RequestedCount\", \"InsuranceStatus\", \"SALTOT\", "
                                "\"OPRATO\") VALUES (1, 1, 5, ?)"),
                 {Other});
        const SocialTotals t = socialTotals(Mine);
        QCOMPARE(t.total, Rials(2000));
        QCOMPARE(t.organisation, Rials(1120));
        QCOMPARE(t.insured, Rials(480));
        QCOMPARE(t.subsidy, Rials(60));
    }

    void gridWordsAndInk_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("shown");
        const QString no = QStringLiteral(u"نيست");
        QTest::newRow("covered") << "InsuranceStatus" << QVariant(1.0) << QString();
        QTest::newRow("not covered") << "InsuranceStatus" << QVariant(0.0) << no;
        QTest::newRow("covered empty") << "InsuranceStatus" << QVariant() << no;
        QTest::newRow("specialty") << "IsInDoctorSpecialty" << QVariant(1.0) << QString();
        QTest::newRow("other specialty") << "IsInDoctorSpecialty" << QVariant(0.0) << QStringLiteral(u"متخصص");
        QTest::newRow("barcode") << "RequiresBarcodeInquiry" << QVariant(1.0) << QStringLiteral(u"نيازمند");
        QTest::newRow("no barcode") << "RequiresBarcodeInquiry" << QVariant(0.0) << QString();
        QTest::newRow("file") << "NeededToHaveFile" << QVariant(1.0) << QStringLiteral(u"پرونده");
        QTest::newRow("hospital") << "HospitalDrug" << QVariant(qint64(1)) << QStringLiteral(u"است");
        QTest::newRow("not hospital") << "HospitalDrug" << QVariant(qint64(0)) << QString();
        QTest::newRow("otp none") << "NOEFRO" << QVariant(QStringLiteral("0")) << QString();
        QTest::newRow("otp") << "NOEFRO" << QVariant(QStringLiteral("1")) << QStringLiteral(u"است");
        QTest::newRow("otp word any case") << "NOEFRO" << QVariant(QStringLiteral("True")) << QStringLiteral(u"است");
        QTest::newRow("plain") << "NAME1" << QVariant(QStringLiteral("ABC")) << QStringLiteral("ABC");
        QTest::newRow("price") << "MaxDrugPrice" << QVariant(1000.5) << QStringLiteral("1000.5");
    }
    void gridWordsAndInk()
    {
        QFETCH(QString, column);
        QFETCH(QVariant, value);
        QFETCH(QString, shown);
        QCOMPARE(socialCellText(column.toLatin1().constData(), value), shown);
    }

    void inkOfALine()
    {
        QCOMPARE(socialLineInk(1.0, 0.0), LineInk::Black);
        QCOMPARE(socialLineInk(0.0, 0.0), LineInk::Red);
        QCOMPARE(socialLineInk(1.0, 1.0), LineInk::Blue);
        QCOMPARE(socialLineInk(0.0, 1.0), LineInk::Blue); // blue wins
        QCOMPARE(socialLineInk(QStringLiteral("0"), QVariant()), LineInk::Red);
    }

    void secretsAreStoredSealed_data() { test::addEngineRows(); }
    void secretsAreStoredSealed()
    {
        DbFixture fixture(test::engineFromData());
        db::exec(QStringLiteral("DELETE FROM \"tamintoken\""));
        QCOMPARE(readSocialCredentials().username, QString());
        writeSocialCredential(SocialCredential::Username, QStringLiteral("pharmacy"));
        writeSocialCredential(SocialCredential::Password, QStringLiteral("pass word"));
        writeSocialCredential(SocialCredential::ClientId, QStringLiteral("client"));
        writeSocialCredential(SocialCredential::ClientSecret, QStringLiteral("s3cret"));
        QCOMPARE(test::rowCount(QStringLiteral("tamintoken")), 1);
        QSqlQuery q = db::exec(QStringLiteral("SELECT \"E_Password\", \"E_SoftwareClientSecret\" FROM \"tamintoken\""));
        QVERIFY(q.next());
        for (int i = 0; i < 2; ++i) {
            QVERIFY(db::isSealedSecret(q.value(i).toString()));
            QVERIFY(!q.value(i).toString().contains(QStringLiteral("pass")));
            QVERIFY(!q.value(i).toString().contains(QStringLiteral("s3cret")));
        }
        q.finish();
        const SocialCredentials read = readSocialCredentials();
        QCOMPARE(read.username, QStringLiteral("pharmacy"));
        QCOMPARE(read.password, QStringLiteral("pass word"));
        QCOMPARE(read.clientId, QStringLiteral("client"));
        QCOMPARE(read.clientSecret, QStringLiteral("s3cret"));
    }

    void standInRefusesWithoutDataAndCarriesTheToken()
    {
        DbFixture fixture;
        LocalSocialSecurityService service;
        qint32 status = 7;
        QString error;
        QString warning;
        TGetDetailsOfPrescOut details;
        service.GetDetailsOfPresc(status, error, warning, QStringLiteral("1"), QString(), true, true, false, details);
        QCOMPARE(status, 0);
        QCOMPARE(error, service_texts::NotConfigured);
        TTokenOut token;
        service.TokenFetch(error, {}, true, true, false, token);
        QCOMPARE(error, service_texts::NotConfigured);
        QVERIFY(!service.isStandIn());

        auto shared = std::make_shared<LocalSocialSecurityService>();
        shared->setScript(R"({"TokenFetch": [{"match": {"username": "u", "softwareClientSecret": "s"},
                                               "result": {"token": "T1"}}],
                              "GetDetailsOfPresc": [{"match": {"Token": "T1"}, "status": 1,
                                                     "result": {"Lines": [{"HeadId": 5, "DrugInfo": {"DrugCode": "1"}}]}},
                                                    {"status": 3, "error": "E", "warning": "W"}]})");
        QVERIFY(shared->isStandIn());
        SocialSecurityClient client(shared);
        QCOMPARE(client.fetchToken({QStringLiteral(" u "), QStringLiteral("p "), QStringLiteral("c"),
                                    QStringLiteral(" s")}),
                 QString());
        QCOMPARE(client.token(), QStringLiteral("T1"));
        const RecordedCall sent = shared->calls().first();
        QCOMPARE(sent.inputs.value(QStringLiteral("username")).toString(), QStringLiteral("u"));
        QCOMPARE(sent.inputs.value(QStringLiteral("password")).toString(), QStringLiteral("p"));
        QVERIFY(sent.showInput && sent.showOutput && !sent.testMode);
        TGetDetailsOfPrescOut got;
        QVERIFY(client.detailsOfPrescription(QStringLiteral("9"), got).granted());
        QCOMPARE(got.Count, 1);
        QCOMPARE(got.Lines.first().HeadId, QStringLiteral("5"));
        QCOMPARE(shared->calls().last().inputs.value(QStringLiteral("Token")).toString(), QStringLiteral("T1"));

        client.forgetToken();
        const SocialReply refused = client.detailsOfPrescription(QStringLiteral("9"), got);
        QVERIFY(!refused.granted());
        QCOMPARE(socialFailureReport(refused), QStringLiteral(u"ارور: E\n\nهشدار: W"));
        // A part the service left empty is left out: warnings alone read as warnings.
        QCOMPARE(socialFailureReport({0, QString(), QStringLiteral("W")}), QStringLiteral(u"هشدار: W"));
        QVERIFY(onlyWarnings({0, QString(), QStringLiteral("W")}));
        QCOMPARE(socialFailureReport({0, QStringLiteral("E"), QString()}), QStringLiteral(u"ارور: E"));
        QVERIFY(!onlyWarnings({0, QStringLiteral("E"), QString()}));
        QVERIFY(socialFailureReport({0, QString(), QString()}).startsWith(QStringLiteral(u"ارور: ")));
    }
};

TARVAN_TEST(SocialSecurityWorkTest)

} // namespace social_security_work_test
} // namespace

#include "social_security_work_test.moc"
