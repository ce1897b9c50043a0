// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/database.h"
#include "db/sealed_secret.h"
#include "db_fixture.h"
#include "insurers/health_insurance_client.h"
#include "insurers/health_insurance_settings.h"
#include "insurers/health_insurance_work.h"
#include "test_registry.h"

#include <QFile>
#include <QSqlQuery>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace health_insurance_work_test {

using namespace tarvan;
using namespace tarvan::insurers;
using tarvan::test::DbFixture;

qint64 count(const char *table, const char *column, const QString &value)
{
    return db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"%1\" WHERE \"%2\" = ?")
                          .arg(QString::fromLatin1(table), QString::fromLatin1(column)),
                      {value})
        .toLongLong();
}

qint64 addLine(const QVariant &op, const QVariant &prescribed = 1)
{
    return db::insertReturningKey(
        QStringLiteral("INSERT INTO \"CINTERNET\" (\"RADEF\", \"COD1\", \"NAME1\", \"NAMBER\", \"a7\", \"OPRATO\") "
                       "VALUES (1, 0, 'x', ?, 1, ?)"),
        QStringLiteral("PRIMAR"), {prescribed, op});
}

// The work rows of the health-insurance window, keyed by the operator, on both engines.
class HealthInsuranceWorkTest : public QObject
{
    Q_OBJECT

private slots:
    void operatorRowsAreDeletedByEqualKeyOnly_data() { test::addEngineRows(); }
    void operatorRowsAreDeletedByEqualKeyOnly()
    {
        DbFixture fixture(test::engineFromData());
        const QString mine = QStringLiteral("a b");
        const QString other = QStringLiteral("a bc");
        for (const QString &op : {mine, other}) {
            db::exec(QStringLiteral("INSERT INTO \"PADRES\" (\"ADRES1\", \"ADRES6\") VALUES ('1', ?)"), {op});
            db::exec(QStringLiteral("INSERT INTO \"APRIN7\" (\"NBE\", \"OPRATO\") VALUES ('u', ?)"), {op});
            addLine(op);
        }
        deleteHandOffRows(mine);
        deleteHealthLines(mine);
        deleteUnitCodes(mine);
        QCOMPARE(count("PADRES", "ADRES6", mine), 0);
        QCOMPARE(count("CINTERNET", "OPRATO", mine), 0);
        QCOMPARE(count("APRIN7", "OPRATO", mine), 0);
        QCOMPARE(count("PADRES", "ADRES6", other), 1);
        QCOMPARE(count("CINTERNET", "OPRATO", other), 1);
        QCOMPARE(count("APRIN7", "OPRATO", other), 1);
        QVERIFY(!hasHandOffRows(mine));
        QVERIFY(hasHandOffRows(other));
    }

    void countsKeepTwoDecimals_data() { test::addEngineRows(); }
    void countsKeepTwoDecimals()
    {
        DbFixture fixture(test::engineFromData());
        addLine(QStringLiteral("op"), 2.5);
        const QList<HealthLine> lines = readHealthLines(QStringLiteral("op"));
        QCOMPARE(lines.size(), 1);
        QCOMPARE(lines.first().prescribed, 2.5);
    }

