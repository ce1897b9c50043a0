// SPDX-License-Identifier: GPL-3.0-or-later
#include "data_fixture.h"
#include "db/database.h"
#include "db_fixture.h"
#include "dispensing/token_clock.h"
#include "dispensing/windows/dispensing_window.h"
#include "dispensing/windows/prescriber_part.h"
#include "dispensing/windows/ui_dispensing_window.h"
#include "insurers/social_security_client.h"
#include "insurers/social_security_settings.h"
#include "insurers/windows/social_security_developer_part.h"
#include "insurers/windows/social_security_lines.h"
#include "insurers/windows/social_security_token_wait.h"
#include "insurers/windows/social_security_window.h"
#include "platform/social_security_service.h"
#include "shell/guess_delay.h"
#include "shell/messages.h"
#include "shell/session.h"
#include "test_helpers.h"
#include "test_registry.h"
#include "ui_social_security_window.h"

#include <QApplication>
#include <QBrush>
#include <QLabel>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>
#include <memory>

using namespace tarvan;
using namespace tarvan::insurers;
using tarvan::dispensing::PrescriberPart;
using tarvan::dispensing::TokenClock;
using tarvan::test::DbFixture;

namespace {

const QString Operator = QStringLiteral("a b");
const QString SocialPlan = QStringLiteral(u"تامين اجتماعي-بيماران عادي");
const QString Patient = QStringLiteral("0012345678");

// A service that knows the pharmacy, one prescription and its two lines.
const QByteArray GoodService = R"({
  "TokenFetch": [{"match": {"username": "ph", "password": "pw", "softwareClientId": "ci",
                            "softwareClientSecret": "cs"}, "result": {"token": "TK"}},
                 {"error": "bad user"}],
  "GetHeadPrescsAddTrackingCode": [
      {"match": {"TrackingCode": "555", "Token": "TK"}, "result": {"Heads": [
          {"HeadEprscId": "H1", "prescDate": "14030301", "docId": "0000004567", "docSpec": "GP",
           "doctorFirstName": "Reza", "doctorLastName": "Karimi", "doctorFullName": "Reza Karimi",
           "patientFirstName": "Ali", "patientLastName": "Ahmadi", "custName": "Clinic",
           "IsSpecialPatient": "0", "comments": "note", "RegStatus": "1"},
          {"HeadEprscId": "H2"}]}},
      {"match": {"TrackingCode": "000"}, "result": {"Count": 0, "Heads": []}},
      {"match": {"TrackingCode": "777"}, "result": {"Heads": [{"HeadEprscId": "REFUSED"}]}},
      {"status": 0, "error": "no head", "warning": ""}],
  "GetDetailsOfPresc": [
      {"match": {"HeadEprscId": "H1", "Token": "TK"}, "result": {"Lines": [
          {"HeadId": "L1", "DrugInfo": {"DrugCode": "40001", "DrugName": "A", "InsuranceStatus": "1",
           "MaxDrugPrice": "100", "RequiresBarcodeInquiry": "0"}, "TotalNumber": "2", "AvailableCount": "2"},
          {"HeadId": "L2", "DrugInfo": {"DrugCode": "40002", "DrugName": "B", "InsuranceStatus": "0",
           "MaxDrugPrice": "50", "RequiresBarcodeInquiry": "0"}, "TotalNumber": "1", "AvailableCount": "1"}]}},
      {"status": 2, "error": "E", "warning": "W"}]
})";

