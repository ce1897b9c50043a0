// SPDX-License-Identifier: GPL-3.0-or-later
#include "data_fixture.h"
#include "db/database.h"
#include "db/quantity.h"
#include "db_fixture.h"
#include "health_insurance_test_rows.h"
#include "dispensing/windows/dispensing_window.h"
#include "dispensing/windows/pages/dispensing_pages.h"
#include "insurers/health_insurance_settings.h"
#include "insurers/windows/health_insurance_fetch_wait.h"
#include "insurers/windows/health_insurance_window.h"
#include "platform/health_insurance_service.h"
#include "screen_driver.h"
#include "shell/messages.h"
#include "shell/session.h"
#include "health_insurance_window_steps.h"
#include "test_registry.h"
#include "window_steps.h"
#include "ui_health_insurance_fetch.h"
#include "ui_health_insurance_window.h"

#include <QApplication>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <memory>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace health_insurance_fetch_window_test {

using namespace tarvan;
using namespace tarvan::insurers;
using tarvan::test::DbFixture;
using tarvan::test::lineNames;
using tarvan::test::operationsCalled;
using tarvan::test::service;

const QString Operator = QStringLiteral("a b");
const QString OtherOperator = QStringLiteral("a bc");
const QString HealthPlan = QStringLiteral(u"خدمات درماني-سايراقشار");
const QString NationalCode = QStringLiteral("0012345678");

// A service that knows the pharmacy, one patient and three print codes: a two-item
// prescription, a one-item one, and one it refuses.
const QByteArray Service = R"({
  "TokenFetch": [{"result": {"token": "TK"}}],
  "OpenUserSession": [{"result": {"sessionId": "S1", "fullName": "Full", "partnerName": "Partner"}}],
  "OpenCitizenSession": [
      {"match": {"NationalCode": "0012345678"}, "result": {"citizenSessionId": "C1", "firstName": "Ali",
          "lastName": "Ahmadi", "age": 40}},
      {"error": "unknown patient"}],
  "FetchPrescriptionInfoByPrintCode": [
      {"match": {"PrintCode": "123456"}, "result": {"creationDate": "14030215", "partnerPhone": "0218877",
          "contractPartyName": "Dr Karimi", "noMedicalSystem": 1234, "licenseName": "GP", "samadCode": "S9",
          "subscriptionInfos": [
            {"numberOfRequest": 2.5, "serviceFullName": "AMOXI SUSP", "serviceGenericCode": "20481",
             "consumption": "Twice a day", "amountPerDose": "5", "numberOfPeriod": 2, "checkCode": "K1",
             "ihioBasePrice": 42000},
            {"numberOfRequest": 20, "serviceFullName": "ACETAMINOPHEN", "serviceGenericCode": "10234",
             "serviceNationalNumber": "626001", "consumption": "Every eight hours", "amountPerDose": "1",
             "numberOfPeriod": 1, "checkCode": "K2", "ihioBasePrice": 1500}]}},
      {"match": {"PrintCode": "654321"}, "result": {"samadCode": "S10", "subscriptionInfos": [
            {"numberOfRequest": 1, "serviceFullName": "ASPIRIN", "serviceGenericCode": "30111",
             "consumption": "Once a day", "numberOfPeriod": 1, "checkCode": "K3"}]}},
      {"error": "no such prescription"}]
})";

