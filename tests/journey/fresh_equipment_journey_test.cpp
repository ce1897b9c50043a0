// SPDX-License-Identifier: GPL-3.0-or-later
// The equipment register of a new clinic from a fresh database in site mode, through the
// windows only: the manager registers the equipment clerk (job code "21") under F7, the
// program is started again and the clerk signs in; the main window's "تجهيزات" opens the
// register; the empty place and centre pickers say how a row is added, and one of each is
// added with their navigators and picked by a double click; a save without the device's
// state is refused naming the box; a choice box typed into takes nothing and says so; the
// device and one of its repairs are stored, the search lists the device and the print shows
// it in the report viewer.
#include "clinic/equipment_register.h"
#include "clinic/equipment_texts.h"
#include "fresh_clinic_steps.h"
#include "reporting/windows/main_report_window.h"
#include "test_registry.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace fresh_equipment_journey_test {

using namespace Qt::StringLiterals;
using namespace tarvan;
using namespace tarvan::test;
using namespace tarvan::clinic::equipment;

// In an open picker: "ثبت اطلاعات", "+", the code and the name typed into the new row's
// cells, "✓"; then the row picked by a double click.
bool addAndPick(ProgramRun &run, QWidget *r, const char *toggle, const char *navigator, const char *gridName,
                const QString &code, const QString &name)
{
    auto *grid = qobject_cast<QTableView *>(control(r, QString::fromLatin1(gridName)));
    const QString nav = QString::fromLatin1(navigator);
    if (!run.check(clickReaches(control(r, QString::fromLatin1(toggle))), u"\"ثبت اطلاعات\" cannot be clicked"_s)
        || !run.check(clickReaches(control(r, nav + u"Insert"_s)), u"the picker's \"+\" cannot be clicked"_s))
        return false;
    const int row = grid->model()->rowCount() - 1;
    if (!run.check(typeText(code) && pressKey(Qt::Key_Return) && clickCell(grid, row, 2) && typeText(name)
                       && pressKey(Qt::Key_Return),
                   u"the new row's cells cannot be typed into"_s))
        return false;
    run.step(u"picker-row-typed"_s);
    if (!run.check(clickReaches(control(r, nav + u"Post"_s)), u"the picker's \"✓\" cannot be clicked"_s)
        || !run.check(grid->model()->rowCount() == row + 1 && grid->model()->index(row, 2).data().toString() == name,
                      u"the picker does not list the row stored"_s))
        return false;
    // The pick closes the picker, whose grid then keeps no current row.
    clickRow(grid, row, true);
    return run.check(!grid->isVisible(), u"a double click on the stored row does not pick it"_s);
}