    void partnerAnswerReplacesThePrescribers_data() { test::addEngineRows(); }
    void partnerAnswerReplacesThePrescribers()
    {
        DbFixture fixture(test::engineFromData());
        const QString op = QStringLiteral("a b");
        db::exec(QStringLiteral("INSERT INTO \"APRIN3\" (\"NOESAN\", \"OPRATO\") VALUES ('old', ?), ('theirs', 'a bc')"),
                 {op});
        health_insurance::TPartnerInfo answer;
        answer.entries << health_insurance::PartnerEntry{QStringLiteral("Reza"), QStringLiteral("Karimi"),
                                                         QStringLiteral("0912"), QStringLiteral("doctor"), {},
                                                         QStringLiteral("Tehran"), QStringLiteral("doctor"), 1234, 5551};
        replacePrescribers(op, answer, true);
        QSqlQuery q = db::exec(QStringLiteral("SELECT \"NOESAN\", \"NBE\", \"NOEB\", \"NOER\", \"TAKNOS\" FROM \"APRIN3\" "
                                              "WHERE \"OPRATO\" = ?"),
                               {op});
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), QStringLiteral("Reza Karimi"));
        QCOMPARE(q.value(1).toString(), QStringLiteral("doctor"));
        QCOMPARE(q.value(2).toString(), QStringLiteral("1234"));
        QCOMPARE(q.value(3).toString(), QStringLiteral("0912 Tehran"));
        QCOMPARE(q.value(4).toString(), QStringLiteral("5551"));
        QVERIFY(!q.next());

        // With the window open the rows go and none come.
        replacePrescribers(op, answer, false);
        QCOMPARE(count("APRIN3", "OPRATO", op), 0);
        QCOMPARE(count("APRIN3", "OPRATO", QStringLiteral("a bc")), 1);
    }

    void keylessLinesOfThisWindowOnlyAreDeleted_data() { test::addEngineRows(); }
    void keylessLinesOfThisWindowOnlyAreDeleted()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 ours = addLine(QStringLiteral(""));
        const qint64 theirs = addLine(QVariant());
        const qint64 keyed = addLine(QStringLiteral("a b"));
        deleteKeylessLines({ours, keyed});
        QVERIFY(!db::scalar(QStringLiteral("SELECT 1 FROM \"CINTERNET\" WHERE \"PRIMAR\" = ?"), {ours}).isValid());
        QVERIFY(db::scalar(QStringLiteral("SELECT 1 FROM \"CINTERNET\" WHERE \"PRIMAR\" = ?"), {theirs}).isValid());
        QVERIFY(db::scalar(QStringLiteral("SELECT 1 FROM \"CINTERNET\" WHERE \"PRIMAR\" = ?"), {keyed}).isValid());
    }

    void passwordsAreStoredSealed_data() { test::addEngineRows(); }
    void passwordsAreStoredSealed()
    {
        DbFixture fixture(test::engineFromData());
        const QString password = QStringLiteral("Secret-Pass-123");
        writeHealthSetting(HealthSetting::SessionPassword, password);
        writeHealthSetting(HealthSetting::SessionUser, QStringLiteral("pharmacy"));
        const QString stored = db::scalar(QStringLiteral("SELECT \"P\" FROM \"APRIN8\"")).toString();
        QVERIFY(db::isSealedSecret(stored));
        QVERIFY(!stored.contains(password));
        QCOMPARE(readHealthConnectionSettings().sessionPassword, password);
        QCOMPARE(readHealthConnectionSettings().sessionUser, QStringLiteral("pharmacy"));
        // Each sealing takes a fresh nonce.
        writeHealthSetting(HealthSetting::SessionPassword, password);
        QVERIFY(db::scalar(QStringLiteral("SELECT \"P\" FROM \"APRIN8\"")).toString() != stored);

        if (fixture.engine() == test::Engine::SQLite) {
            db::Database::close();
            QFile file(fixture.settings().sqlitePath);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray bytes = file.readAll();
            QVERIFY(!bytes.contains(password.toUtf8()));
            const QByteArray wal = [&] {
                QFile w(fixture.settings().sqlitePath + QStringLiteral("-wal"));
                return w.open(QIODevice::ReadOnly) ? w.readAll() : QByteArray();
            }();
            QVERIFY(!wal.contains(password.toUtf8()));
            db::Database::open(fixture.settings());
        }
    }

    void passwordPutInTheClearIsSealedWhenRead_data() { test::addEngineRows(); }
    void passwordPutInTheClearIsSealedWhenRead()
    {
        DbFixture fixture(test::engineFromData());
        db::exec(QStringLiteral("UPDATE \"APRIN8\" SET \"B\" = 'plain-token-pass'"));
        QCOMPARE(readHealthConnectionSettings().tokenPassword, QStringLiteral("plain-token-pass"));
        const QString stored = db::scalar(QStringLiteral("SELECT \"B\" FROM \"APRIN8\"")).toString();
        QVERIFY(db::isSealedSecret(stored));
        QCOMPARE(readHealthConnectionSettings().tokenPassword, QStringLiteral("plain-token-pass"));
        // A changed sealed value opens to nothing rather than to garbage.
        QString broken = stored;
        broken[broken.size() - 3] = broken.at(broken.size() - 3) == u'A' ? u'B' : u'A';
        QVERIFY(!db::openSealedSecret(broken).has_value());
    }

    void sessionColumnsAreEmptied()
    {
        DbFixture fixture;
        db::exec(QStringLiteral("UPDATE \"APRIN8\" SET \"TT\" = 'x', \"STAR\" = 'y', \"NP\" = 'z', \"ST\" = 'w', \"R\" = '5'"));
        clearHealthSessionColumns();
        QSqlQuery q = db::exec(QStringLiteral("SELECT \"TT\", \"STAR\", \"NP\", \"ST\", \"R\" FROM \"APRIN8\""));
        QVERIFY(q.next());
        for (int i = 0; i < 4; ++i)
            QCOMPARE(q.value(i).toString(), QString());
        QCOMPARE(q.value(4).toString(), QStringLiteral("5"));
    }
};

