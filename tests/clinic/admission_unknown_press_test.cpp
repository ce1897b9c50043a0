// SPDX-License-Identifier: GPL-3.0-or-later
// An admission whose save ended without knowing whether it committed (the server went down
// with the COMMIT's answer): F1 pressed again once the server is back admits the patient
// exactly once, telling of the admission the first press made when it was made.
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
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace admission_unknown_press_test {

using namespace tarvan;
using namespace tarvan::clinic;
using namespace tarvan::test;
using namespace tarvan::test::reception;
using namespace tarvan::test::clinic_windows;
using Hold = HeldCommitServer::Hold;

const QString DoctorCode = QStringLiteral("4711");

class AdmissionUnknownPressTest : public QObject
{
    Q_OBJECT

    QStringList m_told;

    void typeOver(const QString &text)
    {
        QVERIFY(pressKey(Qt::Key_A, Qt::ControlModifier));
        QVERIFY(typeText(text));
    }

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
    void secondPressAdmitsOnce_data()
    {
        QTest::addColumn<int>("hold");
        QTest::addColumn<qint64>("madeByFirst");
        QTest::newRow("first press committed") << int(Hold::AnswerServerDown) << 1LL;
        QTest::newRow("first press never committed") << int(Hold::RequestServerDown) << 0LL;
    }
    void secondPressAdmitsOnce()
    {
        QFETCH(int, hold);
        QFETCH(qint64, madeByFirst);
        ON_CLINIC_SCREEN("AdmissionUnknownPressTest");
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

        // The first press: the server goes down with the COMMIT, and nobody can say how it ended.
        fillStrip(w);
        m_told.clear();
        server.holdNextCommit(Hold(hold));
        QVERIFY(pressKey(Qt::Key_F1));
        settle();
        QCOMPARE(server.heldCommits(), 1);
        QCOMPARE(m_told.size(), 1);
        QVERIFY2(m_told.first().contains(QStringLiteral(u"معلوم نشد")), qPrintable(m_told.first()));
        // The strip keeps what was typed, for the user to press again.
        QCOMPARE(ctl<QLineEdit>(w, "Edit23")->text(), DoctorA.last);
        QVERIFY(server.startAgain());
        QCOMPARE(admissions(), madeByFirst);

        // A minute later the same admission is pressed again: once admitted, with number 1.
        fixNow(QDateTime(QDate(2024, 3, 5), QTime(10, 21, 40)));
        m_told.clear();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QVERIFY(clickReaches(ctl(w, "Edit19")));
        QVERIFY(pressKey(Qt::Key_F1));
        settle();
        QCOMPARE(m_told.size(), 1);
        QVERIFY2(m_told.first().contains(QStringLiteral(u"شماره نوبت 1 ثبت شد")), qPrintable(m_told.first()));
        // Found rather than made: the user is told the first press had saved it.
        QCOMPARE(m_told.first().startsWith(QStringLiteral(u"ارتباط با بانک اطلاعاتي در لحظه ثبت قطع شد")), madeByFirst == 1);
        QCOMPARE(admissions(), 1);
        QCOMPARE(countOf(QStringLiteral("PDARMANGAH")), 1);
        QVERIFY(ctl<QLineEdit>(w, "Edit13")->text().isEmpty());

        deleteWindowParts(w);
        delete w;
        Session::instance().resetLogin();
        releaseNow();
        Messages::setHandler([](const Messages::Request &) { return true; });
    }
};

TARVAN_TEST(AdmissionUnknownPressTest)

} // namespace admission_unknown_press_test
} // namespace

#include "admission_unknown_press_test.moc"