void freshEquipment(Engine engine)
{
    const auto started = startAsFirstManager(engine, u"fresh-equipment-%1"_s.arg(engine == Engine::SQLite ? "sqlite" : "postgresql"),
                                             {{u"site/siteMode"_s, true}});
    if (!started)
        return;
    ProgramRun &run = *started;
    if (!registerUserByKeys(run, QStringLiteral(u"حسن"), QStringLiteral(u"نوري"), u"tajhiz"_s, u"ramz21"_s, u"21"_s))
        return;

    // The clerk signs in at the next start; the register is the main window's "تجهيزات".
    QVERIFY(signInAtNextStart(run, u"tajhiz"_s, u"ramz21"_s));
    run.step(u"clerk-signed-in"_s);
    QWidget *r = openFromMain(run, u"Button23"_s, u"تجهيزات"_s, "TForm114");
    QVERIFY(r);
    run.step(u"register-opened"_s);

    // The device, by the Enter order, up to the place.
    QVERIFY(clickReaches(control(r, u"Edit1"_s)));
    for (const QString &text : {u"EQ-100"_s, u"DEFIB"_s, u"M2"_s, u"SN-1"_s, u"DE"_s, u"ACME"_s, u"14020315"_s}) {
        QVERIFY(typeText(text));
        QVERIFY(pressKey(Qt::Key_Return));
    }
    QCOMPARE(QApplication::focusWidget(), control(r, u"Button2"_s));
    QVERIFY(pressKey(Qt::Key_Return));
    auto *places = qobject_cast<QTableView *>(control(r, u"DBGrid4"_s));
    JOURNEY_REACH(run, places, u"the place picker does not show"_s);
    auto *hint = qobject_cast<QLabel *>(control(r, u"PlaceHint"_s));
    JOURNEY_REACH(run, hint, u"the empty place picker says nothing of how a place is added"_s);
    QVERIFY2(hint->text().contains(u"ثبت اطلاعات"_s), qPrintable(hint->text()));
    run.step(u"place-picker-empty"_s);
    if (!addAndPick(run, r, "Button6", "DBNavigator4", "DBGrid4", u"4"_s, QStringLiteral(u"اتاق عمل")))
        return;
    QCOMPARE(box(r, "Edit8")->text(), QStringLiteral(u"اتاق عمل"));
    QCOMPARE(box(r, "Edit24")->text(), u"4"_s);
    QCOMPARE(QApplication::focusWidget(), control(r, u"Edit9"_s));
    QVERIFY(typeText(u"77100"_s));
    for (int i = 0; i < 9; ++i)
        QVERIFY(pressKey(Qt::Key_Return));
    QCOMPARE(QApplication::focusWidget(), control(r, u"Button3"_s));
    QVERIFY(pressKey(Qt::Key_Return));
    JOURNEY_REACH(run, control(r, u"DBGrid3"_s), u"the centre picker does not show"_s);
    if (!addAndPick(run, r, "Button7", "DBNavigator3", "DBGrid3", u"12"_s, QStringLiteral(u"درمانگاه مرکزي")))
        return;
    QCOMPARE(box(r, "Edit29")->text(), u"12"_s);
    QCOMPARE(QApplication::focusWidget(), control(r, u"MaskEdit2"_s));
    run.step(u"place-and-centre-picked"_s);

    // Without the device's state the save is refused, and says so.
    QVERIFY(clickReaches(control(r, u"Button4"_s)));
    QTRY_VERIFY(run.messages().texts().contains(missingDeviceBox(u"VAZEATFELIDASTGAH"_s)));
    QTRY_COMPARE(QApplication::focusWidget(), control(r, u"ComboBox2"_s));
    QCOMPARE(box(r, "Edit1")->text(), u"EQ-100"_s);

    // A choice box typed into takes nothing, and says so; a pick from its list stays.
    auto *state = qobject_cast<QComboBox *>(control(r, u"ComboBox2"_s));
    QVERIFY(clickReaches(state));
    QVERIFY(typeText(u"x"_s));
    QTRY_VERIFY(run.messages().texts().contains(tarvan::equipment_texts::PickFromList));
    QVERIFY(state->currentText().isEmpty());
    run.step(u"typed-choice-refused"_s);
    QVERIFY(chooseInComboBox(state, choiceItems(u"VAZEATFELIDASTGAH"_s).at(1)));
    QVERIFY(clickReaches(control(r, u"Button4"_s)));
    auto *devices = qobject_cast<QTableView *>(control(r, u"DBGrid1"_s));
    QTRY_COMPARE(devices->model()->rowCount(), 1);
    QCOMPARE(devices->model()->index(0, 0).data().toString(), u"EQ-100"_s);
    QVERIFY(box(r, "Edit1")->text().isEmpty());
    QCOMPARE(box(r, "Edit29")->text(), u"12"_s); // the centre stays for the next device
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
    auto *repairs = qobject_cast<QTableView *>(control(r, u"DBGrid2"_s));
    QTRY_COMPARE(repairs->model()->rowCount(), 1);
    QCOMPARE(repairs->model()->index(0, 2).data().toString(), u"NO POWER"_s);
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
    QVERIFY2(run.offences().isEmpty(), qPrintable(run.offences().join(QLatin1Char('\n'))));
}

class FreshEquipmentJourney : public QObject
{
    Q_OBJECT

private slots:
    void newClinicRegistersADevice() { fresh_equipment_journey_test::freshEquipment(Engine::SQLite); }
};

class FreshEquipmentPostgresJourney : public QObject
{
    Q_OBJECT

private slots:
    void newClinicRegistersADevice()
    {
        if (!journeyPostgresNamed())
            return;
        fresh_equipment_journey_test::freshEquipment(Engine::PostgreSQL);
    }
};

TARVAN_TEST(FreshEquipmentJourney)
TARVAN_TEST(FreshEquipmentPostgresJourney)

} // namespace fresh_equipment_journey_test
} // namespace

#include "fresh_equipment_journey_test.moc"
