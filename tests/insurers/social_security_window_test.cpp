// SPDX-License-Identifier: GPL-3.0-or-later
#include "data_fixture.h"
#include "db/database.h"
#include "db_fixture.h"
#include "dispensing/patient_registry.h"
#include "dispensing/token_clock.h"
#include "dispensing/windows/dispensing_window.h"
#include "dispensing/windows/links/patient_register_window.h"
#include "dispensing/windows/header/prescriber_part.h"
#include "dispensing/windows/pages/dispensing_pages.h"
#include "dispensing/windows/links/ui_patient_register_window.h"
#include "insurers/social_security_prints.h"
#include "insurers/social_security_eligibility.h"
#include "insurers/social_security_paper.h"
#include "insurers/windows/social_security_paper_part.h"
#include "insurers/plan_names.h"
#include "insurers/social_security_client.h"
#include "insurers/social_security_settings.h"
#include "insurers/windows/social_security_developer_part.h"
#include "insurers/windows/social_security_eligibility_wait.h"
#include "insurers/windows/social_security_lines.h"
#include "insurers/windows/social_security_token_wait.h"
#include "insurers/windows/social_security_window.h"
#include "insurers/windows/social_security_lines_part.h"
#include "platform/social_security_service.h"
#include "shell/guess_delay.h"
#include "shell/messages.h"
#include "shell/session.h"
#include "test_helpers.h"
#include "insurers/national_code.h"
#include "test_registry.h"
#include "window_steps.h"
#include "ui_social_security_window.h"

#include <QApplication>
#include <QBrush>
#include <QLabel>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <memory>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace social_security_window_test {

using namespace tarvan;
using namespace tarvan::insurers;
using tarvan::dispensing::PrescriberPart;
using tarvan::dispensing::TokenClock;
using tarvan::test::DbFixture;

const QString Operator = QStringLiteral("a b");
const QString SocialPlan = QStringLiteral(u"تامين اجتماعي-بيماران عادي");
const QString Patient = QStringLiteral("0012345687");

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

// The good service with more operations: `more` is their JSON members.
QByteArray serviceWith(const char *more)
{
    QByteArray script = GoodService;
    script.chop(script.size() - script.lastIndexOf('}'));
    return script + ",\n" + more + "\n}";
}

// The same service, with the registration road: unit codes, registration, removal, the
// one-time code and one look-up.
QByteArray registrationService()
{
    return serviceWith(R"(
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
  "GetDrugInstruction": [{"result": {"Count": 0}}])");
}

// The same service, with the paper registration's answers.
QByteArray paperService()
{
    return serviceWith(R"(
  "PostNonElectronicPresc": [
      {"match": {"NationalCode": "0099999999"}, "status": 0, "error": "refused", "warning": ""},
      {"result": {"Lines": [{"HeadId": "P1", "DrugInfo": {"DrugCode": "40001", "DrugForm": "TAB",
          "MaxDrugPrice": "100", "InsuranceStatus": "1", "IsInDoctorSpecialty": "1", "RequiresBarcodeInquiry": "0",
          "NeededToHaveFile": "0", "HospitalDrug": "0", "MaxAge": "0", "MaxCount": "2"},
          "TotalNumber": "3", "AvailableCount": "1", "DrugInstruction": "d"}]}}])");
}

