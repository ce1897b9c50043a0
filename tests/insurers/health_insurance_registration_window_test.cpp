// SPDX-License-Identifier: GPL-3.0-or-later
#include "data_fixture.h"
#include "db/database.h"
#include "db_fixture.h"
#include "health_insurance_test_rows.h"
#include "dispensing/windows/dispensing_window.h"
#include "dispensing/windows/pages/dispensing_pages.h"
#include "insurers/health_insurance_settings.h"
#include "insurers/windows/health_insurance_samad_wait.h"
#include "insurers/windows/health_insurance_window.h"
#include "platform/health_insurance_service.h"
#include "platform/settings.h"
#include "platform/shell_open.h"
#include "shell/messages.h"
#include "shell/session.h"
#include "shell/windows/message_box.h"
#include "health_insurance_window_steps.h"
#include "test_registry.h"
#include "ui_health_insurance_checks.h"
#include "ui_health_insurance_fetch.h"
#include "ui_health_insurance_registration.h"
#include "ui_health_insurance_window.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace health_insurance_registration_window_test {

using namespace tarvan;
using namespace tarvan::insurers;
using tarvan::test::DbFixture;
using tarvan::test::lineNames;
using tarvan::test::operationsCalled;
using tarvan::test::service;

const QString Operator = QStringLiteral("a b");
const QString OtherOperator = QStringLiteral("a bc");
const QString HealthPlan = QStringLiteral(u"خدمات درماني-سايراقشار");
const QString MidwifePrefix = QStringLiteral(u"م-");

const QByteArray Service = R"({
  "TokenFetch": [{"result": {"token": "TK"}}],
  "OpenUserSession": [{"result": {"sessionId": "S1", "fullName": "Full", "partnerName": "Partner"}}],
  "OpenCitizenSession": [{"error": "unknown patient"}],
  "PartnerInfo": [{"match": {"MedicalCouncilNumber": 1234}, "result": {"entries": [
      {"name": "Mina", "lastName": "Rahimi", "licenseType": "GP", "nomedicalSystem": 1234,
       "partnerContractingPartyId": 777}]}}, {"error": "no prescriber"}],
  "ConfirmDeliverPrescription": [
      {"match": {"PrintCode": "123456"}, "result": {"sequenceNumber": 41, "checkCode": "DLV-1",
          "messages": [{"text": "first", "type": "info"}, {"text": "second", "type": "warn"}]}},
      {"error": "not registrable"}],
  "DeliverPrescriptionByPrintCode": [{"result": {"sequenceNumber": 42, "checkCode": "DLV-2"}}],
  "ConfirmDeliverPrescriptionPaper": [
      {"match": {"SamadCode": "SMD-1"}, "result": {"sequenceNumber": 43, "checkCode": "DLV-3",
          "trackingCode": 880077, "message": "paper done"}},
      {"error": "bad samad code"}],
  "GeneratePaperSamadCode": [
      {"match": {"MedicalCouncilNumber": 1234, "ContractingPartyId": 777}, "result": {"samadCode": "SMD-1",
          "message": "issued"}},
      {"error": "no samad code"}],
  "ReactiveSubscriptionByUid": [{"match": {"Uid": "U1"}, "result": {"status": 1}}, {"error": "not reactivated"}],
  "FetchSamadCodeListForDeliveredPrescription": [{"result": {"entries": [
      {"nationalNumber": "0012345678", "samadStatus": "o", "checkCode": "C-O", "trackingCode": "654321",
       "name": "Ali", "lastName": "Ahmadi", "age": 40},
      {"nationalNumber": "0012345678", "samadStatus": "r", "checkCode": " C-R ", "trackingCode": "123456",
       "name": "Ali", "lastName": "Ahmadi", "age": 40},
      {"nationalNumber": "22", "samadStatus": "D", "checkCode": "C-BAD", "trackingCode": "1"},
      {"nationalNumber": "33", "samadStatus": "Q", "checkCode": "C-PDF", "trackingCode": "2"}]}}],
  "FetchPrescriptionDeliveredByCheckCode": [
      {"match": {"CheckCode": "C-R"}, "result": {"prescriptionDate": "14030215", "samadCode": "S9",
          "prescriberName": "Dr K", "medicalCouncilNumber": 1234, "partnerText": "GP",
          "items": [{"deliveredCount": 2, "prescribedCount": 2, "total": 3000, "insuredShare": 900,
                     "name": "VIEWED", "genericCode": "10234", "irc": "626"}], "unreferencedIds": [5]}},
      {"error": "view refused"}],
  "DeletePrescriptionDeliveredByCheckCode": [{"match": {"CheckCode": "C-R"}, "result": {"text": "deleted"}},
      {"error": "not deleted"}]
})";

