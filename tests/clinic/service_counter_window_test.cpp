// SPDX-License-Identifier: GPL-3.0-or-later
// The service counter and its browser driven by keys and clicks: the department buttons of
// the main window, the admissions panel, the price list, the lines and totals, the save, the
// browser's search and deletion and the X-ray pictures.
#include "dispensing/reception_texts.h"
#include "clinic/service_texts.h"
#include "clinic/windows/service_browser_window.h"
#include "clinic/windows/service_counter_window.h"
#include "clinic/windows/service_price_part.h"
#include "db_fixture.h"
#include "platform/settings.h"
#include "screen_driver.h"
#include "service_fixture.h"
#include "shell/clinic_site.h"
#include "shell/job_rights.h"
#include "shell/session.h"
#include "shell/windows/main_window.h"
#include "app/windows/openers.h"
#include "test_helpers.h"
#include "test_registry.h"
#include "window_steps.h"
#include "clinic_window_support.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace service_counter_window_test {

using namespace tarvan;
using namespace tarvan::test;
using namespace tarvan::test::service;
using namespace tarvan::test::clinic_windows;

const QDateTime Now(QDate(2024, 4, 29), QTime(11, 20, 30)); // 1403/02/10
const QString DentistCode = QStringLiteral("D-77");
const QString PhysioCode = QStringLiteral("P-12");

QString text(QWidget *window, const char *name)
{
    return ctl<QLineEdit>(window, name)->text();
}

#define ON_COUNTER_SCREEN() ON_CLINIC_SCREEN("ServiceCounterWindowTest")

void writeJpeg(const QString &file, Qt::GlobalColor colour)
{
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(colour);
    if (!picture.save(file, "JPG"))
        qFatal("cannot write %s", qPrintable(file));
}

class ServiceCounterWindowTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<DbFixture> m_db;
    QStringList m_told;
    QList<bool> m_answers;
    QTemporaryDir m_folder;
    TForm98 *w = nullptr;

    // The signed-in user, a dentist of the clinic (first name "علي", family name "احمدي").
    void signIn(const QString &jobCode)
    {
        test::signInUser(QStringLiteral(u"احمدي"), QStringLiteral(u"علي"), QStringLiteral("ali"), jobCode);
    }

    void fileUnder(const QString &group, const QString &code)
    {
        db::exec(QStringLiteral("INSERT INTO \"pgroh\" (\"grohkari\", \"name\", \"nameb\", \"cod1\") VALUES (?, ?, ?, ?)"),
                 {group, QStringLiteral(u"احمدي"), QStringLiteral(u"علي"), code});
    }

    // The counter opened as the dentist button opens it, on the group's admissions.
    void openCounter()
    {
        windows::setWorkGroupCounter(DentistCode);
        w->openForDepartment(true);
        QVERIFY(QTest::qWaitForWindowActive(w));
        settle();
    }

    // The first admission picked by Enter, a service by a double click, the quantity typed.
    void addLineByKeys(int priceRow, const QString &quantity)
    {
        QVERIFY(clickReaches(ctl(w, "Button14")));
        auto *prices = ctl<QTableView>(w, "DBGrid9");
        QTRY_VERIFY(prices->isVisible());
        QVERIFY(clickRow(prices, priceRow, true));
        QTRY_COMPARE(QApplication::focusWidget(), ctl(w, "Edit5"));
        QVERIFY(pressKey(Qt::Key_A, Qt::ControlModifier));
        QVERIFY(typeText(quantity));
        QVERIFY(pressKey(Qt::Key_Return));
    }

    void pickFirstAdmissionByEnter()
    {
        auto *admissions = ctl<QTableView>(w, "DBGrid11");
        QVERIFY(clickRow(admissions, 0));
        QVERIFY(pressKey(Qt::Key_Return));
        QVERIFY(!ctl(w, "Panel52")->isVisible());
    }