// The same service, with the eligibility answers.
QByteArray eligibilityService()
{
    return serviceWith(R"(
  "PatientInfo": [
      {"match": {"NationalCode": "0012345687"}, "result": {"firstName": "Ali", "lastName": "Ahmadi",
       "birthDate": "13650412", "trackingCode": "77", "hasHealthDeserve": "true"}},
      {"match": {"NationalCode": "0012345679"}, "result": {"firstName": "Sara", "lastName": "Rad",
       "birthDate": "13700101", "trackingCode": "78", "hasHealthDeserve": "True"}},
      {"match": {"NationalCode": "0000000001"}, "result": {"firstName": "Bad", "lastName": "Date",
       "birthDate": "1365041", "hasHealthDeserve": "true"}},
      {"status": 0, "error": "E", "warning": "W", "result": {"problems": [
          {"Code": "404", "problemType": "patient", "section": "S", "description": "none", "technicalInfo": "T"}]}}])");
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

// The social-security window opened from the dispensing window, on a scripted stand-in.
class SocialSecurityWindowTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<DbFixture> m_db;
    std::unique_ptr<TForm29> m_dispensing;
    QStringList m_told;
    qint64 m_now = 0;

    tarvan::dispensing::DispensingPages *d() const { return m_dispensing->pages(); }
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
        d()->Panel2->Edit47->setText(SocialPlan);
        d()->Panel17->MaskEdit20->setText(QStringLiteral("56789"));
        d()->Panel17->MaskEdit33->setText(QStringLiteral("14030215"));
        d()->Panel17->MaskEdit18->setText(Patient);
        m_dispensing->show();
        m_dispensing->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_dispensing.get()));
        QCOMPARE(d()->Panel2->Edit8->text(), Operator);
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
        const QString shown = d()->Panel1->Label293->text();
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
    void initTestCase() { test::recordMessages(m_told); }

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
        QCOMPARE(d()->Panel1->Label293->text(), tokenLabel());
        QCOMPARE(s()->dEocId->text(), QStringLiteral("0000056789"));
        QVERIFY(!d()->Panel17->MaskEdit33->text().isEmpty());
        // The visit date, shown as a date; the service and the hand-back take its digits.
        QCOMPARE(prescriptionDateDigits(s()->EprescDate->text()), d()->Panel17->MaskEdit33->text());
        QCOMPARE(s()->EprescDate->text(), shownPrescriptionDate(d()->Panel17->MaskEdit33->text()));
        QVERIFY(s()->EprescDate->text().contains(u'/'));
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
        m_told.clear();
        QTest::mouseClick(s()->Button1, Qt::LeftButton);
        QTRY_COMPARE(tokenFetches(), 2);
        QCOMPARE(clock()->tokenCount(), 101);
        // The person who pressed it is told; the openings that fetch one say nothing.
        QCOMPARE(m_told, QStringList{QStringLiteral(u"توکن تامين اجتماعي گرفته شد و براي درخواست هاي بعدي نگه داشته مي شود.")});
        m_told.clear();

        // Stale after 7000 counts: the next opening fetches again.
        m_now = 7000 * TokenClock::CountMs;
        QVERIFY(!clock()->tokenFresh());
        Form148()->Button26Click();
        startSocialWindow();
        QCOMPARE(tokenFetches(), 3);
        QVERIFY(clock()->tokenFresh());
        QCOMPARE(d()->Panel1->Label293->text(), tokenLabel());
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
        QTest::mouseClick(d()->Panel74->Button151, Qt::LeftButton);
        QTRY_COMPARE(tokenFetches(), 2);
        QVERIFY(d()->Panel74->isHidden());
    }

    void credentialsPanelLocksAndSaves()
    {
        open();
        // Over-the-counter sales have no prescription date and no paper road.
        d()->Panel2->Edit47->setText(QStringLiteral("OTC"));
        startSocialWindow();
        QCOMPARE(s()->EprescDate->text(), QString());
        QVERIFY(s()->Button24->isHidden());
        QTest::mouseClick(s()->Button3, Qt::LeftButton);
        QVERIFY(s()->Panel1->isVisible());
        typeAndEnter(s()->Edit1, QStringLiteral("51846295 "));
        QVERIFY(s()->E_username->isReadOnly());
        QVERIFY(!m_told.isEmpty());
        QCOMPARE(m_told.last(), QStringLiteral(u"کد دسترسي درست نيست؛ کادرها بسته ماندند"));
        const qsizetype told = m_told.size();
        QTest::qWait(GuessDelayFirstMs + 100); // a wrong code makes the next try wait
        typeAndEnter(s()->Edit1, QStringLiteral("51846295"));
        QVERIFY(!s()->E_username->isReadOnly());
        QCOMPARE(m_told.size(), told);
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

        // A national code whose check digit is wrong (the social-security sale would refuse
        // it): said, no call, and the cursor back in the code.
        m_told.clear();
        typeAndEnter(s()->Edit2, QStringLiteral("0012345678"));
        typeAndEnter(s()->Edit24, QStringLiteral("555"));
        QCOMPARE(m_told.size(), 1);
        QVERIFY(m_told.first().startsWith(insurers::WrongNationalCode));
        QCOMPARE(operationsCalled(), QStringList());
        QCOMPARE(QApplication::focusWidget(), s()->Edit2);
        typeAndEnter(s()->Edit2, Patient);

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
        QCOMPARE(s()->EprescDate->text(), QStringLiteral("1403/03/01"));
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

        // The next session starts without the last prescription's totals.
        QTest::mouseClick(s()->Button15, Qt::LeftButton);
        Form148()->close();
        startSocialWindow();
        for (QLineEdit *total : {s()->TotalPrice, s()->TotalOrganisation, s()->TotalInsured, s()->TotalSubsidy})
            QCOMPARE(total->text(), QString());
    }

    // A count typed in the grid waits on its line: Enter in the grid, leaving the grid or
    // moving to another line saves it; Esc in the cell drops it; a text that is no count is
    // told and leaves the line as it was.
    void typedCountWaitsForEnterOrLeaving()
    {
        open();
        startSocialWindow();
        typeAndEnter(s()->Edit2, Patient);
        typeAndEnter(s()->Edit24, QStringLiteral("555"));
        QCOMPARE(lines()->rowCount(), 2);
        const int column = 2; // "تحويل"
        const auto stored = [&](int row) {
            return db::scalar(QStringLiteral("SELECT \"RequestedCount\" FROM \"taminc2\" WHERE \"PRIMAR\" = ?"),
                              {lines()->lines().at(row).key})
                .toDouble();
        };
        const auto shown = [&](int row) { return lines()->index(row, column).data().toString(); };
        // Types into the count cell of the first line, from the grid, and leaves the cell by
        // `leaveCell`, sent to the cell's editor.
        const auto typeCount = [&](const QString &text, Qt::Key leaveCell) {
            s()->DBGrid1->setFocus();
            s()->DBGrid1->setCurrentIndex(lines()->index(0, column));
            QTest::keyClicks(s()->DBGrid1, text);
            QWidget *editor = QApplication::focusWidget();
            QVERIFY(editor && s()->DBGrid1->isAncestorOf(editor));
            QTest::keyClick(editor, leaveCell);
        };
        QCOMPARE(stored(0), 2.0);

        // Leaving the cell keeps the count on the line; Enter in the grid saves it.
        typeCount(QStringLiteral("3"), Qt::Key_Tab);
        QCOMPARE(shown(0), QStringLiteral("3"));
        QVERIFY(lines()->editing());
        QCOMPARE(stored(0), 2.0);
        QCOMPARE(QApplication::focusWidget(), s()->DBGrid1);
        QTest::keyClick(s()->DBGrid1, Qt::Key_Return);
        QCOMPARE(stored(0), 3.0);
        QVERIFY(!lines()->editing());

        // Clicking a box outside the grid saves it.
        typeCount(QStringLiteral("1"), Qt::Key_Tab);
        QCOMPARE(stored(0), 3.0);
        QTest::mouseClick(s()->Edit24, Qt::LeftButton);
        QTRY_COMPARE(QApplication::focusWidget(), s()->Edit24);
        QCOMPARE(stored(0), 1.0);

        // Moving to the next line saves it.
        typeCount(QStringLiteral("4"), Qt::Key_Tab);
        QCOMPARE(stored(0), 1.0);
        QTest::keyClick(s()->DBGrid1, Qt::Key_Down);
        QCOMPARE(s()->DBGrid1->currentIndex().row(), 1);
        QCOMPARE(stored(0), 4.0);

        // Esc in the cell drops the typed count; Enter in the cell saves at once.
        typeCount(QStringLiteral("7"), Qt::Key_Escape);
        QVERIFY(Form148()->isVisible());
        QCOMPARE(shown(0), QStringLiteral("4"));
        QTest::keyClick(s()->DBGrid1, Qt::Key_Return);
        QCOMPARE(stored(0), 4.0);
        typeCount(QStringLiteral("5"), Qt::Key_Return);
        QTRY_COMPARE(stored(0), 5.0);

        // A text that is no count is told; the line keeps its count.
        m_told.clear();
        typeCount(QStringLiteral("x"), Qt::Key_Return);
        QTRY_COMPARE(m_told, QStringList{QStringLiteral(u"تعداد تحويل بايد عددي بزرگتر يا مساوي صفر باشد")});
        QVERIFY(!lines()->editing());
        QCOMPARE(shown(0), QStringLiteral("5"));
        QCOMPARE(stored(0), 5.0);
    }

    // "text" shows the lines without the fixed line until the grid is read again, and logs
    // them into a log that holds a row.
    void textLogShowsTheLinesWithoutTheFixedLine()
    {
        open();
        startSocialWindow();
        for (const auto &[code, name] : {std::pair{"40001", "A"}, std::pair{"970095", "FIXED"}, std::pair{"40002", "B"}})
            db::exec(QStringLiteral("INSERT INTO \"taminc2\" (\"COD5\", \"NAME1\", \"RequestedCount\", \"OPRATO\") "
                                    "VALUES (?, ?, 1, ?)"),
                     {QString::fromLatin1(code), QString::fromLatin1(name), Operator});
        db::exec(QStringLiteral("INSERT INTO \"ANFOLANZA8\" (\"a1\") VALUES ('started')"));
        Form148()->lines()->reloadLines();
        const auto codes = [&] {
            QStringList out;
            for (const SocialLine &line : lines()->lines())
                out << line.value("COD5").toString();
            return out;
        };
        QCOMPARE(codes(), (QStringList{"40001", "970095", "40002"}));
        s()->DBGrid1->setCurrentIndex(lines()->index(2, 0));

        QTest::mouseClick(s()->Button48, Qt::LeftButton);
        QCOMPARE(codes(), (QStringList{"40001", "40002"}));
        QCOMPARE(s()->DBGrid1->currentIndex().row(), 0);
        const QString logged =
            db::scalar(QStringLiteral("SELECT \"a1\" FROM \"ANFOLANZA8\" WHERE \"a1\" <> 'started'")).toString();
        QVERIFY(logged.contains(QStringLiteral(u"تعداد اقلام در نسخه: 2 ")));
        QVERIFY(!logged.contains(QStringLiteral("FIXED")));

        // Pricing reads the grid again: the fixed line is back.
        QTest::mouseClick(s()->Button7, Qt::LeftButton);
        QCOMPARE(codes(), (QStringList{"40001", "970095", "40002"}));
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
        QCOMPARE(m_told, QStringList{QStringLiteral(u"ارور: used")});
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
        QCOMPARE(m_told, QStringList{QStringLiteral(u"ارور: bad mobile")});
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

    // F10 in the window: the answer in the result panel and in the dispensing window's
    // eligibility text, the birth date and the registry's age; a refusal and a birth date
    // that is not eight digits change no box.
    void eligibilityCheckInTheWindow_data() { test::addEngineRows(); }
    void eligibilityCheckInTheWindow()
    {
        open(test::engineFromData(), eligibilityService());
        startSocialWindow();
        d()->Panel17->MaskEdit10->setText(QStringLiteral("1300/01/01"));
        dispensing::Form138()->ui()->MaskEdit1->setText(QStringLiteral("1360/05/05"));
        const QString today = Session::instance().persianDate();
        const auto check = [&](const QString &nationalCode) {
            typeAndEnter(s()->Edit2, nationalCode);
            press(Qt::Key_F10);
            QVERIFY(s()->Panel10->isVisible());
            QTRY_COMPARE(Form148()->focusWidget(), s()->Button38);
            QCOMPARE(d()->Panel74->RichEdit1->toPlainText(), s()->RichEdit1->toPlainText());
        };

        // "True" is not entitled: the registry keeps its own birth date for the age.
        check(QStringLiteral("0012345679"));
        QVERIFY(s()->RichEdit1->toPlainText().endsWith(QStringLiteral(u"\n\nاستحقاق درمان :  ندارد")));
        QCOMPARE(d()->Panel17->MaskEdit10->text(), QStringLiteral("1370/01/01"));
        QCOMPARE(dispensing::Form138()->ui()->MaskEdit1->text(), QStringLiteral("1360/05/05"));
        QVERIFY(s()->Label41->isVisible());
        QCOMPARE(s()->Label41->text(), dispensing::patientAge(QStringLiteral("1360/05/05"), today).text);

        check(Patient);
        QCOMPARE(s()->RichEdit1->toPlainText(),
                 QStringLiteral(u"نام                :  Ali\n\nنام خانوادگي :  Ahmadi\n\nتاريخ تولد       :  13650412\n\n"
                                u"کد رهگيري     :   77\n\nاستحقاق درمان  :  دارد"));
        QCOMPARE(d()->Panel17->MaskEdit10->text(), QStringLiteral("1365/04/12"));
        QCOMPARE(dispensing::Form138()->ui()->MaskEdit1->text(), QStringLiteral("1365/04/12"));
        const QString age = dispensing::patientAge(QStringLiteral("1365/04/12"), today).text;
        QCOMPARE(s()->Label41->text(), age);

        check(QStringLiteral("0000000001"));
        QVERIFY(s()->RichEdit1->toPlainText().endsWith(eligibility_texts::BadBirthDate));
        QCOMPARE(d()->Panel17->MaskEdit10->text(), QStringLiteral("1365/04/12"));
        QCOMPARE(s()->Label41->text(), age);

        check(QStringLiteral("0099999999"));
        QCOMPARE(s()->RichEdit1->toPlainText(),
                 QStringLiteral("0 : Code:404\n0 : problemType:patient\n0 : section:S\n0 : none\n0 : technicalInfo:T\n"
                                "---------------------------------\nStatus:0\nWarning:W\nError:E"));
        QCOMPARE(d()->Panel17->MaskEdit10->text(), QStringLiteral("1365/04/12"));
        QCOMPARE(m_told, QStringList());

        QTest::keyClick(s()->Button38, Qt::Key_Space);
        QVERIFY(s()->Panel10->isHidden());
        QCOMPARE(s()->RichEdit1->toPlainText(), QString());
        // F9 hides the age (the unit-code panel an earlier test may have left open goes first).
        s()->Panel8->hide();
        s()->Edit2->setFocus();
        QTest::keyClick(s()->Edit2, Qt::Key_F9);
        QTRY_VERIFY(!Form148()->isVisible());
        QVERIFY(s()->Label41->isHidden());
    }

    // Esc in the dispensing window's serial box under each social-security plan: the wait
    // window, a token only when the clock has stopped, the answer on the eligibility panel.
    void silentCheckFromTheSerialBox_data() { test::addEngineRows(); }
    void silentCheckFromTheSerialBox()
    {
        open(test::engineFromData(), eligibilityService());
        // A new serial empties the birth date: the typed date comes after it.
        const auto esc = [&](const QString &plan, const QString &serial) {
            service().clearCalls();
            d()->Panel74->hide();
            d()->Panel2->Edit47->setText(plan);
            d()->Panel17->Panel18->setEnabled(true);
            d()->Panel17->MaskEdit18->setText(serial);
            d()->Panel17->MaskEdit10->setText(QStringLiteral("1300/01/01"));
            d()->Panel17->Edit9->setText(QStringLiteral("typed"));
            d()->Panel17->Edit54->setText(QStringLiteral("name"));
            d()->Panel17->MaskEdit18->setFocus();
            QTest::keyClick(d()->Panel17->MaskEdit18, Qt::Key_Escape);
        };
        const QStringList plans{plan_names::SocialNormal,          plan_names::SocialMidwife,
                                plan_names::SocialSpecial,         plan_names::SocialKidneyTransplant,
                                plan_names::SocialMs,              plan_names::SocialCancer};
        bool first = true;
        for (const QString &plan : plans) {
            esc(plan, QStringLiteral("001234568712345678"));
            QTRY_VERIFY(d()->Panel74->isVisible());
            QVERIFY(!Form146()->isVisible());
            QVERIFY(!Form148()->isVisible());
            // The token comes first only while the clock was stopped; it runs afterwards.
            QCOMPARE(operationsCalled(), first ? (QStringList{QStringLiteral("TokenFetch"), QStringLiteral("PatientInfo")})
                                               : QStringList{QStringLiteral("PatientInfo")});
            QCOMPARE(service().calls().last().inputs.value(QStringLiteral("NationalCode")).toString(), Patient);
            QVERIFY(clock()->tokenFresh());
            first = false;
            QTRY_COMPARE(QApplication::focusWidget(), d()->Panel74->Button148);
            QCOMPARE(s()->Edit9->text(), QString());
            QCOMPARE(d()->Panel17->Edit9->text(), QStringLiteral("Ali"));
            QCOMPARE(d()->Panel17->Edit54->text(), QStringLiteral("Ahmadi"));
            QCOMPARE(d()->Panel17->MaskEdit10->text(), QStringLiteral("1365/04/12"));
            QVERIFY(d()->Panel74->RichEdit1->toPlainText().endsWith(QStringLiteral(u"استحقاق درمان  :  دارد")));
            QCOMPARE(s()->RichEdit1->toPlainText(), QString());
            QTest::keyClick(d()->Panel74->Button148, Qt::Key_Space);
            QVERIFY(d()->Panel74->isHidden());
        }

        // A refusal leaves what the dispenser typed and shows why.
        esc(plan_names::SocialNormal, QStringLiteral("0099999999"));
        QTRY_VERIFY(d()->Panel74->isVisible());
        QCOMPARE(d()->Panel17->Edit9->text(), QStringLiteral("typed"));
        QCOMPARE(d()->Panel17->Edit54->text(), QStringLiteral("name"));
        QCOMPARE(d()->Panel17->MaskEdit10->text(), QStringLiteral("1300/01/01"));
        QVERIFY(d()->Panel74->RichEdit1->toPlainText().endsWith(QStringLiteral("Status:0\nWarning:W\nError:E")));
        QCOMPARE(m_told, QStringList());

        // Under another plan Esc is not this check.
        d()->Panel74->hide();
        esc(plan_names::ServicesGovernment, Patient);
        QTest::qWait(100);
        QVERIFY(!operationsCalled().contains(QStringLiteral("PatientInfo")));
        QVERIFY(d()->Panel74->isHidden());
    }

    // "انتقال به تاروان" and F9 after a fetch: the rows and the panel, the working lines, the
    // plan of quick code "5" applied once, the names of the prescription; without a fetch
    // neither touches the sale type.
    void handBackToTheDispensingWindow_data()
    {
        test::addEngineRows();
    }
    void handBackToTheDispensingWindow()
    {
        open(test::engineFromData());
        // The ordinary social-security plan answers the quick code "5".
        test::addPlan(test::quickPlan(SocialPlan, 5, QStringLiteral(u"مشترک")));
        const QString planFive = SocialPlan;
        const auto fetched = [&] {
            d()->Panel2->Edit47->setText(QStringLiteral("OTC"));
            startSocialWindow();
            typeAndEnter(s()->Edit2, Patient);
            typeAndEnter(s()->Edit24, QStringLiteral("555"));
            QCOMPARE(s()->Edit20->text(), QStringLiteral("1"));
            d()->Panel2->Edit214->clear();
            d()->Panel17->Edit380->setText(QStringLiteral("0"));
            d()->Panel73->Label287->setText(QStringLiteral("kept"));
        };

        // From the lines panel: the serial box goes on once by itself.
        fetched();
        QTest::mouseClick(s()->Button39, Qt::LeftButton);
        QTRY_VERIFY(!Form148()->isVisible());
        QTRY_COMPARE(d()->Panel2->Edit47->text(), planFive);
        QTRY_COMPARE(d()->Panel17->Edit380->text(), QStringLiteral("0"));
        QCOMPARE(d()->Panel2->Edit214->text(), QStringLiteral("5"));
        QVERIFY(d()->Panel73->isVisible());
        QCOMPARE(d()->Panel73->DBGrid27->model()->rowCount(), 2);
        QCOMPARE(d()->Panel7->Edit381->text(), QStringLiteral("T"));
        QCOMPARE(d()->Panel73->Label286->text(), Patient);
        QCOMPARE(d()->Panel73->Label288->text(), QStringLiteral("4567"));
        QCOMPARE(d()->Panel73->Label298->text(), QStringLiteral("Reza Karimi"));
        QCOMPARE(d()->Panel73->Label287->text(), QStringLiteral("14030301")); // the paper button was hidden for "OTC"
        QCOMPARE(d()->Panel17->MaskEdit20->text(), QStringLiteral("4567"));
        QCOMPARE(d()->Panel17->Edit9->text(), QStringLiteral("Ali"));
        QCOMPARE(d()->Panel17->Edit54->text(), QStringLiteral("Ahmadi"));

        // F9: the plan applied, the national-code box not asked to go on.
        fetched();
        press(Qt::Key_F9);
        QTRY_VERIFY(!Form148()->isVisible());
        QTRY_COMPARE(d()->Panel2->Edit47->text(), planFive);
        QCOMPARE(d()->Panel2->Edit214->text(), QStringLiteral("5"));
        QCOMPARE(d()->Panel17->Edit380->text(), QStringLiteral("0"));
        QCOMPARE(d()->Panel73->Label287->text(), QStringLiteral("kept"));
        QCOMPARE(d()->Panel7->Edit381->text(), QStringLiteral("T"));

        // Without a fetch nothing touches the sale type; without rows the panel hides.
        d()->Panel2->Edit47->setText(QStringLiteral("OTC"));
        startSocialWindow();
        db::exec(QStringLiteral("DELETE FROM \"PADRES\""));
        d()->Panel2->Edit214->setText(QStringLiteral("x"));
        const QString saleType = d()->Panel2->Edit47->text();
        press(Qt::Key_F9);
        QTRY_VERIFY(!Form148()->isVisible());
        QTest::qWait(50);
        QCOMPARE(d()->Panel2->Edit47->text(), saleType);
        QCOMPARE(d()->Panel2->Edit214->text(), QStringLiteral("x"));
        QVERIFY(d()->Panel73->isHidden());
        QCOMPARE(d()->Panel7->Edit381->text(), QStringLiteral("T"));
    }

    // After a registration, the result panel's button hands the registration's figures.
    void handBackFromTheResultPanel()
    {
        open(test::Engine::SQLite, registrationService());
        startSocialWindow();
        typeAndEnter(s()->Edit2, Patient);
        typeAndEnter(s()->Edit24, QStringLiteral("555"));
        press(Qt::Key_F1);
        press(Qt::Key_F4);
        QTRY_COMPARE(Form148()->focusWidget(), s()->Button43);
        d()->Panel17->Edit380->setText(QStringLiteral("0"));
        QTest::keyClick(s()->Button43, Qt::Key_Space);
        QTRY_VERIFY(!Form148()->isVisible());
        QTRY_COMPARE(d()->Panel2->Edit214->text(), QStringLiteral("5"));
        QCOMPARE(d()->Panel73->Label289->text(), QStringLiteral("R1"));
        QCOMPARE(d()->Panel73->Label287->text(), QStringLiteral("1403/03/01"));
        QCOMPARE(d()->Panel73->Label294->text(), s()->TotalOrganisation->text());
        QCOMPARE(d()->Panel17->Edit380->text(), QStringLiteral("0"));
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"ADRES10\" FROM \"PADRES\" ORDER BY \"ADRES\" LIMIT 1")).toString(),
                 socialCellText("TTY", lines()->lines().at(0).value("TTY")));
    }

    // The usage fields by their keys and boxes, F5 and the accessories panel.
    void paperPrescriptionByKeys()
    {
        open(test::Engine::SQLite, paperService());
        for (const auto &[other, zaman] : {std::pair{"3", "three times"}, std::pair{"2", "twice"}})
            db::exec(QStringLiteral("INSERT INTO \"taminzaman\" (\"other\", \"zaman\") VALUES (?, ?)"),
                     {QString::fromLatin1(other), QString::fromLatin1(zaman)});
        db::exec(QStringLiteral("INSERT INTO \"taminmeghdar\" (\"other\", \"meghdar\") VALUES ('12', 'after food')"));
        db::exec(QStringLiteral("INSERT INTO \"taminshekl\" (\"other\", \"shape\") VALUES ('S', 'shape')"));
        startSocialWindow();
        for (const auto &[code, count] : {std::pair{"40001", 2}, std::pair{"40002", 1}})
            db::exec(QStringLiteral("INSERT INTO \"taminc2\" (\"COD5\", \"NAME1\", \"RequestedCount\", \"OPRATO\") "
                                    "VALUES (?, 'x', ?, ?)"),
                     {QString::fromLatin1(code), count, Operator});
        Form148()->lines()->reloadLines();
        typeAndEnter(s()->Edit2, Patient);
        const auto column = [&](int row, const char *name) { return lines()->lines().at(row).value(name).toString(); };

        // F12 picks DOZ1 and opens the F11 list, which picks FORM1 and moves to the next line.
        QTableView *times = Form148()->paper()->DBGrid7;
        QTableView *instructions = Form148()->paper()->DBGrid6;
        press(Qt::Key_F12);
        QTRY_COMPARE(QApplication::focusWidget(), times);
        QTest::keyClick(times, Qt::Key_Down);
        QTest::keyClick(times, Qt::Key_Return);
        QVERIFY(times->isHidden());
        QCOMPARE(column(0, "DOZ1"), QStringLiteral("2"));
        QTRY_COMPARE(QApplication::focusWidget(), instructions);
        QTest::keyClick(instructions, Qt::Key_Return);
        QCOMPARE(column(0, "FORM1"), QStringLiteral("12"));
        QCOMPARE(s()->DBGrid1->currentIndex().row(), 1);
        // The shapes list writes nothing.
        QTest::mouseClick(s()->Button32, Qt::LeftButton);
        QTableView *shapes = Form148()->paper()->DBGrid5;
        QTRY_COMPARE(QApplication::focusWidget(), shapes);
        QTest::keyClick(shapes, Qt::Key_Return);
        QVERIFY(shapes->isHidden());
        QCOMPARE(column(1, "FORM1"), QString());
        // The dose text and the repeat are saved when their boxes are left.
        s()->DBEdit5->setFocus();
        QTest::keyClicks(s()->DBEdit5, QStringLiteral("half"));
        QTest::keyClick(s()->DBEdit5, Qt::Key_Tab);
        QCOMPARE(column(1, "NAME3"), QStringLiteral("half"));
        s()->DBEdit11->setFocus();
        QTest::keyClicks(s()->DBEdit11, QStringLiteral("2"));
        s()->DBGrid1->setFocus();
        QCOMPARE(column(1, "FGH"), QStringLiteral("2"));

        // F5: the lines sent with their usage, the answer written back.
        service().clearCalls();
        press(Qt::Key_F5);
        QCOMPARE(operationsCalled(), QStringList{QStringLiteral("PostNonElectronicPresc")});
        const QVariantList sent = service().calls().first().inputs.value(QStringLiteral("Lines")).toList();
        QCOMPARE(sent.size(), 2);
        const QVariantMap first = sent.at(0).toMap();
        QCOMPARE(first.value(QStringLiteral("TimesAday")).toString(), QStringLiteral("2"));
        QCOMPARE(first.value(QStringLiteral("DrugInstId")).toString(), QStringLiteral("12"));
        QCOMPARE(first.value(QStringLiteral("Repeat")).toString(), QStringLiteral("1"));
        const QVariantMap second = sent.at(1).toMap();
        QCOMPARE(second.value(QStringLiteral("Dose")).toString(), QStringLiteral("half"));
        QCOMPARE(second.value(QStringLiteral("Repeat")).toString(), QStringLiteral("2"));
        QCOMPARE(second.value(QStringLiteral("TimesAday")).toString(), QStringLiteral("170"));
        QCOMPARE(second.value(QStringLiteral("DrugInstId")).toString(), QStringLiteral("77"));
        QCOMPARE(s()->E_HeadEprscId->text(), QStringLiteral("P1"));
        QCOMPARE(s()->EHeadEprscId->text(), QStringLiteral("P1"));
        QCOMPARE(column(0, "RequestedCount"), QStringLiteral("1"));

        // A refusal is told and changes no line; more than 100 lines are refused before a call.
        m_told.clear();
        typeAndEnter(s()->Edit2, QStringLiteral("0099999999"));
        press(Qt::Key_F5);
        QCOMPARE(m_told, QStringList{QStringLiteral(u"ارور: refused")});
        QCOMPARE(column(0, "RequestedCount"), QStringLiteral("1"));
        for (int i = 0; i < 99; ++i)
            db::exec(QStringLiteral("INSERT INTO \"taminc2\" (\"COD5\", \"RequestedCount\", \"OPRATO\") VALUES ('5', 1, ?)"),
                     {Operator});
        m_told.clear();
        service().clearCalls();
        press(Qt::Key_F5);
        QCOMPARE(m_told, QStringList{paper_texts::TooManyLines});
        QCOMPARE(operationsCalled(), QStringList());
        db::exec(QStringLiteral("DELETE FROM \"taminc2\" WHERE \"COD5\" = '5'"));

        // F7: the water preset, a count that is no number, then the line.
        const qint64 water = test::stockedItem(QStringLiteral("WATER"), {});
        test::setItem(water, QStringLiteral("\"COD5\" = '01311', \"SALE1\" = 900"));
        press(Qt::Key_F7);
        QTRY_VERIFY(s()->Panel16->isVisible());
        QTest::mouseClick(s()->Button63, Qt::LeftButton);
        QCOMPARE(s()->Edit53->text(), QStringLiteral("01311"));
        QTRY_COMPARE(QApplication::focusWidget(), s()->Edit55);
        m_told.clear();
        QTest::keyClicks(s()->Edit55, QStringLiteral("a"));
        QTest::keyClick(s()->Edit55, Qt::Key_Return);
        QCOMPARE(m_told, QStringList{paper_texts::BadCount});
        QCOMPARE(lines()->rowCount(), 2);
        s()->Edit55->setText(QStringLiteral("3"));
        QTest::keyClick(s()->Edit55, Qt::Key_Return);
        QCOMPARE(lines()->rowCount(), 3);
        QCOMPARE(column(2, "COD5"), QStringLiteral("01311"));
        QCOMPARE(column(2, "PhaDrugPrice"), QStringLiteral("900"));
        QTest::mouseClick(s()->Button70, Qt::LeftButton);
        QCOMPARE(s()->Edit53->text(), QStringLiteral("66661"));
        m_told.clear();
        QTest::keyClick(s()->Edit55, Qt::Key_Return);
        QCOMPARE(m_told, QStringList{paper_texts::UnknownItem});
        QCOMPARE(lines()->rowCount(), 3);
        QTest::mouseClick(s()->Button61, Qt::LeftButton);
        QVERIFY(s()->Panel16->isHidden());

        // Typed usage: Enter in the times box goes to the instruction box, whose Enter saves
        // both and moves to the next line.
        s()->DBGrid1->setCurrentIndex(lines()->index(0, 0));
        s()->DBEdit10->setFocus();
        s()->DBEdit10->selectAll();
        QTest::keyClicks(s()->DBEdit10, QStringLiteral("4"));
        QTest::keyClick(s()->DBEdit10, Qt::Key_Return);
        QTRY_COMPARE(QApplication::focusWidget(), s()->DBEdit9);
        QCOMPARE(column(0, "DOZ1"), QStringLiteral("4"));
        s()->DBEdit9->selectAll();
        QTest::keyClicks(s()->DBEdit9, QStringLiteral("9"));
        QTest::keyClick(s()->DBEdit9, Qt::Key_Return);
        QCOMPARE(column(0, "FORM1"), QStringLiteral("9"));
        QCOMPARE(s()->DBGrid1->currentIndex().row(), 1);
        QTRY_COMPARE(QApplication::focusWidget(), s()->DBEdit10);
        // The usage boxes follow the current line: the second line's, then the first line's
        // as saved.
        QVERIFY(column(1, "DOZ1") != QStringLiteral("4"));
        QCOMPARE(s()->DBEdit10->text(), column(1, "DOZ1"));
        s()->DBGrid1->setCurrentIndex(lines()->index(0, 0));
        QCOMPARE(s()->DBEdit10->text(), QStringLiteral("4"));
        QCOMPARE(s()->DBEdit9->text(), QStringLiteral("9"));

        // "text" fills the empty centre name and comments; an empty log stays empty.
        s()->EcustName->clear();
        s()->mcomments->clear();
        QTest::mouseClick(s()->Button48, Qt::LeftButton);
        QCOMPARE(s()->EcustName->text(), QStringLiteral("-"));
        QCOMPARE(s()->mcomments->toPlainText(), QStringLiteral("-"));
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"ANFOLANZA8\"")).toInt(), 0);
        // A print leaves one header row for the operator.
        db::exec(QStringLiteral("INSERT INTO \"BPRIN1\" (\"NBE\", \"OPRATO\") VALUES ('left', ?)"), {Operator});
        QTest::mouseClick(s()->Button44, Qt::LeftButton);
        QCOMPARE(rows("BPRIN1", Operator), 1);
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

} // namespace social_security_window_test
} // namespace

#include "social_security_window_test.moc"