// The same service, with the registration road: unit codes, registration, removal, the
// one-time code and one look-up.
QByteArray registrationService()
{
    QByteArray script = GoodService;
    script.chop(script.size() - script.lastIndexOf('}'));
    script += R"(,
  "InquiryBarcode": [
      {"match": {"Identifier": "REFUSEDREFUSEDREFUSE"}, "status": 0, "error": "used", "warning": ""},
      {"match": {"Identifier": "89012345678901234567"}, "result": "PID-38\nmore"},
      {"result": "PID-20\nmore"}],
  "ReactivationBarcode": [{"match": {"PrescriptionId": "PID-20"}, "result": "ok"},
                          {"status": 0, "error": "no", "warning": ""}],
  "PostDrugOtp": [{"match": {"PatientMobile": "0", "HeadId": "H1"}, "status": 0, "error": "bad mobile", "warning": ""},
                  {"match": {"PatientMobile": "09121234567", "HeadId": "H1"}, "result": "sent"}],
  "PostPresc": [{"match": {"ElectronicPrescHead": "H1"}, "status": 0, "error": "", "warning": "check",
                 "result": {"RequestId": "", "TemporarySubmittingCode": "TMP",
                            "Items": [{"DrugCode": "40001", "Franshiz": "30.5", "ItemIsnotePatient": "2468.5",
                                       "SumIsnotePatient": "140"}]}}],
  "PostPrescWithWarnings": [{"match": {"TemporarySubmittingCode": "TMP"},
                 "result": {"RequestId": "R1", "Regdate": "1403/03/01", "PhaRequestPrice": "200",
                            "IsNotePatient": "60", "TemporarySubmittingCode": "TMP",
                            "Items": [{"DrugCode": "40001", "Franshiz": "30", "SumIsnotePatient": "140"}]}}],
  "RemovePresc": [{"match": {"RequestId": "R1"}, "result": "removed"}],
  "GetDrugInstruction": [{"result": {"Count": 0}}]
})";
    return script;
}

social_security::LocalSocialSecurityService &service()
{
    return *social_security::socialSecurityService();
}

QStringList operationsCalled()
{
    QStringList names;
    for (const RecordedCall &call : service().calls())
        names << call.operation;
    return names;
}

qint64 rows(const char *table, const QString &op)
{
    return db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"%1\" WHERE \"OPRATO\" = ?").arg(QString::fromLatin1(table)),
                      {op})
        .toLongLong();
}

} // namespace

// The social-security window opened from the dispensing window, on a scripted stand-in.
class SocialSecurityWindowTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<DbFixture> m_db;
    std::unique_ptr<TForm29> m_dispensing;
    QStringList m_told;
    qint64 m_now = 0;

    Ui::TForm29 *d() const { return m_dispensing->ui(); }
    Ui::TForm148 *s() const { return Form148()->ui(); }
    PrescriberPart *clock() const { return m_dispensing->part<PrescriberPart>(); }

    void open(test::Engine engine = test::Engine::SQLite, const QByteArray &script = GoodService)
    {
        m_dispensing.reset();
        m_db.reset();
        m_db = std::make_unique<DbFixture>(engine);
        Session::instance().signIn(QString(), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("ab"),
                                   QStringLiteral("2"));
        writeSocialCredential(SocialCredential::Username, QStringLiteral(" ph "));
        writeSocialCredential(SocialCredential::Password, QStringLiteral("pw "));
        writeSocialCredential(SocialCredential::ClientId, QStringLiteral("ci"));
        writeSocialCredential(SocialCredential::ClientSecret, QStringLiteral(" cs"));
        service().setScript(script);
        socialSecurityClient().forgetToken();
        m_dispensing = std::make_unique<TForm29>();
        m_now = 0;
        clock()->setTokenClock(TokenClock([this] { return m_now; }));
        d()->Edit47->setText(SocialPlan);
        d()->MaskEdit20->setText(QStringLiteral("56789"));
        d()->MaskEdit33->setText(QStringLiteral("14030215"));
        d()->MaskEdit18->setText(Patient);
        m_dispensing->show();
        m_dispensing->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_dispensing.get()));
        QCOMPARE(d()->Edit8->text(), Operator);
        m_told.clear();
    }

    // Ctrl+D in the dispensing window, then the start-up and its token check.
    void startSocialWindow()
    {
        m_dispensing->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_dispensing.get()));
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : m_dispensing.get(), Qt::Key_D,
                        Qt::ControlModifier);
        QTRY_VERIFY(Form148()->isVisible());
        QTRY_VERIFY(!Form148()->Timer1->isActive() && !Form148()->Timer2->isActive()
                    && !Form147()->Timer1->isActive() && !Form147()->isVisible());
        Form148()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form148()));
    }

    // The label reads "0" from the fetch until the clock's first count shows.
    QString tokenLabel() const
    {
        const QString shown = d()->Label293->text();
        return shown == QLatin1String("0") ? shown : QString::number(clock()->tokenCount());
    }

    int tokenFetches() const { return int(operationsCalled().count(QStringLiteral("TokenFetch"))); }

    void typeAndEnter(QLineEdit *box, const QString &text)
    {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }

    // A key typed in the social-security window, where its focus is.
    void press(Qt::Key key)
    {
        // A service call's wait window hands the keyboard back when it closes.
        Form148()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form148()));
        QWidget *focus = Form148()->focusWidget();
        QTest::keyClick(focus ? focus : s()->Edit2, key);
    }

    SocialLinesModel *lines() const { return qobject_cast<SocialLinesModel *>(s()->DBGrid1->model()); }