qint64 addLine(const QString &op, const QVariant &covered, const QString &checkCode, const QString &mark = {},
               const QString &name = QStringLiteral("x"))
{
    return db::insertReturningKey(
        QStringLiteral("INSERT INTO \"CINTERNET\" (\"RADEF\", \"COD1\", \"NAME1\", \"NAMBER\", \"SALEINTERNET\", \"a7\", "
                       "\"a10\", \"b3\", \"OPRATO\") VALUES (1, 0, ?, 5, 5, ?, ?, ?, ?)"),
        QStringLiteral("PRIMAR"), {name, covered, checkCode, mark, op});
}

void addUid(const QString &op, qint64 line, const QString &code, const QString &count)
{
    db::exec(QStringLiteral("INSERT INTO \"APRIN7\" (\"NBE\", \"TARHK1\", \"TARHK2\", \"OPRATO\") VALUES (?, ?, ?, ?)"),
             {code, count, QString::number(line), op});
}

// The end of the health-insurance road by keys and clicks: the registrations with their
// result panel, the paper Samad code from the dispensing window's prescriber list, the
// reactivation of a unit code, the list of delivered prescriptions, and the PDF prints.
class HealthInsuranceRegistrationWindowTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<DbFixture> m_db;
    std::unique_ptr<TForm29> m_dispensing;
    QStringList m_told;
    QList<QUrl> m_opened;
    QTemporaryDir m_root;

    tarvan::dispensing::DispensingPages *d() const { return m_dispensing->pages(); }
    Ui::TForm131 *h() const { return Form131()->ui(); }
    Ui::HealthInsuranceFetch *f() const { return Form131()->fetchUi(); }
    Ui::HealthInsuranceRegistration *r() const { return Form131()->registrationUi(); }
    Ui::HealthInsuranceChecks *c() const { return Form131()->checksUi(); }
    QString pdfFolder() const { return m_root.filePath(QStringLiteral("pdf")); }

    void open(test::Engine engine = test::Engine::SQLite)
    {
        test::freshHealthStart(m_db, m_dispensing, engine, Service, QStringLiteral("2"));
        test::addHealthPlan(HealthPlan);
        Settings::setValue(QString::fromLatin1(health_insurance::keys::PdfFolder), pdfFolder());
        m_dispensing = std::make_unique<TForm29>();
        QVERIFY(test::showActive(m_dispensing.get()));
        QCOMPARE(d()->Panel2->Edit8->text(), Operator);
        m_told.clear();
        m_opened.clear();
    }

    // Ctrl+W: the health-insurance window after its start-up, on the electronic road.
    void openHealthWindow()
    {
        QVERIFY(test::openedByCtrlW(m_dispensing.get()));
        Form131()->reloadLines();
        service().clearCalls();
        m_told.clear();
    }

    // A key to whatever has the focus, once the window has the keyboard back from the
    // wait window of the last call.
    void press(Qt::Key key)
    {
        QVERIFY(QTest::qWaitForWindowActive(Form131()));
        QWidget *focused = QApplication::focusWidget();
        QVERIFY(focused && focused->window() == Form131());
        QTest::keyClick(focused, key);
    }

    void click(QAbstractButton *button)
    {
        QVERIFY(QTest::qWaitForWindowActive(button->window()));
        QVERIFY(button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
    }

    void clickRow(QTableView *grid, int row)
    {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(row, 0)).center());
        QCOMPARE(grid->currentIndex().row(), row);
    }

    QStringList itemsSent(int call = -1) const
    {
        const auto calls = service().calls();
        return calls.at(call < 0 ? calls.size() + call : call).inputs.value(QStringLiteral("Items")).toStringList();
    }

    // The list of delivered prescriptions, opened and fetched by clicks.
    void fetchList()
    {
        QVERIFY(QTest::qWaitForWindowActive(Form131()));
        click(r()->Button20);
        QVERIFY(h()->Panel14->isVisible());
        QCOMPARE(QApplication::focusWidget(), r()->Edit50);
        r()->Edit50->clear();
        r()->Edit49->clear();
        QTest::keyClicks(r()->Edit50, QStringLiteral("14030101"));
        QTest::keyClick(r()->Edit50, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), r()->Edit49);
        QTest::keyClicks(r()->Edit49, QStringLiteral("14031229"));
        click(r()->Button52);
    }

    // What the window says and hands to the desktop is kept for the checks, not shown.
    void recordMessagesAndOpenings()
    {
        Messages::setHandler([this](const Messages::Request &request) {
            m_told << request.text;
            return true;
        });
        setShellOpener([this](const QUrl &url) {
            m_opened << url;
            return true;
        });
    }

