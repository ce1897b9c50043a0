// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/database.h"
#include "db_fixture.h"
#include "insurers/social_security_archive.h"
#include "insurers/social_security_client.h"
#include "insurers/social_security_developer_log.h"
#include "insurers/social_security_registration.h"
#include "insurers/social_security_unit_codes.h"
#include "insurers/unit_codes.h"
#include "platform/social_security_service.h"
#include "test_registry.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlQuery>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace social_security_registration_test {

using namespace tarvan;
using namespace tarvan::insurers;
using namespace tarvan::social_security;
using tarvan::test::DbFixture;
using tarvan::test::Engine;

const QString Mine = QStringLiteral("a b");
const QString Other = QStringLiteral("a bc");
const QString Head = QStringLiteral("H1");

QList<Engine> engines()
{
    QList<Engine> out{Engine::SQLite};
    if (DbFixture::postgresAvailable())
        out << Engine::PostgreSQL;
    return out;
}

LocalSocialSecurityService &service()
{
    return *socialSecurityService();
}

SocialSecurityClient &client()
{
    return socialSecurityClient();
}

QStringList operationsCalled()
{
    QStringList names;
    for (const RecordedCall &call : service().calls())
        names << call.operation;
    return names;
}

QByteArray json(const QJsonObject &o)
{
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

qint64 addLine(const QString &code, double count, double maxPrice, const QString &op = Mine,
               const QString &otp = QStringLiteral("0"), const QString &instruction = QString())
{
    return db::insertReturningKey(
        QStringLiteral("INSERT INTO \"taminc2\" (\"COD5\", \"NAME1\", \"RequestedCount\", \"MaxDrugPrice\", "
                       "\"PhaDrugPrice\", \"InsuranceStatus\", \"NOEFRO\", \"AKHTEL\", \"DrugInstruction\", "
                       "\"OPRATO\") VALUES (?, ?, ?, ?, 100, 1, ?, 500, ?, ?)"),
        QStringLiteral("PRIMAR"), {code, QStringLiteral("drug ") + code, count, maxPrice, otp, instruction, op});
}

void addUnitCode(const QString &identifier, const QString &op = Mine, const QString &head = Head)
{
    db::exec(QStringLiteral("INSERT INTO \"taminbarcod\" (\"HeadEprscId\", \"DrugCode\", \"Identifier\", "
                            "\"BarcodeCount\", \"b1\", \"s7\", \"OPRATO\") VALUES (?, 'D', ?, 1, 7, ?, ?)"),
             {head, identifier, QStringLiteral("R-") + identifier.trimmed(), op});
}

QVariant lineValue(qint64 key, const char *column)
{
    return db::scalar(QStringLiteral("SELECT \"%1\" FROM \"taminc2\" WHERE \"PRIMAR\" = ?").arg(QLatin1String(column)),
                      {key});
}

qint64 countOf(const QString &sql, const QVariantList &params = {})
{
    return db::scalar(sql, params).toLongLong();
}

QJsonObject item(const QString &code, const QString &franchise, const QString &patient, const QString &subsidy,
                 const QString &organisation)
{
    return {{"DrugCode", code},       {"UnitPhaItemPrice", "10"},   {"UnitItemPrice", "11"},
            {"RequestedCount", "2"},  {"Franshiz", franchise},      {"ItemIsnotePatient", patient},
            {"ItemsubsidyPrice", subsidy}, {"Withoutfranshiz", " w "}, {"SumIsnotePatient", organisation}};
}

RegistrationFields fieldsOf(const QString &op = Mine)
{
    RegistrationFields f;
    f.operatorKey = op;
    f.headId = QStringLiteral(" H1 ");
    f.shownHeadId = Head;
    f.doctorId = QStringLiteral("0000004567");
    f.nationalCode = QStringLiteral("0012345678");
    f.trackingCode = QStringLiteral("555");
    return f;
}

// A granted registration of one line result.
QJsonObject granted(const QString &isNotePatient = QStringLiteral("456789.75"))
{
    return {{"result",
             QJsonObject{{"RequestId", "R1"},
                         {"RequestPrice", "900"},
                         {"Regdate", "1403/03/01"},
                         {"PhaRequestPrice", "1200.5"},
                         {"IsNotePatient", isNotePatient},
                         {"CustServiceType", "T"},
                         {"CustServiceName", "N"},
                         {"TemporarySubmittingCode", "TMP"},
                         {"Items", QJsonArray{item("40001", "30", "10", "0", "70")}}}}};
}

void failInsertsInto(Engine engine, const char *table)
{
    const QString t = QString::fromLatin1(table);
    if (engine == Engine::SQLite) {
        db::exec(QStringLiteral("CREATE TRIGGER fail_copy BEFORE INSERT ON \"%1\" BEGIN SELECT RAISE(ABORT, 'disk "
                                "full'); END")
                     .arg(t));
    } else {
        db::exec(QStringLiteral("CREATE FUNCTION fail_copy() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'disk full'; "
                                "END $$ LANGUAGE plpgsql"));
        db::exec(QStringLiteral("CREATE TRIGGER fail_copy BEFORE INSERT ON \"%1\" FOR EACH ROW EXECUTE FUNCTION "
                                "fail_copy()")
                     .arg(t));
    }
}

void archive(const QString &requestId, const QString &nationalCode, const QString &head, const QString &date,
             const QString &doctor)
{
    db::exec(QStringLiteral("INSERT INTO \"taminc2save\" (\"E_RequestId\", \"codmli\", \"EHeadEprscId\", \"tarekh\", "
                            "\"dEocId\") VALUES (?, ?, ?, ?, ?)"),
             {requestId, nationalCode, head, date, doctor});
}

// Registering a social-security prescription, its unit codes and its archive, on both
// engines, against the scripted stand-in.
class SocialSecurityRegistrationTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { service().setScript({}); }

    void unitCodeOfAScan_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("code");
        // The scan is "0123456789" repeated; characters 19 onwards start at "8".
        QTest::newRow("20 as it is") << 20 << QStringLiteral("01234567890123456789");
        QTest::newRow("19 none") << 19 << QString();
        QTest::newRow("21 none") << 21 << QString();
        QTest::newRow("34 none") << 34 << QString();
        QTest::newRow("35 to its end") << 35 << QStringLiteral("89012345678901234");
        QTest::newRow("36 to its end") << 36 << QStringLiteral("890123456789012345");
        QTest::newRow("37 to its end") << 37 << QStringLiteral("8901234567890123456");
        QTest::newRow("38 from 19 to 38") << 38 << QStringLiteral("89012345678901234567");
        QTest::newRow("40 from 19 to 38") << 40 << QStringLiteral("89012345678901234567");
        QTest::newRow("empty") << 0 << QString();
    }
    void unitCodeOfAScan()
    {
        QFETCH(int, length);
        QFETCH(QString, code);
        QString scan;
        for (int i = 0; i < length; ++i)
            scan += QChar(u'0' + i % 10);
        QCOMPARE(unitCodeOfScan(scan), code);
    }

    void theRequestSendsTheLinesToHandOut_data() { test::addEngineRows(); }
    void theRequestSendsTheLinesToHandOut()
    {
        DbFixture fixture(test::engineFromData());
        addLine(QStringLiteral("40001"), 2, 1000.5);
        addLine(QStringLiteral("40002"), 0, 50);
        addLine(QStringLiteral("40003"), 1.5, 70);
        addLine(QStringLiteral("49999"), 3, 70, Other);
        addUnitCode(QStringLiteral(" U1 "));
        addUnitCode(QStringLiteral("U2"));
        addUnitCode(QStringLiteral("THEIRS"), Other);
        addUnitCode(QStringLiteral("OTHER-HEAD"), Mine, QStringLiteral("H2"));

        const RegistrationRequest built = buildRegistrationRequest(Mine, QStringLiteral(" H1 "), QString());
        QVERIFY(built.request);
        const TPostPrescIN &r = *built.request;
        QCOMPARE(r.ElectronicPrescHead, Head);
        QCOMPARE(r.DrugList.size(), 2);
        QCOMPARE(r.DrugList.at(0).DrugCode, QStringLiteral("40001"));
        QCOMPARE(r.DrugList.at(0).RequestedCount, QStringLiteral("2"));
        QCOMPARE(r.DrugList.at(0).MaxDrugPrice, QStringLiteral("1000.5"));
        QCOMPARE(r.DrugList.at(0).PhaDrugPrice, QStringLiteral("100"));
        QCOMPARE(r.DrugList.at(0).InsuranceStatus, QStringLiteral("1"));
        QCOMPARE(r.DrugList.at(0).OtpNeeded, QString());
        QCOMPARE(r.DrugList.at(0).GovsubsidyPrice, QString());
        QCOMPARE(r.DrugList.at(1).RequestedCount, QStringLiteral("1.5"));
        QCOMPARE(r.BarcodeList, (QStringList{QStringLiteral("U1"), QStringLiteral("U2")}));
        QCOMPARE(r.OtpCode, QString());
        QCOMPARE(r.Extra, QString());

        // A line that needs the one-time code stops the request until one is typed.
        addLine(QStringLiteral("40004"), 1, 10, Mine, QStringLiteral("1"));
        const RegistrationRequest stopped = buildRegistrationRequest(Mine, Head, QString());
        QVERIFY(!stopped.request);
        QCOMPARE(stopped.stopMessage,
                 QStringLiteral(u"دارد امکان ثبت نسخه نمي باشد otp اين نسخه نياز به ارسال کد  "));
        const RegistrationRequest withCode = buildRegistrationRequest(Mine, Head, QStringLiteral("4321"));
        QVERIFY(withCode.request);
        QCOMPARE(withCode.request->OtpCode, QStringLiteral("4321"));
    }

    void stopsBeforeTheCall_data() { test::addEngineRows(); }
    void stopsBeforeTheCall()
    {
        DbFixture fixture(test::engineFromData());
        service().setScript(json({{"PostPresc", QJsonArray{granted()}}}));
        const qint64 otpLine = addLine(QStringLiteral("40001"), 0, 10, Mine, QStringLiteral("1"));

        // Every count 0: nothing is sent and nothing is said.
        RegistrationOutcome none = registerPrescription(client(), fieldsOf(), SocialRegistrationKind::Plain);
        QVERIFY(!none.called);
        QCOMPARE(none.stopMessage, QString());

        // The one-time code missing.
        db::exec(QStringLiteral("UPDATE \"taminc2\" SET \"RequestedCount\" = 1 WHERE \"PRIMAR\" = ?"), {otpLine});
        RegistrationOutcome otp = registerPrescription(client(), fieldsOf(), SocialRegistrationKind::Plain);
        QVERIFY(!otp.called);
        QVERIFY(!otp.stopMessage.isEmpty());

        // 101 lines, or 101 unit codes, do not fit one request.
        db::exec(QStringLiteral("DELETE FROM \"taminc2\""));
        for (int i = 0; i < 101; ++i)
            addLine(QString::number(50000 + i), 1, 10);
        RegistrationOutcome many = registerPrescription(client(), fieldsOf(), SocialRegistrationKind::Plain);
        QVERIFY(!many.called);
        QVERIFY(many.stopMessage.contains(QStringLiteral("100")));
        db::exec(QStringLiteral("DELETE FROM \"taminc2\""));
        addLine(QStringLiteral("40001"), 1, 10);
        for (int i = 0; i < 101; ++i)
            addUnitCode(QStringLiteral("U%1").arg(i));
        RegistrationOutcome codes = registerPrescription(client(), fieldsOf(), SocialRegistrationKind::Plain);
        QVERIFY(!codes.called);
        QVERIFY(codes.stopMessage.contains(QStringLiteral("100")));

        QCOMPARE(operationsCalled(), QStringList());
        QCOMPARE(countOf(QStringLiteral("SELECT COUNT(*) FROM \"taminc2save\"")), 0);
    }

    void lineResultsWriteTheServiceAmounts_data() { test::addEngineRows(); }
    void lineResultsWriteTheServiceAmounts()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 a = addLine(QStringLiteral("40001"), 2.5, 1000.5, Mine, QStringLiteral("0"), QStringLiteral("A"));
        const qint64 second = addLine(QStringLiteral("40001"), 1, 10);
        const qint64 b = addLine(QStringLiteral("40002"), 3, 10);
        const qint64 zero = addLine(QStringLiteral("40003"), 0, 10);
        const qint64 big = addLine(QStringLiteral("40004"), 100000, 3000000.5, Mine, QStringLiteral("0"),
                                   QStringLiteral("B"));
        const qint64 theirs = addLine(QStringLiteral("40002"), 3, 10, Other);

        TPostPrescOut answer;
        const auto add = [&answer](const QString &code, const QString &franchise, const QString &patient,
                                   const QString &organisation) {
            TPostPrescItem i;
            i.DrugCode = code;
            i.Franshiz = franchise;
            i.ItemIsnotePatient = patient;
            i.ItemsubsidyPrice = QStringLiteral("12.5");
            i.Withoutfranshiz = QStringLiteral(" keep 1.5 ");
            i.SumIsnotePatient = organisation;
            answer.Items << i;
        };
        add(QStringLiteral("40001"), QStringLiteral(" 30.5 "), QStringLiteral("2468.5"), QStringLiteral("700.5"));
        add(QStringLiteral("40002"), QStringLiteral("70"), QStringLiteral("2469.5"), QStringLiteral("10"));
        add(QStringLiteral("40003"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"));
        add(QStringLiteral("40004"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("1"));
        answer.Count = qint32(answer.Items.size());
        QVERIFY(!badRegistrationAnswer(answer, false));

        const QList<std::optional<QString>> instructions = writeLineResults(Mine, answer);
        QCOMPARE(instructions.size(), 4);
        QCOMPARE(instructions.at(0), std::optional<QString>(QStringLiteral("A")));
        QCOMPARE(instructions.at(2), std::nullopt);

        QCOMPARE(lineValue(a, "ASD").toString(), QStringLiteral("30/5"));
        QCOMPARE(lineValue(a, "SAHMSA").toLongLong(), 2468);
        QCOMPARE(lineValue(b, "SAHMSA").toLongLong(), 2470);
        QCOMPARE(lineValue(a, "TTY").toDouble(), 12.0);
        QCOMPARE(lineValue(a, "ANTGAL").toString(), QStringLiteral("keep 1.5"));
        QCOMPARE(lineValue(a, "DRTOTA").toDouble(), 700.0);
        // Count 2.5 and price 1000.5 each round to the even neighbour first: 2 x 1000.
        QCOMPARE(lineValue(a, "SALTOT").toDouble(), 2000.0);
        QCOMPARE(lineValue(a, "SAHMBE").toLongLong(), 1300);
        QCOMPARE(lineValue(b, "SALTOT").toDouble(), 30.0);
        // Beyond 32 bits: 100000 x 3000000.
        QCOMPARE(lineValue(big, "SALTOT").toDouble(), 300000000000.0);
        QCOMPARE(lineValue(big, "SAHMBE").toLongLong(), Q_INT64_C(299999999999));
        // Only the first matching line with a count is written.
        QVERIFY(lineValue(second, "ASD").isNull());
        QVERIFY(lineValue(zero, "ASD").isNull());
        QVERIFY(lineValue(theirs, "ASD").isNull());
    }

    void unreadableAnswersWriteNothing_data()
    {
        QTest::addColumn<int>("engine");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        for (const Engine e : engines()) {
            const char *tag = e == Engine::SQLite ? "sqlite" : "pg";
            QTest::addRow("%s comma", tag) << int(e) << QStringLiteral("ItemIsnotePatient") << QStringLiteral("12,5");
            QTest::addRow("%s letters", tag) << int(e) << QStringLiteral("SumIsnotePatient") << QStringLiteral("x");
            QTest::addRow("%s total", tag) << int(e) << QStringLiteral("PhaRequestPrice") << QStringLiteral("1e5");
            QTest::addRow("%s 101", tag) << int(e) << QStringLiteral("Items") << QString();
        }
    }
    void unreadableAnswersWriteNothing()
    {
        QFETCH(int, engine);
        QFETCH(QString, field);
        QFETCH(QString, value);
        DbFixture fixture{Engine(engine)};
        const qint64 line = addLine(QStringLiteral("40001"), 1, 10);
        addUnitCode(QStringLiteral("U1"));
        QJsonObject answer = granted();
        QJsonObject result = answer.value(QStringLiteral("result")).toObject();
        if (field == QLatin1String("PhaRequestPrice")) {
            result.insert(field, value);
        } else if (field == QLatin1String("Items")) {
            QJsonArray items;
            for (int i = 0; i < 101; ++i)
                items << item(QStringLiteral("40001"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"),
                              QStringLiteral("1"));
            result.insert(field, items);
        } else {
            QJsonObject first = result.value(QStringLiteral("Items")).toArray().first().toObject();
            first.insert(field, value);
            result.insert(QStringLiteral("Items"), QJsonArray{first});
        }
        answer.insert(QStringLiteral("result"), result);
        service().setScript(json({{"PostPresc", QJsonArray{answer}}}));

        const RegistrationOutcome out = registerPrescription(client(), fieldsOf(), SocialRegistrationKind::Plain);
        QVERIFY(out.called);
        QVERIFY(out.badAnswer);
        if (!value.isEmpty())
            QVERIFY2(out.badAnswer->contains(value), qPrintable(*out.badAnswer));
        QVERIFY(lineValue(line, "ASD").isNull());
        QCOMPARE(countOf(QStringLiteral("SELECT COUNT(*) FROM \"taminc2save\"")), 0);
        QCOMPARE(countOf(QStringLiteral("SELECT COUNT(*) FROM \"taminbarcod\"")), 1);
    }

    void theAccountOfAnAnswerLineByLine()
    {
        DbFixture fixture;
        addLine(QStringLiteral("40001"), 1, 10, Mine, QStringLiteral("0"), QStringLiteral(u"روزي دو بار"));
        QJsonObject refused = granted();
        refused.insert(QStringLiteral("status"), 3);
        refused.insert(QStringLiteral("error"), QStringLiteral("E"));
        QJsonObject result = refused.value(QStringLiteral("result")).toObject();
        result.insert(QStringLiteral("Items"),
                      QJsonArray{item(QStringLiteral("40001"), QStringLiteral("30"), QStringLiteral("5"),
                                      QStringLiteral("0"), QStringLiteral("6")),
                                 item(QStringLiteral("77777"), QStringLiteral("1"), QStringLiteral("1"),
                                      QStringLiteral("0"), QStringLiteral("1"))});
        refused.insert(QStringLiteral("result"), result);
        service().setScript(json({{"PostPresc", QJsonArray{refused}}}));

        const RegistrationOutcome out = registerPrescription(client(), fieldsOf(), SocialRegistrationKind::Plain);
        QVERIFY(!out.reply.granted());
        const QString dashes(33, QLatin1Char('-'));
        const QStringList expected{
            QStringLiteral("RequestId:R1"), QStringLiteral("RequestPrice:900"), QStringLiteral("Regdate:1403/03/01"),
            QStringLiteral("PhaRequestPrice:1200.5"), QStringLiteral("IsNotePatient:456789.75"),
            QStringLiteral("CustServiceType:T"), QStringLiteral("CustServiceName:N"),
            QStringLiteral("0 : DrugCode:40001"), QStringLiteral("0 : UnitPhaItemPrice:10"),
            QStringLiteral("0 : UnitItemPrice:11"), QStringLiteral("0 : RequestedCount:2"),
            QStringLiteral("0 : Franshiz:30"), QStringLiteral("0 : ItemIsnotePatient:5"),
            QStringLiteral("0 : ItemsubsidyPrice:0"), QStringLiteral("0 : Withoutfranshiz: w "),
            QStringLiteral("0 : SumIsnotePatient:6"), dashes, QStringLiteral(u"0روزي دو بار"),
            QString(29, QLatin1Char('*')),
            // A result that matches no line has no instruction line.
            QStringLiteral("1 : DrugCode:77777"), QStringLiteral("1 : UnitPhaItemPrice:10"),
            QStringLiteral("1 : UnitItemPrice:11"), QStringLiteral("1 : RequestedCount:2"),
            QStringLiteral("1 : Franshiz:1"), QStringLiteral("1 : ItemIsnotePatient:1"),
            QStringLiteral("1 : ItemsubsidyPrice:0"), QStringLiteral("1 : Withoutfranshiz: w "),
            QStringLiteral("1 : SumIsnotePatient:1"), dashes};
        QCOMPARE(out.resultText.split(QLatin1Char('\n')), expected);
        QCOMPARE(successText(QStringLiteral("R1")), QStringLiteral(u"نسخه باموفقيت ثبت گرديد\nثبت:R1"));
    }

    void aRefusalWithWarningsThenF4Registers_data() { test::addEngineRows(); }
    void aRefusalWithWarningsThenF4Registers()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 line = addLine(QStringLiteral("40001"), 2, 100, Mine, QStringLiteral("0"), QStringLiteral("I"));
        addUnitCode(QStringLiteral("U1"));
        QJsonObject warned = granted();
        warned.insert(QStringLiteral("status"), 0);
        warned.insert(QStringLiteral("warning"), QStringLiteral("W"));
        QJsonObject confirmed = granted();
        confirmed.insert(QStringLiteral("match"), QJsonObject{{"TemporarySubmittingCode", "TMP"}});
        service().setScript(json({{"PostPresc", QJsonArray{warned}}, {"PostPrescWithWarnings", QJsonArray{confirmed}}}));

        RegistrationFields fields = fieldsOf();
        const RegistrationOutcome first = registerPrescription(client(), fields, SocialRegistrationKind::Plain);
        QVERIFY(!first.reply.granted());
        QVERIFY(!first.archived);
        QCOMPARE(first.answer.TemporarySubmittingCode, QStringLiteral("TMP"));
        QCOMPARE(lineValue(line, "SALTOT").toDouble(), 200.0);
        QCOMPARE(countOf(QStringLiteral("SELECT COUNT(*) FROM \"taminc2save\"")), 0);
        QCOMPARE(countOf(QStringLiteral("SELECT COUNT(*) FROM \"taminbarcod\"")), 1);

        fields.resultText = first.resultText;
        const RegistrationOutcome second =
            registerPrescription(client(), fields, SocialRegistrationKind::WithWarnings, QStringLiteral("TMP"));
        QVERIFY(second.reply.granted());
        QVERIFY(second.archived);
        // F4's line results go to the developer log, its instruction lines to the account.
        QVERIFY(second.developerLog.startsWith(QStringLiteral("0 : DrugCode:40001")));
        const QString archived =
            db::scalar(QStringLiteral("SELECT \"DOZ1\" FROM \"taminc2save\" WHERE \"E_RequestId\" = 'R1'")).toString();
        QCOMPARE(archived, first.resultText + QStringLiteral("\n0I\n") + QString(27, QLatin1Char('*')));
        QCOMPARE(operationsCalled(), (QStringList{QStringLiteral("PostPresc"), QStringLiteral("PostPrescWithWarnings")}));
    }

    void successArchivesTheRegistrationAndItsUnitCodes_data() { test::addEngineRows(); }
    void successArchivesTheRegistrationAndItsUnitCodes()
    {
        DbFixture fixture(test::engineFromData());
        addLine(QStringLiteral("40001"), 2, 100);
        addUnitCode(QStringLiteral("U1"));
        addUnitCode(QStringLiteral("U2"));
        addUnitCode(QStringLiteral("U-OTHER-HEAD"), Mine, QStringLiteral("H9"));
        addUnitCode(QStringLiteral("THEIRS"), Other);
        service().setScript(json({{"PostPresc", QJsonArray{granted()}}}));

        const RegistrationOutcome out = registerPrescription(client(), fieldsOf(), SocialRegistrationKind::Plain);
        QVERIFY(out.archived);
        QSqlQuery q = db::exec(QStringLiteral("SELECT \"EHeadEprscId\", \"dEocId\", \"E_RequestId\", \"codmli\", "
                                              "\"NAME3\", \"tarekh\", \"SALTOT\", \"SATOTM\", \"MOSHAB\", \"DOZ1\" "
                                              "FROM \"taminc2save\""));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), Head);
        QCOMPARE(q.value(1).toString(), QStringLiteral("0000004567"));
        QCOMPARE(q.value(2).toString(), QStringLiteral("R1"));
        QCOMPARE(q.value(3).toString(), QStringLiteral("0012345678"));
        QCOMPARE(q.value(4).toString(), QStringLiteral("555"));
        QCOMPARE(q.value(5).toString(), QStringLiteral("1403/03/01"));
        QCOMPARE(q.value(6).toDouble(), 1200.5);
        QCOMPARE(q.value(7).toDouble(), 456789.75);
        QCOMPARE(q.value(8).toString(), QStringLiteral("TMP"));
        QCOMPARE(q.value(9).toString(), out.resultText);
        QVERIFY(!q.next());
        q.finish();

        // This operator's codes under the head, with their columns; the other operator's stays.
        QSqlQuery codes = db::exec(QStringLiteral("SELECT \"Identifier\", \"HeadEprscId\", \"DrugCode\", "
                                                  "\"BarcodeCount\", \"b1\", \"s7\", \"OPRATO\" FROM "
                                                  "\"taminbarcodsave1\" ORDER BY \"PRIMAR\""));
        QStringList identifiers;
        while (codes.next()) {
            identifiers << codes.value(0).toString();
            QCOMPARE(codes.value(1).toString(), Head);
            QCOMPARE(codes.value(2).toString(), QStringLiteral("D"));
            QCOMPARE(codes.value(3).toDouble(), 1.0);
            QCOMPARE(codes.value(4).toLongLong(), 7);
            QCOMPARE(codes.value(5).toString(), QStringLiteral("R-") + codes.value(0).toString());
            QCOMPARE(codes.value(6).toString(), Mine);
        }
        QCOMPARE(identifiers, (QStringList{QStringLiteral("U1"), QStringLiteral("U2")}));
        QCOMPARE(countOf(QStringLiteral("SELECT COUNT(*) FROM \"taminbarcod\" WHERE \"OPRATO\" = ?"), {Mine}), 0);
        QCOMPARE(countOf(QStringLiteral("SELECT COUNT(*) FROM \"taminbarcod\" WHERE \"OPRATO\" = ?"), {Other}), 1);
    }

    void patientAmountOfTheArchive_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("amount");
        QTest::newRow("decimals") << QStringLiteral("456789.75") << 456789.75;
        QTest::newRow("twelve cut to ten") << QStringLiteral("1234567.8912") << 1234567.89;
        QTest::newRow("cut on the point") << QStringLiteral("123456789.75") << 123456789.0;
        QTest::newRow("blanks") << QStringLiteral(" 42 ") << 42.0;
    }
    void patientAmountOfTheArchive()
    {
        QFETCH(QString, text);
        QFETCH(double, amount);
        QCOMPARE(archivedPatientAmount(text), std::optional<double>(amount));
    }

    void aFailedArchiveLeavesNothingHalfDone_data() { test::addEngineRows(); }
    void aFailedArchiveLeavesNothingHalfDone()
    {
        DbFixture fixture(test::engineFromData());
        addLine(QStringLiteral("40001"), 2, 100);
        addUnitCode(QStringLiteral("U1"));
        service().setScript(json({{"PostPresc", QJsonArray{granted()}}}));
        failInsertsInto(fixture.engine(), "taminbarcodsave1");

        QVERIFY_THROWS_EXCEPTION(db::DbError, registerPrescription(client(), fieldsOf(), SocialRegistrationKind::Plain));
        QCOMPARE(countOf(QStringLiteral("SELECT COUNT(*) FROM \"taminc2save\"")), 0);
        QCOMPARE(countOf(QStringLiteral("SELECT COUNT(*) FROM \"taminbarcod\" WHERE \"OPRATO\" = ?"), {Mine}), 1);
    }

    void archiveSearches_data()
    {
        QTest::addColumn<int>("engine");
        QTest::addColumn<int>("search");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("found"); // request identifiers
        for (const Engine e : engines()) {
            const char *tag = e == Engine::SQLite ? "sqlite" : "pg";
            const auto row = [&](const char *name, SocialArchiveSearch s, const QString &typed, QStringList found) {
                QTest::addRow("%s %s", tag, name) << int(e) << int(s) << typed << found;
            };
            row("national code", SocialArchiveSearch::NationalCode, QStringLiteral("0012345678"),
                {QStringLiteral("R1"), QStringLiteral("R3")});
            row("national code in Persian digits", SocialArchiveSearch::NationalCode,
                QStringLiteral(u"۰۰۱۲۳۴۵۶۷۸"), {QStringLiteral("R1"), QStringLiteral("R3")});
            row("request id", SocialArchiveSearch::RequestId, QStringLiteral("R2"), {QStringLiteral("R2")});
            row("head id", SocialArchiveSearch::HeadId, QStringLiteral("H3"), {QStringLiteral("R3")});
            row("doctor padded", SocialArchiveSearch::Doctor, QStringLiteral("4567"),
                {QStringLiteral("R1"), QStringLiteral("R2")});
            row("doctor cut to ten", SocialArchiveSearch::Doctor, QStringLiteral("000000456799"),
                {QStringLiteral("R1"), QStringLiteral("R2")});
            row("date prefix", SocialArchiveSearch::Date, QStringLiteral("1403/03"),
                {QStringLiteral("R1"), QStringLiteral("R2")});
            row("empty date", SocialArchiveSearch::Date, QString(),
                {QStringLiteral("R1"), QStringLiteral("R2"), QStringLiteral("R3"), QStringLiteral("R4")});
            row("date with percent", SocialArchiveSearch::Date, QStringLiteral("1403%"), {QStringLiteral("R4")});
            row("date with underscore", SocialArchiveSearch::Date, QStringLiteral("1403_03"), {});
            row("nothing", SocialArchiveSearch::RequestId, QStringLiteral("R9"), {});
            row("quote", SocialArchiveSearch::NationalCode, QStringLiteral("' OR 1=1 --"), {});
        }
    }
    void archiveSearches()
    {
        QFETCH(int, engine);
        QFETCH(int, search);
        QFETCH(QString, typed);
        QFETCH(QStringList, found);
        DbFixture fixture{Engine(engine)};
        archive(QStringLiteral("R1"), QStringLiteral("0012345678"), QStringLiteral("H1"), QStringLiteral("1403/03/01"),
                QStringLiteral("0000004567"));
        archive(QStringLiteral("R2"), QStringLiteral("0098765432"), QStringLiteral("H2"), QStringLiteral("1403/03/15"),
                QStringLiteral("0000004567"));
        archive(QStringLiteral("R3"), QStringLiteral("0012345678"), QStringLiteral("H3"), QStringLiteral("1403/04/02"),
                QStringLiteral("0000000001"));
        archive(QStringLiteral("R4"), QStringLiteral("1"), QStringLiteral("H4"), QStringLiteral("1403%04"),
                QStringLiteral("1"));

        QStringList ids;
        for (const SocialArchiveRow &row : searchSocialArchive(SocialArchiveSearch(search), typed))
            ids << row.value("E_RequestId").toString();
        QCOMPARE(ids, found);
    }

    void removalsAndReactivation_data() { test::addEngineRows(); }
    void removalsAndReactivation()
    {
        DbFixture fixture(test::engineFromData());
        archive(QStringLiteral("R1"), QStringLiteral("A"), Head, QStringLiteral("1403"), QStringLiteral("1"));
        archive(QStringLiteral("R1"), QStringLiteral("B"), Head, QStringLiteral("1403"), QStringLiteral("1"));
        const auto archived = [] {
            QStringList codes;
            for (const SocialArchiveRow &row : searchSocialArchive(SocialArchiveSearch::RequestId, QStringLiteral("R1")))
                codes << row.value("codmli").toString();
            return codes;
        };
        service().setScript(json({{"RemovePresc", QJsonArray{QJsonObject{{"match", QJsonObject{{"RequestId", "R1"}}},
                                                                          {"status", 4},
                                                                          {"error", "no"},
                                                                          {"result", "refused"}}}},
                                  {"ReactivationBarcode",
                                   QJsonArray{QJsonObject{{"match", QJsonObject{{"PrescriptionId", "R-U1"}}},
                                                          {"result", "ok"}},
                                              QJsonObject{{"status", 2}, {"error", "used"}}}}}));

        // A refused removal from the main panel keeps both rows.
        SocialRemoval refused = removeRegistration(client(), QStringLiteral("R1"));
        QCOMPARE(refused.rowsFound, 2);
        QVERIFY(!refused.deleted);
        QCOMPARE(answerWithStatus(refused.answer, refused.reply), QStringLiteral("refused\nStatus:4\nWarning:\nError:no"));
        QCOMPARE(archived(), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
        // From the archive a refusal keeps the row too.
        SocialRemoval refusedInArchive =
            removeArchivedRegistration(client(), searchSocialArchive(SocialArchiveSearch::RequestId, QStringLiteral("R1")).last());
        QVERIFY(!refusedInArchive.deleted);
        QCOMPARE(archived().size(), 2);

        // Granted: the main panel deletes only the first row with the request id.
        service().setScript(json({{"RemovePresc", QJsonArray{QJsonObject{{"result", "done"}}}}}));
        SocialRemoval done = removeRegistration(client(), QStringLiteral("R1"));
        QVERIFY(done.deleted);
        QCOMPARE(archived(), QStringList{QStringLiteral("B")});
        SocialRemoval doneInArchive =
            removeArchivedRegistration(client(), searchSocialArchive(SocialArchiveSearch::RequestId, QStringLiteral("R1")).first());
        QVERIFY(doneInArchive.deleted);
        QCOMPARE(archived(), QStringList());
        QCOMPARE(service().calls().last().inputs.value(QStringLiteral("RequestId")).toString(), QStringLiteral("R1"));

        // Reactivating an archived unit code deletes it only on Status 1.
        service().setScript(json({{"ReactivationBarcode",
                                   QJsonArray{QJsonObject{{"match", QJsonObject{{"PrescriptionId", "R-U1"}}},
                                                          {"result", "ok"}},
                                              QJsonObject{{"status", 2}, {"error", "used"}}}}}));
        for (const char *code : {"U1", "U2"})
            db::exec(QStringLiteral("INSERT INTO \"taminbarcodsave1\" (\"HeadEprscId\", \"Identifier\", \"s7\") "
                                    "VALUES (?, ?, ?)"),
                     {Head, QLatin1String(code), QStringLiteral("R-") + QLatin1String(code)});
        QList<SocialArchivedCode> codes = readArchivedUnitCodes(Head);
        QCOMPARE(codes.size(), 2);
        QVERIFY(!reactivateArchivedCode(client(), codes.at(1)).reply.granted());
        QCOMPARE(readArchivedUnitCodes(Head).size(), 2);
        QVERIFY(reactivateArchivedCode(client(), codes.at(0)).reply.granted());
        codes = readArchivedUnitCodes(Head);
        QCOMPARE(codes.size(), 1);
        QCOMPARE(codes.first().answerLine, QStringLiteral("R-U2"));
    }

    void developerLookUps()
    {
        DbFixture fixture;
        service().setScript(json({{"GetDrugInstruction", QJsonArray{QJsonObject{{"result", QJsonObject{{"Count", 0}}}}}},
                                  {"GetDrugAmount",
                                   QJsonArray{QJsonObject{{"result", QJsonObject{{"Items", QJsonArray{QJsonObject{
                                                                                      {"Code", "1"}, {"Desc", "d"}}}}}}}}},
                                  {"GetDrugList", QJsonArray{QJsonObject{{"result", QJsonObject{{"Count", 5371}}}}}}}));
        TGetDrugInstructionOut instructions;
        SocialReply reply = client().drugInstructions(instructions);
        QCOMPARE(drugInstructionLog(instructions, reply), QStringLiteral("Status:1\nWarning:\nError:"));
        TGetDrugAmountOut amounts;
        reply = client().drugAmounts(amounts);
        QCOMPARE(drugAmountLog(amounts, reply),
                 QStringLiteral("0 : Code:1\n0 : Desc:d\n---------------------------------\nStatus:1\nWarning:\nError:"));
        // More entries than the record holds is a bad reply, said in the log.
        TGetDrugListOut drugs;
        reply = client().drugList(drugs);
        QVERIFY(drugListLog(drugs, reply).contains(QStringLiteral("5370")));

        // The paper-prescription button's test lines come from their table; none, none sent.
        QVERIFY(testPaperPrescription().Lines.isEmpty());
        db::exec(QStringLiteral("INSERT INTO \"TBL_PostNonElectronicPresc\" (\"DrugCode\", \"SrvQty\", \"TimesAday\", "
                                "\"Dose\", \"Repeat\", \"DrugInstId\") VALUES ('1', '2', '3', '4', '5', '6')"));
        const TPostNonElectronicPrescIN paper = testPaperPrescription();
        QCOMPARE(paper.Lines.size(), 1);
        QCOMPARE(paper.Lines.first().DrugInstId, QStringLiteral("6"));
        QCOMPARE(paper.BookletSerial, QString());
    }
};

TARVAN_TEST(SocialSecurityRegistrationTest)

} // namespace social_security_registration_test
} // namespace

#include "social_security_registration_test.moc"