private slots:
    void initTestCase()
    {
        Messages::setHandler([this](const Messages::Request &r) {
            m_told << r.text;
            return true;
        });
    }

    void cleanup()
    {
        if (Form148()->isVisible())
            Form148()->Button26Click();
        Form147()->hide();
        Form148()->setSide(nullptr);
        m_dispensing.reset();
        m_db.reset();
        service().setScript({});
    }

    void startUpPreparesTheWorkAreaAndFetchesTheTokenOnce_data() { test::addEngineRows(); }
    void startUpPreparesTheWorkAreaAndFetchesTheTokenOnce()
    {
        open(test::engineFromData());
        const qint64 item = test::stockedItem(QStringLiteral("drug"), {});
        test::setItem(item, QStringLiteral("\"COD5\" = '40001'"));
        for (const QString &op : {Operator, QStringLiteral("a bc")}) {
            db::exec(QStringLiteral("INSERT INTO \"C\" (\"COD1\", \"NAME1\", \"NAMBER\", \"OPRATO\") VALUES (?, 'x', 1, ?)"),
                     {item, op});
            db::exec(QStringLiteral("INSERT INTO \"taminbarcod\" (\"Identifier\", \"OPRATO\") VALUES ('u', ?)"), {op});
        }
        s()->E_HeadEprscId->setText(QStringLiteral("kept"));
        s()->EpatientFirstName->setText(QStringLiteral("old"));

        startSocialWindow();

        QCOMPARE(m_told, QStringList());
        QCOMPARE(tokenFetches(), 1);
        const QVariantMap sent = service().calls().first().inputs;
        QCOMPARE(sent.value(QStringLiteral("username")).toString(), QStringLiteral("ph"));
        QCOMPARE(sent.value(QStringLiteral("password")).toString(), QStringLiteral("pw"));
        QCOMPARE(sent.value(QStringLiteral("softwareClientSecret")).toString(), QStringLiteral("cs"));
        QVERIFY(clock()->tokenFresh());
        QCOMPARE(d()->Label293->text(), tokenLabel());
        QCOMPARE(s()->dEocId->text(), QStringLiteral("0000056789"));
        QVERIFY(!d()->MaskEdit33->text().isEmpty());
        QCOMPARE(s()->EprescDate->text(), d()->MaskEdit33->text());
        QVERIFY(!s()->Button24->isHidden());
        QCOMPARE(s()->EpatientFirstName->text(), QString());
        QCOMPARE(s()->E_HeadEprscId->text(), QStringLiteral("kept"));
        QCOMPARE(s()->Edit3->text(), QStringLiteral("0"));
        QCOMPARE(s()->Edit20->text(), QStringLiteral("0"));
        QCOMPARE(s()->Edit21->text(), Patient);
        QCOMPARE(s()->E_username->text(), QStringLiteral(" ph "));
        QCOMPARE(s()->E_SoftwareClientSecret->text(), QStringLiteral(" cs"));
        QCOMPARE(lines()->rowCount(), 1);
        QCOMPARE(rows("taminbarcod", Operator), 0);
        QCOMPARE(rows("taminbarcod", QStringLiteral("a bc")), 1);
        QVERIFY(s()->lblStandIn->isVisible());

        // A second opening while the token is fresh fetches none; "توکن" fetches one
        // without touching the age.
        m_now = 100 * TokenClock::CountMs;
        Form148()->Button26Click();
        startSocialWindow();
        QCOMPARE(tokenFetches(), 1);
        QTest::mouseClick(s()->Button1, Qt::LeftButton);
        QTRY_COMPARE(tokenFetches(), 2);
        QCOMPARE(clock()->tokenCount(), 101);

        // Stale after 7000 counts: the next opening fetches again.
        m_now = 7000 * TokenClock::CountMs;
        QVERIFY(!clock()->tokenFresh());
        Form148()->Button26Click();
        startSocialWindow();
        QCOMPARE(tokenFetches(), 3);
        QVERIFY(clock()->tokenFresh());
        QCOMPARE(d()->Label293->text(), tokenLabel());
    }

    void tokenRefusalsAndTheDispensingTokenButton()
    {
        open();
        writeSocialCredential(SocialCredential::Username, QStringLiteral("nobody"));
        startSocialWindow();
        QCOMPARE(m_told, QStringList{QStringLiteral(u"ارور: bad user")});
        // The clock runs whatever the fetch said; "توکن" fetches again.
        QVERIFY(clock()->tokenFresh());
        QVERIFY(socialSecurityClient().token().isEmpty());
        Form148()->Button26Click();
        QTRY_VERIFY(m_dispensing->isVisible());
        d()->Panel74->show();
        QTest::mouseClick(d()->Button151, Qt::LeftButton);
        QTRY_COMPARE(tokenFetches(), 2);
        QVERIFY(d()->Panel74->isHidden());
    }

    void credentialsPanelLocksAndSaves()
    {
        open();
        // Over-the-counter sales have no prescription date and no paper road.
        d()->Edit47->setText(QStringLiteral("OTC"));
        startSocialWindow();
        QCOMPARE(s()->EprescDate->text(), QString());
        QVERIFY(s()->Button24->isHidden());
        QTest::mouseClick(s()->Button3, Qt::LeftButton);
        QVERIFY(s()->Panel1->isVisible());
        typeAndEnter(s()->Edit1, QStringLiteral("51846295 "));
        QVERIFY(s()->E_username->isReadOnly());
        QTest::qWait(GuessDelayFirstMs + 100); // a wrong code makes the next try wait
        typeAndEnter(s()->Edit1, QStringLiteral("51846295"));
        QVERIFY(!s()->E_username->isReadOnly());
        QVERIFY(!s()->E_SoftwareClientSecret->isReadOnly());
        QCOMPARE(s()->E_Password->echoMode(), QLineEdit::Password);
        QCOMPARE(s()->E_SoftwareClientSecret->echoMode(), QLineEdit::Password);

        s()->E_SoftwareClientSecret->setFocus();
        s()->E_SoftwareClientSecret->selectAll();
        QTest::keyClicks(s()->E_SoftwareClientSecret, QStringLiteral("new-secret"));
        QTest::keyClick(s()->E_SoftwareClientSecret, Qt::Key_Tab);
        QCOMPARE(readSocialCredentials().clientSecret, QStringLiteral("new-secret"));
        QVERIFY(!db::scalar(QStringLiteral("SELECT \"E_SoftwareClientSecret\" FROM \"tamintoken\""))
                     .toString()
                     .contains(QStringLiteral("new-secret")));

        s()->Edit1->setFocus();
        QTest::keyClick(s()->Edit1, Qt::Key_X);
        QVERIFY(s()->E_username->isReadOnly());
        QTest::mouseClick(s()->Button2, Qt::LeftButton);
        QVERIFY(s()->Panel1->isHidden());
    }

    void fetchByTrackingCode_data() { test::addEngineRows(); }
    void fetchByTrackingCode()
    {
        open(test::engineFromData());
        const qint64 item = test::stockedItem(QStringLiteral("drug"), {});
        test::setItem(item, QStringLiteral("\"COD5\" = '40001', \"SALE1\" = 120"));
        db::exec(QStringLiteral("INSERT INTO \"C\" (\"COD1\", \"NAME1\", \"NAMBER\", \"OPRATO\") VALUES (?, 'x', 1, ?)"),
                 {item, Operator});
        startSocialWindow();
        QCOMPARE(lines()->rowCount(), 1);

        // Letters in the tracking code: a message and no call.
        service().clearCalls();
        typeAndEnter(s()->Edit2, Patient);
        QCOMPARE(QApplication::focusWidget(), s()->Edit24);
        typeAndEnter(s()->Edit24, QStringLiteral("55a"));
        QCOMPARE(m_told.size(), 1);
        QCOMPARE(operationsCalled(), QStringList());
        QCOMPARE(lines()->rowCount(), 1);

        // Count 0: a message and no line fetch.
        m_told.clear();
        typeAndEnter(s()->Edit24, QStringLiteral("000"));
        QCOMPARE(m_told.size(), 1);
        QCOMPARE(operationsCalled(), QStringList{QStringLiteral("GetHeadPrescsAddTrackingCode")});
        QCOMPARE(lines()->rowCount(), 1);

        // A refused line fetch keeps the carried lines and unit codes.
        m_told.clear();
        db::exec(QStringLiteral("INSERT INTO \"taminbarcod\" (\"Identifier\", \"OPRATO\") VALUES ('u', ?)"), {Operator});
        typeAndEnter(s()->Edit24, QStringLiteral("777"));
        QCOMPARE(m_told, QStringList{QStringLiteral(u"ارور: E\n\nهشدار: W")});
        QCOMPARE(s()->EHeadEprscId->text(), QStringLiteral("REFUSED"));
        QCOMPARE(rows("taminc2", Operator), 1);
        QCOMPARE(rows("taminbarcod", Operator), 1);
        QCOMPARE(s()->Edit20->text(), QStringLiteral("0"));

        // The prescription: the header from the first head, the lines priced.
        m_told.clear();
        typeAndEnter(s()->Edit24, QStringLiteral("555"));
        QCOMPARE(m_told, QStringList());
        const QList<RecordedCall> calls = service().calls();
        QCOMPARE(calls.at(calls.size() - 2).inputs.value(QStringLiteral("NationalCode")).toString(), Patient);
        QCOMPARE(calls.last().inputs.value(QStringLiteral("HeadEprscId")).toString(), QStringLiteral("H1"));
        QCOMPARE(s()->EHeadEprscId->text(), QStringLiteral("H1"));
        QCOMPARE(s()->E_HeadEprscId->text(), QStringLiteral("H1"));
        QCOMPARE(s()->dEocId->text(), QStringLiteral("0000004567"));
        QCOMPARE(s()->EprescDate->text(), QStringLiteral("14030301"));
        QCOMPARE(s()->EdoctorFullName->text(), QStringLiteral("Reza Karimi"));
        QCOMPARE(s()->EpatientLastName->text(), QStringLiteral("Ahmadi"));
        QCOMPARE(s()->mcomments->toPlainText(), QStringLiteral("note"));
        QCOMPARE(s()->Edit20->text(), QStringLiteral("1"));
        QCOMPARE(rows("taminbarcod", Operator), 0);
        QCOMPARE(lines()->rowCount(), 2);
        const SocialLine &notCovered = lines()->lines().at(1);
        QCOMPARE(notCovered.value("RequestedCount").toDouble(), 0.0);
        QCOMPARE(lines()->data(lines()->index(1, 0), Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::red));
        QCOMPARE(lines()->data(lines()->index(0, 0), Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::black));
        QCOMPARE(lines()->lines().at(0).value("PhaDrugPrice").toLongLong(), 120);
        QCOMPARE(lines()->lines().at(0).value("ASD").toString(), QStringLiteral("70"));

        // Emptying the national code empties the tracking code.
        s()->Edit2->setFocus();
        s()->Edit2->selectAll();
        QTest::keyClick(s()->Edit2, Qt::Key_Backspace);
        QCOMPARE(s()->Edit24->text(), QString());
    }

    void countEditedInTheGridAndTotals()
    {
        open();
        startSocialWindow();
        typeAndEnter(s()->Edit2, Patient);
        typeAndEnter(s()->Edit24, QStringLiteral("555"));
        db::exec(QStringLiteral("UPDATE \"taminc2\" SET \"SALTOT\" = 200, \"DRTOTA\" = 140, \"SAHMBE\" = 60, \"TTY\" = 5"));
        QTest::mouseClick(s()->Button15, Qt::LeftButton);
        QCOMPARE(s()->TotalPrice->text(), QStringLiteral("200"));
        QCOMPARE(s()->TotalOrganisation->text(), QStringLiteral("140"));

        // The first line's count typed in the grid and saved with Enter.
        const int column = 2; // "تحويل"
        QCOMPARE(lines()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral(u"تحويل"));
        s()->DBGrid1->setFocus();
        s()->DBGrid1->setCurrentIndex(lines()->index(0, column));
        QTest::keyClick(s()->DBGrid1, Qt::Key_F2);
        auto *editor = s()->DBGrid1->findChild<QLineEdit *>();
        QVERIFY(editor);
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, QStringLiteral("0"));
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_COMPARE(lines()->lines().at(0).value("RequestedCount").toDouble(), 0.0);
        QTest::mouseClick(s()->Button15, Qt::LeftButton);
        QCOMPARE(s()->TotalPrice->text(), QStringLiteral("0"));
    }

    // F8, a table of scans typed and entered, the list, the double click and a reactivation.
    void unitCodesFromScans()
    {
        open(test::Engine::SQLite, registrationService());
        startSocialWindow();
        typeAndEnter(s()->Edit2, Patient);
        typeAndEnter(s()->Edit24, QStringLiteral("555"));
        QCOMPARE(lines()->rowCount(), 2);
        const qint64 firstLine = lines()->lines().at(0).key;
        s()->DBGrid1->setFocus();
        QTest::keyClick(s()->DBGrid1, Qt::Key_F8);
        QVERIFY(s()->Panel8->isVisible());
        QTRY_COMPARE(Form148()->focusWidget(), s()->Edit6);
        QCOMPARE(s()->DBEdit4->text(), QStringLiteral("A"));

        const QString digits = QStringLiteral("0123456789").repeated(4);
        const auto scan = [&](const QString &text) {
            m_told.clear();
            service().clearCalls();
            typeAndEnter(s()->Edit6, text);
            QTRY_COMPARE(Form148()->focusWidget(), s()->Edit7);
            typeAndEnter(s()->Edit7, QStringLiteral("1"));
        };
        // Lengths that hold no unit code: no call, no word, the length shown.
        for (const int length : {19, 21, 34}) {
            scan(digits.left(length));
            QCOMPARE(operationsCalled(), QStringList());
            QCOMPARE(m_told, QStringList());
            QCOMPARE(s()->Label38->text(), QString::number(length));
        }
        // 20 characters as they are, then 38 cut to characters 19 to 38.
        scan(digits.left(20));
        QCOMPARE(service().calls().first().inputs.value(QStringLiteral("Identifier")).toString(), digits.left(20));
        QCOMPARE(m_told, QStringList{QStringLiteral(u"بارکد با موفقيت استعلام گرديد")});
        QCOMPARE(s()->Edit6->text(), QString());
        QTRY_COMPARE(Form148()->focusWidget(), s()->Edit6);
        scan(digits.left(38));
        const QVariantMap sent = service().calls().first().inputs;
        QCOMPARE(sent.value(QStringLiteral("Identifier")).toString(), QStringLiteral("89012345678901234567"));
        QCOMPARE(sent.value(QStringLiteral("DrugCode")).toString(), QStringLiteral("40001"));
        QCOMPARE(sent.value(QStringLiteral("HeadEprscId")).toString(), QStringLiteral("H1"));
        QCOMPARE(sent.value(QStringLiteral("BarcodeCount")).toString(), QStringLiteral("1"));
        QCOMPARE(s()->E_PrescriptionId->text(), QStringLiteral("PID-38"));
        QCOMPARE(s()->DBGrid3->model()->rowCount(), 2);
        QCOMPARE(s()->DBGrid3->currentIndex().row(), 1);
        QSqlQuery q = db::exec(QStringLiteral("SELECT \"HeadEprscId\", \"DrugCode\", \"Identifier\", \"s2\", "
                                              "\"BarcodeCount\", \"b1\", \"s7\", \"OPRATO\" FROM \"taminbarcod\" "
                                              "ORDER BY \"PRIMAR\" DESC"));
        QVERIFY(q.next());
        const QVariantList row{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                               q.value(3).toString(), q.value(4).toDouble(), q.value(5).toLongLong(),
                               q.value(6).toString(), q.value(7).toString()};
        QCOMPARE(row, (QVariantList{QStringLiteral("H1"), QStringLiteral("40001"),
                                    QStringLiteral("89012345678901234567"), QStringLiteral("89012345678901234567"),
                                    1.0, firstLine, QStringLiteral("PID-38"), Operator}));
        q.finish();

        // A refusal keeps the rows and leaves the code in the box.
        scan(QStringLiteral("REFUSEDREFUSEDREFUSE"));
        QCOMPARE(m_told, QStringList{QStringLiteral(u"ارور: used\n\nهشدار: ")});
        QCOMPARE(rows("taminbarcod", Operator), 2);
        QCOMPARE(s()->Edit6->text(), QStringLiteral("REFUSEDREFUSEDREFUSE"));

        // A double click takes the row's identifier; the reactivation deletes only that row.
        const QRect first = s()->DBGrid3->visualRect(s()->DBGrid3->model()->index(0, 0));
        QTest::mouseClick(s()->DBGrid3->viewport(), Qt::LeftButton, {}, first.center());
        QTest::mouseDClick(s()->DBGrid3->viewport(), Qt::LeftButton, {}, first.center());
        QCOMPARE(s()->E_PrescriptionId->text(), QStringLiteral("PID-20"));
        m_told.clear();
        QTest::mouseClick(s()->Button22, Qt::LeftButton);
        QCOMPARE(m_told, QStringList{QStringLiteral(u"بارکد با موفقيت فعال گرديد")});
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"s7\" FROM \"taminbarcod\"")).toString(), QStringLiteral("PID-38"));
        QCOMPARE(rows("taminbarcod", Operator), 1);
        QCOMPARE(s()->DBGrid3->model()->rowCount(), 1);
    }

    // The one-time code, F1 refused with warnings, F4, the archive and its removal.
    void registrationRoad_data() { test::addEngineRows(); }
    void registrationRoad()
    {
        open(test::engineFromData(), registrationService());
        startSocialWindow();
        typeAndEnter(s()->Edit2, Patient);
        typeAndEnter(s()->Edit24, QStringLiteral("555"));

        // "ارسال همراه  OTP" with the start-up's "0", then with a mobile typed.
        m_told.clear();
        QTest::mouseClick(s()->Button51, Qt::LeftButton);
        QCOMPARE(m_told, QStringList{QStringLiteral(u"ارور: bad mobile\n\nهشدار: ")});
        QCOMPARE(s()->E_PatientMobile->text(), QStringLiteral("0"));
        QCOMPARE(s()->E_HeadId->text(), QStringLiteral("H1"));
        s()->Edit3->setFocus();
        s()->Edit3->selectAll();
        QTest::keyClicks(s()->Edit3, QStringLiteral("09121234567"));
        m_told.clear();
        QTest::mouseClick(s()->Button51, Qt::LeftButton);
        QCOMPARE(m_told, QStringList{QStringLiteral(u"شماره همراه باموفقيت ارسال گرديد")});
        QCOMPARE(s()->RE_Log->toPlainText(), QStringLiteral("sent"));

        // F1: refused with warnings, the amounts written, the temporary code kept.
        m_told.clear();
        press(Qt::Key_F1);
        QCOMPARE(m_told.size(), 1);
        QVERIFY(m_told.first().contains(QStringLiteral("check")));
        QCOMPARE(s()->E_TemporarySubmittingCode->text(), QStringLiteral("TMP"));
        QCOMPARE(s()->Edit3->text(), QString());
        QCOMPARE(s()->Edit4->text(), QString());
        QCOMPARE(lines()->lines().at(0).value("ASD").toString(), QStringLiteral("30/5"));
        QCOMPARE(lines()->lines().at(0).value("SAHMSA").toLongLong(), 2468);
        QVERIFY(s()->Panel10->isHidden());
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"taminc2save\"")).toLongLong(), 0);

        // F4 registers with that code.
        m_told.clear();
        press(Qt::Key_F4);
        QCOMPARE(m_told, QStringList());
        QVERIFY(s()->Panel10->isVisible());
        QCOMPARE(s()->RichEdit1->toPlainText(), QStringLiteral(u"نسخه باموفقيت ثبت گرديد\nثبت:R1"));
        QTRY_COMPARE(Form148()->focusWidget(), s()->Button43);
        QCOMPARE(s()->E_RequestId->text(), QStringLiteral("R1"));
        QCOMPARE(s()->Edit18->text(), QStringLiteral("1403/03/01"));
        QCOMPARE(s()->TotalPrice->text(), QStringLiteral("200"));
        QTest::mouseClick(s()->Button38, Qt::LeftButton);
        QVERIFY(s()->Panel10->isHidden());

        // The archive: found by its request id, its account and tracking code shown.
        QTest::mouseClick(s()->Button37, Qt::LeftButton);
        QVERIFY(s()->Panel11->isVisible());
        QVERIFY(s()->DBGrid1->isHidden());
        QTRY_COMPARE(Form148()->focusWidget(), s()->Edit11);
        typeAndEnter(s()->Edit12, QStringLiteral("R1"));
        QCOMPARE(s()->Edit19->text(), QStringLiteral("1"));
        QCOMPARE(s()->DBEdit13->text(), QStringLiteral("555"));
        QVERIFY(s()->DBRichEdit1->toPlainText().startsWith(QStringLiteral("RequestId:")));
        typeAndEnter(s()->Edit12, QStringLiteral("R9"));
        QCOMPARE(s()->Edit19->text(), QStringLiteral("0"));
        typeAndEnter(s()->Edit15, QStringLiteral("4567"));
        QCOMPARE(s()->Edit19->text(), QStringLiteral("1"));

        // Its removal.
        m_told.clear();
        QTest::mouseClick(s()->Button41, Qt::LeftButton);
        QCOMPARE(m_told, QStringList{QStringLiteral(u"نسخه با موفقيت حذف شد")});
        QCOMPARE(s()->RichEdit1->toPlainText(), QStringLiteral("removed\nStatus:1\nWarning:\nError:"));
        QTRY_COMPARE(Form148()->focusWidget(), s()->Button38);
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"taminc2save\"")).toLongLong(), 0);
        QTest::mouseClick(s()->Button40, Qt::LeftButton);
        QVERIFY(s()->Panel11->isHidden());
        QVERIFY(s()->DBGrid1->isVisible());
    }

    void developerButtonsNeedTheRight()
    {
        open(test::Engine::SQLite, registrationService());
        startSocialWindow();
        int asked = 0;
        Form148()->setAccessCodePrompt([&] {
            ++asked;
            return std::optional<QString>(QStringLiteral("wrong"));
        });
        service().clearCalls();
        press(Qt::Key_F6);
        QCOMPARE(asked, 1);
        QVERIFY(s()->Panel2->isHidden());
        QTest::mouseClick(s()->Button33, Qt::LeftButton);
        Form148()->developer()->Button33Click();
        QCOMPARE(operationsCalled(), QStringList());

        // The developer's job code gives the right: a look-up with Count 0 logs the status only.
        Session::instance().signIn(QString(), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("ab"),
                                   QStringLiteral("1"));
        press(Qt::Key_F6);
        QVERIFY(s()->Panel2->isVisible());
        QTest::qWait(50); // the panel opens at its top first
        s()->SideScroll->ensureWidgetVisible(s()->Button33);
        QTRY_VERIFY(!s()->Button33->visibleRegion().isEmpty());
        QTest::mouseClick(s()->Button33, Qt::LeftButton);
        QCOMPARE(operationsCalled(), QStringList{QStringLiteral("GetDrugInstruction")});
        QCOMPARE(s()->RE_Log->toPlainText().split(QLatin1Char('\n')),
                 (QStringList{QStringLiteral("Status:1"), QStringLiteral("Warning:"), QStringLiteral("Error:")}));
        Form148()->setAccessCodePrompt({});
    }

    void keysFollowTheShownPanel()
    {
        open();
        startSocialWindow();
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus && focus->window() == Form148());
        QTest::keyClick(focus, Qt::Key_F7);
        QVERIFY(s()->Panel16->isVisible());
        QCOMPARE(QApplication::focusWidget(), s()->Edit53);
        s()->Panel8->show();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F9);
        QVERIFY(s()->Panel16->isHidden());
        QVERIFY(s()->Panel8->isVisible());
        s()->Edit2->setFocus();
        QTest::keyClick(s()->Edit2, Qt::Key_F9);
        QVERIFY(s()->Panel8->isHidden());
        QVERIFY(Form148()->isVisible());
        QTest::keyClick(s()->Edit2, Qt::Key_F9);
        QTRY_VERIFY(!Form148()->isVisible());
        QTRY_VERIFY(m_dispensing->isActiveWindow());
    }
};

TARVAN_TEST(SocialSecurityWindowTest)
#include "social_security_window_test.moc"