private slots:
    void initTestCase() { recordMessagesAndOpenings(); }

    void cleanupTestCase()
    {
        setShellOpener({});
        Settings::setValue(QString::fromLatin1(health_insurance::keys::PdfFolder), QString());
    }

    void cleanup()
    {
        if (Form131()->isVisible())
            Form131()->Button4Click();
        Form131()->ui()->Edit5->setText(QStringLiteral("0"));
        for (QWidget *panel : {h()->Panel6, h()->Panel11, h()->Panel13, h()->Panel14})
            panel->hide();
        Form150()->hide();
        m_dispensing.reset();
        m_db.reset();
        service().setScript({});
        Session::instance().signIn(QString(), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("ab"),
                                   QStringLiteral("2"));
    }

    void electronicRegistrationSendsTheCoveredLines_data() { test::addEngineRows(); }
    void electronicRegistrationSendsTheCoveredLines()
    {
        open(test::engineFromData());
        // The start-up empties the operator's lines and unit codes; these come after it.
        openHealthWindow();
        const qint64 plain = addLine(Operator, 3, QStringLiteral(" K1 "));
        addLine(Operator, 0, QStringLiteral("K0"), QStringLiteral("true"));
        const qint64 lower = addLine(Operator, 2, QStringLiteral("K2"), QStringLiteral("true"));
        const qint64 title = addLine(Operator, 2, QStringLiteral("K3"), QStringLiteral("True"));
        const qint64 upper = addLine(Operator, 2, QStringLiteral("K4 "), QStringLiteral("TRUE"));
        addUid(Operator, plain, QStringLiteral("NOT-ASKED"), QStringLiteral("1"));
        addUid(Operator, lower, QStringLiteral(" U1 "), QStringLiteral("2"));
        addUid(Operator, title, QStringLiteral("U2"), QStringLiteral("1"));
        addUid(Operator, upper, QStringLiteral("U3"), QStringLiteral("4"));
        addUid(OtherOperator, upper, QStringLiteral("U9"), QStringLiteral("1"));
        Form131()->reloadLines();
        QVERIFY(h()->Button56->isVisible());
        r()->Memo7->clear();
        h()->Edit70->setText(QStringLiteral("123456"));

        press(Qt::Key_F1);
        QCOMPARE(m_told, QStringList());
        QCOMPARE(operationsCalled(), QStringList{QStringLiteral("ConfirmDeliverPrescription")});
        const QStringList electronic{QStringLiteral("K1|"), QStringLiteral("K2|U1*2"), QStringLiteral("K3|U2*1"),
                                     QStringLiteral("K4|U3*4,U9*1")};
        QCOMPARE(itemsSent(), electronic);
        QCOMPARE(service().calls().last().inputs.value(QStringLiteral("PrintCode")).toString(), QStringLiteral("123456"));
        QVERIFY(h()->Panel6->isVisible());
        QCOMPARE(h()->Edit69->text(), QStringLiteral("41"));
        QCOMPARE(f()->Edit19->text(), QStringLiteral("41"));
        QCOMPARE(r()->Edit48->text(), QStringLiteral("DLV-1"));
        QCOMPARE(f()->Edit26->text(), QStringLiteral("123456"));
        QVERIFY(h()->Memo1->toPlainText().contains(QStringLiteral("_message.snackMessage.Info[1]._type : warn")));

        // "ادامه", then a second registration: the messages of both stay.
        click(r()->ContinueButton);
        QVERIFY(h()->Panel6->isHidden());
        press(Qt::Key_F1);
        QCOMPARE(r()->Memo7->toPlainText().split(u'\n').size(), 4);
        QVERIFY(r()->Memo7->toPlainText().startsWith(QStringLiteral("_message.snackMessage.Info[0]._text : first\n")));
        click(r()->ContinueButton);

        // A refusal: its message, no panel.
        h()->Edit70->setText(QStringLiteral("999"));
        press(Qt::Key_F1);
        QCOMPARE(m_told, QStringList{QStringLiteral("not registrable")});
        QVERIFY(h()->Panel6->isHidden());

        // With the right, the developer variant sends the stored check codes and only this
        // operator's unit codes of each line.
        Session::instance().signIn(QString(), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("ab"),
                                   QStringLiteral("1"));
        h()->Edit70->setText(QStringLiteral("123456"));
        press(Qt::Key_F6);
        QTRY_VERIFY(h()->Panel15->isVisible());
        h()->Memo1->clear();
        click(r()->Button69);
        QCOMPARE(service().calls().last().operation, QStringLiteral("DeliverPrescriptionByPrintCode"));
        QCOMPARE(itemsSent(), (QStringList{QStringLiteral(" K1 |"), QStringLiteral("K2|U1*2"), QStringLiteral("K3|U2*1"),
                                           QStringLiteral("K4 |U3*4")}));
        QCOMPARE(h()->Memo1->toPlainText(), QStringLiteral("sequenceNumber : 42\ncheckCode : DLV-2"));
        QVERIFY(h()->Panel6->isHidden());
    }

    void registrationsBeyondTheRecordsMakeNoCall()
    {
        open();
        openHealthWindow();
        // 100 lines fit; 101 unit codes of one of them do not.
        const qint64 first = addLine(Operator, 1, QStringLiteral("K0"), QStringLiteral("true"));
        for (int i = 1; i < 100; ++i)
            addLine(Operator, 1, QStringLiteral("K%1").arg(i));
        for (int i = 0; i < 101; ++i)
            addUid(Operator, first, QStringLiteral("U%1").arg(i), QStringLiteral("1"));
        Form131()->reloadLines();
        h()->Edit70->setText(QStringLiteral("123456"));
        press(Qt::Key_F1);
        QCOMPARE(m_told.size(), 1);
        QVERIFY(m_told.first().contains(QStringLiteral("100")));
        QCOMPARE(operationsCalled(), QStringList());

        // Without those codes but with a 101st line, as refused.
        db::exec(QStringLiteral("DELETE FROM \"APRIN7\""));
        addLine(Operator, 1, QStringLiteral("K100"));
        press(Qt::Key_F1);
        QCOMPARE(m_told.size(), 2);
        QVERIFY(m_told.last().contains(QStringLiteral("100")));
        QCOMPARE(operationsCalled(), QStringList());
        QVERIFY(h()->Panel6->isHidden());
    }

    void paperRegistration_data() { test::addEngineRows(); }
    void paperRegistration()
    {
        open(test::engineFromData());
        openHealthWindow();
        const qint64 line = addLine(Operator, 2, QStringLiteral(" P1 "), QStringLiteral("true"));
        addUid(Operator, line, QStringLiteral("U1"), QStringLiteral("2"));
        addUid(OtherOperator, line, QStringLiteral("U9"), QStringLiteral("1"));
        Form131()->reloadLines();
        // The paper road, as a view of a registered prescription leaves it.
        h()->Button56->hide();
        h()->Button57->hide();
        h()->Button44->show();
        h()->Edit68->setText(QStringLiteral(" SMD-1 "));
        r()->Memo7->setPlainText(QStringLiteral("earlier"));
        press(Qt::Key_F1);
        QCOMPARE(m_told, QStringList());
        QCOMPARE(service().calls().last().operation, QStringLiteral("ConfirmDeliverPrescriptionPaper"));
        QCOMPARE(service().calls().last().inputs.value(QStringLiteral("SamadCode")).toString(), QStringLiteral("SMD-1"));
        QCOMPARE(itemsSent(), QStringList{QStringLiteral(" P1 |U1*2")});
        QVERIFY(h()->Panel6->isVisible());
        QCOMPARE(h()->Edit70->text(), QStringLiteral("880077"));
        QCOMPARE(f()->Edit26->text(), QStringLiteral("880077"));
        QCOMPARE(f()->Edit19->text(), QStringLiteral("43"));
        QCOMPARE(r()->Edit48->text(), QStringLiteral("DLV-3"));
        QCOMPARE(r()->Memo7->toPlainText(), QStringLiteral("paper done"));
        click(r()->ContinueButton);

        // A refusal: the message box, both labels, no panel; F1 then registers again and
        // hands nothing over.
        h()->Edit68->setText(QStringLiteral("OTHER"));
        press(Qt::Key_F1);
        QCOMPARE(m_told, QStringList{QStringLiteral("bad samad code")});
        QCOMPARE(h()->Label35->text(), QStringLiteral("bad samad code"));
        QCOMPARE(r()->Label55->text(), QStringLiteral("bad samad code"));
        QVERIFY(h()->Panel6->isHidden());
        press(Qt::Key_F1);
        QVERIFY(Form131()->isVisible());
        QCOMPARE(operationsCalled().last(), QStringLiteral("ConfirmDeliverPrescriptionPaper"));
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"PADRES\"")).toInt(), 0);
    }

    void samadCodeFromThePrescriberList_data() { test::addEngineRows(); }
    void samadCodeFromThePrescriberList()
    {
        open(test::engineFromData());
        for (QWidget *panel : std::initializer_list<QWidget *>{d()->Panel1, d()->Panel3, d()->Panel4, d()->Panel17->Panel18, d()->Panel17->Panel19, d()->Panel17->Panel20})
            panel->setEnabled(true);
        d()->Panel2->Edit47->setText(HealthPlan);
        d()->Panel71->Edit369->setText(MidwifePrefix);
        d()->Panel17->MaskEdit22->setText(QStringLiteral("1403/02/15"));
        d()->Panel17->MaskEdit18->setText(QStringLiteral("0012345678"));
        const auto lookUp = [this] {
            d()->Panel17->MaskEdit20->setText(QStringLiteral("1234"));
            d()->Panel17->MaskEdit20->setFocus();
            QTest::keyClick(d()->Panel17->MaskEdit20, Qt::Key_Escape);
            QTRY_COMPARE(QApplication::focusWidget(), d()->Panel71->DBGrid26);
            d()->Panel71->ComboBox17->setCurrentIndex(1); // "پزشک"
            service().clearCalls();
            m_told.clear();
        };
        // Enter in the list: the request behind the wait window, its message, the items next.
        lookUp();
        h()->Edit68->setText(QStringLiteral("OLD"));
        QTest::keyClick(d()->Panel71->DBGrid26, Qt::Key_Return);
        QVERIFY(Form150()->isVisible());
        QCOMPARE(Form150()->windowTitle(), QStringLiteral(u"توکن"));
        QTRY_VERIFY(Form150()->isHidden());
        QTRY_COMPARE(m_told, QStringList{QStringLiteral("issued\n")});
        QCOMPARE(operationsCalled(), QStringList{QStringLiteral("GeneratePaperSamadCode")});
        const QVariantMap sent = service().calls().first().inputs;
        QCOMPARE(sent.value(QStringLiteral("MedicalCouncilNumber")).toInt(), 1234);
        QCOMPARE(sent.value(QStringLiteral("VisitDate")).toInt(), 14030215);
        QCOMPARE(sent.value(QStringLiteral("PartnerType")).toString(), QStringLiteral("doctor"));
        QCOMPARE(sent.value(QStringLiteral("ContractingPartyId")).toInt(), 777);
        QCOMPARE(h()->Edit61->text(), QStringLiteral("777"));
        QCOMPARE(h()->Edit68->text(), QStringLiteral("SMD-1"));
        QTRY_COMPARE(QApplication::focusWidget(), d()->Panel1->Edit2);

        // A double click, refused: an empty first line and the Error; no code is left.
        lookUp();
        h()->Edit61->clear();
        db::exec(QStringLiteral("UPDATE \"APRIN3\" SET \"TAKNOS\" = '778'"));
        d()->Panel71->hide();
        d()->Panel71->show(); // the list read again
        QTableView *grid = d()->Panel71->DBGrid26;
        const QPoint row = grid->visualRect(grid->model()->index(0, 0)).center();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, row);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, row);
        QVERIFY(Form150()->isVisible());
        QTRY_COMPARE(m_told, QStringList{QStringLiteral("\nno samad code")});
        QCOMPARE(h()->Edit68->text(), QString());
        QCOMPARE(h()->Edit58->text(), QStringLiteral("1"));
        QTRY_COMPARE(QApplication::focusWidget(), d()->Panel1->Edit2);

        // A council number with letters makes no call; the message names it.
        lookUp();
        h()->Edit29->setText(QStringLiteral("12a"));
        QTest::keyClick(d()->Panel71->DBGrid26, Qt::Key_Return);
        QTRY_COMPARE(m_told.size(), 1);
        QVERIFY(m_told.first().startsWith(u'\n'));
        QVERIFY(m_told.first().contains(QStringLiteral("12a")));
        QCOMPARE(operationsCalled(), QStringList());

        // A key in the prescriber-group box takes the prescriber without a request.
        lookUp();
        h()->Edit61->clear();
        db::exec(QStringLiteral("UPDATE \"APRIN3\" SET \"TAKNOS\" = '779'"));
        d()->Panel71->hide();
        d()->Panel71->show();
        d()->Panel71->ComboBox17->setFocus();
        QTest::keyClick(d()->Panel71->ComboBox17, 'a');
        QTRY_COMPARE(h()->Edit61->text(), QStringLiteral("779"));
        QCOMPARE(operationsCalled(), QStringList());
        QVERIFY(Form150()->isHidden());
    }

    void reactivationDeletesOnlyAnAcceptedCode()
    {
        open();
        openHealthWindow();
        const qint64 line = addLine(Operator, 2, QStringLiteral(" K1 "), QStringLiteral("true"));
        addUid(Operator, line, QStringLiteral("U1"), QStringLiteral("2"));
        addUid(Operator, line, QStringLiteral("U2"), QStringLiteral("1"));
        Form131()->reloadLines();
        clickRow(h()->DBGrid1, 0);
        click(c()->UnitCodesButton);
        QTRY_VERIFY(h()->Panel13->isVisible());
        QTableView *codes = c()->DBGrid4;
        QCOMPARE(codes->model()->rowCount(), 2);
        clickRow(codes, 1);
        click(r()->Button86);
        QCOMPARE(m_told, QStringList{QStringLiteral("not reactivated")});
        QCOMPARE(codes->model()->rowCount(), 2);
        clickRow(codes, 0);
        click(r()->Button86);
        const QVariantMap sent = service().calls().last().inputs;
        QCOMPARE(sent.value(QStringLiteral("CheckCode")).toString(), QStringLiteral("K1"));
        QCOMPARE(sent.value(QStringLiteral("Count")).toInt(), 2);
        QCOMPARE(m_told.last(), QStringLiteral(u"فعال سازي مجدد کد اصالت با موفقيت انجام شد"));
        QCOMPARE(codes->model()->rowCount(), 1);
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"NBE\" FROM \"APRIN7\"")).toString(), QStringLiteral("U2"));
    }

    void deliveredListAndItsViews_data() { test::addEngineRows(); }
    void deliveredListAndItsViews()
    {
        open(test::engineFromData());
        openHealthWindow();
        addLine(Operator, 1, QStringLiteral("K"), {}, QStringLiteral("MINE"));
        db::exec(QStringLiteral("INSERT INTO \"insurers_APRIN1\" (\"R\", \"OPRATO\") VALUES ('THEIRS', ?)"), {OtherOperator});
        Form131()->reloadLines();

        // A first row that is no number: a message and no call.
        click(r()->Button20);
        r()->Edit51->clear();
        QTest::keyClicks(r()->Edit51, QStringLiteral("x"));
        click(r()->Button52);
        QCOMPARE(m_told.size(), 1);
        QCOMPARE(operationsCalled(), QStringList());
        r()->Edit51->setText(QStringLiteral("1"));
        click(r()->Button38);

        fetchList();
        QCOMPARE(operationsCalled(), (QStringList{QStringLiteral("TokenFetch"), QStringLiteral("OpenUserSession"),
                                                  QStringLiteral("FetchSamadCodeListForDeliveredPrescription")}));
        const QVariantMap sent = service().calls().last().inputs;
        QCOMPARE(sent.value(QStringLiteral("FromDate")).toString(), QStringLiteral("14030101"));
        QCOMPARE(sent.value(QStringLiteral("ToDate")).toString(), QStringLiteral("14031229"));
        QCOMPARE(sent.value(QStringLiteral("StartRow")).toInt(), 1);
        QCOMPARE(sent.value(QStringLiteral("Count")).toInt(), 50);
        QTableView *list = r()->DBGrid5;
        QCOMPARE(list->model()->rowCount(), 4);
        QCOMPARE(list->model()->index(0, 6).data().toString(), QStringLiteral("0012345678"));
        QCOMPARE(list->model()->index(0, 7).data().toString(), QStringLiteral(u"تجويز"));
        QCOMPARE(list->model()->index(1, 7).data().toString(), QStringLiteral(u"ثبت"));
        QCOMPARE(list->model()->index(2, 7).data().toString(), QStringLiteral(u"ارايه"));
        QCOMPARE(list->model()->index(3, 7).data().toString(), QString());
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"R\" FROM \"insurers_APRIN1\" WHERE \"OPRATO\" = ?"), {OtherOperator})
                     .toString(),
                 QStringLiteral("THEIRS"));

        // "حذف نسخه": the service's answer whatever it is; the list stays.
        clickRow(list, 1);
        click(r()->DeleteButton);
        QCOMPARE(m_told.last(), QStringLiteral("deleted"));
        QCOMPARE(h()->Memo1->toPlainText(), QStringLiteral("_message : deleted"));
        clickRow(list, 2);
        click(r()->DeleteButton);
        QCOMPARE(m_told.last(), QStringLiteral("not deleted"));
        QCOMPARE(list->model()->rowCount(), 4);

        // A prescribed entry: no call, the electronic road with its codes.
        service().clearCalls();
        clickRow(list, 0);
        click(r()->Button58);
        QCOMPARE(operationsCalled(), QStringList());
        QVERIFY(h()->Panel14->isHidden());
        QCOMPARE(h()->Edit27->text(), QStringLiteral("0012345678"));
        QCOMPARE(h()->Edit70->text(), QStringLiteral("654321"));
        QVERIFY(h()->Button56->isVisible());
        QVERIFY(h()->Button44->isHidden());

        // Closing without a view keeps the lines.
        click(r()->Button20);
        QCOMPARE(list->model()->rowCount(), 0);
        fetchList();
        click(r()->Button38);
        QCOMPARE(lineNames(Operator), QStringList{QStringLiteral("MINE")});

        // A refused view leaves the lines and the road.
        click(r()->Button20);
        fetchList();
        clickRow(list, 2);
        click(r()->Button58);
        QCOMPARE(h()->Label35->text(), QStringLiteral("view refused"));
        QCOMPARE(lineNames(Operator), QStringList{QStringLiteral("MINE")});
        QVERIFY(h()->Button56->isVisible());
        QVERIFY(h()->Button44->isHidden());

        // A registered entry: its items replace the lines, the paper road with its re-check.
        click(r()->Button20);
        fetchList();
        clickRow(list, 1);
        click(r()->Button58);
        QCOMPARE(service().calls().last().inputs.value(QStringLiteral("CheckCode")).toString(), QStringLiteral("C-R"));
        QCOMPARE(lineNames(Operator), QStringList{QStringLiteral("VIEWED")});
        QCOMPARE(h()->DBGrid1->model()->rowCount(), 1);
        QVERIFY(h()->Button44->isVisible());
        QVERIFY(c()->Button6->isVisible());
        QVERIFY(h()->Button56->isHidden());
        QVERIFY(h()->Button57->isHidden());
        QVERIFY(c()->Button68->isHidden());
        QCOMPARE(h()->Edit27->text(), QStringLiteral("0012345678"));
        QCOMPARE(h()->Edit68->text(), QStringLiteral("S9"));
        QCOMPARE(h()->Edit29->text(), QStringLiteral("1234"));
        QVERIFY(h()->Memo1->toPlainText().endsWith(QStringLiteral("subscriptionDeliveredInfosWithNoReference.Info[0].id: 5")));
        QCOMPARE(lineNames(OtherOperator), QStringList());

        // Closing the list after that view deletes the viewed lines, once.
        QVERIFY(QTest::qWaitForWindowActive(Form131()));
        click(r()->Button20);
        QCOMPARE(QApplication::focusWidget(), r()->Edit50);
        QTest::keyClick(r()->Edit50, Qt::Key_Escape);
        QVERIFY(h()->Panel14->isHidden());
        QCOMPARE(lineNames(Operator), QStringList());
        QCOMPARE(h()->DBGrid1->model()->rowCount(), 0);
        addLine(Operator, 1, QStringLiteral("K"), {}, QStringLiteral("LATER"));
        click(r()->Button20);
        click(r()->Button38);
        QCOMPARE(lineNames(Operator), QStringList{QStringLiteral("LATER")});
    }

    void pdfOpensOnlyASavedPdfInItsFolder()
    {
        open();
        QVERIFY(QDir().mkpath(pdfFolder()));
        const QString outside = m_root.filePath(QStringLiteral("outside.pdf"));
        {
            QFile f(outside);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("%PDF");
        }
        const QByteArray script = QByteArray(R"({
          "TokenFetch": [{"result": {"token": "TK"}}],
          "OpenUserSession": [{"result": {"sessionId": "S1"}}],
          "OpenCitizenSession": [{"error": "unknown patient"}],
          "PrintPrescriptionDeliveredByCheckCode": [
            {"match": {"CheckCode": "GOOD"}, "result": {"fileName": "GOOD.pdf", "content": "%PDF-1.4"}},
            {"match": {"CheckCode": "EMPTY"}, "result": {"path": ""}},
            {"match": {"CheckCode": "MISSING"}, "result": {"path": "PDFDIR/missing.pdf"}},
            {"match": {"CheckCode": "EXE"}, "result": {"fileName": "x.exe", "content": "MZ"}},
            {"match": {"CheckCode": "OUTSIDE"}, "result": {"path": "OUTSIDEPATH"}},
            {"error": "no print"}]
        })").replace("PDFDIR", pdfFolder().toUtf8()).replace("OUTSIDEPATH", outside.toUtf8());
        service().setScript(script);
        openHealthWindow();

        // F4: the prescription just registered, whose check code the panel holds.
        h()->Panel6->show();
        r()->Edit48->setText(QStringLiteral(" GOOD "));
        press(Qt::Key_F4);
        QCOMPARE(m_told, QStringList());
        QCOMPARE(m_opened, QList<QUrl>{QUrl::fromLocalFile(QDir(pdfFolder()).filePath(QStringLiteral("GOOD.pdf")))});
        QCOMPARE(h()->Memo1->toPlainText(),
                 QStringLiteral("Print : Pdf file saved to: ") + QDir(pdfFolder()).filePath(QStringLiteral("GOOD.pdf")));

        for (const char *code : {"EMPTY", "MISSING", "EXE", "OUTSIDE"}) {
            m_told.clear();
            r()->Edit48->setText(QString::fromLatin1(code));
            click(r()->Button53);
            QCOMPARE(m_told.size(), 1);
            QCOMPARE(m_opened.size(), 1);
        }
        // A refused print: its Error, nothing opened, no message box.
        m_told.clear();
        r()->Edit48->setText(QStringLiteral("NONE"));
        click(r()->Button53);
        QCOMPARE(h()->Label35->text(), QStringLiteral("no print"));
        QCOMPARE(m_told, QStringList());
        QCOMPARE(m_opened.size(), 1);
    }

    // Without a viewer the message names the PDF's path; in the right-to-left box the path
    // still reads whole, on one line, not broken at its first separator.
    void withoutAViewerThePathReadsWhole()
    {
        open();
        QVERIFY(QDir().mkpath(pdfFolder()));
        service().setScript(R"({
          "TokenFetch": [{"result": {"token": "TK"}}],
          "OpenUserSession": [{"result": {"sessionId": "S1"}}],
          "OpenCitizenSession": [{"error": "unknown patient"}],
          "PrintPrescriptionDeliveredByCheckCode": [{"result": {"fileName": "DLV-123456.pdf", "content": "%PDF-1.4"}}]
        })");
        openHealthWindow();
        setShellOpener([](const QUrl &) { return false; });
        windows::installMessageBoxes();
        windows::setMessageBoxesOnInvisiblePlatforms(true);
        const QString path = QDir::toNativeSeparators(QDir(pdfFolder()).filePath(QStringLiteral("DLV-123456.pdf")));
        int pathLines = 0;
        QString shown;
        QTimer::singleShot(300, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            if (auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))) {
                shown = label->text();
                // The label's own wrapping: its font, width and direction.
                QTextDocument text;
                text.setDefaultFont(label->font());
                QTextOption option;
                option.setTextDirection(Qt::RightToLeft);
                option.setWrapMode(label->wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
                text.setDefaultTextOption(option);
                text.setDocumentMargin(0);
                text.setPlainText(shown);
                text.setTextWidth(label->contentsRect().width());
                const int start = int(shown.indexOf(path));
                const QTextBlock block = text.findBlock(start);
                const QTextLayout *layout = block.layout();
                const int first = layout->lineForTextPosition(start - block.position()).lineNumber();
                const int last = layout->lineForTextPosition(start - block.position() + int(path.size()) - 1).lineNumber();
                pathLines = start < 0 ? 0 : last - first + 1;
            }
            box->accept();
        });
        h()->Panel6->show();
        r()->Edit48->setText(QStringLiteral("DLV"));
        press(Qt::Key_F4);
        windows::setMessageBoxesOnInvisiblePlatforms(false);
        recordMessagesAndOpenings();
        QVERIFY2(shown.contains(path), qPrintable(shown));
        QCOMPARE(pathLines, 1);
    }
};

TARVAN_TEST(HealthInsuranceRegistrationWindowTest)

} // namespace health_insurance_registration_window_test
} // namespace

#include "health_insurance_registration_window_test.moc"