private slots:
    void initTestCase() { QApplication::setLayoutDirection(Qt::RightToLeft); }

    void init()
    {
        m_db = std::make_unique<DbFixture>();
        m_told.clear();
        m_answers.clear();
        Messages::setHandler([this](const Messages::Request &r) {
            m_told << r.text;
            return r.isQuestion ? (m_answers.isEmpty() ? false : m_answers.takeFirst()) : true;
        });
        test::fixNow(Now);
        QCOMPARE(Session::instance().persianDate(), Today);
        signIn(QStringLiteral("1"));
        fileUnder(Dentist, DentistCode);
        addPlans();
        for (const QString &group : {Physio, Dentist})
            db::exec(QStringLiteral("INSERT INTO \"PGROHCAR\" (\"grohcar\") VALUES (?)"), {group});
        addPrice(Dentist, QStringLiteral(u"جرم گيري"), 500, 700, QStringLiteral("12"), 25,
                 {QStringLiteral("6"), QStringLiteral(u"بالا"), QStringLiteral(u"چپ"), QStringLiteral(u"جرم")});
        addPrice(Dentist, QStringLiteral(u"ترميم"), 1000, {}, QStringLiteral("31"));
        addPrice(Physio, QStringLiteral(u"ماساژ"), 300, 300);
        test::enterSiteMode({{QStringLiteral("site/picturesFolder"), m_folder.path() + QLatin1Char('/')},
                             {QStringLiteral("site/pictureIntakeFile"), m_folder.filePath(QStringLiteral("0.jpg"))}});
        windows::installOpeners();
        w = Form98();
    }

    void cleanup()
    {
        deleteWindowParts(Form100());
        delete Form100();
        deleteWindowParts(w);
        delete w;
        w = nullptr;
        delete Form1();
        Session::instance().resetLogin();
        test::releaseNow();
        test::leaveSiteMode({QStringLiteral("site/picturesFolder")});
        test::forgetMessages();
        m_db.reset();
    }

    void departmentButtonsOpenTheCounterOnTheGroupsAdmissions()
    {
        ON_COUNTER_SCREEN();
        // Filed under two groups; physiotherapy has an admission of yesterday only.
        fileUnder(Physio, PhysioCode);
        admit(Dentist, DentistCode, 1);
        admit(Dentist, DentistCode, 2);
        admit(Physio, PhysioCode, 3, QStringLiteral("1"), Plan90, QStringLiteral("1403/02/09"));
        Session::instance().signIn(Session::instance().userId(), QStringLiteral(u"احمدي"), QStringLiteral(u"علي"),
                                   QStringLiteral("ali"), QStringLiteral("22"));
        Form1()->show();
        Form1()->FormShow();
        Form1()->applyJobCodeRights(rightsForJobCode(QStringLiteral("22")).enabledEntries);
        auto *dentist = ctl<QPushButton>(Form1(), "Button14");
        auto *physio = ctl<QPushButton>(Form1(), "Button25");
        QVERIFY(dentist->isVisible() && dentist->isEnabled());

        // A fresh run: the dentist button opens the counter on today's admissions of the group.
        QTest::mouseClick(dentist, Qt::LeftButton);
        QTRY_VERIFY(w->isVisible());
        QCOMPARE(text(w, "Edit23"), DentistCode);
        QCOMPARE(ctl<QTableView>(w, "DBGrid11")->model()->rowCount(), 2);
        QVERIFY(m_told.isEmpty());
        w->hide();

        // Physiotherapy, without admissions today: the counter on an empty list, and a warning.
        QTest::mouseClick(physio, Qt::LeftButton);
        QTRY_COMPARE(m_told, QStringList{noAdmissionsToday(PhysioCode)});
        QCOMPARE(text(w, "Edit23"), PhysioCode);
        QCOMPARE(text(w, "Edit4"), Physio);
        QCOMPARE(ctl<QTableView>(w, "DBGrid11")->model()->rowCount(), 0);
        w->hide();

        // A user not in the staff list gets the button's own warning and no counter.
        db::exec(QStringLiteral("DELETE FROM \"pgroh\""));
        m_told.clear();
        QTest::mouseClick(dentist, Qt::LeftButton);
        QTRY_COMPARE(m_told, QStringList{departmentRefusal(DentistNotValidated, QStringLiteral(u"احمدي"),
                                                           QStringLiteral(u"علي"))});
        QVERIFY(m_told.first().contains(QStringLiteral(u"«احمدي علي»")));
        QVERIFY(!w->isVisible());
        QCOMPARE(text(w, "Edit23"), QString());
    }

    void showStepsSearchesAndPicks()
    {
        ON_COUNTER_SCREEN();
        const qint64 first = admit(Dentist, DentistCode, 4, QStringLiteral("5001"));
        admit(Physio, DentistCode, 5, QStringLiteral("5002"), Plan70);
        db::exec(QStringLiteral("UPDATE \"PPDARMANGAH\" SET \"VISITSHOD1\" = ? WHERE \"PRIMAR\" = ?"),
                 {reception_texts::Visited, first});
        addLineOrFail(QStringLiteral("1"), QStringLiteral("100"), {}, 10);                         // a leftover
        addLineOrFail(QStringLiteral("1"), QStringLiteral("100"), {}, 10, false, OtherOperator); // someone else's
        openCounter();
        QCOMPARE(text(w, "Edit8"), QStringLiteral(u"علي احمدي"));
        QCOMPARE(text(w, "Edit4"), Dentist);
        QCOMPARE(text(w, "MaskEdit1"), Today);
        QCOMPARE(count(QStringLiteral("P"), QStringLiteral("WHERE \"OPRATO\" = ?"), {Operator}), 0);
        QCOMPARE(count(QStringLiteral("P"), QStringLiteral("WHERE \"OPRATO\" = ?"), {OtherOperator}), 1);
        QVERIFY(ctl(w, "Button8")->isVisible());
        QCOMPARE(QApplication::focusWidget(), ctl(w, "Edit275"));
        auto *admissions = ctl<QTableView>(w, "DBGrid11");
        QCOMPARE(admissions->model()->rowCount(), 2);
        QCOMPARE(admissions->model()->index(0, 0).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(170, 0, 0));
        QVERIFY(admissions->model()->index(1, 0).data(Qt::ForegroundRole).isNull());

        // By number: found, the box emptied; not found, the box kept and the list empty.
        QVERIFY(typeText(QStringLiteral("5")));
        QVERIFY(pressKey(Qt::Key_Return));
        QCOMPARE(admissions->model()->rowCount(), 1);
        QCOMPARE(text(w, "Edit275"), QString());
        QVERIFY(clickReaches(ctl(w, "Edit275")));
        QVERIFY(typeText(QStringLiteral("9")));
        QVERIFY(pressKey(Qt::Key_Return));
        QCOMPARE(admissions->model()->rowCount(), 0);
        QCOMPARE(text(w, "Edit275"), QStringLiteral("9"));
        // By booklet: the number box is emptied, not the booklet box.
        QVERIFY(clickReaches(ctl(w, "Edit308")));
        QVERIFY(typeText(QStringLiteral("5001")));
        QVERIFY(pressKey(Qt::Key_Return));
        QCOMPARE(admissions->model()->rowCount(), 1);
        QCOMPARE(text(w, "Edit275"), QString());
        QCOMPARE(text(w, "Edit308"), QStringLiteral("5001"));
        // F5 lists the group's admissions again, the last current.
        QVERIFY(pressKey(Qt::Key_F5));
        QCOMPARE(admissions->model()->rowCount(), 2);
        QCOMPARE(admissions->currentIndex().row(), 1);

        // Enter keeps the counter's group; a double click takes the admission's.
        pickFirstAdmissionByEnter();
        QCOMPARE(text(w, "Edit10"), QStringLiteral("5001"));
        QCOMPARE(text(w, "Edit4"), Dentist);
        QCOMPARE(text(w, "Edit21"), QString::number(first));
        QVERIFY(clickReaches(ctl(w, "Button4")));
        QVERIFY(ctl(w, "Panel52")->isVisible());
        QVERIFY(clickRow(admissions, 1, true));
        QTRY_VERIFY(!ctl(w, "Panel52")->isVisible());
        QCOMPARE(text(w, "Edit4"), Physio);
        QCOMPARE(text(w, "Edit47"), Plan70);
        QCOMPARE(w->coefficient(), 7);
        QCOMPARE(QApplication::focusWidget(), ctl(w, "Button14"));
    }

    void priceListSearchAndRegistration()
    {
        ON_COUNTER_SCREEN();
        admit(Dentist, DentistCode, 1);
        openCounter();
        pickFirstAdmissionByEnter();
        QVERIFY(clickReaches(ctl(w, "Button14")));
        auto *prices = ctl<QTableView>(w, "DBGrid9");
        QCOMPARE(prices->model()->rowCount(), 2); // a row without dental values too
        QCOMPARE(QApplication::focusWidget(), ctl(w, "Edit27"));
        QVERIFY(typeText(QStringLiteral("3")));
        QCOMPARE(prices->model()->rowCount(), 1);
        QCOMPARE(text(w, "DBEdit2"), QStringLiteral(u"ترميم"));
        QVERIFY(pressKey(Qt::Key_Backspace));
        QCOMPARE(prices->model()->rowCount(), 2);
        // Down in the code box steps to the next row.
        QVERIFY(pressKey(Qt::Key_Down));
        QCOMPARE(text(w, "DBEdit2"), QStringLiteral(u"ترميم"));
        // The name box matches anywhere in the name.
        QVERIFY(clickReaches(ctl(w, "Edit17")));
        QVERIFY(typeText(QStringLiteral(u"گيري")));
        QCOMPARE(prices->model()->rowCount(), 1);

        // The registration files the row under the group the panel shows, the first one.
        QVERIFY(clickReaches(ctl(w, "Button8")));
        QVERIFY(ctl(w, "Panel7")->isVisible());
        QCOMPARE(text(w, "DBEdit10"), Physio);
        QVERIFY(typeText(QStringLiteral(u"عصب کشي")));
        QVERIFY(clickReaches(ctl(w, "Edit38")));
        QVERIFY(typeText(QStringLiteral("12a")));
        QVERIFY(clickReaches(ctl(w, "Button5")));
        QCOMPARE(m_told, QStringList{service_texts::TariffNotWhole});
        QVERIFY(clickReaches(ctl(w, "Edit38")));
        QVERIFY(pressKey(Qt::Key_End));
        QVERIFY(pressKey(Qt::Key_Backspace));
        QVERIFY(clickReaches(ctl(w, "Button5")));
        QCOMPARE(count(QStringLiteral("PPSAYRKALA"),
                       QStringLiteral("WHERE \"NAME\" = ? AND \"BAHAUONIT\" = 12 AND \"GROHKAREI\" = ?"),
                       {QStringLiteral(u"عصب کشي"), Physio}),
                 1);
        QCOMPARE(prices->model()->rowCount(), 2); // the counter's own group, without the new row

        // The recompute: a unit value that is no whole number changes nothing.
        QVERIFY(clickReaches(ctl(w, "Edit50")));
        QVERIFY(typeText(QStringLiteral("10a")));
        QVERIFY(clickReaches(ctl(w, "Button19")));
        QCOMPARE(m_told.last(), service_texts::UnitValueNotWhole);
        QVERIFY(clickReaches(ctl(w, "Edit50")));
        QVERIFY(pressKey(Qt::Key_A, Qt::ControlModifier));
        QVERIFY(typeText(QStringLiteral("1000")));
        QVERIFY(clickReaches(ctl(w, "Button19")));
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"BAHAUONIT\" FROM \"PPSAYRKALA\" WHERE \"b2\" = 25")).toLongLong(),
                 25000);
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"BAHAUONIT\" FROM \"PPSAYRKALA\" WHERE \"COD2\" = '31'")).toLongLong(),
                 1000);

        // Another job code: the registration does not open.
        ctl(w, "Panel7")->hide();
        Session::instance().signIn(Session::instance().userId(), QStringLiteral(u"احمدي"), QStringLiteral(u"علي"),
                                   QStringLiteral("ali"), QStringLiteral("22"));
        QVERIFY(clickReaches(ctl(w, "Button8")));
        QVERIFY(!ctl(w, "Panel7")->isVisible());
    }

    void linesTotalsAndSaveByKeys()
    {
        ON_COUNTER_SCREEN();
        const qint64 admission = admit(Dentist, DentistCode, 1);
        db::exec(QStringLiteral("UPDATE \"PPPPP\" SET \"primar\" = 41"));
        openCounter();
        pickFirstAdmissionByEnter();
        QCOMPARE(w->coefficient(), 9);
        // A quantity that is no number: a message, no line.
        addLineByKeys(0, QStringLiteral("2a"));
        QCOMPARE(m_told, QStringList{service_texts::QuantityNotNumber});
        QCOMPARE(count(QStringLiteral("P")), 0);
        QVERIFY(pressKey(Qt::Key_A, Qt::ControlModifier));
        QVERIFY(typeText(QStringLiteral("2")));
        QVERIFY(pressKey(Qt::Key_Return));
        // 2 x 500 insured at 0.9: 900 the insurer's; 2 x 700 free.
        QCOMPARE(text(w, "Edit1"), QStringLiteral("1000"));
        QCOMPARE(text(w, "Edit2"), QStringLiteral("900"));
        QCOMPARE(text(w, "Edit3"), QStringLiteral("100"));
        QCOMPARE(text(w, "Edit42"), QStringLiteral("1400"));
        QCOMPARE(text(w, "Edit44"), QStringLiteral("400"));
        QCOMPARE(text(w, "Edit43"), QStringLiteral("500"));
        QCOMPARE(text(w, "Edit5"), QStringLiteral("1"));
        // A free line: the whole price goes to the free total only.
        QVERIFY(clickReaches(ctl(w, "RadioButton5")));
        addLineByKeys(1, QStringLiteral("1"));
        QCOMPARE(count(QStringLiteral("P")), 2);
        QCOMPARE(text(w, "Edit1"), QStringLiteral("1000"));
        QCOMPARE(text(w, "Edit42"), QStringLiteral("1400"));
        // Deleting one of two recomputes; F1 saves.
        QVERIFY(clickRow(ctl<QTableView>(w, "DBGrid2"), 1));
        QVERIFY(clickReaches(ctl(w, "Button13")));
        QCOMPARE(count(QStringLiteral("P")), 1);
        QVERIFY(pressKey(Qt::Key_F1));
        QCOMPARE(count(QStringLiteral("PP2"), QStringLiteral("WHERE \"SHOMAR\" = 42")), 1);
        QCOMPARE(count(QStringLiteral("PP"), QStringLiteral("WHERE \"SHOMAR\" = 42")), 1);
        QCOMPARE(servedMark(admission), reception_texts::Visited);
        QCOMPARE(count(QStringLiteral("PDARMANGAH"), QStringLiteral("WHERE \"SHOMAR\" = '42'")), 1); // site mode
        for (const char *box : {"Edit47", "Edit9", "Edit54", "Edit10", "Edit18", "Edit1", "Edit43"})
            QVERIFY2(text(w, box).isEmpty(), box);
        QVERIFY(ctl(w, "Panel52")->isVisible());
        QCOMPARE(QApplication::focusWidget(), ctl(w, "Edit275"));
        // A new save is refused until a patient is picked.
        QVERIFY(pressKey(Qt::Key_F1));
        QCOMPARE(count(QStringLiteral("PP2")), 1);
        // The clock box, emptied by the save, comes back with the main window's next tick.
        Session::instance().startClock();
        QTRY_VERIFY(!text(w, "Edit11").isEmpty());
        // Leaving with a line entered leaves nothing behind. The service picked by Enter keeps
        // the list over the lines; the quantity's Enter adds the line, which the totals beside
        // the list show, and the keys go back to the list, so a second Enter adds nothing.
        pickFirstAdmissionByEnter();
        QVERIFY(clickReaches(ctl(w, "Button14")));
        auto *prices = ctl<QTableView>(w, "DBGrid9");
        QTRY_VERIFY(prices->isVisible());
        QVERIFY(clickRow(prices, 0));
        QVERIFY(pressKey(Qt::Key_Return));
        QTRY_COMPARE(QApplication::focusWidget(), ctl(w, "Edit5"));
        QVERIFY(prices->isVisible());
        QVERIFY(ctl(w, "Panel5")->isVisible());
        const QString insured = text(w, "Edit1"), free = text(w, "Edit42");
        QVERIFY(pressKey(Qt::Key_Return));
        QCOMPARE(count(QStringLiteral("P")), 1);
        QVERIFY(prices->isVisible());
        QVERIFY(text(w, "Edit1") != insured || text(w, "Edit42") != free);
        QCOMPARE(QApplication::focusWidget(), prices);
        QVERIFY(pressKey(Qt::Key_Return));
        QCOMPARE(QApplication::focusWidget(), ctl(w, "Edit5"));
        QCOMPARE(count(QStringLiteral("P")), 1);
        // F4 over the service list shows the admissions, as its button does.
        QVERIFY(pressKey(Qt::Key_F4));
        QTRY_VERIFY(ctl(w, "Panel52")->isVisible());
        QVERIFY(!prices->isVisible());
        QVERIFY(pressKey(Qt::Key_Escape)); // the service list is closed already: Esc leaves
        QVERIFY(!w->isVisible());
        QCOMPARE(count(QStringLiteral("P")), 0);
    }

    void browserListsDeletesAndLeaves()
    {
        ON_COUNTER_SCREEN();
        const qint64 admission = admit(Dentist, DentistCode, 1);
        addLineOrFail(QStringLiteral("1"), QStringLiteral("100"), {}, 10);
        QCOMPARE(clinic::saveServicePrescription(header(admission)).outcome, clinic::ServiceSave::Outcome::Saved);
        addLineOrFail(QStringLiteral("1"), QStringLiteral("200"), {}, 10);
        addLineOrFail(QStringLiteral("1"), QStringLiteral("300"), {}, 10);
        addLineOrFail(QStringLiteral("1"), QStringLiteral("400"), {}, 10);
        QCOMPARE(clinic::saveServicePrescription(header(admission, true)).outcome, clinic::ServiceSave::Outcome::Saved);
        auto other = header(admission);
        other.operatorKey = OtherOperator;
        addLineOrFail(QStringLiteral("1"), QStringLiteral("100"), {}, 10, false, OtherOperator);
        QCOMPARE(clinic::saveServicePrescription(other).outcome, clinic::ServiceSave::Outcome::Saved);
        const qint64 number = db::scalar(QStringLiteral("SELECT MAX(\"SHOMAR\") FROM \"PP2\" WHERE \"OPRATO\" = ?"),
                                         {Operator}).toLongLong();
        // A reception fee row carrying the same number stays.
        db::exec(QStringLiteral("INSERT INTO \"PDARMANGAH\" (\"PRIMAR\", \"SHOMAR\", \"MABLAG\") VALUES (?, ?, 1)"),
                 {admission, QString::number(number)});

        openCounter();
        pickFirstAdmissionByEnter();
        QVERIFY(clickReaches(ctl(w, "Button11")));
        TForm100 *b = Form100();
        QTRY_VERIFY(b->isActiveWindow());
        auto *headers = ctl<QTableView>(b, "DBGrid1");
        QCOMPARE(headers->model()->rowCount(), 3);
        QCOMPARE(text(b, "Edit1"), QStringLiteral("3"));
        QCOMPARE(text(b, "Edit2"), QString());
        QVERIFY(ctl(b, "Panel2")->isVisible());
        // The last is current: the other operator's, whose deletion does nothing.
        QVERIFY(clickReaches(ctl(b, "Button2")));
        QVERIFY(m_told.isEmpty());
        QCOMPARE(count(QStringLiteral("PP2")), 3);
        // This operator's prescription of three lines: "خير" keeps it, "بله" deletes it.
        QVERIFY(clickRow(headers, 1));
        QCOMPARE(ctl<QTableView>(b, "DBGrid2")->model()->rowCount(), 3);
        m_answers = {false};
        QVERIFY(clickReaches(ctl(b, "Button2")));
        QCOMPARE(m_told, QStringList{service_texts::DeleteQuestion});
        QCOMPARE(count(QStringLiteral("PP2")), 3);
        m_answers = {true};
        QVERIFY(clickReaches(ctl(b, "Button2")));
        QCOMPARE(count(QStringLiteral("PP2")), 2);
        QCOMPARE(count(QStringLiteral("PP"), QStringLiteral("WHERE \"SHOMAR\" = ?"), {number}), 0);
        QCOMPARE(count(QStringLiteral("PDARMANGAH"), QStringLiteral("WHERE \"SHOMAR\" = ?"), {QString::number(number)}), 1);
        QCOMPARE(text(b, "Edit1"), QStringLiteral("2"));

        // Dates: one box alone restricts nothing; a from-date after the to-date finds none.
        QVERIFY(clickReaches(ctl(b, "MaskEdit4")));
        QVERIFY(typeText(QStringLiteral("1403/03/01")));
        QCOMPARE(text(b, "Edit1"), QStringLiteral("2"));
        QVERIFY(clickReaches(ctl(b, "MaskEdit3")));
        QVERIFY(typeText(QStringLiteral("1403/02/01")));
        QCOMPARE(headers->model()->rowCount(), 0);
        QCOMPARE(text(b, "Edit1"), QStringLiteral("0"));

        // F5 leaves like F9, back at the counter.
        QVERIFY(pressKey(Qt::Key_F5));
        QTRY_VERIFY(!b->isVisible());
        QVERIFY(!ctl(w, "Panel52")->isVisible());
        QTRY_VERIFY(w->isActiveWindow());
    }

    void xrayPictureSlots()
    {
        ON_COUNTER_SCREEN();
        const qint64 admission = admit(Dentist, DentistCode, 1);
        addLineOrFail(QStringLiteral("1"), QStringLiteral("100"), {}, 10);
        QCOMPARE(clinic::saveServicePrescription(header(admission)).outcome, clinic::ServiceSave::Outcome::Saved);
        const qint64 key = db::scalar(QStringLiteral("SELECT \"PRIMAR\" FROM \"PP2\"")).toLongLong();
        const auto slotFile = [&](const char *letter) {
            return m_folder.filePath(QString::number(key) + QLatin1String(letter) + QStringLiteral(".jpg"));
        };
        const QString intake = m_folder.filePath(QStringLiteral("0.jpg"));
        writeJpeg(slotFile("A"), Qt::red);
        writeJpeg(slotFile("C"), Qt::green);
        writeJpeg(intake, Qt::blue);

        openCounter();
        pickFirstAdmissionByEnter();
        QVERIFY(clickReaches(ctl(w, "Button11")));
        TForm100 *b = Form100();
        QTRY_VERIFY(b->isActiveWindow());
        QVERIFY(clickReaches(ctl(b, "Button4")));
        QVERIFY(ctl(b, "Panel10")->isVisible());
        QVERIFY(clickReaches(ctl(b, "Button15")));
        QVERIFY(QFile::exists(slotFile("B")));
        QVERIFY(!QFile::exists(intake));
        for (const char *image : {"Image5", "Image6", "Image7"})
            QVERIFY2(!ctl<QLabel>(b, image)->pixmap().isNull(), image);
        QVERIFY(ctl<QLabel>(b, "Image8")->pixmap().isNull());
        // "B" deleted: the next picture goes to "B".
        QVERIFY(clickReaches(ctl(b, "Button21")));
        QVERIFY(!QFile::exists(slotFile("B")));
        writeJpeg(intake, Qt::blue);
        QVERIFY(clickReaches(ctl(b, "Button15")));
        QVERIFY(QFile::exists(slotFile("B")));
        // Four stored: the intake stays where it is and a message says so.
        writeJpeg(slotFile("D"), Qt::yellow);
        writeJpeg(intake, Qt::blue);
        QVERIFY(clickReaches(ctl(b, "Button15")));
        QVERIFY(QFile::exists(intake));
        QCOMPARE(m_told, QStringList{service_texts::PicturesFull});
        QVERIFY(clickReaches(ctl(b, "Button14")));
        QVERIFY(!ctl(b, "Panel10")->isVisible());

        // Without a folder setting "نگاتيو" opens nothing.
        Settings::setValue(QStringLiteral("site/picturesFolder"), QString());
        Session::instance().loadInstallationSettings();
        QVERIFY(clickReaches(ctl(b, "Button4")));
        QVERIFY(!ctl(b, "Panel10")->isVisible());
        QCOMPARE(m_told.last(), service_texts::NoPictureFolder);
    }
};

TARVAN_TEST(ServiceCounterWindowTest)

#undef ON_COUNTER_SCREEN

} // namespace service_counter_window_test
} // namespace

#include "service_counter_window_test.moc"
