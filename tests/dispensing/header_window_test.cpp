// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/database.h"
#include "data_fixture.h"
#include "db_fixture.h"
#include "insurers/coverage_decision.h"
#include "dispensing/doctors.h"
#include "dispensing/patient_identity.h"
#include "dispensing/prescription_dates.h"
#include "dispensing/windows/dispensing_window.h"
#include "dispensing/windows/header/repeat_prescription_dialog.h"
#include "dispensing/windows/header/validity_before_visit_dialog.h"
#include "dispensing/windows/header/missing_serial_dialog.h"
#include "dispensing/windows/header/doctor_code_taken_dialog.h"
#include "dispensing/windows/header/header_notice.h"
#include "dispensing/windows/header/dispensing_header.h"
#include "dispensing/windows/header/dispensing_header_doctor.h"
#include "shell/messages.h"
#include "shell/session.h"
#include "test_registry.h"
#include "window_steps.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace header_window_test {

using namespace tarvan;
using namespace tarvan::dispensing;

const QString SocialNormal = coverage_texts::SaleTypeSocialNormal;
const QString ArmedForces = QStringLiteral(u"نيروهاي مسلح");
const QString HealthServices = QStringLiteral(u"خدمات درماني-سايراقشار");
const QString Organisation = QStringLiteral(u"سازمان");
const QString Shared = QStringLiteral(u"مشترک");
const QString Operator = QStringLiteral("Tester One");

void addDoctor(const QString &number, const QString &code, const QString &name, const QString &specialty)
{
    db::exec(QStringLiteral("INSERT INTO \"CNEZAM\" (\"CODNEZ\", \"CODAKH\", \"NAMEPE\", \"NAMEFA\", \"TakCode\") "
                            "VALUES (?, ?, ?, ?, ?)"),
             {number, code, name, QStringLiteral("G"), specialty});
}

void seedDoctors()
{
    // A register of its own in place of the specialties a fresh database starts with.
    db::exec(QStringLiteral("DELETE FROM \"CNEZAT\""));
    db::exec(QStringLiteral("DELETE FROM \"CNEZAG\""));
    db::exec(QStringLiteral("INSERT INTO \"CNEZAT\" (\"Spec_Code\", \"Desc\") VALUES ('10', 'Cardiology')"));
    db::exec(QStringLiteral("INSERT INTO \"CNEZAT\" (\"Spec_Code\", \"Desc\") VALUES ('20', 'Anatomy')"));
    db::exec(QStringLiteral("INSERT INTO \"CNEZAG\" (\"TakhassosCode\", \"GrpDesc\") VALUES ('10', 'Specialist')"));
    db::exec(QStringLiteral("INSERT INTO \"CNEZAG\" (\"TakhassosCode\", \"GrpDesc\") VALUES ('20', 'Basic')"));
    addDoctor(QStringLiteral("1234"), QStringLiteral("05"), QStringLiteral("Ahmadi"), QStringLiteral("10"));
    addDoctor(QStringLiteral("555"), QStringLiteral("-"), QStringLiteral("Bahrami"), QStringLiteral("10"));
    addDoctor(QStringLiteral("666"), QStringLiteral("-"), QStringLiteral("Bahadori"), QStringLiteral("20"));
}

void savePrescription(qint64 number, const QString &serial, const QString &first, const QString &family,
                      const QString &council = {}, const QString &visit = {})
{
    db::exec(QStringLiteral("INSERT INTO \"C2\" (\"NUMFA\", \"NUMBEM\", \"NUMEBK\", \"NUMEBB\", \"NUNZAM\", \"TARIW1\") "
                            "VALUES (?, ?, ?, ?, ?, ?)"),
             {number, serial, first, family, council, visit});
}

void addWorkingLine(const QString &operatorKey)
{
    db::exec(QStringLiteral("INSERT INTO \"C\" (\"RADEF\", \"NAME1\", \"OPRATO\") VALUES (1, 'X', ?)"), {operatorKey});
}

int workingLines(const QString &operatorKey)
{
    return db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"C\" WHERE \"OPRATO\" = ?"), {operatorKey}).toInt();
}

void closeNotices()
{
    for (QWidget *w : {static_cast<QWidget *>(Form107()), static_cast<QWidget *>(Form108()),
                       static_cast<QWidget *>(Form120()), static_cast<QWidget *>(Form78())})
        w->close();
}

class HeaderWindowTest : public QObject
{
    Q_OBJECT

    QDateTime m_now = QDateTime(QDate(2024, 3, 5), QTime(10, 0, 0)); // 1402/12/15
    QStringList m_told;
    std::unique_ptr<TForm29> m_window;

    template<typename T = QWidget>
    T *control(const char *name) { return m_window->findChild<T *>(QLatin1String(name)); }
    QComboBox *dateBox(int i) { return control<QComboBox>(QByteArray("ComboBox" + QByteArray::number(i)).constData()); }
    DispensingHeader *part() { return m_window->part<DispensingHeader>(); }
    QWidget *focused() { return QApplication::focusWidget(); }

    // A shown, active window with the header's rows open and the prescription date of the
    // session's today.
    bool openWindow()
    {
        closeNotices();
        Session::instance().refreshDate();
        m_window = std::make_unique<TForm29>();
        if (!test::showDispensingHeader(m_window.get(), Operator))
            return false;
        m_told.clear();
        return true;
    }

    void type(QWidget *box, const QString &text)
    {
        box->setFocus();
        QTest::keyClicks(box, text);
    }

