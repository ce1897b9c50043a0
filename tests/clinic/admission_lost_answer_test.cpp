// SPDX-License-Identifier: GPL-3.0-or-later
// An admission whose COMMIT reached the server but whose answer was lost with the server's
// restart: the reception window says it was admitted with its queue number, and F1 again
// admits nobody a second time.
#include "clinic/clinic_staff.h"
#include "clinic/windows/reception_window.h"
#include "clinic_window_support.h"
#include "db_fixture.h"
#include "dispensing/reception_texts.h"
#include "held_commit_server.h"
#include "reception_fixture.h"
#include "screen_driver.h"
#include "shell/session.h"
#include "test_helpers.h"
#include "test_registry.h"
#include "window_steps.h"

#include <QApplication>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace admission_lost_answer_test {

using namespace tarvan;
using namespace tarvan::clinic;
using namespace tarvan::test;
using namespace tarvan::test::reception;
using namespace tarvan::test::clinic_windows;

const QString DoctorCode = QStringLiteral("4711");

class AdmissionLostAnswerTest : public QObject
{
    Q_OBJECT

    QStringList m_told;

    // Types into the box that has the focus, over what it holds (the file number's look-up
    // fills the patient's names from the last admission).
    void typeOver(const QString &text)
    {
        QVERIFY(pressKey(Qt::Key_A, Qt::ControlModifier));
        QVERIFY(typeText(text));
    }

    // The strip filled by keys for the same patient and doctor each time.
    void fillStrip(TForm97 *w)
    {
        QVERIFY(clickReaches(ctl(w, "Edit19")));
        QVERIFY(typeText(QStringLiteral("0012")));
        QVERIFY(pressKey(Qt::Key_Return));
        typeOver(QStringLiteral("778899"));
        QVERIFY(pressKey(Qt::Key_Return));
        typeOver(QStringLiteral(u"سارا"));
        QVERIFY(pressKey(Qt::Key_Return));
        typeOver(QStringLiteral(u"محمدي"));
        QVERIFY(pressKey(Qt::Key_Return));
        QVERIFY(typeText(QStringLiteral(u"ه")));
        QVERIFY(pressKey(Qt::Key_Return));
        // The plan code stays from the last admission; typed again all the same.
        QVERIFY(clickReaches(ctl(w, "Edit29")));
        ctl<QLineEdit>(w, "Edit29")->clear();
        QVERIFY(typeText(QStringLiteral("7")));
        QCOMPARE(ctl<QLineEdit>(w, "Edit28")->text(), PlanName);
        QVERIFY(clickReaches(ctl(w, "Edit34")));
        QVERIFY(typeText(DoctorCode));
        QVERIFY(pressKey(Qt::Key_Return));
        settle();
        QCOMPARE(ctl<QLineEdit>(w, "Edit23")->text(), DoctorA.last);
    }

    qint64 admissions() { return countOf(QStringLiteral("PPDARMANGAH")); }

private slots:
    void savedAdmissionIsToldAndNotAdmittedAgain()
    {
        ON_CLINIC_SCREEN("AdmissionLostAnswerTest");
        HeldCommitServer server;
        QVERIFY2(server.failure().isEmpty(), qPrintable(server.failure()));
        DbFixture fixture(Engine::PostgreSQL);
        NoGuessWaits noWaits;
        recordMessages(m_told);
        fixNow(QDateTime(QDate(2024, 3, 5), QTime(10, 20, 30)));
        test::signInUser(QStringLiteral(u"احمدي"), QStringLiteral(u"علي"), QStringLiteral("ali1"), QStringLiteral("1"));
        db::exec(QStringLiteral("INSERT INTO \"CNOEFR\" (\"NOF\", \"CODAKH\") VALUES (?, 7)"), {PlanName});
        saveStaffRow({0, DoctorA.first, DoctorA.last, DoctorA.specialty, DoctorA.tariff, DoctorA.group, QStringLiteral("12"),
                      QStringLiteral("M-1")},
                     DoctorCode);
        auto *w = new TForm97;
        w->resize(1340, 720);
        w->openFromMain();
        QVERIFY(QTest::qWaitForWindowActive(w));
        settle();

        // A first patient of the day, admitted as usual: queue number 1.
        fillStrip(w);
        QVERIFY(pressKey(Qt::Key_F1));
        settle();
        QCOMPARE(admissions(), 1);
        m_told.clear();

        // The second: the server commits, its answer is lost and the server restarts.
        fillStrip(w);
        server.holdNextCommit();
        QVERIFY(pressKey(Qt::Key_F1));
        settle();
        QCOMPARE(server.heldCommits(), 1);
        QCOMPARE(m_told.size(), 1);
        QVERIFY2(m_told.first().contains(QStringLiteral(u"پذيرش سارا محمدي براي"))
                     && m_told.first().contains(QStringLiteral(u"شماره نوبت 2 ثبت شد"))
                     && m_told.first().contains(QStringLiteral(u"ارتباط با بانک اطلاعاتي در لحظه ثبت قطع شد")),
                 qPrintable(m_told.first()));
        QCOMPARE(admissions(), 2);
        QCOMPARE(countOf(QStringLiteral("PDARMANGAH")), 2); // each admission's fee row, once
        // The strip is ready for the next patient, as after any admission; F1 again admits
        // nobody.
        QVERIFY(ctl<QLineEdit>(w, "Edit13")->text().isEmpty());
        QCOMPARE(ctl<QTableView>(w, "DBGrid4")->model()->rowCount(), 2);
        m_told.clear();
        QVERIFY(pressKey(Qt::Key_F1));
        settle();
        QCOMPARE(admissions(), 2);
        QCOMPARE(countOf(QStringLiteral("PPDARMANGAH"), QStringLiteral("WHERE \"NUMBERPZ\" = 3")), 0);

        deleteWindowParts(w);
        delete w;
        Session::instance().resetLogin();
        releaseNow();
        Messages::setHandler([](const Messages::Request &) { return true; });
    }
};

TARVAN_TEST(AdmissionLostAnswerTest)

} // namespace admission_lost_answer_test
} // namespace

#include "admission_lost_answer_test.moc"
