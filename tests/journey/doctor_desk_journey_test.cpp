// SPDX-License-Identifier: GPL-3.0-or-later
// The doctor's desk from the program's start in site mode, signed in as a doctor (job code
// "23"): the main window's "پزشک", the waiting list, a patient taken by Enter, a stroke drawn
// with the mouse and stored by F1, the patient put back by "انتظار", the call on the monitor
// and the monitor opened by "مانيتور" showing it, by keys, clicks and mouse moves, with every
// control of the desk on the screen unscrolled;
// a queue number with letters is refused in Persian.
#include "clinic/doctor_desk.h"
#include "db/database.h"
#include "fresh_clinic_steps.h"
#include "geometry_check.h"
#include "journey_support.h"
#include "shell/session.h"
#include "shell/users.h"
#include "test_registry.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace doctor_desk_journey_test {

using namespace Qt::StringLiterals;
using namespace tarvan;
using namespace tarvan::test;

const QString Family = QStringLiteral(u"احمدي");
const QString Name = QStringLiteral(u"علي");

qint64 admit(qint64 number)
{
    return db::insertReturningKey(
        u"INSERT INTO \"PPDARMANGAH\" (\"NAMEPZ\", \"NAMEPZB\", \"TRIKHP\", \"NUMBERPZ\", \"VISITSHOD1\", "
        "\"NUMBARDAFTAR\", \"NAMEBEMARB\", \"NAMEBEMAR\", \"TAKHASOSPZ\") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
        u"PRIMAR"_s,
        {Family, Name, Session::instance().persianDate(), number, clinic::desk::Waiting, u"B-%1"_s.arg(number),
         QStringLiteral(u"کريمي"), QStringLiteral(u"مريم"), QStringLiteral(u"داخلي")});
}

QString visit(qint64 key)
{
    return db::scalar(u"SELECT \"VISITSHOD1\" FROM \"PPDARMANGAH\" WHERE \"PRIMAR\" = ?"_s, {key}).toString();
}

