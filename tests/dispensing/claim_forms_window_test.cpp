// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/database.h"
#include "data_fixture.h"
#include "db_fixture.h"
#include "dispensing/windows/claims/monthly_claim_forms_window.h"
#include "insurers/plan_names.h"
#include "reporting/report_template.h"
#include "shell/session.h"
#include "screen_driver.h"
#include "test_registry.h"
#include "ui_monthly_claim_forms_window.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace claim_forms_window_test {

using namespace Qt::StringLiterals;
using namespace tarvan;
using tarvan::dispensing::TForm139;
using tarvan::test::DbFixture;

class ClaimFormsWindowTest : public QObject
{
    Q_OBJECT

    struct Shown {
        reporting::ReportRequest request;
        reporting::ReportData data;
    };

    static void click(QWidget *w)
    {
        QVERIFY(w->isVisible());
        QTest::mouseClick(w, Qt::LeftButton);
    }

private slots:
    void init()
    {
        Session::instance().signIn(u"1"_s, u"SMITH"_s, u"JOHN"_s, u"sj"_s, u"1"_s);
        Session::instance().setPharmacyName(u"داروخانه شفا"_s);
        Session::instance().refreshDate();
    }

    void printsEachGroupAndKeepsParticulars()
    {
        DbFixture fixture;
        db::exec(u"INSERT INTO \"C2\" (\"NUMFA\", \"SHOMAR\", \"NOEFRO\", \"NUMEBK\", \"TARIWW\", \"SAHMSA\", "
                 "\"SAHMBE\", \"JAMBEM\") VALUES (1, 1, ?, 'x', '14020105', 900, 100, 1000)"_s,
                 {insurers::plan_names::SocialNormal});

        TForm139 window;
        QList<Shown> shown;
        window.setReportShower([&](const reporting::ReportRequest &r, const reporting::ReportData &d) {
            shown << Shown{r, d};
            return true;
        });
        insurers::ClaimChoice choice;
        choice.periodStart = u"14020101"_s;
        choice.periodEnd = u"14020131"_s;
        choice.planName = insurers::plan_names::ArmedForces;
        choice.insurerCode = u"C9"_s;
        choice.claimFileName = u"F9"_s;
        window.open([&] { return choice; });
        window.resize(1300, 700);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *ui = window.ui();
        QVERIFY(!ui->Panel1->isVisible());
        QCOMPARE(ui->ComboBox2->currentText(), Session::instance().persianDate().left(4));

        // Typing into a particulars box and leaving it stores the one row; entering and
        // leaving without typing stores nothing.
        click(ui->DBEdit4);
        click(ui->DBEdit1);
        QCOMPARE(test::rowCount(u"PCARTSALAMATpzeshk1"_s), 0);
        QTest::keyClicks(ui->DBEdit1, u"09121234567"_s);
        QTest::keyClick(ui->DBEdit1, Qt::Key_Tab);
        QCOMPARE(test::rowCount(u"PCARTSALAMATpzeshk1"_s), 1);
        QCOMPARE(db::scalar(u"SELECT \"A15\" FROM \"PCARTSALAMATpzeshk1\""_s).toString(), u"09121234567"_s);

        click(ui->ComboBox1->lineEdit());
        QVERIFY(test::typeText(u"دي "_s));

        click(ui->Button1);
        QVERIFY(ui->Panel1->isVisible() && !ui->Panel2->isVisible());
        click(ui->Edit11);
        QTest::keyClicks(ui->Edit11, u"3"_s);
        click(ui->Edit12);
        QTest::keyClicks(ui->Edit12, u"700"_s);
        click(ui->Button5);
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].request.caller, u"TForm139"_s);
        QCOMPARE(shown[0].request.code, u"T"_s);
        QVERIFY(ui->Edit7->text().isEmpty());
        QCOMPARE(shown[0].data.rows.value(0).value(u"A15"_s).toString(), u"09121234567"_s);
        const QList<QVariantMap> social = shown[0].data.headers.value(u"PCARTSALAMATpzeshk2"_s);
        QCOMPARE(social.size(), 2);
        QCOMPARE(social[0].value(u"A1"_s).toString(), u"دي "_s);
        QCOMPARE(social[0].value(u"A4"_s).toString(), u"داروخانه شفا"_s);
        QCOMPARE(social[0].value(u"B2"_s).toString(), u"900"_s);
        QCOMPARE(social[1].value(u"A7"_s).toString(), u"نسخ تاييدي"_s);
        QCOMPARE(social[1].value(u"B3"_s).toString(), u"700"_s);

        click(ui->Button2);
        QVERIFY(ui->Panel2->isVisible() && !ui->Panel1->isVisible());
        click(ui->Button6);
        QCOMPARE(shown.last().request.code, u"s"_s);
        QCOMPARE(shown.last().data.headers.value(u"PCARTSALAMATpzeshk2"_s).size(), 7);

        click(ui->Button4);
        click(ui->Edit8);
        QVERIFY(test::typeText(u"ارتش"_s));
        click(ui->Button3);
        click(ui->Button7);
        QCOMPARE(shown.last().request.code, u"Q"_s);
        const QList<QVariantMap> armed = shown.last().data.headers.value(u"PCARTSALAMATpzeshk2"_s);
        QCOMPARE(armed.size(), 1);
        QCOMPARE(armed[0].value(u"A7"_s).toString(), u"ارتش"_s);
        QCOMPARE(armed[0].value(u"A6"_s).toString(), u"F9"_s);

        // Every form's template fills from that data.
        for (const char *name : {"C\\TAMIN", "C\\TAKHADAMAT", "C\\Tsayer"}) {
            QString error;
            const auto report = reporting::renderReport(QString::fromLatin1(name), shown.last().data, &error);
            QVERIFY2(report, qPrintable(error));
            QVERIFY(report->html.contains(u"ارتش"_s));
            QVERIFY(report->html.contains(u"09121234567"_s));
        }

        window.close();
        QVERIFY(!ui->Panel3->isVisible());
    }
};

TARVAN_TEST(ClaimFormsWindowTest)

} // namespace claim_forms_window_test
} // namespace

#include "claim_forms_window_test.moc"