// The session operations over a scripted stand-in: inputs, records and refusals.
class HealthInsuranceClientTest : public QObject
{
    Q_OBJECT

private slots:
    void tokenSetsTheHeaderOnlyOnSuccess()
    {
        DbFixture fixture;
        auto service = std::make_shared<health_insurance::LocalHealthInsuranceService>();
        HealthInsuranceClient client(service);
        service->setScript(R"({"TokenFetch": [{"match": {"User": "bad"}, "error": "no"}, {"result": {"token": "tk"}}]})");
        CallResult r = client.token(QStringLiteral("12"), QStringLiteral("u"), QStringLiteral("p"), QStringLiteral("ip"),
                                    QStringLiteral("info"), {});
        QVERIFY(r.ok);
        QCOMPARE(client.header().terminal, 12);
        QCOMPARE(client.header().token, QStringLiteral("tk"));
        QCOMPARE(client.header().ClientIP, QStringLiteral("ip"));
        r = client.token(QStringLiteral("13"), QStringLiteral("bad"), {}, {}, {}, {});
        QVERIFY(!r.ok);
        QCOMPARE(r.error, QStringLiteral("no"));
        QCOMPARE(client.header().terminal, 12); // unchanged by a refusal
        QVERIFY(client.tokenRecord().token.isEmpty()); // replaced in any case
    }

    void inputsThatAreNoWholeNumberMakeNoCall_data()
    {
        QTest::addColumn<QString>("terminal");
        QTest::addColumn<QString>("council");
        QTest::addColumn<QString>("visit");
        QTest::newRow("terminal") << QStringLiteral("1x") << QStringLiteral("1234") << QStringLiteral("14030101");
        QTest::newRow("council") << QStringLiteral("1") << QStringLiteral("12a") << QStringLiteral("14030101");
        QTest::newRow("visit") << QStringLiteral("1") << QStringLiteral("1234") << QStringLiteral("1403//");
        QTest::newRow("empty council") << QStringLiteral("1") << QString() << QStringLiteral("14030101");
    }

    void inputsThatAreNoWholeNumberMakeNoCall()
    {
        QFETCH(QString, terminal);
        QFETCH(QString, council);
        QFETCH(QString, visit);
        DbFixture fixture;
        auto service = std::make_shared<health_insurance::LocalHealthInsuranceService>();
        service->setScript(R"({"TokenFetch": [{"result": {"token": "t"}}], "PartnerInfo": [{"result": {}}]})");
        HealthInsuranceClient client(service);
        const CallResult token = client.token(terminal, {}, {}, {}, {}, {});
        const CallResult partner = client.partnerInfo(council, visit, QStringLiteral("doctor"), {});
        QVERIFY(!token.ok || !partner.ok);
        const bool tokenBad = QTest::currentDataTag() == QByteArray("terminal");
        QCOMPARE(token.calledService, !tokenBad);
        QCOMPARE(partner.calledService, tokenBad);
        QCOMPARE(service->calls().size(), 1);
    }

    void partnerSendsTheSessionValues()
    {
        DbFixture fixture;
        auto service = std::make_shared<health_insurance::LocalHealthInsuranceService>();
        service->setScript(R"({"TokenFetch": [{"result": {"token": "t"}}],
                               "OpenUserSession": [{"result": {"sessionId": "S"}}],
                               "OpenCitizenSession": [{"result": {"citizenSessionId": "C"}}],
                               "PartnerInfo": [{"result": {"entries": [{"name": "a"}]}}]})");
        HealthInsuranceClient client(service);
        QVERIFY(client.token(QStringLiteral("3"), {}, {}, {}, {}, {}).ok);
        QVERIFY(client.userSession({}, {}, {}).ok);
        QVERIFY(client.citizenSession(QStringLiteral(" 0012345678 "), {}).ok);
        QVERIFY(client.partnerInfo(QStringLiteral("1234"), QStringLiteral("14030215"), QStringLiteral("midwife"), {}).ok);
        const auto calls = service->calls();
        QCOMPARE(calls.at(2).inputs.value(QStringLiteral("NationalCode")).toString(), QStringLiteral("0012345678"));
        QCOMPARE(calls.at(2).inputs.value(QStringLiteral("SessionId")).toString(), QStringLiteral("S"));
        const QVariantMap partner = calls.at(3).inputs;
        QCOMPARE(partner.value(QStringLiteral("MedicalCouncilNumber")).toInt(), 1234);
        QCOMPARE(partner.value(QStringLiteral("VisitDate")).toInt(), 14030215);
        QCOMPARE(partner.value(QStringLiteral("PartnerType")).toString(), QStringLiteral("midwife"));
        QCOMPARE(partner.value(QStringLiteral("CitizenSessionId")).toString(), QStringLiteral("C"));
        QCOMPARE(partner.value(QStringLiteral("Token")).toString(), QStringLiteral("t"));
        QCOMPARE(client.partnerRecord().entries.size(), 1);
    }
};

TARVAN_TEST(HealthInsuranceWorkTest)
TARVAN_TEST(HealthInsuranceClientTest)

} // namespace health_insurance_work_test
} // namespace

#include "health_insurance_work_test.moc"
