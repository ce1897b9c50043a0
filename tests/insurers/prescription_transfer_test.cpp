// SPDX-License-Identifier: GPL-3.0-or-later
// The prescription transfer's logic: the shared settings row, the selection on both
// engines, the payload and envelope texts, and the send loop against a local HTTP server.
#include "db/database.h"
#include "db_fixture.h"
#include "data_fixture.h"
#include "fake_http_server.h"
#include "insurers/plan_names.h"
#include "insurers/transfer_dispatch.h"
#include "insurers/transfer_message.h"
#include "insurers/transfer_selection.h"
#include "insurers/transfer_settings.h"
#include "platform/settings.h"
#include "platform/transfer_identifier.h"
#include "test_registry.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QSslError>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace prescription_transfer_test {

using namespace tarvan;
using namespace tarvan::insurers;
using namespace tarvan::test;
namespace names = tarvan::insurers::plan_names;

const QString NotInsured = QStringLiteral(u"غيربيمه اي");

// An item with that generic code and insurance condition.
qint64 item(const QString &genericCode, const QString &condition = QStringLiteral("-"))
{
    const qint64 code = insertItem(QStringLiteral("ITEM ") + genericCode);
    setItem(code, QStringLiteral("\"COD5\" = ?, \"ARTICL\" = ?"), {genericCode, condition});
    return code;
}

