// SPDX-License-Identifier: GPL-3.0-or-later
// The equipment register from the program's start in site mode, signed in with the job code
// "21": the main window's "تجهيزات", a place and a centre picked by a double click, a device
// and one of its repairs stored by their buttons, the search listing the device and the print
// showing the report viewer, by keys and clicks only; a choice box typed into takes nothing
// and says so.
#include "clinic/equipment_register.h"
#include "clinic/equipment_texts.h"
#include "db/database.h"
#include "geometry_check.h"
#include "journey_support.h"
#include "reporting/windows/main_report_window.h"
#include "shell/users.h"
#include "test_registry.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace tarvan;
using namespace tarvan::test;
using namespace tarvan::clinic::equipment;

namespace {

qint64 count(const QString &table)
{
    return db::scalar(u"SELECT COUNT(*) FROM \"%1\""_s.arg(table)).toLongLong();
}

// What the geometry check found besides the main window, which in site mode is taller than
// the screen on its own account.
QStringList registerOffences(const ProgramRun &run)
{
    QStringList found;
    for (const QString &offence : run.offences())
        if (!offence.contains(QLatin1String(" TForm1 ")) && !offence.contains(QLatin1String(" TForm1/")))
            found << offence;
    return found;
}

void signInAsEquipmentClerk(ProgramRun &run)
{
    QWidget *login = topWindow("TForm8");
    QVERIFY(waitActive(login));
    QVERIFY(registerFirstManager(u"modir"_s, u"ramz1403"_s).done);
    QVERIFY(registerUser({{}, QStringLiteral(u"نوري"), QStringLiteral(u"حسن"), u"tajhiz"_s, u"21"_s}, u"ramz21"_s).done);
    QVERIFY(typeText(u"tajhiz"_s));
    QVERIFY(pressKey(Qt::Key_Return));
    QVERIFY(typeText(u"ramz21"_s));
    QVERIFY(pressKey(Qt::Key_Return));
    QVERIFY(waitActive(topWindow("TForm1")));
    run.step(u"signed-in"_s);
}

} // namespace