void doctorsDay(Engine engine)
{
    QTemporaryDir pictures;
    ProgramRun run(engine, u"doctor-desk-%1"_s.arg(engine == Engine::SQLite ? "sqlite" : "postgresql"),
                   {{u"site/siteMode"_s, true}, {u"site/scannedFilesFolder"_s, pictures.path() + u"/"_s}});
    QVERIFY(run.started());
    QWidget *login = topWindow("TForm8");
    QVERIFY(waitActive(login));
    QVERIFY(registerFirstManager(u"modir"_s, u"ramz1403"_s).done);
    QVERIFY(registerUser({{}, Family, Name, u"doctor"_s, u"23"_s}, u"ramz23"_s).done);
    const qint64 first = admit(3);
    admit(5);
    QVERIFY(typeText(u"doctor"_s));
    QVERIFY(pressKey(Qt::Key_Return));
    QVERIFY(typeText(u"ramz23"_s));
    QVERIFY(pressKey(Qt::Key_Return));
    QWidget *main = topWindow("TForm1");
    QVERIFY(waitActive(main));
    run.step(u"signed-in"_s);

    QWidget *deskButton = control(main, u"Button20"_s);
    JOURNEY_REACH(run, deskButton, u"the main window's \"پزشک\" cannot be reached"_s);
    QVERIFY(deskButton->isEnabled());
    QVERIFY(clickReaches(deskButton));
    QWidget *d = topWindow("TForm110");
    QVERIFY(d);
    QVERIFY(run.activate(d, u"the desk is not activated when opened"_s));
    QVERIFY(run.fitsOnScreen(d, u"the desk is larger than the screen"_s));
    QVERIFY2(usableScreenArea().contains(d->frameGeometry()), "the desk does not lie inside the screen");
    run.step(u"desk-opened"_s);

    // The waiting list, and a queue number with letters refused in Persian.
    QVERIFY(clickReaches(control(d, u"Button87"_s)));
    auto *grid = qobject_cast<QTableView *>(control(d, u"DBGrid11"_s));
    QCOMPARE(grid->model()->rowCount(), 2);
    QCOMPARE(qobject_cast<QLineEdit *>(control(d, u"Edit6"_s))->text(), u"2"_s);
    QVERIFY(clickAndType(control(d, u"Edit275"_s), u"3a"_s));
    QVERIFY(pressKey(Qt::Key_Return));
    QTRY_VERIFY(run.messages().texts().contains(clinic::desk::QueueNumberNotWhole));
    QCOMPARE(grid->model()->rowCount(), 2);
    run.step(u"queue-number-refused"_s);

    // The first patient taken by Enter; a stroke with the mouse; F1 stores it.
    QVERIFY(clickRow(grid, 0));
    QVERIFY(pressKey(Qt::Key_Return));
    QCOMPARE(grid->model()->rowCount(), 1);
    QWidget *canvas = control(d, u"Image"_s);
    JOURNEY_REACH(run, canvas, u"the drawing canvas cannot be reached"_s);
    const QPoint from = canvas->rect().topLeft() + QPoint(30, 30);
    QCursor::setPos(canvas->mapToGlobal(from));
    QCOMPARE(QApplication::widgetAt(canvas->mapToGlobal(from)), canvas);
    QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, from);
    for (int i = 1; i <= 10; ++i)
        QTest::mouseMove(canvas, from + QPoint(12 * i, 7 * i));
    QTest::mouseRelease(canvas, Qt::LeftButton, Qt::NoModifier, from + QPoint(120, 70));
    run.step(u"drawn"_s);
    QVERIFY(pressKey(Qt::Key_F1));
    QTRY_COMPARE(visit(first), clinic::desk::Visited);
    QVERIFY(QFileInfo::exists(pictures.filePath(u"%1A.JPG"_s.arg(first))));
    run.step(u"prescription-stored"_s);

    // Back on the waiting list by "انتظار" from the visited list.
    QVERIFY(clickReaches(control(d, u"Button21"_s)));
    QVERIFY(clickRow(grid, 0));
    QVERIFY(clickReaches(control(d, u"Button20"_s)));
    QCOMPARE(visit(first), clinic::desk::Waiting);
    QCOMPARE(grid->model()->rowCount(), 2);

    // The second patient called on the monitor.
    QVERIFY(clickRow(grid, 1));
    QVERIFY(clickReaches(control(d, u"Button25"_s)));
    QCOMPARE(qobject_cast<QLineEdit *>(control(d, u"Edit21"_s))->text(), u"5"_s);
    run.step(u"patient-called"_s);

    // The last thumbnail and the back button lie on the screen as the desk opens: nothing
    // of the desk needs scrolling to.
    auto *scroll = qobject_cast<QScrollArea *>(control(d, u"ScrollBox"_s));
    QVERIFY(reachable(control(d, u"Image3"_s)));
    QVERIFY(reachable(control(d, u"Button88"_s)));
    QCOMPARE(scroll->verticalScrollBar()->maximum(), 0);
    run.step(u"desk-whole"_s);

    // The monitor, from the main window's "مانيتور", shows the call within ten seconds.
    // The doctor leaves the desk open and switches to the main window, as the window
    // manager's Alt+Tab does.
    QVERIFY(monitorShowsCall(run, u"5"_s));
    QVERIFY2(run.offences().isEmpty(), qPrintable(run.offences().join(QLatin1Char('\n'))));
}

class DoctorDeskJourneyTest : public QObject
{
    Q_OBJECT

private slots:
    void doctorsDay() { doctor_desk_journey_test::doctorsDay(Engine::SQLite); }
};

class DoctorDeskPostgresJourneyTest : public QObject
{
    Q_OBJECT

private slots:
    void doctorsDay()
    {
        if (!journeyPostgresNamed())
            return;
        doctor_desk_journey_test::doctorsDay(Engine::PostgreSQL);
    }
};

TARVAN_TEST(DoctorDeskJourneyTest)
TARVAN_TEST(DoctorDeskPostgresJourneyTest)

} // namespace doctor_desk_journey_test
} // namespace

#include "doctor_desk_journey_test.moc"
