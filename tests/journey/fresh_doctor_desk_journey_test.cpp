// SPDX-License-Identifier: GPL-3.0-or-later
// A new clinic's doctor from a fresh database in site mode, through the windows only: the
// manager sets the access code (F7, F4), registers the doctor as a user with job code "23"
// (F7, F7), puts the doctor on the reception's staff list and admits a patient to the doctor;
// the manager's own desk is empty and says why (no staff-list doctor has her names);
// the program is started again and the doctor signs in; the desk opens on its waiting list,
// the patient is taken by Enter, a prescription drawn with the mouse is stored by F1 as a
// picture in the workstation's scanned-files folder and the admission is marked visited; the
// patient is called on the monitor, which the main window's "مانيتور" shows.
#include "clinic/doctor_desk.h"
#include "fresh_clinic_steps.h"
#include "test_registry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace fresh_doctor_desk_journey_test {

using namespace Qt::StringLiterals;
using namespace tarvan;
using namespace tarvan::test;

const StaffEntry Doctor{QStringLiteral(u"عمومي"), DoctorTariff, DoctorLastName, DoctorName, DoctorCode};

QString text(QWidget *window, const char *name)
{
    return qobject_cast<QLineEdit *>(control(window, QString::fromLatin1(name)))->text();
}

// Every shown button of the desk lies whole on the screen, at 1366x768 too, and within the
// desk's view without scrolling: its explanation lines push none of them off.
bool deskFits(ProgramRun &run, QWidget *desk)
{
    auto *scroll = desk->findChild<QScrollArea *>(u"ScrollBox"_s);
    const QRect view = scroll ? QRect(scroll->viewport()->mapToGlobal(QPoint(0, 0)), scroll->viewport()->size())
                              : desk->screen()->geometry();
    const QRect room = view & desk->screen()->geometry();
    QStringList off;
    for (const QAbstractButton *button : desk->findChildren<QAbstractButton *>())
        if (button->isVisible() && !room.contains(QRect(button->mapToGlobal(QPoint(0, 0)), button->size())))
            off << button->objectName() + u" \""_s + button->text() + u"\""_s;
    if (scroll && scroll->verticalScrollBar()->maximum() > 0)
        off << u"the desk scrolls by %1 pixels"_s.arg(scroll->verticalScrollBar()->maximum());
    return run.check(off.isEmpty(), u"the desk does not fit the screen: "_s + off.join(u", "_s));
}