void registerADevice(Engine engine)
{
    ProgramRun run(engine, u"equipment-%1"_s.arg(engine == Engine::SQLite ? "sqlite" : "postgresql"),
                   {{u"site/siteMode"_s, true}});
    QVERIFY(run.started());
    signInAsEquipmentClerk(run);
    if (QTest::currentTestFailed())
        return;
    savePickRow(PickList::Places, {0, u"4"_s, QStringLiteral(u"اتاق عمل")});
    savePickRow(PickList::Centres, {0, u"12"_s, QStringLiteral(u"درمانگاه مرکزي")});

    QWidget *button = control(topWindow("TForm1"), u"Button23"_s);
    JOURNEY_REACH(run, button, u"the main window's \"تجهيزات\" cannot be reached"_s);
    QVERIFY(button->isEnabled());
    QVERIFY(clickReaches(button));
    QWidget *r = topWindow("TForm114");
    QVERIFY(r);
    QVERIFY(run.activate(r, u"the register is not activated when opened"_s));
    QVERIFY(run.fitsOnScreen(r, u"the register is larger than the screen"_s));
    QVERIFY2(usableScreenArea().contains(r->frameGeometry()), "the register does not lie inside the screen");
    run.step(u"register-opened"_s);

    // The device, by the Enter order.
    QVERIFY(clickReaches(control(r, u"Edit1"_s)));
    for (const QString &text : {u"EQ-100"_s, u"DEFIB"_s, u"M2"_s, u"SN-1"_s, u"DE"_s, u"ACME"_s, u"14020315"_s}) {
        QVERIFY(typeText(text));
        QVERIFY(pressKey(Qt::Key_Return));
    }
    QCOMPARE(QApplication::focusWidget(), control(r, u"Button2"_s));
    QVERIFY(pressKey(Qt::Key_Return));
    auto *places = qobject_cast<QTableView *>(control(r, u"DBGrid4"_s));
    JOURNEY_REACH(run, places, u"the place picker does not show"_s);
    run.step(u"place-picker"_s);
    clickRow(places, 0, true); // the pick closes the picker: the grid keeps no current row
    QCOMPARE(qobject_cast<QLineEdit *>(control(r, u"Edit8"_s))->text(), QStringLiteral(u"اتاق عمل"));
    QCOMPARE(QApplication::focusWidget(), control(r, u"Edit9"_s));
    QVERIFY(typeText(u"77100"_s));
    for (int i = 0; i < 9; ++i)
        QVERIFY(pressKey(Qt::Key_Return));
    QCOMPARE(QApplication::focusWidget(), control(r, u"Button3"_s));
    QVERIFY(pressKey(Qt::Key_Return));
    auto *centres = qobject_cast<QTableView *>(control(r, u"DBGrid3"_s));
    JOURNEY_REACH(run, centres, u"the centre picker does not show"_s);
    clickRow(centres, 0, true);
    QCOMPARE(qobject_cast<QLineEdit *>(control(r, u"Edit29"_s))->text(), u"12"_s);
    QCOMPARE(QApplication::focusWidget(), control(r, u"MaskEdit2"_s));

    // A choice box typed into takes nothing, and says so; a pick from its list stays.
    auto *state = qobject_cast<QComboBox *>(control(r, u"ComboBox2"_s));
    QVERIFY(clickReaches(state));
    QVERIFY(typeText(u"x"_s));
    QTRY_VERIFY(run.messages().texts().contains(tarvan::equipment_texts::PickFromList));
    QVERIFY(state->currentText().isEmpty());
    run.step(u"typed-choice-refused"_s);
    QVERIFY(chooseInComboBox(state, choiceItems(u"VAZEATFELIDASTGAH"_s).at(1)));
    QVERIFY(clickReaches(control(r, u"Button4"_s)));
    QTRY_COMPARE(count(DeviceTable), qint64(1));
    auto *devices = qobject_cast<QTableView *>(control(r, u"DBGrid1"_s));
    QCOMPARE(devices->model()->rowCount(), 1);
    run.step(u"device-saved"_s);

    // A repair of the device just listed.
    QVERIFY(clickReaches(control(r, u"MaskEdit6"_s)));
    QVERIFY(pressKey(Qt::Key_Home));
    QVERIFY(typeText(u"14020501"_s));
    QVERIFY(pressKey(Qt::Key_Return));
    QVERIFY(typeText(u"NO POWER"_s));
    QVERIFY(pressKey(Qt::Key_Return));
    QVERIFY(typeText(u"14020503"_s));
    QVERIFY(pressKey(Qt::Key_Return));
    QVERIFY(typeText(u"14021103"_s));
    QVERIFY(clickReaches(control(r, u"Button5"_s)));
    QTRY_COMPARE(count(RepairTable), qint64(1));
    QCOMPARE(db::scalar(u"SELECT \"PRIMAR1\" FROM \"TJ2\""_s).toLongLong(),
             db::scalar(u"SELECT \"PRIMAR\" FROM \"clinic_TJ1\""_s).toLongLong());
    run.step(u"repair-saved"_s);

    // The search lists the device; the print shows it in the viewer.
    QVERIFY(clickReaches(control(r, u"Button10"_s)));
    QCOMPARE(devices->model()->rowCount(), 1);
    QVERIFY(clickReaches(control(r, u"Button11"_s)));
    QWidget *viewer = topWindow("TForm70");
    QVERIFY(viewer);
    QVERIFY(run.activate(viewer, u"the report viewer is not activated"_s));
    QVERIFY(Form70()->currentReport()->html.contains(u"EQ-100"_s));
    run.step(u"report-shown"_s);
    QVERIFY(pressKey(Qt::Key_Escape));
    QTRY_VERIFY(!viewer->isVisible());
    QVERIFY(activateAfterClose(r));
    QVERIFY2(registerOffences(run).isEmpty(), qPrintable(registerOffences(run).join(QLatin1Char('\n'))));
}

class EquipmentJourneyTest : public QObject
{
    Q_OBJECT

private slots:
    void registerADevice() { ::registerADevice(Engine::SQLite); }
};

class EquipmentPostgresJourneyTest : public QObject
{
    Q_OBJECT

private slots:
    void registerADevice()
    {
        if (!journeyPostgresNamed())
            return;
        ::registerADevice(Engine::PostgreSQL);
    }
};

TARVAN_TEST(EquipmentJourneyTest)
TARVAN_TEST(EquipmentPostgresJourneyTest)
#include "equipment_journey_test.moc"