// The electronic road of the health-insurance window, by keys and clicks: the fetch by
// print code into the lines, its listings, and the hand-off to the dispensing window.
class HealthInsuranceFetchWindowTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<DbFixture> m_db;
    std::unique_ptr<TForm29> m_dispensing;
    QStringList m_told;

    tarvan::dispensing::DispensingPages *d() const { return m_dispensing->pages(); }
    Ui::TForm131 *h() const { return Form131()->ui(); }
    Ui::HealthInsuranceFetch *f() const { return Form131()->fetchUi(); }

    // The dispensing window under the health plan of code 11, then the health-insurance
    // window by Ctrl+W, its start-up done.
    void open(test::Engine engine = test::Engine::SQLite)
    {
        test::freshHealthStart(m_db, m_dispensing, engine, Service, QStringLiteral("2"));
        test::addHealthPlan(HealthPlan);
        m_dispensing = std::make_unique<TForm29>();
        QVERIFY(test::showActive(m_dispensing.get()));
        QCOMPARE(d()->Panel2->Edit8->text(), Operator);
        QVERIFY(test::openedByCtrlW(m_dispensing.get()));
        QTRY_COMPARE(QApplication::focusWidget(), h()->Edit27);
        service().clearCalls();
        m_told.clear();
    }

    // The national code, Enter, the print code, Enter: the fetch behind its wait window.
    void fetch(const QString &printCode, const QString &nationalCode = NationalCode)
    {
        h()->Edit27->setFocus();
        h()->Edit27->clear();
        QTest::keyClicks(h()->Edit27, nationalCode);
        QTest::keyClick(h()->Edit27, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), h()->Edit70);
        h()->Edit70->clear();
        QTest::keyClicks(h()->Edit70, printCode);
        QTest::keyClick(h()->Edit70, Qt::Key_Return);
        QVERIFY(Form151()->isVisible());
        QCOMPARE(Form151()->windowTitle(), QStringLiteral(u"واکشي الکترونيک"));
        QTRY_VERIFY(Form151()->isHidden());
        QVERIFY(QTest::qWaitForWindowActive(Form131()));
    }

    // What the line checks, built with the service's checks, write into the fetched lines.
    static void checkLines()
    {
        db::exec(QStringLiteral("UPDATE \"CINTERNET\" SET \"COD1\" = 7, \"a7\" = 3, \"SALE1\" = 40000, \"a9\" = 84000, "
                                "\"CONTOROL2\" = 36000, \"CONTOROL1\" = 120000 WHERE \"COD5\" = '20481'"));
        db::exec(QStringLiteral("UPDATE \"CINTERNET\" SET \"COD1\" = 8, \"a7\" = 0 WHERE \"COD5\" = '10234'"));
    }

    // F1 with the registration's result panel shown: the hand-off and the return.
    void handOffByF1()
    {
        h()->Panel6->show();
        QWidget *focused = QApplication::focusWidget();
        QVERIFY(focused && focused->window() == Form131());
        QTest::keyClick(focused, Qt::Key_F1);
        QVERIFY(Form131()->isHidden());
        QVERIFY(h()->Panel6->isHidden());
        // The plan code's Enter follows once the window has gone.
        QTRY_COMPARE(d()->Panel2->Edit47->text(), HealthPlan);
    }

    QStringList headerBoxes() const
    {
        return {h()->Edit68->text(), h()->Edit28->text(), h()->Edit40->text(), h()->Edit29->text(), h()->Label70->text()};
    }

