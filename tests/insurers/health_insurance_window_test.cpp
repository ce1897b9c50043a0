// SPDX-License-Identifier: GPL-3.0-or-later
#include "data_fixture.h"
#include "db/database.h"
#include "db/sealed_secret.h"
#include "db_fixture.h"
#include "dispensing/windows/dispensing_window.h"
#include "health_insurance_window_steps.h"
#include "dispensing/windows/pages/dispensing_pages.h"
#include "insurers/health_insurance_client.h"
#include "insurers/health_insurance_settings.h"
#include "insurers/windows/health_insurance_token_wait.h"
#include "insurers/windows/health_insurance_developer_panel.h"
#include "insurers/windows/health_insurance_sessions.h"
#include "insurers/windows/health_insurance_window.h"
#include "platform/health_insurance_service.h"
#include "shell/access_code.h"
#include "shell/messages.h"
#include "shell/session.h"
#include "test_helpers.h"
#include "test_registry.h"
#include "ui_health_insurance_window.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>
#include <memory>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace health_insurance_window_test {

using namespace tarvan;
using namespace tarvan::insurers;
using tarvan::test::DbFixture;
using tarvan::test::operationsCalled;
using tarvan::test::service;

const QString Operator = QStringLiteral("a b");
const QString OtherOperator = QStringLiteral("a bc");
const QString HealthPlan = QStringLiteral(u"خدمات درماني-سايراقشار");
const QString MidwifePrefix = QStringLiteral(u"م-");

// Answers of a service that knows the pharmacy and one patient.
const QByteArray GoodService = R"({
  "TokenFetch": [{"match": {"User": "tu", "Password": "tp"}, "result": {"token": "TK"}}, {"error": "bad token user"}],
  "OpenUserSession": [{"match": {"User": "su", "Password": "sp"},
      "result": {"sessionId": "S1", "fullName": "Full Name", "partnerName": "Partner", "HIX": 44, "GLN": 55}},
      {"error": "bad session user"}],
  "OpenCitizenSession": [
      {"match": {"NationalCode": "0012345678"}, "result": {"citizenSessionId": "C1", "firstName": "Ali",
          "lastName": "Ahmadi", "age": 40, "validityDate": "", "insurer": "I", "fundId": 1, "message": "see doctor"}},
      {"error": "unknown patient"}],
  "PartnerInfo": [
      {"match": {"MedicalCouncilNumber": 1234}, "result": {"entries": [
          {"name": "Mina", "lastName": "Rahimi", "licenseType": "midwife", "nomedicalSystem": 1234,
           "partnerContractingPartyId": 777}]}},
      {"match": {"MedicalCouncilNumber": 999}, "result": {"entries": [{"nomedicalSystem": "12a"}]}},
      {"error": "no prescriber"}]
})";

qint64 rows(const char *table, const char *column, const QString &value)
{
    return db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"%1\" WHERE \"%2\" = ?")
                          .arg(QString::fromLatin1(table), QString::fromLatin1(column)),
                      {value})
        .toLongLong();
}

// The health-insurance window opened from the dispensing window, on a scripted service.
class HealthInsuranceWindowTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<DbFixture> m_db;
    std::unique_ptr<TForm29> m_dispensing;
    QStringList m_told;
    QStringList m_summaryWhenTold;

    tarvan::dispensing::DispensingPages *d() const { return m_dispensing->pages(); }
    Ui::TForm131 *h() const { return Form131()->ui(); }

    void open(test::Engine engine = test::Engine::SQLite, const QByteArray &script = GoodService)
    {
        // No user row: the dispensing window takes the operator key from the session.
        test::freshHealthStart(m_db, m_dispensing, engine, script, QStringLiteral("2"));
        test::addHealthPlan(HealthPlan);
        writeHealthSetting(HealthSetting::ClientIp, QStringLiteral("10.0.0.1"));
        writeHealthSetting(HealthSetting::ClientInfo, QStringLiteral("desk"));
        m_dispensing = std::make_unique<TForm29>();
        for (QWidget *panel : std::initializer_list<QWidget *>{d()->Panel1, d()->Panel3, d()->Panel4, d()->Panel17->Panel18, d()->Panel17->Panel19, d()->Panel17->Panel20})
            panel->setEnabled(true);
        d()->Panel2->Edit47->setText(HealthPlan);
        d()->Panel71->Edit369->setText(MidwifePrefix);
        QVERIFY(test::showActive(m_dispensing.get()));
        QCOMPARE(d()->Panel2->Edit8->text(), Operator);
        d()->Panel17->MaskEdit22->setText(QStringLiteral("1403/02/15"));
        m_told.clear();
    }

    // Ctrl+W in the dispensing window, then the window's start-up.
    void startHealthWindow()
    {
        m_dispensing->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_dispensing.get()));
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : m_dispensing.get(), Qt::Key_W,
                        Qt::ControlModifier);
        QTRY_VERIFY(Form131()->isVisible());
        QTRY_VERIFY(!Form131()->Timer1->isActive());
    }

    void pressEsc(QWidget *box)
    {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Escape);
    }