    void fillPatient(const QString &serial)
    {
        control<QLineEdit>("MaskEdit18")->setText(serial);
        control<QLineEdit>("MaskEdit19")->setText(QStringLiteral("3"));
    }

private slots:
    void initTestCase()
    {
        test::recordMessages(m_told);
        Session::instance().setNowFunction([this] { return m_now; });
    }

    // The clock goes back to the real one: the session outlives this test object.
    void cleanupTestCase()
    {
        Session::instance().setNowFunction([] { return QDateTime::currentDateTime(); });
    }

    void cleanup()
    {
        closeNotices();
        m_window.reset();
        m_now = QDateTime(QDate(2024, 3, 5), QTime(10, 0, 0));
    }

    // --- patient -------------------------------------------------------------------------

    void serialEnter_data()
    {
        QTest::addColumn<int>("engine");
        QTest::addColumn<QString>("saleType");
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QStringList>("told");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("focus");
        const QStringList none;
        const QStringList engines = {QStringLiteral("sqlite"), QStringLiteral("postgresql")};
        for (int e = 0; e < 2; ++e) {
            if (e == 1 && !test::DbFixture::postgresAvailable()) {
                if (qEnvironmentVariable("CI") == QLatin1String("true"))
                    qFatal("TARVAN_TEST_PG is not set: CI must run the PostgreSQL tests");
                continue;
            }
            const QByteArray tag = engines.at(e).toLatin1();
            QTest::newRow(tag + " valid national code") << e << SocialNormal << QStringLiteral("0013542419") << none
                                                        << QString() << QStringLiteral("MaskEdit19");
            QTest::newRow(tag + " ten zeros") << e << SocialNormal << QStringLiteral("0000000000")
                                              << QStringList{patient_texts::WrongNationalCode} << QString()
                                              << QStringLiteral("MaskEdit19");
            QTest::newRow(tag + " armed forces, nine characters")
                << e << ArmedForces << QStringLiteral("123456789") << QStringList{patient_texts::WrongSerial}
                << QString() << QStringLiteral("MaskEdit19");
            QTest::newRow(tag + " national code not checked for other plans")
                << e << HealthServices << QStringLiteral("0000000000") << none << QString()
                << QStringLiteral("MaskEdit19");
            QTest::newRow(tag + " scanned booklet code") << e << SocialNormal << QStringLiteral("001354241912345607")
                                                         << none << QStringLiteral("07") << QStringLiteral("MaskEdit19");
            QTest::newRow(tag + " empty serial") << e << HealthServices << QString() << none << QString()
                                                 << QStringLiteral("MaskEdit19");
        }
    }
    void serialEnter()
    {
        QFETCH(int, engine);
        QFETCH(QString, saleType);
        QFETCH(QString, serial);
        QFETCH(QStringList, told);
        QFETCH(QString, page);
        QFETCH(QString, focus);
        test::DbFixture fixture(engine == 0 ? test::Engine::SQLite : test::Engine::PostgreSQL);
        QVERIFY(openWindow());
        control<QCheckBox>("CheckBox17")->setChecked(false);
        control<QLineEdit>("Edit47")->setText(saleType);
        control<QLineEdit>("MaskEdit18")->setText(serial);
        control<QLineEdit>("MaskEdit18")->setFocus();
        QTest::keyClick(control<QLineEdit>("MaskEdit18"), Qt::Key_Return);
        QCOMPARE(m_told, told);
        QCOMPARE(control<QLineEdit>("MaskEdit18")->text(), serial); // only informs
        QCOMPARE(control<QLineEdit>("MaskEdit19")->text(), page);
        QCOMPARE(focused()->objectName(), focus);
    }

    void historyFillTakesTheLatestPrescription_data() { test::addEngineRows(); }
    void historyFillTakesTheLatestPrescription()
    {
        test::DbFixture fixture(test::engineFromData());
        savePrescription(7, QStringLiteral("0013542419"), QStringLiteral("Old"), QStringLiteral("Name"));
        savePrescription(8, QStringLiteral("0013542419"), QStringLiteral("Mid"), QStringLiteral("Name"));
        savePrescription(9, QStringLiteral("0013542419"), QStringLiteral("Sara"), QStringLiteral("Karimi"));
        savePrescription(10, QStringLiteral("5013542419"), QStringLiteral("Other"), QStringLiteral("Patient"));
        QVERIFY(openWindow());
        control<QCheckBox>("CheckBox17")->setChecked(true);
        control<QLineEdit>("Edit47")->setText(HealthServices);

        control<QLineEdit>("MaskEdit18")->setText(QStringLiteral("0013542419"));
        control<QLineEdit>("MaskEdit18")->setFocus();
        QTest::keyClick(control<QLineEdit>("MaskEdit18"), Qt::Key_Return);
        QCOMPARE(control<QLineEdit>("Edit9")->text(), QStringLiteral("Sara"));
        QCOMPARE(control<QLineEdit>("Edit54")->text(), QStringLiteral("Karimi"));
        QCOMPARE(focused(), control<QLineEdit>("MaskEdit19"));

        // A family name already typed is kept; an unknown serial sends the cursor to the names.
        control<QLineEdit>("Edit54")->setText(QStringLiteral("Typed"));
        QTest::keyClick(control<QLineEdit>("MaskEdit18"), Qt::Key_Return);
        QCOMPARE(control<QLineEdit>("Edit54")->text(), QStringLiteral("Typed"));
        control<QLineEdit>("Edit9")->clear();
        control<QLineEdit>("Edit54")->clear();
        control<QLineEdit>("MaskEdit18")->setText(QStringLiteral("777"));
        control<QLineEdit>("MaskEdit18")->setFocus();
        QTest::keyClick(control<QLineEdit>("MaskEdit18"), Qt::Key_Return);
        QCOMPARE(focused(), control<QLineEdit>("Edit9"));
        QVERIFY(control<QLineEdit>("Edit54")->text().isEmpty());
    }

