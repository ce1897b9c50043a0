// SPDX-License-Identifier: GPL-3.0-or-later
#include "db_fixture.h"
#include "platform/health_insurance_service.h"
#include "platform/settings.h"
#include "test_helpers.h"
#include "test_registry.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace health_insurance_service_test {

using namespace tarvan;
using namespace tarvan::health_insurance;

QByteArray partnersAnswer(int count, const QJsonValue &council = 1234)
{
    QJsonArray entries;
    for (int i = 0; i < count; ++i)
        entries.append(QJsonObject{{QStringLiteral("name"), QStringLiteral("n%1").arg(i)},
                                   {QStringLiteral("nomedicalSystem"), council}});
    const QJsonObject script{{QStringLiteral("PartnerInfo"),
                              QJsonArray{QJsonObject{{QStringLiteral("result"),
                                                      QJsonObject{{QStringLiteral("entries"), entries}}}}}}};
    return QJsonDocument(script).toJson();
}

// The local stand-in of the health-insurance service: what it answers without, with and
// from a data file, and which replies it refuses.
class HealthInsuranceServiceTest : public QObject
{
    Q_OBJECT

private slots:
    void withoutDataFileEveryCallIsRefused()
    {
        test::DbFixture fixture; // points the settings file at a fresh one
        LocalHealthInsuranceService service;
        QString error;
        TToken token;
        service.TokenFetch(5, QStringLiteral("u"), QStringLiteral("p"), error, true, true, token);
        QCOMPARE(error, service_texts::NotConfigured);
        QVERIFY(token.token.isEmpty());
        TPartnerInfo partners;
        service.PartnerInfo({}, {}, {}, 1, 2, QStringLiteral("doctor"), error, true, true, partners);
        QCOMPARE(error, service_texts::NotConfigured);
        QCOMPARE(service.calls().size(), 2);
    }

    void answersFromTheDataFileByMatchingInputs()
    {
        test::DbFixture fixture;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("answers.json"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(R"({"TokenFetch": [
            {"match": {"User": "bad"}, "error": "wrong user"},
            {"match": {"Terminal": 7}, "result": {"token": "T7"}},
            {"result": {"token": "any"}}
        ]})");
        file.close();
        Settings::setValue(QString::fromLatin1(keys::DataFile), path);

        LocalHealthInsuranceService service;
        const auto fetch = [&](qint32 terminal, const QString &user) {
            QString error;
            TToken token;
            service.TokenFetch(terminal, user, QStringLiteral("secret"), error, true, false, token);
            return std::pair{error, token.token};
        };
        QCOMPARE(fetch(7, QStringLiteral("bad")), (std::pair{QStringLiteral("wrong user"), QString()}));
        QCOMPARE(fetch(7, QStringLiteral("ok")), (std::pair{QString(), QStringLiteral("T7")}));
        QCOMPARE(fetch(8, QStringLiteral("ok")), (std::pair{QString(), QStringLiteral("any")}));

        const auto calls = service.calls();
        QCOMPARE(calls.size(), 3);
        QCOMPARE(calls.at(1).operation, QStringLiteral("TokenFetch"));
        QCOMPARE(calls.at(1).inputs.value(QStringLiteral("Password")).toString(), QStringLiteral("secret"));
        QCOMPARE(calls.at(1).inputs.value(QStringLiteral("Terminal")).toInt(), 7);
        QVERIFY(calls.at(1).showInput);
        QVERIFY(!calls.at(1).showOutput);
    }

    void unmatchedCallAndBrokenFileAreErrors()
    {
        test::DbFixture fixture;
        LocalHealthInsuranceService service;
        QString error;
        TToken token;
        service.setScript(R"({"TokenFetch": [{"match": {"User": "x"}, "result": {"token": "t"}}]})");
        service.TokenFetch(1, QStringLiteral("y"), {}, error, true, true, token);
        QCOMPARE(error, service_texts::NoAnswer);
        service.setScript("{not json");
        service.TokenFetch(1, QStringLiteral("x"), {}, error, true, true, token);
        QCOMPARE(error, service_texts::BadDataFile);
    }

    void repliesBeyondTheRecordAreBad_data()
    {
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<bool>("good");
        QTest::newRow("101 partners") << partnersAnswer(101) << true;
        QTest::newRow("102 partners") << partnersAnswer(102) << false;
        QTest::newRow("council with letters") << partnersAnswer(1, QStringLiteral("12a")) << false;
        QTest::newRow("council with fraction") << partnersAnswer(1, 12.5) << false;
        QTest::newRow("council beyond 32 bits") << partnersAnswer(1, 5000000000.0) << false;
        QJsonArray licences;
        for (int i = 0; i < 11; ++i)
            licences.append(QJsonObject{{QStringLiteral("name"), QStringLiteral("l")}});
        QTest::newRow("11 licences")
            << QJsonDocument(QJsonObject{{QStringLiteral("OpenUserSession"),
                                          QJsonArray{QJsonObject{{QStringLiteral("result"),
                                                                  QJsonObject{{QStringLiteral("licences"), licences}}}}}}})
                   .toJson()
            << false;
    }

    void repliesBeyondTheRecordAreBad()
    {
        QFETCH(QByteArray, script);
        QFETCH(bool, good);
        test::DbFixture fixture;
        LocalHealthInsuranceService service;
        service.setScript(script);
        QString error;
        if (script.contains("OpenUserSession")) {
            TUserSession user;
            service.OpenUserSession({}, {}, {}, error, true, true, user);
            QCOMPARE(user.licences.size(), 0);
        } else {
            TPartnerInfo partners;
            service.PartnerInfo({}, {}, {}, 1, 2, {}, error, true, true, partners);
            QCOMPARE(partners.entries.size(), good ? 101 : 0);
        }
        QCOMPARE(error, good ? QString() : service_texts::BadReply);
    }

    void sampleDataFileAnswersEveryOperation()
    {
        test::DbFixture fixture;
        Settings::setValue(QString::fromLatin1(keys::DataFile),
                           test::sourceFile(QStringLiteral("platform/health_insurance_sample.json")));
        LocalHealthInsuranceService service;
        QString error;
        TToken token;
        service.TokenFetch(1, QStringLiteral("pharmacy"), QStringLiteral("pass"), error, true, true, token);
        QCOMPARE(error, QString());
        TUserSession user;
        service.OpenUserSession({}, QStringLiteral("pharmacy"), QStringLiteral("pass"), error, true, true, user);
        QCOMPARE(error, QString());
        QVERIFY(!user.sessionId.isEmpty());
        TCitizenSession citizen;
        service.OpenCitizenSession({}, user.sessionId, QStringLiteral("0012345678"), error, true, true, citizen);
        QCOMPARE(error, QString());
        QVERIFY(!citizen.firstName.isEmpty());
        TPartnerInfo partners;
        service.PartnerInfo({}, {}, {}, 1234, 14030101, QStringLiteral("doctor"), error, true, true, partners);
        QCOMPARE(error, QString());
        QVERIFY(!partners.entries.isEmpty());
    }
};

TARVAN_TEST(HealthInsuranceServiceTest)

} // namespace health_insurance_service_test
} // namespace

#include "health_insurance_service_test.moc"