// A saved prescription of that date (yyyy/mm/dd), time and plan, with one line per item.
void prescription(qint64 number, const QString &date, const QString &time, const QString &plan,
                  const QList<qint64> &items)
{
    QString digits = date;
    digits.remove(QLatin1Char('/'));
    db::exec(QStringLiteral("INSERT INTO \"C2\" (\"NUMFA\", \"SHOMAR\", \"TARIKS\", \"TARIK1\", \"SAATSA\", \"NOEFRO\", "
                            "\"NUMBEM\", \"TAKHAS\", \"JAMBEM\", \"HAGHFA\", \"SAHMBE\") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
             {number, number, date, digits, time, plan, QStringLiteral("0012345678"), QString(), 1000, 100, 300});
    int row = 0;
    for (qint64 code : items)
        db::exec(QStringLiteral("INSERT INTO \"C22\" (\"NUMFA\", \"RADEF\", \"COD1\", \"GROHKA\", \"ARTICL\", \"NAMBER\", "
                                "\"SALE1T\", \"SAHMSA\", \"SAHMBE\") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                 {number, ++row, code, QStringLiteral(u"دارو"), QStringLiteral("-"), QStringLiteral("1.00"), 1000, 700, 300});
}

QList<qint64> numbers(const QList<TransferHead> &heads)
{
    QList<qint64> out;
    for (const TransferHead &h : heads)
        out << h.number;
    return out;
}

void useSettings(const QString &address, const QString &senderId = QStringLiteral(" 77 "))
{
    writeTransferSetting(TransferSetting::Address, address);
    writeTransferSetting(TransferSetting::SenderId, senderId);
    writeTransferSetting(TransferSetting::PharmacyCode, QStringLiteral("11112222"));
}

// A generator of the test: echoes its inputs, or is absent.
class ScriptedGenerator : public TransferIdentifierGenerator
{
public:
    bool absent = false;
    QList<QByteArray> senders;
    std::optional<QByteArray> encrypt(const QByteArray &plainId, const QByteArray &senderId) override
    {
        senders << senderId;
        if (absent)
            return std::nullopt;
        return QByteArray("E-") + plainId;
    }
};

const QByteArray Accepted = R"({"type":"ordinary","status":"saved"})";

class PrescriptionTransferTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_generator = std::make_shared<ScriptedGenerator>();
        setTransferIdentifierGenerator(m_generator);
    }
    void cleanup() { setTransferIdentifierGenerator(nullptr); }

    void settingsRowKeepsEachBoxApart_data() { addEngineRows(); }
    void settingsRowKeepsEachBoxApart()
    {
        DbFixture db(engineFromData());
        QCOMPARE(rowCount(QStringLiteral("APRINT")), 1);
        // Two workstations hold the row as they loaded it; each leaves a different box.
        const TransferSettings seenByOther = readTransferSettings();
        writeTransferSetting(TransferSetting::SenderId, QStringLiteral("A-77"));
        writeTransferSetting(TransferSetting::PharmacyCode, QStringLiteral("۱۲۳۴۵۶۷۸"));
        QVERIFY(seenByOther.senderId.isEmpty());
        const TransferSettings s = readTransferSettings();
        QCOMPARE(s.senderId, QStringLiteral("A-77"));
        QCOMPARE(s.pharmacyCode, QStringLiteral("12345678"));

        // The default button: the codes' placeholders and the dispatch address on the host.
        TransferInstallation installation;
        installation.exchangeHost = QStringLiteral("hix.example.ir");
        QCOMPARE(writeDefaultTransferSettings(installation), QString());
        const TransferSettings d = readTransferSettings();
        QCOMPARE((QStringList{d.senderId, d.pharmacyCode, d.directorCode, d.founderCode, d.dispenserCode, d.address}),
                 (QStringList{"0", "00000000", "0", "0", "00000000000", "https://hix.example.ir/dispatch"}));
        // Without a host the address stays and the user is told.
        writeTransferSetting(TransferSetting::Address, QStringLiteral("https://kept.example/dispatch"));
        QVERIFY(!writeDefaultTransferSettings(TransferInstallation{}).isEmpty());
        QCOMPARE(readTransferSettings().address, QStringLiteral("https://kept.example/dispatch"));

        // A table left empty gets its row back from the next box written.
        db::exec(QStringLiteral("DELETE FROM \"APRINT\""));
        writeTransferSetting(TransferSetting::DirectorCode, QStringLiteral("5"));
        QCOMPARE(rowCount(QStringLiteral("APRINT")), 1);
        QCOMPARE(readTransferSettings().directorCode, QStringLiteral("5"));
    }

    void selection_data()
    {
        QTest::addColumn<int>("engine");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("fromTime");
        QTest::addColumn<QString>("toTime");
        QTest::addColumn<QList<qint64>>("expected");
        QList<Engine> engines{Engine::SQLite};
        if (DbFixture::postgresAvailable())
            engines << Engine::PostgreSQL;
        for (Engine e : engines) {
            const QByteArray tag = e == Engine::SQLite ? "sqlite " : "postgresql ";
            QTest::newRow(tag + "one day, 08:00:00 to 12:00:00, oldest first")
                << int(e) << "1402/01/05" << "1402/01/05" << "08:00:00" << "12:00:00" << QList<qint64>{1, 9, 10, 2};
            QTest::newRow(tag + "two days, the window on each day")
                << int(e) << "14020105" << "14020106" << "08:00:00" << "12:00:00" << QList<qint64>{1, 9, 10, 2, 11};
            QTest::newRow(tag + "a whole day") << int(e) << "1402/01/06" << "1402/01/06" << "00:00:00" << "23:59:59"
                                               << QList<qint64>{11, 12};
            QTest::newRow(tag + "a date of six digits is refused")
                << int(e) << "1402/01" << "1402/01/05" << "00:00:00" << "23:59:59" << QList<qint64>{};
        }
    }
    void selection()
    {
        QFETCH(int, engine);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, fromTime);
        QFETCH(QString, toTime);
        QFETCH(QList<qint64>, expected);
        DbFixture db{Engine(engine)};
        const qint64 coded = item(QStringLiteral("12345"));
        const QString day = QStringLiteral("1402/01/05");
        prescription(1, day, QStringLiteral("08:00:00"), names::SocialNormal, {coded});
        prescription(2, day, QStringLiteral("12:00:00"), names::ServicesGovernment + QStringLiteral(" 2"), {coded});
        prescription(3, day, QStringLiteral("07:59:59"), names::SocialNormal, {coded});
        prescription(4, day, QStringLiteral("12:00:01"), names::SocialNormal, {coded});
        prescription(5, day, QStringLiteral("09:30:00"), names::Otc, {coded});
        prescription(6, day, QStringLiteral("10:00:00"), names::SocialNormal, {coded, item(QStringLiteral("0"))});
        prescription(7, day, QStringLiteral("10:00:01"), names::SocialNormal, {item(QStringLiteral(""))});
        prescription(8, day, QStringLiteral("10:00:02"), names::SocialNormal, {item(QStringLiteral(" 000 "))});
        prescription(9, day, QStringLiteral("10:00:03"), names::SocialNormal, {coded, item(QStringLiteral("0"), NotInsured)});
        prescription(10, day, QStringLiteral("10:00:04"), names::ArmedForces, {item(QStringLiteral("12a"))});
        prescription(11, QStringLiteral("1402/01/06"), QStringLiteral("09:00:00"), names::ReliefOrdinary, {coded});
        prescription(12, QStringLiteral("1402/01/06"), QStringLiteral("13:00:00"), names::SocialMidwife, {});
        prescription(13, QStringLiteral("1402/01/04"), QStringLiteral("09:00:00"), names::SocialNormal, {coded});
        prescription(14, day, QStringLiteral("11:00:00"), names::SocialApproved, {coded});

        const TransferSelection s = selectTransferPrescriptions({from, to, fromTime, toTime});
        QCOMPARE(numbers(s.heads), expected);
        QCOMPARE(s.message.isEmpty(), eightDigitDate(from).has_value());
    }

    void insurerAndSpecialtyCodes()
    {
        QCOMPARE(insurerCodeOf(names::SocialMidwife), 1);
        QCOMPARE(insurerCodeOf(names::ServicesGovernmentSpecial + QStringLiteral(" x")), 2);
        // The longest listed name decides: veterans are armed forces too.
        QCOMPARE(insurerCodeOf(names::ArmedForcesVeterans), 3);
        QCOMPARE(insurerCodeOf(names::ReliefOrdinary), 4);
        QCOMPARE(insurerCodeOf(names::Otc), std::nullopt);
        QCOMPARE(specialtyCode(QStringLiteral(u"ماما")), 111381);
        QCOMPARE(specialtyCode(QStringLiteral("unknown")), 171166);
        QCOMPARE(specialtyCode(QString()), 171166);
        QCOMPARE(exchangeDate(QStringLiteral("1399/07/05")), QStringLiteral("1399-07-05"));
        QCOMPARE(exchangeDate(QString()), QString());
    }

    // The expected text is written by hand from the exchange's member tables.
    void payloadOfTwoLines()
    {
        TransferHead h;
        h.number = 5;
        h.date = QStringLiteral("1399/07/05");
        h.plan = names::SocialMidwife;
        h.insuredNumber = QStringLiteral("0012345678");
        h.bookletPage = 3;
        h.councilNumber = QStringLiteral("12\"3\\4");
        h.specialty = QStringLiteral(u"ماما");
        h.total = Rials(150000);
        h.technicalFee = Rials(20000);
        h.insuredShare = Rials(45000);
        const QList<TransferLine> lines = {
            {QStringLiteral("1234"), Quantity::fromHundredths(200), Rials(100000), Rials(70000), Rials(30000)},
            {QStringLiteral("5678"), Quantity::fromHundredths(250), Rials(0), Rials(0), Rials(0)},
        };
        TransferSettings s;
        s.pharmacyCode = QStringLiteral("11112222");
        s.directorCode = QStringLiteral("333");
        s.founderCode = QStringLiteral("444");
        TransferInstallation in;
        in.providerName = QStringLiteral("Sample : Tarvan");
        in.softwareVersion = QStringLiteral("Sample : 5.2.1");
        in.softwareUser = QStringLiteral("Sample : x-Computer");
        in.medicalCouncilAgency = QStringLiteral("mc.example");
        in.foodDrugAgency = QStringLiteral("fda.example");
        in.civilRegistrationAgency = QStringLiteral("sabt.example");

        const QString freq = QStringLiteral(u"سه بار در روز");
        const QString expected = QStringLiteral(
            R"("payload":{"originVo":{"providerName":"Sample : Tarvan","providerSoftwareVersion":"Sample : 5.2.1","providerSoftwareUser":"Sample : x-Computer"},)"
            R"("admissionInfo":{"admissionDate":{"dateContent":"1399-07-05","dateCalendarType":0},"admissionType":1,"healthCenterInfo":{"healthCenterId":null,"organizationType":4,"attendingDoctorInfo":{"medicalCouncilCode":{"content":"COUNCIL","schemaAgency":"mc.example"},"speciality":111381}}},)"
            R"("insuranceInfo":{"insuranceNumber":{"content":"0012345678","schemaAgency":""},"insuranceBookletExpirationDate":{"dateContent":"","dateCalendarType":0},"insuranceBookletPageNumber":3,"insuranceOrganizationCode":1,"haveSupplementaryInsurance":false},)"
            R"("prescriptionCostInfo":{"totalCost":{"content":150000,"currencyCode":0},"technicalCost":{"content":20000,"currencyCode":0},"discount":{"content":0,"currencyCode":0},"otherExpense":{"titleOfMedicalExpenses":{"content":"PACK","languageCode":0},"costOfMedicalExpenses":{"content":0,"currencyCode":0}},"tax":{"content":0,"currencyCode":0},"payableByPatient":{"content":45000,"currencyCode":0},"automation":{"content":0,"currencyCode":0},"subsidy":{"content":0,"currencyCode":0},"internetConfirmation":{"content":0,"currencyCode":0}},)"
            R"("medicationsInfo":[)"
            R"({"acceptedMedicationItemInfo":{"genericCode":{"content":"1234","schemaAgency":"Generic Code"},"frequencyUsage":{"content":"FREQ","languageCode":0},"medicationCount":{"content":2,"unitCode":0}},)"
            R"("checkedOutMedicationItemInfo":{"nationalDrugCode":{"content":"1234","schemaAgency":"fda.example"},"frequencyUsage":{"content":"FREQ","languageCode":0},"deliveredMedicationCount":{"content":2,"unitCode":0},"medicationDeliverDate":{"dateContent":"1399-07-05","dateCalendarType":0},)"
            R"("costs":{"totalCost":{"content":100000,"currencyCode":0},"insuranceContribution":{"content":70000,"currencyCode":0},"patientContribution":{"content":30000,"currencyCode":0},"differenceOfInsuranceCoverAndPrice":{"content":0,"currencyCode":0},"supplementaryContribution":{"content":0,"currencyCode":0},"payableByPatient":{"content":30000,"currencyCode":0}}},"useSubstitutionMedication":false},)"
            R"({"acceptedMedicationItemInfo":{"genericCode":{"content":"5678","schemaAgency":"Generic Code"},"frequencyUsage":{"content":"FREQ","languageCode":0},"medicationCount":{"content":2.5,"unitCode":0}},)"
            R"("checkedOutMedicationItemInfo":{"nationalDrugCode":{"content":"5678","schemaAgency":"fda.example"},"frequencyUsage":{"content":"FREQ","languageCode":0},"deliveredMedicationCount":{"content":2.5,"unitCode":0},"medicationDeliverDate":{"dateContent":"1399-07-05","dateCalendarType":0},)"
            R"("costs":{"totalCost":{"content":0,"currencyCode":0},"insuranceContribution":{"content":0,"currencyCode":0},"patientContribution":{"content":0,"currencyCode":0},"differenceOfInsuranceCoverAndPrice":{"content":0,"currencyCode":0},"supplementaryContribution":{"content":0,"currencyCode":0},"payableByPatient":{"content":0,"currencyCode":0}}},"useSubstitutionMedication":false}],)"
            R"("combinationalMedicationsInfo":[],"medicalEquipmentsInfo":[],"patientInfo":{"fullName":{},"patientId":{},"attendantId":{}},)"
            R"("pharmacyInfo":{"pharmacyCode":{"content":"11112222","schemaAgency":"fda.example"},"technicalDirectorInfo":{"tMedicalCouncilCode":{"content":"333","schemaAgency":"mc.example"},"hasDeputy":false,"deputy":null},"pharmacistFounderInfo":{"content":"444","schemaAgency":"sabt.example"},"dispenserInfo":{"content":"","schemaAgency":"sabt.example"}},)"
            R"("prescriptionDate":{"dateContent":"1399-07-05","dateCalendarType":0},"therapyDuration":0})")
                                     .replace(QStringLiteral("COUNCIL"), QStringLiteral("12\\\"3\\\\4"))
                                     .replace(QStringLiteral("FREQ"), freq)
                                     .replace(QStringLiteral("PACK"), QStringLiteral(u"بسته بندي"));
        const QString payload = transferPayload(h, lines, s, in);
        QCOMPARE(payload, expected);

        // The envelope around it is JSON, the council number's quote and backslash kept.
        const QString envelope = transferEnvelope(payload, QStringLiteral(" 77 "), QStringLiteral("1"), QStringLiteral("E"));
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(envelope.toUtf8(), &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(doc.object()[u"payload"][u"admissionInfo"][u"healthCenterInfo"][u"attendingDoctorInfo"]
                     [u"medicalCouncilCode"][u"content"].toString(),
                 QStringLiteral("12\"3\\4"));

        // One line gives one element; none gives an empty array.
        QVERIFY(transferPayload(h, lines.mid(0, 1), s, in).contains(QStringLiteral("\"useSubstitutionMedication\":false}],")));
        QVERIFY(transferPayload(h, {}, s, in).contains(QStringLiteral("\"medicationsInfo\":[],\"combinationalMedicationsInfo\"")));
    }

    void envelopeAndPlainIdentifier()
    {
        QCOMPARE(plainIdentifier(QDateTime(QDate(2020, 11, 5), QTime(9, 7, 3, 45))), QStringLiteral("20201105090703045"));
        QVERIFY(plainIdentifier(QDateTime(QDate(2020, 11, 5), QTime(9, 7, 3, 5))).endsWith(QStringLiteral("090703005")));
        const QString envelope = transferEnvelope(QStringLiteral("\"payload\":{\"a\":\r\n1}"), QStringLiteral("  77 "),
                                                  QStringLiteral("20201105090703045"), QStringLiteral("X9"));
        QCOMPARE(envelope, QStringLiteral(
                               R"({"payload":{"a":1},"payloadClass":"hix.microserver.prescription.message.DispensedPrescriptionRequest",)"
                               R"("type":"ORDINARY","senderId":"77","plainId":"20201105090703045","encryptedId":"X9",)"
                               R"("receiverId":"42003001","service":"prescription","action":"savePrescription","version":"1.0.0","timeout":"30"})"));
    }

    void addresses_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("https") << "https://hix.example.ir/dispatch" << true;
        QTest::newRow("http loopback") << "http://127.0.0.1:8080/dispatch" << true;
        QTest::newRow("http localhost") << " http://localhost/dispatch " << true;
        QTest::newRow("http elsewhere") << "http://hix.example.ir/dispatch" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("no scheme") << "hix.example.ir/dispatch" << false;
    }
    void addresses()
    {
        QFETCH(QString, address);
        QFETCH(bool, allowed);
        QCOMPARE(transferAddressRefusal(address).isEmpty(), allowed);
    }

    void acceptedAnswers_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("ordinary") << 200 << QByteArray(R"({"type":"ORDINARY"})") << true;
        QTest::newRow("other case") << 201 << Accepted << true;
        QTest::newRow("error status") << 500 << Accepted << false;
        QTest::newRow("quoted request") << 200 << QByteArray("{\"error\":\"bad {\\\"TYPE\\\":\\\"ORDINARY\\\"}\"}") << false;
        QTest::newRow("nested") << 200 << QByteArray(R"({"echo":{"type":"ORDINARY"}})") << false;
        QTest::newRow("not json") << 200 << QByteArray(R"("TYPE":"ORDINARY")") << false;
    }
    void acceptedAnswers()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, accepted);
        QCOMPARE(answerAccepted(status, body), accepted);
    }

    void dispatch_data() { addEngineRows(); }
    void dispatch()
    {
        DbFixture db(engineFromData());
        const qint64 coded = item(QStringLiteral("12345"));
        for (qint64 n : {1, 2, 3})
            prescription(n, QStringLiteral("1402/01/05"), QStringLiteral("09:00:0%1").arg(n), names::SocialNormal, {coded});
        FakeHttpServer server;
        const QByteArray quoted = "{\"error\":\"cannot read {\\\"TYPE\\\":\\\"ORDINARY\\\"}\"}";
        server.script({{200, "OK", Accepted, {{"Set-Cookie", "s=1; Path=/"}}},
                       {200, "OK", quoted, {}},
                       {201, "Created", R"({"TYPE":"Ordinary"})", {}}});
        useSettings(server.url());
        const QList<TransferHead> heads =
            selectTransferPrescriptions({"14020105", "14020105", "00:00:00", "23:59:59"}).heads;
        QCOMPARE(heads.size(), 3);

        TransferRun run(heads);
        run.setClock([] { return QDateTime(QDate(2020, 11, 5), QTime(9, 7, 3, 45)); });
        QSignalSpy finished(&run, &TransferRun::finished);
        QSignalSpy sending(&run, &TransferRun::sending);
        // The window keeps running while a reply is awaited: a timer fires after the first
        // request has left and before the loop ends.
        int ticks = 0;
        int ticksAtFirstRequest = -1;
        QTimer timer;
        connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
        connect(&server, &FakeHttpServer::requestReceived, [&] {
            if (ticksAtFirstRequest < 0)
                ticksAtFirstRequest = ticks;
        });
        timer.start(0);
        QCOMPARE(run.start(), QString());
        QCOMPARE(server.requests().size(), 0);
        QVERIFY(finished.wait(10000));
        QVERIFY(ticksAtFirstRequest >= 0 && ticks > ticksAtFirstRequest);
        QCOMPARE(sending.size(), 3);
        QCOMPARE(run.acceptedCount(), 2);
        QCOMPARE(run.answerText(), QStringLiteral(R"({"TYPE":"Ordinary"})"));
        // The answer that only quotes the accepted type is told as not taken.
        QCOMPARE(run.failures().size(), 1);
        QCOMPARE(run.failures().first().number, 2);
        QCOMPARE(run.failures().first().reason, transferNotAcceptedReason(server.url()));

        QCOMPARE(server.requests().size(), 3);
        for (const FakeHttpServer::Request &r : server.requests()) {
            QCOMPARE(r.method, QByteArray("POST"));
            QCOMPARE(r.path, QByteArray("/dispatch"));
            QCOMPARE(r.header("Content-Type"), QByteArray("application/json"));
            QCOMPARE(r.header("Content-Encoding"), QByteArray("UTF-8"));
            QCOMPARE(r.header("Accept"), QByteArray("text/html, */*"));
            QCOMPARE(r.header("User-Agent"), QByteArray("Mozilla/3.0 (compatible; Indy Library)"));
            QVERIFY(!r.hasHeader("Cookie"));
        }
        // The body is the envelope of the first prescription, in UTF-8.
        TransferInstallation in = TransferInstallation::load();
        const QString first = transferEnvelope(transferPayload(heads.at(0), transferLines(1), readTransferSettings(), in),
                                               QStringLiteral("77"), QStringLiteral("20201105090703045"),
                                               QStringLiteral("E-20201105090703045"));
        QCOMPARE(server.requests().at(0).body, first.toUtf8());
        // The booklet page was never stored: it is written as 0.
        QVERIFY(first.contains(QStringLiteral("\"insuranceBookletPageNumber\":0,")));
        QCOMPARE(m_generator->senders.last(), QByteArray("77"));

        // Only the accepted ones are recorded; a second run skips and names them.
        QCOMPARE(rowCount(QStringLiteral("insurers_HIXSENT")), 2);
        server.script({{200, "OK", Accepted, {}}});
        TransferRun again(heads);
        QSignalSpy againFinished(&again, &TransferRun::finished);
        QCOMPARE(again.start(), QString());
        QVERIFY(againFinished.size() == 1 || againFinished.wait(10000));
        QCOMPARE(server.requests().size(), 4);
        QCOMPARE(again.acceptedCount(), 1);
        QCOMPARE(rowCount(QStringLiteral("insurers_HIXSENT")), 3);
        const QStringList answer = again.answerText().split(QLatin1Char('\n'));
        QVERIFY(answer.at(0).endsWith(QStringLiteral(u": 1، 3")));
        QCOMPARE(answer.at(1), QString::fromUtf8(Accepted));
    }

    // An accepted answer holding a raw NUL inside a string is recorded, folded, on both
    // engines, so that the next run does not send the prescription again.
    void acceptedAnswerWithNulRecorded_data() { addEngineRows(); }
    void acceptedAnswerWithNulRecorded()
    {
        DbFixture db(engineFromData());
        prescription(1, QStringLiteral("1402/01/05"), QStringLiteral("09:00:01"), names::SocialNormal,
                     {item(QStringLiteral("12345"))});
        const QList<TransferHead> heads =
            selectTransferPrescriptions({"14020105", "14020105", "00:00:00", "23:59:59"}).heads;
        const QByteArray withNul("{\"TYPE\":\"Ordinary\",\"note\":\"a\0b\"}", 32);
        QVERIFY(answerAccepted(200, withNul));
        FakeHttpServer server;
        server.script({{200, "OK", withNul, {}}});
        useSettings(server.url());
        TransferRun run(heads);
        QSignalSpy finished(&run, &TransferRun::finished);
        QCOMPARE(run.start(), QString());
        QVERIFY(finished.wait(10000));
        QCOMPARE(run.acceptedCount(), 1);
        QVERIFY(transferRecorded(1));
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"ANSWER\" FROM \"insurers_HIXSENT\" WHERE \"NUMFA\" = 1")).toString(),
                 QStringLiteral(R"({"TYPE":"Ordinary","note":"ab"})"));

        TransferRun again(heads);
        QSignalSpy againFinished(&again, &TransferRun::finished);
        QCOMPARE(again.start(), QString());
        QVERIFY(againFinished.size() == 1 || againFinished.wait(10000));
        QCOMPARE(server.requests().size(), 1);
    }

    // An answer longer than the cap, even one that says the prescription was taken, is cut
    // off: the prescription counts as not taken, with its reason in Persian, and nothing of
    // the answer is stored; the next prescription is still sent.
    void answerOverTheCapRefused_data() { addEngineRows(); }
    void answerOverTheCapRefused()
    {
        DbFixture db(engineFromData());
        const qint64 coded = item(QStringLiteral("12345"));
        for (qint64 n : {1, 2})
            prescription(n, QStringLiteral("1402/01/05"), QStringLiteral("09:00:0%1").arg(n), names::SocialNormal, {coded});
        const QList<TransferHead> heads =
            selectTransferPrescriptions({"14020105", "14020105", "00:00:00", "23:59:59"}).heads;
        QByteArray huge = "{\"type\":\"ORDINARY\",\"pad\":\"";
        huge += QByteArray(MaxTransferAnswerBytes, 'x') + "\"}";
        QVERIFY(answerAccepted(200, huge));
        FakeHttpServer server;
        server.script({{200, "OK", huge, {}}, {200, "OK", Accepted, {}}});
        useSettings(server.url());
        TransferRun run(heads);
        QStringList answers;
        connect(&run, &TransferRun::sending, [&run, &answers] { answers << run.answerText(); });
        QSignalSpy finished(&run, &TransferRun::finished);
        QCOMPARE(run.start(), QString());
        QVERIFY(finished.wait(15000));
        QCOMPARE(server.requests().size(), 2);
        QCOMPARE(run.acceptedCount(), 1);
        QCOMPARE(run.failures().size(), 1);
        QCOMPARE(run.failures().first().number, 1);
        const QString reason = transferAnswerTooLongReason(server.url());
        QCOMPARE(run.failures().first().reason, reason);
        QVERIFY(reason.contains(QStringLiteral("1024")));
        QCOMPARE(answers.at(1), reason);
        QVERIFY(!transferRecorded(1));
        QVERIFY(transferRecorded(2));
        QCOMPARE(db::scalar(QStringLiteral("SELECT MAX(LENGTH(\"ANSWER\")) FROM \"insurers_HIXSENT\"")).toLongLong(),
                 qint64(Accepted.size()));
    }

    void dispatchErrors()
    {
        DbFixture db;
        const qint64 coded = item(QStringLiteral("12345"));
        for (qint64 n : {1, 2, 3})
            prescription(n, QStringLiteral("1402/01/05"), QStringLiteral("09:00:0%1").arg(n), names::SocialNormal, {coded});
        const QList<TransferHead> heads =
            selectTransferPrescriptions({"14020105", "14020105", "00:00:00", "23:59:59"}).heads;
        Settings::setValue(QLatin1String(transfer_setting_keys::TimeoutSeconds), 1);

        // An error status, then silence until the time-out, then an answer: the loop goes on.
        FakeHttpServer server;
        server.script({{503, "Service Unavailable", "busy", {}}, {200, "OK", {}, {}, true}, {200, "OK", Accepted, {}}});
        useSettings(server.url());
        TransferRun run(heads);
        QStringList answers;
        connect(&run, &TransferRun::sending, [&run, &answers] { answers << run.answerText(); });
        QSignalSpy finished(&run, &TransferRun::finished);
        QCOMPARE(run.start(), QString());
        QVERIFY(finished.wait(15000));
        QCOMPARE(server.requests().size(), 3);
        QCOMPARE(run.acceptedCount(), 1);
        // The answer after the error status: the reason in Persian, a line break, the status text.
        const QStringList afterError = answers.at(1).split(QLatin1Char('\n'));
        QCOMPARE(afterError.size(), 2);
        QCOMPARE(afterError.at(0), transferFailureReason(server.url(), QNetworkReply::ServiceUnavailableError, {}, 503));
        QCOMPARE(afterError.at(1), QStringLiteral("Service Unavailable"));
        // The silent server's turn ended with its reason.
        QVERIFY(answers.at(2).startsWith(transferFailureReason(server.url(), QNetworkReply::OperationCanceledError, {}, 0)));
        // Both failures are told together, each reason with its prescription.
        QCOMPARE(run.failures().size(), 2);
        const QString summary = run.failureSummary();
        QVERIFY2(summary.startsWith(QStringLiteral(u"2 نسخه از 3 نسخه به سايت انتقال نيافت:")), qPrintable(summary));
        QVERIFY2(summary.contains(QStringLiteral(u"503 پاسخ داد و نسخه را نپذيرفت. (نسخه 1)")), qPrintable(summary));
        QVERIFY2(summary.contains(QStringLiteral(u"در زمان مقرر پاسخ نداد؛ نسخه پذيرفته نشد. (نسخه 2)")), qPrintable(summary));
        QCOMPARE(rowCount(QStringLiteral("insurers_HIXSENT")), 1);

        // An http address elsewhere, and an absent generator: nothing is sent.
        writeTransferSetting(TransferSetting::Address, QStringLiteral("http://hix.example.ir/dispatch"));
        TransferRun refused(heads);
        QVERIFY(!refused.start().isEmpty());
        useSettings(server.url());
        m_generator->absent = true;
        TransferRun absent(heads);
        QCOMPARE(absent.start(), TransferIdentifierAbsentMessage);
        QTest::qWait(100);
        QCOMPARE(server.requests().size(), 3);

        // A run given up while a request waits sends nothing more.
        m_generator->absent = false;
        server.script({{200, "OK", {}, {}, true}});
        {
            TransferRun givenUp(heads);
            QSignalSpy received(&server, &FakeHttpServer::requestReceived);
            QCOMPARE(givenUp.start(), QString());
            QVERIFY(received.wait(5000));
        }
        QTest::qWait(200);
        QCOMPARE(server.requests().size(), 4);
    }

    // Every failed send says why in Persian, naming the address; a certificate from no trusted
    // authority is told apart from one that is wrong for other reasons.
    void failureReasons_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<int>("sslError");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("says");
        const int none = -1;
        QTest::newRow("self-signed") << int(QNetworkReply::SslHandshakeFailedError) << int(QSslError::SelfSignedCertificate)
                                     << 0 << QStringLiteral(u"مورد اعتماد اين رايانه نيست");
        QTest::newRow("unknown authority") << int(QNetworkReply::SslHandshakeFailedError)
                                           << int(QSslError::UnableToGetLocalIssuerCertificate) << 0
                                           << QStringLiteral(u"مورد اعتماد اين رايانه نيست");
        QTest::newRow("other name") << int(QNetworkReply::SslHandshakeFailedError) << int(QSslError::HostNameMismatch) << 0
                                    << QStringLiteral(u"براي نام ديگري است يا تاريخ آن گذشته است");
        QTest::newRow("handshake alone") << int(QNetworkReply::SslHandshakeFailedError) << none << 0
                                         << QStringLiteral(u"ارتباط امن (رمزگذاري شده) با سايت");
        QTest::newRow("status") << int(QNetworkReply::InternalServerError) << none << 500
                                << QStringLiteral(u"با کد وضعيت 500 پاسخ داد");
        QTest::newRow("refused") << int(QNetworkReply::ConnectionRefusedError) << none << 0
                                 << QStringLiteral(u"ارتباط را نپذيرفت");
        QTest::newRow("no such host") << int(QNetworkReply::HostNotFoundError) << none << 0 << QStringLiteral(u"پيدا نشد");
        QTest::newRow("time-out") << int(QNetworkReply::OperationCanceledError) << none << 0
                                  << QStringLiteral(u"در زمان مقرر پاسخ نداد");
        QTest::newRow("other") << int(QNetworkReply::UnknownNetworkError) << none << 0
                               << QStringLiteral(u"ارتباط با سايت");
    }
    void failureReasons()
    {
        QFETCH(int, error);
        QFETCH(int, sslError);
        QFETCH(int, status);
        QFETCH(QString, says);
        const QString address = QStringLiteral("https://hix.example.ir/dispatch");
        QList<QSslError> errors;
        if (sslError >= 0)
            errors << QSslError(QSslError::SslError(sslError));
        const QString reason = transferFailureReason(QStringLiteral(" ") + address, QNetworkReply::NetworkError(error), errors, status);
        QVERIFY2(reason.contains(says), qPrintable(reason));
        QVERIFY2(reason.contains(QChar(0x2066) + address + QChar(0x2069)), qPrintable(reason));
    }

    // The file of the exchange's certificate is used only when it is a regular, bounded file
    // holding a certificate; otherwise the run refuses, naming the file.
    void trustedCertificateFile()
    {
        QTemporaryDir folder;
        FakeHttpServer server;
        QString why;
        QVERIFY2(server.useTls(folder.path(), &why), qPrintable(why));
        QCOMPARE(readTrustedCertificates(QString()).certificates.size(), 0);
        QVERIFY(readTrustedCertificates(QString()).refusal.isEmpty());
        QCOMPARE(readTrustedCertificates(server.certificateFile()).certificates.size(), 1);
        QVERIFY(readTrustedCertificates(server.certificateFile()).refusal.isEmpty());

        const QString garbage = folder.filePath(QStringLiteral("garbage.pem"));
        QFile file(garbage);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a certificate\n");
        file.close();
        const QString huge = folder.filePath(QStringLiteral("huge.pem"));
        QFile big(huge);
        QVERIFY(big.open(QIODevice::WriteOnly));
        QVERIFY(big.resize(2 * 1024 * 1024));
        big.close();
        const QList<std::pair<QString, QString>> refused = {
            {folder.filePath(QStringLiteral("missing.pem")), QStringLiteral(u"پيدا نشد")},
            {folder.path(), QStringLiteral(u"يک فايل عادي نيست")},
            {garbage, QStringLiteral(u"گواهي خوانايي ندارد")},
            {huge, QStringLiteral(u"بيش از اندازه بزرگ است")},
        };
        for (const auto &[path, says] : refused) {
            const TrustedCertificates read = readTrustedCertificates(path);
            QVERIFY2(read.certificates.isEmpty(), qPrintable(path));
            QVERIFY2(read.refusal.contains(says) && read.refusal.contains(QDir::toNativeSeparators(path)),
                     qPrintable(read.refusal));
        }
    }

    // Over https the exchange's certificate is checked: one no authority vouches for fails
    // with its Persian reason and no request; the same server, once the installation names
    // its certificate, takes the prescription; a named file that cannot be used stops the
    // run before anything is sent.
    void dispatchOverTls()
    {
        DbFixture db;
        const qint64 coded = item(QStringLiteral("12345"));
        prescription(1, QStringLiteral("1402/01/05"), QStringLiteral("09:00:01"), names::SocialNormal, {coded});
        const QList<TransferHead> heads =
            selectTransferPrescriptions({"14020105", "14020105", "00:00:00", "23:59:59"}).heads;
        QTemporaryDir folder;
        FakeHttpServer server;
        QString why;
        QVERIFY2(server.useTls(folder.path(), &why), qPrintable(why));
        server.script({{200, "OK", Accepted, {}}});
        useSettings(server.url());
        const char *trustKey = transfer_setting_keys::TrustedCertificates;

        Settings::setValue(QLatin1String(trustKey), QString());
        TransferRun untrusted(heads);
        QSignalSpy untrustedFinished(&untrusted, &TransferRun::finished);
        QCOMPARE(untrusted.start(), QString());
        QVERIFY(untrustedFinished.wait(10000));
        QCOMPARE(untrusted.acceptedCount(), 0);
        QCOMPARE(server.requests().size(), 0);
        QCOMPARE(untrusted.failures().size(), 1);
        QVERIFY2(untrusted.failures().first().reason.contains(QStringLiteral(u"مورد اعتماد اين رايانه نيست")),
                 qPrintable(untrusted.failures().first().reason));
        QVERIFY(untrusted.failureSummary().contains(server.url()));
        QCOMPARE(rowCount(QStringLiteral("insurers_HIXSENT")), 0);

        Settings::setValue(QLatin1String(trustKey), folder.filePath(QStringLiteral("missing.pem")));
        TransferRun noFile(heads);
        QVERIFY(noFile.start().contains(QStringLiteral(u"پيدا نشد")));
        QVERIFY(!noFile.isRunning());

        Settings::setValue(QLatin1String(trustKey), server.certificateFile());
        TransferRun trusted(heads);
        QSignalSpy trustedFinished(&trusted, &TransferRun::finished);
        QCOMPARE(trusted.start(), QString());
        QVERIFY(trustedFinished.wait(10000));
        QCOMPARE(trusted.acceptedCount(), 1);
        QVERIFY(trusted.failures().isEmpty());
        QCOMPARE(server.requests().size(), 1);
        Settings::setValue(QLatin1String(trustKey), QString());
    }

    void standInGenerator()
    {
        DbFixture db;
        setTransferIdentifierGenerator(nullptr);
        const auto generator = transferIdentifierGenerator();
        QVERIFY(generator->isStandIn());
        QCOMPARE(generator->encrypt("1", "2"), std::nullopt);
        Settings::setValue(QLatin1String(transfer_identifier_keys::Key), QStringLiteral("k"));
        const auto a = generator->encrypt("20201105090703045", "77");
        QVERIFY(a && a->size() == 64);
        QCOMPARE(generator->encrypt("20201105090703045", "77"), a);
        QVERIFY(generator->encrypt("20201105090703046", "77") != a);
    }

private:
    std::shared_ptr<ScriptedGenerator> m_generator;
};

TARVAN_TEST(PrescriptionTransferTest)

} // namespace prescription_transfer_test
} // namespace

#include "prescription_transfer_test.moc"