    // The history-fill box keeps its state in this computer's print options when left.
    void historyFillOptionKeptPerComputer_data() { test::addEngineRows(); }
    void historyFillOptionKeptPerComputer()
    {
        test::DbFixture fixture(test::engineFromData());
        QVERIFY(openWindow());
        const QString computer = control<QLineEdit>("Edit338")->text();
        db::exec(QStringLiteral("INSERT INTO \"APRIN5\" (\"BHZENF\", \"BNOS\") VALUES (?, 0), ('other', 0)"), {computer});
        auto *box = control<QCheckBox>("CheckBox17");
        box->show();
        box->setFocus(Qt::TabFocusReason);
        box->setChecked(true);
        control<QLineEdit>("MaskEdit18")->setFocus(Qt::TabFocusReason);
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"BNOS\" FROM \"APRIN5\" WHERE \"BHZENF\" = ?"), {computer}).toInt(), 1);
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"BNOS\" FROM \"APRIN5\" WHERE \"BHZENF\" = 'other'")).toInt(), 0);
    }

    void serialLengthLimit()
    {
        test::DbFixture fixture;
        QVERIFY(openWindow());
        control<QLineEdit>("Edit48")->setText(QStringLiteral("10"));
        type(control<QLineEdit>("MaskEdit18"), QStringLiteral("12345678901"));
        QCOMPARE(control<QLineEdit>("MaskEdit18")->text(), QStringLiteral("1234567890"));
        QCOMPARE(control<QLabel>("Label256")->text(), QStringLiteral("10"));
        control<QLineEdit>("Edit48")->setText(QStringLiteral("25"));
        QTest::keyClicks(control<QLineEdit>("MaskEdit18"), QStringLiteral("12"));
        QCOMPARE(control<QLineEdit>("MaskEdit18")->text().size(), 12);
    }

    // --- dates ---------------------------------------------------------------------------

    void datesTakenApart_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("validity");
        QTest::newRow("first half") << "1403/02/10" << "1403/02/10" << "1403/02/31";
        QTest::newRow("second half") << "1403/07/05" << "1403/07/05" << "1403/07/30";
        QTest::newRow("Esfand, common year") << "1402/12/15" << "1402/12/15" << "1402/12/29";
        QTest::newRow("Esfand, leap year") << "1403/12/15" << "1403/12/15" << "1403/12/30";
        QTest::newRow("09/31 read as 10/01") << "1403/09/31" << "1403/10/01" << "1403/10/30";
    }
    void datesTakenApart()
    {
        QFETCH(QString, date);
        QFETCH(QString, shown);
        QFETCH(QString, validity);
        test::DbFixture fixture;
        QVERIFY(openWindow());
        control<QLineEdit>("Edit12")->setText(date);
        QCOMPARE(control<QLineEdit>("Edit12")->text(), shown);
        QCOMPARE(control<QLineEdit>("MaskEdit5")->text(), shown);
        QCOMPARE(control<QLineEdit>("MaskEdit22")->text(), shown);
        QCOMPARE(control<QLineEdit>("MaskEdit33")->text(), QString(shown).remove(QLatin1Char('/')));
        QCOMPARE(control<QLineEdit>("Edit146")->text(), QString(shown).remove(QLatin1Char('/')));
        QCOMPARE(control<QLineEdit>("MaskEdit23")->text(), validity);
        QCOMPARE(control<QLineEdit>("MaskEdit34")->text(), QString(validity).remove(QLatin1Char('/')));
        QCOMPARE(dateBox(4)->currentText(), shown.mid(8, 2));
        QCOMPARE(dateBox(7)->currentText(), validity.mid(8, 2));
    }

    void dateBoxChecksOnLeaving_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<bool>("accepted");
        // The prescription date is 1402/12/15 (Esfand of a common year).
        QTest::newRow("month padded") << 3 << "3" << "03" << true;
        QTest::newRow("month 13 refused") << 3 << "13" << "" << false;
        QTest::newRow("year before 1380 refused") << 2 << "1379" << "" << false;
        QTest::newRow("Esfand 30 of a common year refused") << 4 << "30" << "" << false;
        QTest::newRow("Esfand 29 accepted") << 4 << "29" << "29" << true;
        QTest::newRow("validity day 32 refused") << 7 << "32" << "" << false;
        QTest::newRow("day padded") << 4 << "9" << "09" << true;
    }
    void dateBoxChecksOnLeaving()
    {
        QFETCH(int, box);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(bool, accepted);
        test::DbFixture fixture;
        QVERIFY(openWindow());
        QCOMPARE(control<QLineEdit>("Edit12")->text(), QStringLiteral("1402/12/15"));
        QComboBox *b = dateBox(box);
        b->setFocus();
        b->setEditText(typed);
        control<QLineEdit>("Edit9")->setFocus();
        QCOMPARE(b->currentText(), kept);
        if (accepted)
            QCOMPARE(focused(), static_cast<QWidget *>(control<QLineEdit>("Edit9")));
        else
            QCOMPARE(focused(), static_cast<QWidget *>(b));
    }

    void visitDateRebuiltAcrossMonthAndYearEnds()
    {
        test::DbFixture fixture;
        QVERIFY(openWindow());
        // 31 is a day of month 06 only: moving the month to 07 refuses the day.
        dateBox(3)->setEditText(QStringLiteral("06"));
        dateBox(4)->setEditText(QStringLiteral("31"));
        dateBox(4)->setFocus();
        control<QLineEdit>("Edit9")->setFocus();
        QCOMPARE(control<QLineEdit>("MaskEdit22")->text(), QStringLiteral("1402/06/31"));
        dateBox(3)->setFocus();
        dateBox(3)->setEditText(QStringLiteral("7"));
        control<QLineEdit>("Edit9")->setFocus();
        QCOMPARE(dateBox(3)->currentText(), QStringLiteral("07"));
        QVERIFY(dateBox(4)->currentText().isEmpty());
        QCOMPARE(focused(), static_cast<QWidget *>(dateBox(4)));

        // Across the year end: 1403 is a leap year, so Esfand 30 stands.
        dateBox(2)->setEditText(QStringLiteral("1403"));
        dateBox(3)->setEditText(QStringLiteral("12"));
        dateBox(4)->setEditText(QStringLiteral("30"));
        control<QLineEdit>("Edit9")->setFocus();
        QCOMPARE(control<QLineEdit>("MaskEdit22")->text(), QStringLiteral("1403/12/30"));
        QCOMPARE(control<QLineEdit>("MaskEdit33")->text(), QStringLiteral("14031230"));
    }

    void typingMovesOn()
    {
        test::DbFixture fixture;
        QVERIFY(openWindow());
        dateBox(2)->setFocus();
        dateBox(2)->clearEditText();
        QTest::keyClicks(dateBox(2), QStringLiteral("1402"));
        QCOMPARE(focused(), static_cast<QWidget *>(dateBox(5))); // skips the visit month and day
        dateBox(3)->setFocus();
        dateBox(3)->clearEditText();
        QTest::keyClicks(dateBox(3), QStringLiteral("1x1"));     // the letter is dropped
        QCOMPARE(dateBox(3)->currentText(), QStringLiteral("11"));
        QCOMPARE(focused(), static_cast<QWidget *>(dateBox(4)));
        QTest::keyClick(dateBox(4), Qt::Key_Escape);
        QCOMPARE(focused(), control<QLineEdit>("MaskEdit18"));
    }

    void validityBeforeVisitShowsNotice()
    {
        test::DbFixture fixture;
        QVERIFY(openWindow());
        dateBox(7)->setEditText(QStringLiteral("14")); // one day before the visit of the 15th
        dateBox(7)->setFocus();
        control<QLineEdit>("Edit9")->setFocus();
        QVERIFY(Form108()->isVisible());
        QCOMPARE(Form108()->lines(), QStringList{date_texts::ValidityBeforeVisit});
        QVERIFY(!m_window->isEnabled());
        QCOMPARE(control<QLineEdit>("MaskEdit23")->text(), QStringLiteral("1402/12/14")); // dates unchanged by the notice

        Form108()->button()->click();
        QVERIFY(!Form108()->isVisible());
        QVERIFY(m_window->isEnabled());
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        QTRY_COMPARE(focused(), static_cast<QWidget *>(dateBox(4)));

        // An equal date is no notice.
        dateBox(7)->setEditText(QStringLiteral("15"));
        dateBox(7)->setFocus();
        control<QLineEdit>("Edit9")->setFocus();
        QVERIFY(!Form108()->isVisible());
    }

    void midnightRoll()
    {
        test::DbFixture fixture;
        m_now = QDateTime(QDate(2024, 3, 19), QTime(23, 59, 58)); // 1402/12/29, last day of the year
        QVERIFY(openWindow());
        QCOMPARE(control<QLineEdit>("Edit12")->text(), QStringLiteral("1402/12/29"));

        m_now = QDateTime(QDate(2024, 3, 20), QTime(0, 0, 2));
        Session::instance().refreshDate();
        QCOMPARE(control<QLineEdit>("Edit12")->text(), QStringLiteral("1403/01/01"));
        QCOMPARE(dateBox(2)->currentText(), QStringLiteral("1403"));
        QCOMPARE(control<QLineEdit>("MaskEdit22")->text(), QStringLiteral("1403/01/01"));
        QCOMPARE(control<QLineEdit>("MaskEdit23")->text(), QStringLiteral("1403/01/31"));

        // A date changed by hand stays at the next midnight.
        control<QLineEdit>("Edit12")->setText(QStringLiteral("1402/11/05"));
        m_now = QDateTime(QDate(2024, 3, 21), QTime(0, 0, 2));
        Session::instance().refreshDate();
        QCOMPARE(control<QLineEdit>("Edit12")->text(), QStringLiteral("1402/11/05"));
    }

    // --- doctor --------------------------------------------------------------------------

    void doctorLookUp_data() { test::addEngineRows(); }
    void doctorLookUp()
    {
        test::DbFixture fixture(test::engineFromData());
        seedDoctors();
        QVERIFY(openWindow());
        control<QLineEdit>("Edit47")->setText(HealthServices);
        fillPatient(QStringLiteral("0013542419"));

        type(control<QLineEdit>("MaskEdit20"), QStringLiteral("1234"));
        QCOMPARE(control<QLineEdit>("Edit43")->text(), QStringLiteral("Ahmadi"));
        QCOMPARE(control<QLineEdit>("Edit44")->text(), QStringLiteral("Specialist"));
        QCOMPARE(control<QLineEdit>("Edit45")->text(), QStringLiteral("Cardiology"));
        QVERIFY(control<QPushButton>("Button30")->isEnabled());
        QVERIFY(!control("Button49")->isEnabled());
        QVERIFY(!control<QWidget>("Panel1")->isEnabled()); // the doctor comes before the lines

        QTest::keyClick(control<QLineEdit>("MaskEdit20"), Qt::Key_Return);
        QVERIFY(control<QWidget>("Panel1")->isEnabled());
        QCOMPARE(focused(), control<QLineEdit>("Edit2"));
        QCOMPARE(control<QLineEdit>("Edit244")->text(), QStringLiteral("1234"));
        QVERIFY(!Form107()->isVisible());
        QVERIFY(!Form120()->isVisible());
        QVERIFY(m_window->isEnabled());

        // One more digit: no doctor, the boxes empty.
        control<QLineEdit>("MaskEdit20")->setText(QStringLiteral("12345"));
        QVERIFY(control<QLineEdit>("Edit43")->text().isEmpty());
        QVERIFY(!control<QPushButton>("Button30")->isEnabled());
        // Twelve characters are wiped.
        control<QLineEdit>("MaskEdit20")->setText(QStringLiteral("123456789012"));
        QVERIFY(control<QLineEdit>("MaskEdit20")->text().isEmpty());
        QVERIFY(control("Button49")->isEnabled());

        // The optional code finds the doctor too.
        control<QLineEdit>("MaskEdit21")->setText(QStringLiteral("05"));
        QCOMPARE(control<QLineEdit>("MaskEdit20")->text(), QStringLiteral("1234"));
        QCOMPARE(control<QLineEdit>("Edit43")->text(), QStringLiteral("Ahmadi"));
    }

    void repeatedPrescriptionNotice_data() { test::addEngineRows(); }
    void repeatedPrescriptionNotice()
    {
        test::DbFixture fixture(test::engineFromData());
        seedDoctors();
        savePrescription(1, QStringLiteral("0013542419"), QStringLiteral("A"), QStringLiteral("B"),
                         QStringLiteral("1234"), QStringLiteral("1402/12/15"));
        QVERIFY(openWindow());
        control<QLineEdit>("Edit47")->setText(HealthServices);
        fillPatient(QStringLiteral("0013542419"));
        type(control<QLineEdit>("MaskEdit20"), QStringLiteral("1234"));
        QTest::keyClick(control<QLineEdit>("MaskEdit20"), Qt::Key_Return);
        QVERIFY(Form107()->isVisible());
        QCOMPARE(Form107()->lines(), QStringList{doctor_texts::RepeatedPrescription});
        QVERIFY(!m_window->isEnabled());
        Form107()->button()->click();
        QVERIFY(m_window->isEnabled());
        QCOMPARE(control<QLineEdit>("MaskEdit20")->text(), QStringLiteral("1234")); // the header stays

        // Another visit date, an exempt plan, or the correction of a saved prescription: no notice.
        const auto noticeFor = [this](const QString &saleType, const QString &visit, bool editing) {
            closeNotices();
            m_window->setEnabled(true);
            control<QLineEdit>("Edit47")->setText(saleType);
            control<QLineEdit>("MaskEdit22")->setText(visit);
            control<QPushButton>("Button12")->setVisible(editing);
            QTest::keyClick(control<QLineEdit>("MaskEdit20"), Qt::Key_Return);
            return Form107()->isVisible();
        };
        QVERIFY(!noticeFor(HealthServices, QStringLiteral("1402/12/14"), false));
        QVERIFY(!noticeFor(QStringLiteral("OTC"), QStringLiteral("1402/12/15"), false));
        QVERIFY(!noticeFor(HealthServices, QStringLiteral("1402/12/15"), true));
        QVERIFY(noticeFor(HealthServices, QStringLiteral("1402/12/15"), false));
    }

    void missingSerialNotice()
    {
        test::DbFixture fixture;
        seedDoctors();
        QVERIFY(openWindow());
        control<QLineEdit>("Edit47")->setText(HealthServices);
        control<QLineEdit>("MaskEdit20")->setText(QStringLiteral("1234"));
        control<QLineEdit>("MaskEdit18")->clear();
        QTest::keyClick(control<QLineEdit>("MaskEdit20"), Qt::Key_Return);
        QVERIFY(Form120()->isVisible());
        QCOMPARE(Form120()->lines(), QStringList{patient_texts::SerialMissing});
        QVERIFY(m_window->isEnabled()); // this notice leaves the window working
        Form120()->button()->click();
        QVERIFY(!Form120()->isVisible());

        // Exempt plans never ask for a serial.
        control<QLineEdit>("Edit47")->setText(QStringLiteral("OTC"));
        QTest::keyClick(control<QLineEdit>("MaskEdit20"), Qt::Key_Return);
        QVERIFY(!Form120()->isVisible());
    }

    void newDoctorRegisteredOnTheSpot_data() { test::addEngineRows(); }
    void newDoctorRegisteredOnTheSpot()
    {
        test::DbFixture fixture(test::engineFromData());
        seedDoctors();
        QVERIFY(openWindow());
        control<QLineEdit>("Edit47")->setText(HealthServices);
        fillPatient(QStringLiteral("0013542419"));
        type(control<QLineEdit>("MaskEdit20"), QStringLiteral("9090"));
        QTest::keyClick(control<QLineEdit>("MaskEdit20"), Qt::Key_Return);
        QVERIFY(control<QLineEdit>("DBEdit45")->isVisible());
        QVERIFY(control<QLineEdit>("DBEdit43")->isVisible());
        QCOMPARE(focused(), control<QLineEdit>("DBEdit45"));

        // Name, and Enter opens the specialty picker, as the doctor has none yet.
        QTest::keyClicks(control<QLineEdit>("DBEdit45"), QStringLiteral("New Doctor"));
        QTest::keyClick(control<QLineEdit>("DBEdit45"), Qt::Key_Return);
        auto *picker = control<QTableView>("DBGrid8");
        QVERIFY(picker->isVisible());
        QCOMPARE(focused(), static_cast<QWidget *>(picker));
        control<QLineEdit>("DBEdit43")->setText(QStringLiteral("05")); // another doctor's optional code
        QCOMPARE(picker->model()->rowCount(), 2);
        picker->setCurrentIndex(picker->model()->index(1, 0)); // Cardiology, after Anatomy
        QTest::keyClick(picker, Qt::Key_Return);
        auto *specialty = control<QLineEdit>("Edit209");
        QCOMPARE(focused(), static_cast<QWidget *>(specialty));
        QCOMPARE(specialty->text(), QStringLiteral("Cardiology"));
        QCOMPARE(control<QLineEdit>("Edit210")->text(), QStringLiteral("Specialist"));

        // The repeated optional code refuses the save.
        QTest::keyClick(specialty, Qt::Key_Return);
        QVERIFY(Form78()->isVisible());
        QCOMPARE(Form78()->lines(), (QStringList{doctor_texts::RepeatedOptionalCode, doctor_texts::CannotSaveAgain}));
        QVERIFY(!m_window->isEnabled());
        QVERIFY(!doctorByCouncilNumber(QStringLiteral("9090")));
        Form78()->button()->click();
        QVERIFY(m_window->isEnabled());

        // Without an optional code the doctor is registered with "-".
        control<QLineEdit>("DBEdit43")->clear();
        QTest::keyClick(specialty, Qt::Key_Return);
        const auto saved = doctorByCouncilNumber(QStringLiteral("9090"));
        QVERIFY(saved);
        QCOMPARE(saved->name, QStringLiteral("New Doctor"));
        QCOMPARE(saved->optionalCode, QStringLiteral("-"));
        QCOMPARE(saved->specialtyCode, QStringLiteral("10"));
        QCOMPARE(control<QLineEdit>("MaskEdit20")->text(), QStringLiteral("9090"));
        QCOMPARE(control<QLineEdit>("Edit43")->text(), QStringLiteral("New Doctor"));
        QCOMPARE(control<QLineEdit>("Edit45")->text(), QStringLiteral("Cardiology"));
        QVERIFY(!control<QLineEdit>("DBEdit45")->isVisible());
        QVERIFY(!specialty->isVisible());
        QVERIFY(control<QWidget>("Panel1")->isEnabled());
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        QTRY_COMPARE(focused(), control<QLineEdit>("Edit2"));
    }

    // After one new doctor is saved, the next council number the register lacks opens an
    // empty row, whether the number is left with Enter or by moving on; Enter in the name
    // then saves it once a specialty is chosen.
    void nextNewDoctorRowStartsEmpty_data()
    {
        QTest::addColumn<bool>("byEnter");
        QTest::newRow("enter") << true;
        QTest::newRow("leaving") << false;
    }
    void nextNewDoctorRowStartsEmpty()
    {
        QFETCH(bool, byEnter);
        test::DbFixture fixture;
        seedDoctors();
        QVERIFY(openWindow());
        control<QLineEdit>("Edit47")->setText(HealthServices);
        fillPatient(QStringLiteral("0013542419"));
        auto *council = control<QLineEdit>("MaskEdit20");
        auto *name = control<QLineEdit>("DBEdit45");
        auto *specialty = control<QLineEdit>("Edit209");
        auto *picker = control<QTableView>("DBGrid8");
        type(council, QStringLiteral("9090"));
        QTest::keyClick(council, Qt::Key_Return);
        QTest::keyClicks(name, QStringLiteral("First Doctor"));
        QTest::keyClick(name, Qt::Key_Return);
        QVERIFY(picker->isVisible());
        QTest::keyClick(picker, Qt::Key_Return);
        QCOMPARE(focused(), static_cast<QWidget *>(specialty));
        QTest::keyClick(specialty, Qt::Key_Return);
        QVERIFY(doctorByCouncilNumber(QStringLiteral("9090")));

        council->clear();
        type(council, QStringLiteral("9191"));
        if (byEnter)
            QTest::keyClick(council, Qt::Key_Return);
        else
            control<QLineEdit>("MaskEdit21")->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(name->isVisible());
        for (const char *box : {"DBEdit45", "DBEdit43", "DBEdit47", "Edit209", "Edit210"})
            QVERIFY2(control<QLineEdit>(box)->text().isEmpty(), box);
        QCOMPARE(control<QLineEdit>("DBEdit42")->text(), QStringLiteral("9191"));

        // A specialty chosen first, then the name: Enter in the name saves the row.
        name->setFocus();
        QTest::keyClicks(name, QStringLiteral("Second Doctor"));
        QTest::keyClick(name, Qt::Key_Return);
        QVERIFY(picker->isVisible());
        QTest::keyClick(picker, Qt::Key_Return);
        name->setFocus();
        QTest::keyClick(name, Qt::Key_Return);
        const auto saved = doctorByCouncilNumber(QStringLiteral("9191"));
        QVERIFY(saved);
        QCOMPARE(saved->name, QStringLiteral("Second Doctor"));
        QVERIFY(control<QWidget>("Panel1")->isEnabled());
    }

    void doctorCorrected()
    {
        test::DbFixture fixture;
        seedDoctors();
        QVERIFY(openWindow());
        control<QLineEdit>("Edit47")->setText(HealthServices);
        fillPatient(QStringLiteral("0013542419"));
        control<QLineEdit>("MaskEdit20")->setText(QStringLiteral("555"));
        control<QPushButton>("Button30")->click();
        QVERIFY(!control<QLineEdit>("MaskEdit20")->isVisible());
        auto *number = control<QLineEdit>("Edit202");
        QCOMPARE(number->text(), QStringLiteral("555"));
        // A number that belongs to another doctor is refused.
        number->setText(QStringLiteral("1234"));
        QTest::keyClick(control("Edit209"), Qt::Key_Return);
        QVERIFY(Form77()->isVisible());
        QVERIFY(!m_window->isEnabled());
        QCOMPARE(doctorByCouncilNumber(QStringLiteral("555"))->name, QStringLiteral("Bahrami"));
        Form77()->button()->click();
        QVERIFY(m_window->isEnabled());

        // Only the name changes: number and code stay.
        number->setText(QStringLiteral("555"));
        control<QLineEdit>("DBEdit45")->setText(QStringLiteral("Bahrami Dr"));
        QTest::keyClick(control("Edit209"), Qt::Key_Return);
        const auto d = doctorByCouncilNumber(QStringLiteral("555"));
        QVERIFY(d);
        QCOMPARE(d->name, QStringLiteral("Bahrami Dr"));
        QCOMPARE(d->optionalCode, QStringLiteral("-"));
        QVERIFY(control<QLineEdit>("MaskEdit20")->isVisible());
        QCOMPARE(control<QLineEdit>("Edit43")->text(), QStringLiteral("Bahrami Dr"));
    }

    void nameSearchTakesThePickedRow_data() { test::addEngineRows(); }
    void nameSearchTakesThePickedRow()
    {
        test::DbFixture fixture(test::engineFromData());
        seedDoctors();
        QVERIFY(openWindow());
        control<QLineEdit>("Edit47")->setText(HealthServices);
        fillPatient(QStringLiteral("0013542419"));
        control<QPushButton>("Button49")->click();
        auto *search = control<QLineEdit>("Edit216");
        QVERIFY(control("Panel14")->isVisible());
        QCOMPARE(focused(), static_cast<QWidget *>(search));
        QTest::keyClicks(search, QStringLiteral("Bah"));
        QCOMPARE(part()->doctor()->nameMatches().size(), 2);
        const QString first = part()->doctor()->nameMatches().at(0).councilNumber;
        const QString second = part()->doctor()->nameMatches().at(1).councilNumber;
        QCOMPARE(control<QLineEdit>("MaskEdit20")->text(), first);

        auto *grid = control<QTableView>("DBGrid10");
        grid->setCurrentIndex(grid->model()->index(1, 0));
        QTest::keyClick(search, Qt::Key_Return);
        QCOMPARE(control<QLineEdit>("MaskEdit20")->text(), second);
        QCOMPARE(control<QLineEdit>("Edit43")->text(), part()->doctor()->nameMatches().at(1).name);
        QVERIFY(!control("Panel14")->isVisible());
        QVERIFY(!grid->isVisible());

        // The search opens only while the council number is empty; an emptied search then
        // leaves it empty.
        QVERIFY(!control("Button49")->isEnabled());
        control<QLineEdit>("MaskEdit20")->clear();
        control<QPushButton>("Button49")->click();
        QVERIFY(control("Panel14")->isVisible());
        search->clear();
        QTest::keyClicks(search, QStringLiteral("Bah"));
        QVERIFY(!control<QLineEdit>("MaskEdit20")->text().isEmpty());
        search->clear();
        QTest::keyClick(search, Qt::Key_Return);
        QVERIFY(control<QLineEdit>("MaskEdit20")->text().isEmpty());
        QVERIFY(!control("Panel14")->isVisible());
    }

    // --- quick switch ----------------------------------------------------------------------

    // The quick-switch box takes its digits as typed: Backspace and Delete edit them, and a
    // Persian digit is taken as its ASCII one.
    void quickSwitchBoxEditsItsDigits()
    {
        test::DbFixture fixture;
        test::addPlan(test::quickPlan(HealthServices, 5, Organisation));
        QVERIFY(openWindow());
        auto *code = control<QLineEdit>("Edit214");
        code->setFocus();
        QTest::keyClicks(code, QStringLiteral("11"));
        QCOMPARE(code->text(), QStringLiteral("11"));
        QTest::keyClick(code, Qt::Key_Backspace);
        QCOMPARE(code->text(), QStringLiteral("1"));
        QTest::keyClick(code, Qt::Key_Home);
        QTest::keyClick(code, Qt::Key_Delete);
        QCOMPARE(code->text(), QString());
        QKeyEvent persianFive(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral(u"۵"));
        QApplication::sendEvent(code, &persianFive);
        QCOMPARE(code->text(), QStringLiteral("5"));
        QTest::keyClick(code, Qt::Key_Return);
        QCOMPARE(control<QLineEdit>("Edit47")->text(), HealthServices);
    }

    void quickSwitch_data() { test::addEngineRows(); }
    void quickSwitch()
    {
        test::DbFixture fixture(test::engineFromData());
        test::addPlan(test::quickPlan(QStringLiteral("OTC"), 1, Organisation));
        test::addPlan(test::quickPlan(HealthServices, 5, Organisation));
        test::addPlan(test::quickPlan(SocialNormal, 9, Shared));
        QVERIFY(openWindow());
        // The hand-offs are observed, not run: the insurers' windows stay closed.
        auto *header = m_window->part<DispensingHeader>();
        QVERIFY(header);
        QObject::disconnect(header, &DispensingHeader::healthInsuranceHandOff, nullptr, nullptr);
        QObject::disconnect(header, &DispensingHeader::socialSecurityHandOff, nullptr, nullptr);
        QSignalSpy healthInsurance(header, &DispensingHeader::healthInsuranceHandOff);
        QSignalSpy socialSecurity(header, &DispensingHeader::socialSecurityHandOff);
        auto *payer = control<QLineEdit>("Edit63");
        payer->setText(Shared);
        addWorkingLine(Operator);

        // Entering the box starts a new prescription.
        control<QLineEdit>("Edit214")->setFocus();
        QCOMPARE(workingLines(Operator), 0);
        QTest::keyClicks(control<QLineEdit>("Edit214"), QStringLiteral("a5"));
        QCOMPARE(control<QLineEdit>("Edit214")->text(), QStringLiteral("5")); // the letter is dropped
        QTest::keyClick(control<QLineEdit>("Edit214"), Qt::Key_Return);
        QCOMPARE(control<QLineEdit>("Edit47")->text(), HealthServices);
        QCOMPARE(payer->text(), Organisation); // the payer of the plan found
        QCOMPARE(control<QLineEdit>("Edit249")->text(), QStringLiteral("B5"));
        QVERIFY(control<QWidget>("Panel18")->isEnabled());
        QVERIFY(control<QWidget>("Panel19")->isEnabled());
        QVERIFY(!control<QWidget>("Panel33")->isVisible());
        QCOMPARE(focused(), control<QLineEdit>("MaskEdit18"));

        // "77" and "99": a counter sale and the insurer's e-prescription window.
        for (const auto &[code, toHealthInsurance] : {std::pair{"77", true}, std::pair{"99", false}}) {
            healthInsurance.clear();
            socialSecurity.clear();
            control<QLineEdit>("Edit214")->clear();
            control<QLineEdit>("Edit214")->setFocus();
            QTest::keyClicks(control<QLineEdit>("Edit214"), QLatin1String(code));
            QTest::keyClick(control<QLineEdit>("Edit214"), Qt::Key_Return);
            QCOMPARE(control<QLineEdit>("Edit47")->text(), QStringLiteral("OTC"));
            QCOMPARE(healthInsurance.size(), toHealthInsurance ? 1 : 0);
            QCOMPARE(socialSecurity.size(), toHealthInsurance ? 0 : 1);
            QVERIFY(control<QWidget>("Panel33")->isVisible());
            QVERIFY(control<QWidget>("Panel42")->isVisible());
            QVERIFY(control<QWidget>("Panel1")->isEnabled());
            QCOMPARE(focused(), control<QLineEdit>("Edit2"));
        }

        // A code of no plan keeps the cursor in the box; an empty box goes to the picker button.
        control<QLineEdit>("Edit214")->clear();
        control<QLineEdit>("Edit214")->setFocus();
        QTest::keyClicks(control<QLineEdit>("Edit214"), QStringLiteral("42"));
        QTest::keyClick(control<QLineEdit>("Edit214"), Qt::Key_Return);
        QVERIFY(control<QLineEdit>("Edit47")->text().isEmpty());
        QCOMPARE(focused(), control<QLineEdit>("Edit214"));
        control<QLineEdit>("Edit214")->clear();
        QTest::keyClick(control<QLineEdit>("Edit214"), Qt::Key_Return);
        QCOMPARE(focused(), control<QPushButton>("Button22"));

        // Correction mode keeps the working lines.
        addWorkingLine(Operator);
        control<QCheckBox>("CheckBox19")->setChecked(true);
        control<QLineEdit>("Edit214")->setFocus();
        QCOMPARE(workingLines(Operator), 1);
        control<QPushButton>("Button22")->setFocus();
        control<QCheckBox>("CheckBox19")->setChecked(false);
        control<QLineEdit>("Edit214")->setFocus();
        QCOMPARE(workingLines(Operator), 0);
    }

    void otherWindowsTypeACode()
    {
        test::DbFixture fixture;
        test::addPlan(test::quickPlan(SocialNormal, 9, Shared));
        QVERIFY(openWindow());
        control<QWidget>("Panel73")->show();
        control<QLabel>("Label286")->setText(QStringLiteral("0013542419"));
        control<QLabel>("Label288")->setText(QStringLiteral("1234"));
        part()->typeQuickSwitchCode(QStringLiteral("9"));
        QCOMPARE(control<QLineEdit>("Edit47")->text(), SocialNormal);
        QCOMPARE(control<QLineEdit>("MaskEdit18")->text(), QStringLiteral("0013542419"));
        QCOMPARE(control<QLineEdit>("MaskEdit20")->text(), QStringLiteral("1234"));
    }
};

TARVAN_TEST(HeaderWindowTest)

} // namespace header_window_test
} // namespace

#include "header_window_test.moc"