void freshDoctorDesk(Engine engine)
{
    QTemporaryDir pictures;
    const auto started = startAsFirstManager(engine, u"fresh-desk-%1"_s.arg(engine == Engine::SQLite ? "sqlite" : "postgresql"),
                                             {{u"site/siteMode"_s, true}, {u"site/scannedFilesFolder"_s, pictures.path() + u"/"_s}});
    if (!started)
        return;
    ProgramRun &run = *started;

    // The manager's part: the code, the doctor's user, the staff list and the admission.
    if (!setAccessCodeByKeys(run, ClinicAccessCode)
        || !registerUserByKeys(run, DoctorName, DoctorLastName, u"doctor"_s, u"ramz23"_s, u"23"_s))
        return;
    QWidget *r = openReceptionByClick(run);
    QVERIFY(r);
    if (!addStaffByKeys(run, r, ClinicAccessCode, {Doctor}) || !admitByKeys(run, r, DoctorCode, DoctorTariff, 1))
        return;
    run.step(u"admitted"_s);
    QVERIFY(pressKey(Qt::Key_Escape));
    QTRY_VERIFY(!r->isVisible());

    // The manager's own desk is empty, and says why: no staff-list doctor has her names.
    QWidget *d = openFromMain(run, u"Button20"_s, u"پزشک"_s, "TForm110");
    QVERIFY(d);
    auto *grid = qobject_cast<QTableView *>(control(d, u"DBGrid11"_s));
    auto *hint = qobject_cast<QLabel *>(control(d, u"DeskHint"_s));
    JOURNEY_REACH(run, hint, u"the desk does not say whose list it shows"_s);
    QCOMPARE(grid->model()->rowCount(), 0);
    QVERIFY2(hint->text().contains(u"«%1 %2»"_s.arg(ManagerLastName, ManagerName))
                 && hint->text().contains(u"فهرست پزشکان"_s),
             qPrintable(hint->text()));
    run.step(u"manager-desk-explained"_s);
    QVERIFY(deskFits(run, d));
    QVERIFY(pressKey(Qt::Key_Escape));
    QTRY_VERIFY(!d->isVisible());

    // The doctor signs in at the next start; the desk is the main window's "پزشک".
    QVERIFY(signInAtNextStart(run, u"doctor"_s, u"ramz23"_s));
    run.step(u"doctor-signed-in"_s);
    d = openFromMain(run, u"Button20"_s, u"پزشک"_s, "TForm110");
    QVERIFY(d);
    grid = qobject_cast<QTableView *>(control(d, u"DBGrid11"_s));
    hint = qobject_cast<QLabel *>(control(d, u"DeskHint"_s));
    QVERIFY(run.check(grid->model()->rowCount() == 1, u"the desk does not open on the waiting patient"_s));
    QVERIFY2(hint->text().contains(u"«%1 %2»"_s.arg(DoctorLastName, DoctorName)) && !hint->text().contains(u"فهرست پزشکان"_s),
             qPrintable(hint->text()));
    QCOMPARE(text(d, "Edit6"), u"1"_s);
    QCOMPARE(grid->model()->index(0, 3).data().toString(), PatientName);
    run.step(u"desk-opened"_s);
    QVERIFY(deskFits(run, d));

    // The patient taken by Enter; a stroke with the mouse; F1 stores it in the folder.
    QVERIFY(clickRow(grid, 0));
    QVERIFY(pressKey(Qt::Key_Return));
    QWidget *canvas = control(d, u"Image"_s);
    JOURNEY_REACH(run, canvas, u"the drawing canvas cannot be reached"_s);
    const QPoint from = canvas->rect().topLeft() + QPoint(30, 30);
    QCursor::setPos(canvas->mapToGlobal(from));
    QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, from);
    for (int i = 1; i <= 10; ++i)
        QTest::mouseMove(canvas, from + QPoint(12 * i, 7 * i));
    QTest::mouseRelease(canvas, Qt::LeftButton, Qt::NoModifier, from + QPoint(120, 70));
    run.step(u"drawn"_s);
    QVERIFY(pressKey(Qt::Key_F1));
    QTRY_COMPARE(QDir(pictures.path()).entryList({u"*A.JPG"_s}, QDir::Files).size(), 1);
    QCOMPARE(grid->model()->rowCount(), 0); // the waiting list, now empty
    QVERIFY(clickReaches(control(d, u"Button21"_s)));
    QCOMPARE(text(d, "Edit13"), u"1"_s);
    QCOMPARE(grid->model()->index(0, 5).data().toString(), clinic::desk::Visited);
    run.step(u"prescription-stored"_s);

    // The patient called on the monitor, which the main window's "مانيتور" shows.
    QVERIFY(clickRow(grid, 0));
    QVERIFY(clickReaches(control(d, u"Button25"_s)));
    QCOMPARE(text(d, "Edit21"), u"1"_s);
    QVERIFY(monitorShowsCall(run, u"1"_s));
    QVERIFY2(run.offences().isEmpty(), qPrintable(run.offences().join(QLatin1Char('\n'))));
}

class FreshDoctorDeskJourney : public QObject
{
    Q_OBJECT

private slots:
    void newClinicsDoctorSeesAPatient() { fresh_doctor_desk_journey_test::freshDoctorDesk(Engine::SQLite); }
};

class FreshDoctorDeskPostgresJourney : public QObject
{
    Q_OBJECT

private slots:
    void newClinicsDoctorSeesAPatient()
    {
        if (!journeyPostgresNamed())
            return;
        fresh_doctor_desk_journey_test::freshDoctorDesk(Engine::PostgreSQL);
    }
};

TARVAN_TEST(FreshDoctorDeskJourney)
TARVAN_TEST(FreshDoctorDeskPostgresJourney)

} // namespace fresh_doctor_desk_journey_test
} // namespace

#include "fresh_doctor_desk_journey_test.moc"
