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