private slots:
    void initTestCase()
    {
        Messages::setHandler([this](const Messages::Request &r) {
            m_told << r.text;
            m_summaryWhenTold << Form131()->ui()->Memo4->toPlainText();
            return true;
        });
    }

    void cleanup()
    {
        // The return ends the window's open state, as a person leaves it.
        if (Form131()->isVisible())
            Form131()->Button4Click();
        Form131()->ui()->Edit5->setText(QStringLiteral("0"));
        Form149()->hide();
        m_dispensing.reset();
        m_db.reset();
        service().setScript({});
    }

    void startUpWithoutServiceStopsAtTheToken()
    {
        open(test::Engine::SQLite, {});
        startHealthWindow();
        QCOMPARE(m_told, QStringList{health_insurance::service_texts::NotConfigured});
        QCOMPARE(h()->Label35->text(), health_insurance::service_texts::NotConfigured);
        QVERIFY(h()->Panel17->isVisible());
        QVERIFY(h()->Button56->isHidden());
        QVERIFY(h()->Button57->isHidden());
        QCOMPARE(h()->Edit58->text(), QStringLiteral("0"));
        // The dispensing window's prescriber and visit date stay, as the token stopped.
        QCOMPARE(h()->Edit28->text(), QStringLiteral("1403/02/15"));
        // The stand-in serves, configured or not: the window says that no insurer is asked.
        QVERIFY(h()->StandInNotice->isVisible());
        QCOMPARE(h()->StandInNotice->text(), health_insurance::StandInNotice);
    }

    void startUpClearsTheOperatorsRowsAndOpensTheSessions_data() { test::addEngineRows(); }
    void startUpClearsTheOperatorsRowsAndOpensTheSessions()
    {
        open(test::engineFromData());
        for (const QString &op : {Operator, OtherOperator}) {
            db::exec(QStringLiteral("INSERT INTO \"PADRES\" (\"ADRES1\", \"ADRES6\") VALUES ('1', ?)"), {op});
            db::exec(QStringLiteral("INSERT INTO \"CINTERNET\" (\"NAME1\", \"OPRATO\") VALUES ('x', ?)"), {op});
            db::exec(QStringLiteral("INSERT INTO \"APRIN7\" (\"NBE\", \"OPRATO\") VALUES ('u', ?)"), {op});
        }
        // A failure flag left by an earlier road does not stop this start-up.
        h()->Edit58->setText(QStringLiteral("1"));
        startHealthWindow();
        QCOMPARE(m_told, QStringList());
        QCOMPARE(Form131()->windowTitle(), QStringLiteral("Partner Full Name HIX 44 GLN 55"));
        QVERIFY(!h()->Button56->isHidden());
        QVERIFY(!h()->Button57->isHidden());
        QVERIFY(h()->Button44->isHidden());
        QVERIFY(h()->Panel17->isHidden());
        QCOMPARE(h()->Edit28->text(), QString());
        QCOMPARE(h()->Edit29->text(), QString());
        QCOMPARE(h()->Edit5->text(), QStringLiteral("1"));
        QCOMPARE(operationsCalled(), (QStringList{QStringLiteral("TokenFetch"), QStringLiteral("OpenUserSession")}));
        const auto calls = service().calls();
        QCOMPARE(calls.at(0).inputs.value(QStringLiteral("Password")).toString(), QStringLiteral("tp"));
        QCOMPARE(calls.at(1).inputs.value(QStringLiteral("ClientIP")).toString(), QStringLiteral("10.0.0.1"));
        QVERIFY(calls.at(0).showInput && calls.at(0).showOutput);
        for (const char *table : {"PADRES", "CINTERNET", "APRIN7"}) {
            const char *column = QByteArray(table) == "PADRES" ? "ADRES6" : "OPRATO";
            QVERIFY2(rows(table, column, Operator) == 0, table);
            QCOMPARE(rows(table, column, OtherOperator), 1);
        }
        QVERIFY(h()->Edit34->echoMode() == QLineEdit::Password && h()->Edit7->echoMode() == QLineEdit::Password);
    }

    void serialEscOpensTheCitizenSession()
    {
        open();
        d()->Panel17->MaskEdit18->setText(QStringLiteral("0012345678"));
        pressEsc(d()->Panel17->MaskEdit18);
        QTRY_COMPARE(service().calls().size(), 3);
        QTRY_VERIFY(Form149()->isHidden());
        QCOMPARE(operationsCalled(), (QStringList{QStringLiteral("TokenFetch"), QStringLiteral("OpenUserSession"),
                                                  QStringLiteral("OpenCitizenSession")}));
        const auto calls = service().calls();
        QCOMPARE(calls.at(0).inputs.value(QStringLiteral("Terminal")).toInt(), 12);
        QCOMPARE(calls.at(1).inputs.value(QStringLiteral("User")).toString(), QStringLiteral("su"));
        QCOMPARE(calls.at(2).inputs.value(QStringLiteral("NationalCode")).toString(), QStringLiteral("0012345678"));
        QCOMPARE(calls.at(2).inputs.value(QStringLiteral("SessionId")).toString(), QStringLiteral("S1"));
        QCOMPARE(d()->Panel17->Edit9->text(), QStringLiteral("Ali"));
        QCOMPARE(d()->Panel17->Edit54->text(), QStringLiteral("Ahmadi"));
        QCOMPARE(d()->Panel17->ComboBox5->currentText(), QStringLiteral("1420"));
        QCOMPARE(d()->Panel17->ComboBox6->currentText(), QStringLiteral("11"));
        QCOMPARE(d()->Panel17->ComboBox7->currentText(), QStringLiteral("11"));
        QVERIFY(d()->Panel71->Memo2->toPlainText().contains(QStringLiteral(u"بيمه سلامت همگاني")));
        QVERIFY(d()->Panel71->isVisible());
        // The service's message comes after the summary was written.
        QCOMPARE(m_told, QStringList{QStringLiteral("see doctor")});
        QVERIFY(m_summaryWhenTold.last().contains(QStringLiteral(u"نام:   Ali")));
        QCOMPARE(Form131()->ui()->Label82->text(), QStringLiteral(u"شناسه صندوق: بيمه سلامت همگاني"));
        QVERIFY(Form131()->isHidden());

        // A refused citizen session leaves the next start-up free to complete.
        m_told.clear();
        d()->Panel17->MaskEdit18->setText(QStringLiteral("1111111111"));
        pressEsc(d()->Panel17->MaskEdit18);
        QTRY_COMPARE(service().calls().size(), 6);
        QTRY_VERIFY(Form149()->isHidden());
        QCOMPARE(m_told, QStringList{QStringLiteral("unknown patient")});
        startHealthWindow();
        QVERIFY(!h()->Button56->isHidden());
        QCOMPARE(h()->Edit58->text(), QStringLiteral("0"));
    }

    void searchInServicesOpensTheCitizenSession()
    {
        open();
        d()->Panel17->MaskEdit18->setText(QStringLiteral("0012345678"));
        d()->Panel74->show();
        QTest::mouseClick(d()->Panel74->Button150, Qt::LeftButton);
        QTRY_COMPARE(service().calls().size(), 3);
        QTRY_VERIFY(Form149()->isHidden());
        QCOMPARE(service().calls().at(2).inputs.value(QStringLiteral("NationalCode")).toString(),
                 QStringLiteral("0012345678"));
        QCOMPARE(d()->Panel17->Edit9->text(), QStringLiteral("Ali"));
        QVERIFY(d()->Panel74->isHidden());
    }

    void citizenSessionWithTheWindowOpenWritesNothingBack()
    {
        open();
        startHealthWindow();
        d()->Panel17->Edit9->clear();
        h()->Edit27->setText(QStringLiteral("0012345678"));
        Form131()->sessions()->Button17Click();
        QCOMPARE(h()->Edit75->text(), QStringLiteral("Ali"));
        QCOMPARE(d()->Panel17->Edit9->text(), QString());
        QVERIFY(d()->Panel71->Memo2->toPlainText().isEmpty());
    }

    void prescriberLookUpWritesTheList_data() { test::addEngineRows(); }
    void prescriberLookUpWritesTheList()
    {
        open(test::engineFromData());
        d()->Panel17->MaskEdit18->setText(QStringLiteral("0012345678"));
        d()->Panel17->MaskEdit20->setText(MidwifePrefix + QStringLiteral("1234"));
        pressEsc(d()->Panel17->MaskEdit20);
        QTRY_COMPARE(service().calls().size(), 1);
        const QVariantMap inputs = service().calls().first().inputs;
        QCOMPARE(inputs.value(QStringLiteral("MedicalCouncilNumber")).toInt(), 1234);
        QCOMPARE(inputs.value(QStringLiteral("PartnerType")).toString(), QStringLiteral("midwife"));
        QCOMPARE(inputs.value(QStringLiteral("VisitDate")).toInt(), 14030215);
        QCOMPARE(rows("APRIN3", "OPRATO", Operator), 1);
        QTRY_VERIFY(d()->Panel71->DBGrid26->isVisible());
        QTRY_COMPARE(QApplication::focusWidget(), d()->Panel71->DBGrid26);
        QCOMPARE(d()->Panel71->DBGrid26->model()->rowCount(), 1);
        QCOMPARE(d()->Panel71->DBGrid26->model()->index(0, 4).data().toString(), QStringLiteral("777"));

        // With the window open the rows are deleted and none written.
        startHealthWindow();
        service().clearCalls();
        m_dispensing->activateWindow();
        pressEsc(d()->Panel17->MaskEdit20);
        QTRY_COMPARE(service().calls().size(), 1);
        QCOMPARE(rows("APRIN3", "OPRATO", Operator), 0);
    }

    void badCouncilNumbersChangeNothing_data() { test::addEngineRows(); }
    void badCouncilNumbersChangeNothing()
    {
        open(test::engineFromData());
        db::exec(QStringLiteral("INSERT INTO \"APRIN3\" (\"NOESAN\", \"OPRATO\") VALUES ('kept', ?)"), {Operator});
        d()->Panel17->MaskEdit20->setText(QStringLiteral("12a"));
        pressEsc(d()->Panel17->MaskEdit20);
        QCOMPARE(service().calls().size(), 0);
        QCOMPARE(m_told.size(), 1);
        // A reply whose council number holds letters is refused whole.
        d()->Panel17->MaskEdit20->setText(QStringLiteral("999"));
        pressEsc(d()->Panel17->MaskEdit20);
        QTRY_COMPARE(service().calls().size(), 1);
        QCOMPARE(m_told.last(), health_insurance::service_texts::BadReply);
        QCOMPARE(rows("APRIN3", "OPRATO", Operator), 1);
    }

    void dispensingBoxesReachTheWindow()
    {
        open();
        for (QLineEdit *box : {h()->Edit68, h()->Edit28, h()->Edit40, h()->Edit29, h()->Edit27})
            box->setText(QStringLiteral("old"));
        d()->Panel17->MaskEdit18->setText(QStringLiteral("0012345678"));
        d()->Panel17->MaskEdit18->setFocus();
        QTest::keyClick(d()->Panel17->MaskEdit18, Qt::Key_Return);
        for (QLineEdit *box : {h()->Edit68, h()->Edit28, h()->Edit40, h()->Edit29, h()->Edit27})
            QCOMPARE(box->text(), QString());

        // Leaving the prescriber-group box says whether the group was edited.
        d()->Panel71->show();
        d()->Panel71->ComboBox17->setCurrentIndex(1);
        d()->Panel71->ComboBox17->setFocus();
        QTRY_VERIFY(d()->Panel71->ComboBox17->hasFocus());
        d()->Panel17->MaskEdit18->setFocus();
        QTRY_COMPARE(h()->Label73->text(), QStringLiteral(u"تخصص پزشک ويرايش گرديد"));
        d()->Panel71->ComboBox17->setCurrentIndex(-1);
        d()->Panel71->ComboBox17->setFocus();
        QTRY_VERIFY(d()->Panel71->ComboBox17->hasFocus());
        d()->Panel17->MaskEdit18->setFocus();
        QTRY_COMPARE(h()->Label73->text(), QString());
    }

    void groupWordsFollowTheGroupBox()
    {
        open();
        h()->Edit29->setText(QStringLiteral("1234"));
        h()->Edit28->setText(QStringLiteral("14030215"));
        h()->ComboBox4->setCurrentIndex(3); // "فوق تخصص"
        Form131()->sessions()->Button7Click();
        QCOMPARE(h()->Edit41->text(), QStringLiteral("specialty"));
        h()->ComboBox4->setEditable(true);
        h()->ComboBox4->setEditText(QStringLiteral("other"));
        Form131()->sessions()->Button7Click();
        QCOMPARE(h()->Edit41->text(), QStringLiteral("specialty"));
        h()->ComboBox4->setEditable(false);
    }

    void settingsOpenOnlyWithTheCode()
    {
        open();
        test::NoGuessWaits noWaits; // a wrong code, then the right one at once
        startHealthWindow();
        QTest::mouseClick(h()->SettingsButton, Qt::LeftButton);
        QVERIFY(h()->Panel8->isVisible());
        const auto allReadOnly = [this] {
            for (QLineEdit *b : {h()->Edit2, h()->Edit3, h()->Edit34, h()->Edit6, h()->Edit7, h()->Edit36, h()->Edit37})
                if (!b->isReadOnly())
                    return false;
            return true;
        };
        QVERIFY(allReadOnly());
        h()->Edit35->setFocus();
        QTest::keyClicks(h()->Edit35, QStringLiteral("51846295 "));
        QTest::keyClick(h()->Edit35, Qt::Key_Return);
        QVERIFY(allReadOnly());
        QTest::keyClick(h()->Edit35, Qt::Key_Backspace);
        QVERIFY(allReadOnly()); // a change alone opens nothing
        QCOMPARE(h()->Edit35->text(), QStringLiteral("51846295"));
        QTest::keyClick(h()->Edit35, Qt::Key_Return);
        // The code opens every box: a new installation enters its token's account here too.
        for (QLineEdit *b : {h()->Edit2, h()->Edit3, h()->Edit34, h()->Edit6, h()->Edit7, h()->Edit36, h()->Edit37})
            QVERIFY(!b->isReadOnly());
        QTest::keyClicks(h()->Edit35, QStringLiteral("1"));
        QVERIFY(allReadOnly());
        QTest::keyClick(h()->Edit35, Qt::Key_Backspace);
        QTest::keyClick(h()->Edit35, Qt::Key_Return);

        // Leaving a box writes its column only; the password goes in sealed.
        db::exec(QStringLiteral("UPDATE \"APRIN8\" SET \"N\" = 'elsewhere'"));
        Form131()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form131()));
        h()->Edit7->setFocus();
        h()->Edit7->selectAll();
        QTest::keyClicks(h()->Edit7, QStringLiteral("NewSecret9"));
        h()->Edit6->setFocus();
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"N\" FROM \"APRIN8\"")).toString(), QStringLiteral("elsewhere"));
        const QString stored = db::scalar(QStringLiteral("SELECT \"P\" FROM \"APRIN8\"")).toString();
        QVERIFY(db::isSealedSecret(stored));
        QCOMPARE(readHealthConnectionSettings().sessionPassword, QStringLiteral("NewSecret9"));
        // No file of the database's folder (the database, its journal, the settings file)
        // holds the password as text.
        const QDir folder(m_db->folder());
        for (const QString &name : folder.entryList(QDir::Files)) {
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QVERIFY2(!file.readAll().contains("NewSecret9"), qPrintable(name));
        }
        // What the service receives is the password as typed.
        service().setScript(R"({"TokenFetch": [{"result": {"token": "t"}}], "OpenUserSession": [{"result": {}}]})");
        Form131()->sessions()->Button79Click();
        QCOMPARE(service().calls().at(1).inputs.value(QStringLiteral("Password")).toString(), QStringLiteral("NewSecret9"));
    }

    void passwordPutInByHandIsSealedAtStartUp()
    {
        open();
        db::exec(QStringLiteral("UPDATE \"APRIN8\" SET \"B\" = 'tp', \"P\" = 'sp'"));
        startHealthWindow();
        QVERIFY(db::isSealedSecret(db::scalar(QStringLiteral("SELECT \"B\" FROM \"APRIN8\"")).toString()));
        QVERIFY(db::isSealedSecret(db::scalar(QStringLiteral("SELECT \"P\" FROM \"APRIN8\"")).toString()));
        QVERIFY(!h()->Button56->isHidden()); // both passwords still reached the service
    }

    void linesGridDrawsAndEditsTheCurrentLine()
    {
        open();
        startHealthWindow();
        for (int i = 1; i <= 3; ++i)
            db::exec(QStringLiteral("INSERT INTO \"CINTERNET\" (\"RADEF\", \"NAME1\", \"NAMBER\", \"a7\", \"b3\", "
                                    "\"CONTOROL2\", \"a9\", \"NAME3\", \"a4\", \"a5\", \"OPRATO\") "
                                    "VALUES (?, 'drug', 2, ?, 'True', ?, 7.5, 'msg', 'desc', 'TRUE', ?)"),
                     {i, i == 1 ? 0 : 2, 100 * i, Operator});
        Form131()->openFromDispensing();
        QVERIFY(QTest::qWaitForWindowActive(Form131()));
        QTableView *grid = h()->DBGrid1;
        QCOMPARE(grid->model()->rowCount(), 3);
        QCOMPARE(grid->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral(u"نام دارو"));
        QCOMPARE(grid->model()->index(0, 0).data().toString(), QStringLiteral(u"نيازمند"));
        QCOMPARE(grid->model()->index(0, 2).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
        QCOMPARE(grid->model()->index(1, 2).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::blue));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(1, 2)).center());
        QCOMPARE(h()->Edit39->text(), QStringLiteral("200"));
        QCOMPARE(h()->Edit45->text(), QStringLiteral("7.5"));
        QCOMPARE(h()->Memo5->toPlainText(), QStringLiteral("msg       desc"));

        h()->ComboBox1->setFocus();
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("A"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"a1\" FROM \"CINTERNET\" WHERE \"RADEF\" = 2")).toString(),
                 QStringLiteral("A"));
        QCOMPARE(h()->ComboBox1->currentText(), QString());
        QCOMPARE(grid->currentIndex().row(), 0);
        QCOMPARE(grid->currentIndex().column(), 4); // the count to deliver
        QCOMPARE(QApplication::focusWidget(), grid);

        h()->ComboBox3->setFocus();
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("5mg"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"a3\" FROM \"CINTERNET\" WHERE \"RADEF\" = 1")).toString(),
                 QStringLiteral("5mg"));
        QCOMPARE(h()->ComboBox3->currentText(), QString());

        // The instruction box shows Persian and writes the service's value, then moves on.
        h()->ComboBox2->setFocus();
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("B"));
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"b5\" FROM \"CINTERNET\" WHERE \"RADEF\" = 1")).toString(),
                 QStringLiteral("BID Twice a day"));
        QCOMPARE(grid->currentIndex().row(), 1);
    }

    void returnKeepsOtherWorkstationsRowsAndShowsTheHandOver()
    {
        open();
        startHealthWindow();
        db::exec(QStringLiteral("INSERT INTO \"CINTERNET\" (\"NAME1\", \"OPRATO\") VALUES ('theirs', '')"));
        // A working line written while this window was open (by the hand-off) shows in the
        // dispensing window's lines once F9 brings it back.
        const int linesBefore = d()->DBGrid2->model() ? d()->DBGrid2->model()->rowCount() : 0;
        db::exec(QStringLiteral("INSERT INTO \"C\" (\"COD1\", \"OPRATO\") VALUES (1, ?)"), {Operator});
        QTest::keyClick(Form131(), Qt::Key_F9);
        QVERIFY(Form131()->isHidden());
        QVERIFY(d()->DBGrid2->model());
        QCOMPARE(d()->DBGrid2->model()->rowCount(), linesBefore + 1);
        QCOMPARE(h()->Edit5->text(), QStringLiteral("0"));
        QCOMPARE(rows("CINTERNET", "NAME1", QStringLiteral("theirs")), 1);
        QVERIFY(d()->Panel73->isHidden());

        startHealthWindow();
        db::exec(QStringLiteral("INSERT INTO \"PADRES\" (\"ADRES1\", \"ADRES6\", \"ADRES7\") VALUES ('1', ?, '0')"),
                 {Operator});
        QTest::keyClick(Form131(), Qt::Key_F9);
        QVERIFY(d()->Panel73->isVisible());
        QVERIFY(m_dispensing->isVisible());
    }

    void developerPanelNeedsTheRight()
    {
        open();
        startHealthWindow();
        int asked = 0;
        QString answer = QStringLiteral("wrong");
        Form131()->developer()->setAccessCodePrompt([&] {
            ++asked;
            return std::optional<QString>(answer);
        });
        // Without the right (another job code and a wrong code) F6 shows nothing, and no
        // developer button reaches the service.
        QTest::keyClick(Form131(), Qt::Key_F6);
        QCOMPARE(asked, 1);
        QVERIFY(h()->Panel15->isHidden());
        service().clearCalls();
        for (QPushButton *b : {h()->Button23, h()->Button12, h()->Button17, h()->Button7})
            QTest::mouseClick(b, Qt::LeftButton);
        QCOMPARE(service().calls().size(), 0);

        // The management access code opens it inside the screen; while it stays open its
        // buttons do not ask again.
        setManagementAccessCode(QStringLiteral("2468"));
        answer = QStringLiteral("2468");
        asked = 0;
        QTest::keyClick(Form131(), Qt::Key_F6);
        QTRY_VERIFY(h()->Panel15->isVisible());
        const QRect screen = Form131()->screen()->availableGeometry();
        QVERIFY(screen.contains(QRect(h()->Panel15->mapToGlobal(QPoint()), h()->Panel15->size())));
        QTest::mouseClick(h()->Button23, Qt::LeftButton);
        QCOMPARE(asked, 1);
        QCOMPARE(service().calls().size(), 1);
        // Closed again, the right is gone.
        QTest::keyClick(Form131(), Qt::Key_F6);
        QVERIFY(h()->Panel15->isHidden());
        answer = QStringLiteral("wrong");
        QTest::mouseClick(h()->Button23, Qt::LeftButton);
        QCOMPARE(asked, 2);
        QCOMPARE(service().calls().size(), 1);

        // Job code "1" opens it without a question; the token button lists its answer.
        Session::instance().signIn(QString(), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("ab"),
                                   QStringLiteral("1"));
        QTest::keyClick(Form131(), Qt::Key_F6);
        QTRY_VERIFY(h()->Panel15->isVisible());
        h()->Memo1->clear();
        QTest::mouseClick(h()->Button23, Qt::LeftButton);
        QCOMPARE(asked, 2);
        QCOMPARE(service().calls().size(), 2);
        QCOMPARE(h()->Memo1->toPlainText(), QStringLiteral("token TK"));
        Form131()->developer()->setAccessCodePrompt({});
        // Leaving the window closes the panel.
        QTest::keyClick(Form131(), Qt::Key_F9);
        QVERIFY(h()->Panel15->isHidden());
    }

    void windowPaintsDuringASlowCall()
    {
        open(test::Engine::SQLite,
             R"({"TokenFetch": [{"delayMs": 2000, "result": {"token": "t"}}], "OpenUserSession": [{"result": {}}]})");
        int ticks = 0;
        QTimer timer;
        connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
        timer.start(50);
        int paints = 0;
        struct PaintCounter : QObject {
            int *count;
            explicit PaintCounter(int *c) : count(c) {}
            bool eventFilter(QObject *, QEvent *e) override
            {
                if (e->type() == QEvent::Paint)
                    ++*count;
                return false;
            }
        } counter(&paints);
        QElapsedTimer clock;
        clock.start();
        QTimer::singleShot(1000, [this] { h()->ProgressBar1->update(); });
        qApp->installEventFilter(&counter);
        startHealthWindow();
        qApp->removeEventFilter(&counter);
        QVERIFY(clock.elapsed() >= 2000);
        QVERIFY2(ticks >= 20, qPrintable(QString::number(ticks)));
        QVERIFY(paints > 0);
        QVERIFY(!h()->Button56->isHidden());
    }
};

TARVAN_TEST(HealthInsuranceWindowTest)

} // namespace health_insurance_window_test
} // namespace

#include "health_insurance_window_test.moc"