private slots:
    void initTestCase() { test::recordMessages(m_told); }

    void cleanup()
    {
        if (Form131()->isVisible())
            Form131()->Button4Click();
        Form131()->ui()->Edit5->setText(QStringLiteral("0"));
        Form151()->hide();
        m_dispensing.reset();
        m_db.reset();
        service().setScript({});
        Session::instance().signIn(QString(), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("ab"),
                                   QStringLiteral("2"));
    }

    void fetchReplacesTheLinesOnlyWhenAnswered_data() { test::addEngineRows(); }
    void fetchReplacesTheLinesOnlyWhenAnswered()
    {
        open(test::engineFromData());
        db::exec(QStringLiteral("INSERT INTO \"CINTERNET\" (\"NAME1\", \"OPRATO\") VALUES ('theirs', ?)"), {OtherOperator});
        fetch(QStringLiteral("123456"));
        QCOMPARE(m_told, QStringList());
        QStringList operations;
        for (const auto &call : service().calls())
            operations << call.operation;
        QCOMPARE(operations, (QStringList{QStringLiteral("OpenCitizenSession"),
                                          QStringLiteral("FetchPrescriptionInfoByPrintCode")}));
        QCOMPARE(service().calls().at(1).inputs.value(QStringLiteral("PrintCode")).toString(), QStringLiteral("123456"));
        QCOMPARE(service().calls().at(1).inputs.value(QStringLiteral("CitizenSessionId")).toString(), QStringLiteral("C1"));
        QCOMPARE(lineNames(Operator), (QStringList{QStringLiteral("AMOXI SUSP"), QStringLiteral("ACETAMINOPHEN")}));
        QCOMPARE(h()->DBGrid1->model()->rowCount(), 2);
        QCOMPARE(headerBoxes(), (QStringList{QStringLiteral("S9"), QStringLiteral("1403/02/15"), QStringLiteral("Dr Karimi"),
                                             QStringLiteral("1234"), QStringLiteral("0218877 GP")}));
        QCOMPARE(h()->Edit75->text(), QStringLiteral("Ali"));
        QCOMPARE(h()->Edit71->text(), QStringLiteral("1"));
        QCOMPARE(h()->Label35->text(), QString());
        const QVariant count = db::scalar(QStringLiteral("SELECT \"SALEINTERNET\" FROM \"CINTERNET\" WHERE \"COD5\" = '20481'"));
        QCOMPARE(Quantity::fromVariant(count), Quantity::fromHundredths(250));

        // A second fetch replaces every line, one added by hand too.
        db::exec(QStringLiteral("INSERT INTO \"CINTERNET\" (\"NAME1\", \"OPRATO\") VALUES ('by hand', ?)"), {Operator});
        fetch(QStringLiteral("654321"));
        QCOMPARE(lineNames(Operator), QStringList{QStringLiteral("ASPIRIN")});
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"a6\" FROM \"CINTERNET\" WHERE \"OPRATO\" = ?"), {Operator}).toString(),
                 QStringLiteral(u"هر روز 1 "));
        const QStringList kept = headerBoxes();

        // A refused fetch, and a print code with letters, change no line and no header box;
        // the Error stands in Label35 only.
        for (const QString &code : {QStringLiteral("999999"), QStringLiteral("12ab56")}) {
            fetch(code);
            QCOMPARE(lineNames(Operator), QStringList{QStringLiteral("ASPIRIN")});
            QCOMPARE(headerBoxes(), kept);
            QCOMPARE(h()->Label35->text(), QStringLiteral("no such prescription"));
            QCOMPARE(m_told, QStringList());
        }
        QCOMPARE(lineNames(OtherOperator), QStringList{QStringLiteral("theirs")});

        // A refused citizen session shows its message; the import still runs.
        fetch(QStringLiteral("123456"), QStringLiteral("1111111111"));
        QCOMPARE(m_told, QStringList{QStringLiteral("unknown patient")});
        QCOMPARE(lineNames(Operator).size(), 2);
    }

    void developerFetchAndPrintListTheAnswer()
    {
        open();
        fetch(QStringLiteral("654321"));
        const QStringList header = headerBoxes();
        h()->Edit70->setText(QStringLiteral(" 123456 "));

        // "چاپ نسخه" of the result panel lists a fresh fetch in the log.
        h()->Panel6->show();
        h()->Memo1->setPlainText(QStringLiteral("earlier"));
        QTest::mouseClick(f()->Button19, Qt::LeftButton);
        const QString printed = h()->Memo1->toPlainText();
        QVERIFY(printed.startsWith(QStringLiteral("earlier\ncreationDate 14030215\n")));
        QVERIFY(printed.contains(QStringLiteral("\nnumberOfRequest 2.5\n")));
        QCOMPARE(service().calls().last().inputs.value(QStringLiteral("PrintCode")).toString(), QStringLiteral("123456"));

        // The developer button: only with the right, then the log holds the answer alone.
        Session::instance().signIn(QString(), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("ab"),
                                   QStringLiteral("1"));
        QTest::keyClick(Form131(), Qt::Key_F6);
        QTRY_VERIFY(h()->Panel15->isVisible());
        QTest::mouseClick(f()->Button55, Qt::LeftButton);
        QVERIFY(h()->Memo1->toPlainText().startsWith(QStringLiteral("creationDate 14030215\n")));
        QVERIFY(h()->Memo1->toPlainText().contains(QStringLiteral("\nsamadCode S9\n")));
        h()->Edit70->setText(QStringLiteral("999999"));
        QTest::mouseClick(f()->Button55, Qt::LeftButton);
        QCOMPARE(h()->Label35->text(), QStringLiteral("no such prescription"));
        QCOMPARE(h()->Memo1->toPlainText(), QString());
        // Neither wrote a line or a header box.
        QCOMPARE(lineNames(Operator), QStringList{QStringLiteral("ASPIRIN")});
        QCOMPARE(headerBoxes(), header);
    }

    void handOffFillsTheDispensingWindow_data() { test::addEngineRows(); }
    void handOffFillsTheDispensingWindow()
    {
        open(test::engineFromData());
        // Correction mode keeps the working lines when the plan code enters the quick switch.
        d()->Panel2->CheckBox19->setChecked(true);
        for (const QString &op : {Operator, OtherOperator}) {
            db::exec(QStringLiteral("INSERT INTO \"PADRES\" (\"ADRES1\", \"ADRES6\") VALUES ('old', ?)"), {op});
            for (int item : {7, 7, 9})
                db::exec(QStringLiteral("INSERT INTO \"C\" (\"RADEF\", \"COD1\", \"NAME1\", \"OPRATO\") VALUES (1, ?, 'w', ?)"),
                         {item, op});
        }
        d()->Panel73->Label287->setText(QStringLiteral("kept"));
        fetch(QStringLiteral("123456"));
        checkLines();
        f()->Edit26->setText(QStringLiteral("TRK-1"));
        f()->Edit19->setText(QStringLiteral("55"));
        handOffByF1();

        QVERIFY(m_dispensing->isVisible());
        // The serial box went on by itself once, as the hand-off marked it to.
        QTRY_COMPARE(d()->Panel17->Edit380->text(), QStringLiteral("0"));
        QVERIFY(d()->Panel73->isVisible());
        QCOMPARE(d()->Panel73->DBGrid27->model()->rowCount(), 2);
        QCOMPARE(d()->Panel73->Label286->text(), NationalCode);
        QCOMPARE(d()->Panel73->Label287->text(), QStringLiteral("kept")); // the electronic road has no date
        QCOMPARE(d()->Panel73->Label288->text(), QStringLiteral("1234"));
        QCOMPARE(d()->Panel73->Label289->text(), QStringLiteral("TRK-1"));
        QCOMPARE(d()->Panel73->Label295->text(), QStringLiteral("55"));
        QCOMPARE(d()->Panel7->Edit381->text(), QStringLiteral("K"));
        QCOMPARE(d()->Panel2->Edit214->text(), QStringLiteral("11"));
        QCOMPARE(d()->Panel17->Edit9->text(), QStringLiteral("Ali"));
        QCOMPARE(d()->Panel17->Edit54->text(), QStringLiteral("Ahmadi"));
        QCOMPARE(d()->Panel17->MaskEdit18->text(), NationalCode);
        QCOMPARE(d()->Panel17->MaskEdit20->text(), QStringLiteral("1234"));
        for (QLineEdit *box : {h()->Edit68, h()->Edit28, h()->Edit40, h()->Edit29, h()->Edit27})
            QCOMPARE(box->text(), QString());

        // The operator's working lines: the tracking code on each, the dosage text on the
        // first line of the item only; the other operator's rows as they were.
        QSqlQuery q = db::exec(QStringLiteral("SELECT \"OPRATO\", \"DOZ1\", \"FORM1\" FROM \"C\" ORDER BY \"PRIMAR\""));
        QStringList lines;
        while (q.next())
            lines << q.value(0).toString() + u'|' + q.value(1).toString() + u'|' + q.value(2).toString();
        QCOMPARE(lines, (QStringList{Operator + QStringLiteral(u"|TRK-1|دو بار در روز    5"),
                                     Operator + QStringLiteral("|TRK-1|-"), Operator + QStringLiteral("|TRK-1|-"),
                                     OtherOperator + QStringLiteral("|-|-"), OtherOperator + QStringLiteral("|-|-"),
                                     OtherOperator + QStringLiteral("|-|-")}));
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"ADRES1\" FROM \"PADRES\" WHERE \"ADRES6\" = ?"), {OtherOperator})
                     .toString(),
                 QStringLiteral("old"));
    }

    // A handed row taken by a click and its quantity confirmed: the line carries the
    // insurer's shares and total of its fetched line, and the patient pays the item's price
    // above the insurer's.
    void handedRowBecomesALineWithTheInsurersFigures_data() { test::addEngineRows(); }
    void handedRowBecomesALineWithTheInsurersFigures()
    {
        open(test::engineFromData());
        const qint64 item = test::insertItem(QStringLiteral("AMOXI SUSP"), QStringLiteral("SUSP"), QStringLiteral("250"), 45000);
        test::setItem(item, QStringLiteral("\"COD5\" = '20481', \"SALE\" = 45000, \"ARTICL\" = '-', \"SUPDRU\" = 50, "
                                           "\"STODRU\" = 50, \"SUPPLY\" = 50"));
        // The health insurer's price list covers the generic code.
        db::exec(QStringLiteral("INSERT INTO \"AA\" (\"NAME3\", \"NAME1\", \"FORM\", \"SALTOT\", \"ARTICL\", \"DR1\", \"DR2\") "
                                "VALUES ('20481', 'AMOXI SUSP', '-', 40000, '-', '70', '0')"));
        // The prescriber of the fetched prescription is a known doctor.
        db::exec(QStringLiteral("INSERT INTO \"CNEZAM\" (\"CODNEZ\", \"CODAKH\", \"NAMEPE\", \"NAMEFA\", \"TakCode\") "
                                "VALUES ('1234', '1', 'Dr Karimi', 'G', '10')"));
        fetch(QStringLiteral("123456"));
        checkLines();
        handOffByF1();
        QTRY_COMPARE(d()->Panel17->Edit380->text(), QStringLiteral("0"));
        m_told.clear();

        QTableView *list = d()->Panel73->DBGrid27;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(0, 1)).center());
        QCOMPARE(d()->Panel1->Edit7->text(), QStringLiteral("20481"));
        QCOMPARE(d()->Panel3->MaskEdit3->text(), QStringLiteral("3"));
        QTRY_COMPARE(QApplication::focusWidget(), d()->Panel1->Edit7);
        QTRY_COMPARE(m_dispensing->currentItem(), item);
        QTest::keyClick(d()->Panel1->Edit7, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), d()->Panel3->MaskEdit3);
        QTest::keyClick(d()->Panel3->MaskEdit3, Qt::Key_Return);
        QCOMPARE(m_told, QStringList());

        QSqlQuery q = db::exec(QStringLiteral("SELECT \"COD1\", \"NAMBER\", \"SAHMSA\", \"SAHMBE\", \"SALTOT\", \"AKHTEL\" "
                                              "FROM \"C\" WHERE \"OPRATO\" = ?"),
                               {Operator});
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toLongLong(), item);
        QCOMPARE(Quantity::fromVariant(q.value(1)), Quantity::fromUnits(3));
        QCOMPARE(q.value(2).toLongLong(), 84000);  // the organisation's share of the fetched line
        QCOMPARE(q.value(3).toLongLong(), 36000);  // the insured's share
        QCOMPARE(q.value(4).toLongLong(), 120000); // the insurer's total
        QCOMPARE(q.value(5).toLongLong(), 15000);  // 3 at the item's 45000, above that total
        QVERIFY(!q.next());
    }

    void handOffWithoutLinesStillAppliesThePlan()
    {
        open();
        db::exec(QStringLiteral("INSERT INTO \"PADRES\" (\"ADRES1\", \"ADRES6\") VALUES ('old', ?)"), {Operator});
        // The panel shows, empty; the return then hides it, as it finds no rows.
        int shownEmpty = 0;
        struct ShowWatch : QObject {
            tarvan::dispensing::DispensingPages *ui;
            int *count;
            ShowWatch(tarvan::dispensing::DispensingPages *u, int *c) : ui(u), count(c) {}
            bool eventFilter(QObject *, QEvent *e) override
            {
                if (e->type() == QEvent::Show && ui->Panel73->DBGrid27->model()->rowCount() == 0)
                    ++*count;
                return false;
            }
        } watch(d(), &shownEmpty);
        d()->Panel73->installEventFilter(&watch);
        h()->Edit27->setText(NationalCode);
        // On the paper road (no fetch button) the prescription's date goes along.
        h()->Button57->hide();
        h()->Edit28->setText(QStringLiteral("1403/02/15"));
        handOffByF1();
        d()->Panel73->removeEventFilter(&watch);
        QCOMPARE(shownEmpty, 1);
        QVERIFY(d()->Panel73->isHidden());
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"PADRES\" WHERE \"ADRES6\" = ?"), {Operator}).toInt(), 0);
        QCOMPARE(d()->Panel73->Label286->text(), NationalCode);
        QCOMPARE(d()->Panel73->Label287->text(), QStringLiteral("14030215"));
        QCOMPARE(d()->Panel7->Edit381->text(), QStringLiteral("K"));
    }
};

TARVAN_TEST(HealthInsuranceFetchWindowTest)

} // namespace health_insurance_fetch_window_test
} // namespace

#include "health_insurance_fetch_window_test.moc"
