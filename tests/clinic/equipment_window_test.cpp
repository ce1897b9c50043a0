// SPDX-License-Identifier: GPL-3.0-or-later
#include "clinic/equipment_register.h"
#include "clinic/equipment_texts.h"
#include "platform/shown_path.h"
#include "clinic/windows/equipment_window.h"
#include "clinic_window_support.h"
#include "platform/common_texts.h"
#include "db_fixture.h"
#include "equipment_fixture.h"
#include "platform/settings.h"
#include "reporting/windows/main_report_window.h"
#include "screen_driver.h"
#include "shell/job_rights.h"
#include "shell/messages.h"
#include "shell/session.h"
#include "shell/windows/main_window.h"
#include "shell/windows/main_window_clinic_part.h"
#include "app/windows/openers.h"
#include "test_helpers.h"
#include "test_registry.h"
#include "window_steps.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTest>
#include <QToolButton>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace equipment_window_test {

using namespace Qt::StringLiterals;
using namespace tarvan;
using namespace tarvan::test;
using namespace tarvan::test::equipment;
using namespace tarvan::test::clinic_windows;

#define ON_REGISTER_SCREEN() ON_CLINIC_SCREEN("EquipmentWindowTest")

// Empties a typed box by keys.
bool emptyBox(QWidget *box)
{
    return clickReaches(box) && pressKey(Qt::Key_A, Qt::ControlModifier) && pressKey(Qt::Key_Backspace);
}

class EquipmentWindowTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<DbFixture> m_db;
    TForm114 *w = nullptr;
    QStringList m_told;
    QList<bool> m_answers;

    void open()
    {
        w->openFromMain();
        QVERIFY(QTest::qWaitForWindowActive(w));
        settle();
    }

    QComboBox *combo(const char *name) { return ctl<QComboBox>(w, name); }
    QLineEdit *box(const char *name) { return ctl<QLineEdit>(w, name); }
    QTableView *grid(const char *name) { return ctl<QTableView>(w, name); }

    // Picks a row of a picker by a double click, the picker opened by Enter on its button.
    void pickByEnter(QTableView *pickerGrid, int row)
    {
        QVERIFY(pressKey(Qt::Key_Return));
        QVERIFY(pickerGrid->isVisible());
        QCOMPARE(QApplication::focusWidget(), pickerGrid);
        QVERIFY(clickRow(pickerGrid, row, true));
        QVERIFY(!pickerGrid->isVisible());
    }

    // A choice box's entry, picked by the arrow key.
    void pickChoice(int entry)
    {
        for (int i = 0; i <= entry; ++i)
            QVERIFY(pressKey(Qt::Key_Down));
    }

    // The device boxes filled by keys along the Enter order. `skip` names the one column left
    // empty; "CODMAHAL" and "CODMARKAZ" pick the place and centre that have no code.
    void fillDevice(const QString &skip = {}, const QString &code = u"EQ-100"_s)
    {
        QVERIFY(clickReaches(box("Edit1")));
        const QList<std::pair<QString, QString>> first{
            {u"CODSHENASAE"_s, code},           {u"NAMDASTGAH"_s, u"DEFIB"_s}, {u"MODELDASTGAH"_s, u"M2"_s},
            {u"SHOMARHSERIAL"_s, u"SN-1"_s},    {u"KESHVARSAZANDH"_s, u"DE"_s}, {u"SHERKATSAZANDH"_s, u"ACME"_s},
            {u"SALRAHANDAZI"_s, u"14020315"_s}};
        for (const auto &[column, text] : first) {
            if (column != skip)
                QVERIFY(typeText(text));
            QVERIFY(pressKey(Qt::Key_Return));
        }
        QCOMPARE(QApplication::focusWidget(), ctl(w, "Button2"));
        if (skip == u"MAHALNASB_D"_s)
            QVERIFY(clickReaches(box("Edit9")));
        else
            pickByEnter(grid("DBGrid4"), skip == u"CODMAHAL"_s ? 1 : 0);
        QCOMPARE(QApplication::focusWidget(), box("Edit9"));
        const QStringList second{u"77100"_s, u"ACC1"_s, u"ACC2"_s, u"ACC3"_s, u"ACC4"_s, u"ACC5"_s, u"ACC6"_s,
                                 u"DOCS"_s,  u"PADS"_s};
        for (int i = 0; i < second.size(); ++i) {
            if (!(i == 0 && skip == u"SHOMARHAMVAL"_s))
                QVERIFY(typeText(second.at(i)));
            QVERIFY(pressKey(Qt::Key_Return));
        }
        QCOMPARE(QApplication::focusWidget(), ctl(w, "Button3"));
        if (skip == u"MARKAZDARMANI"_s)
            QVERIFY(clickReaches(box("MaskEdit2")));
        else
            pickByEnter(grid("DBGrid3"), skip == u"CODMARKAZ"_s ? 1 : 0);
        QCOMPARE(QApplication::focusWidget(), box("MaskEdit2"));
        QVERIFY(typeText(u"140203"_s)); // the warranty's day left unfilled
        QVERIFY(pressKey(Qt::Key_Return));
        QVERIFY(pressKey(Qt::Key_Return)); // its end left untouched
        QCOMPARE(QApplication::focusWidget(), combo("ComboBox1"));
        pickChoice(1);
        QVERIFY(pressKey(Qt::Key_Return));
        QVERIFY(typeText(u"6M"_s));
        QVERIFY(pressKey(Qt::Key_Return));
        QVERIFY(typeText(u"SERVICE CO"_s));
        QVERIFY(pressKey(Qt::Key_Return));
        QCOMPARE(QApplication::focusWidget(), combo("ComboBox2"));
        if (skip != u"VAZEATFELIDASTGAH"_s)
            pickChoice(0);
        QVERIFY(pressKey(Qt::Key_Return));
        pickChoice(0);
        QVERIFY(pressKey(Qt::Key_Return));
        QVERIFY(typeText(u"-"_s));
        QVERIFY(pressKey(Qt::Key_Return));
        QCOMPARE(QApplication::focusWidget(), ctl(w, "Button4"));
    }

private slots:
    void initTestCase() { test::useClinicWindows(); }

    void init()
    {
        m_db = std::make_unique<DbFixture>();
        m_told.clear();
        m_answers.clear();
        Messages::setHandler([this](const Messages::Request &r) {
            m_told << r.text;
            return r.isQuestion && !m_answers.isEmpty() ? m_answers.takeFirst() : true;
        });
        savePickRow(PickList::Places, {0, PlaceCode, PlaceName});
        // Rows without a code, as an older register may hold them (the pickers no longer
        // store one).
        db::exec(u"INSERT INTO \"TJ3\" (\"COD\", \"MAHALNASB\") VALUES ('', ?)"_s, {QStringLiteral(u"انبار")});
        savePickRow(PickList::Centres, {0, CentreCode, CentreName});
        db::exec(u"INSERT INTO \"TJ4\" (\"COD\", \"NAMEDARMANGH\") VALUES ('', ?)"_s, {OtherCentreName});
        w = new TForm114;
        w->resize(1340, 720);
    }

    void cleanup()
    {
        if (Form70()->isVisible())
            Form70()->close();
        deleteWindowParts(w);
        delete w;
        w = nullptr;
        Messages::setHandler([](const Messages::Request &) { return true; });
        m_db.reset();
    }

    // Each required box left empty in turn: nothing is added and the focus goes to that box,
    // or to the button that picks the place or the centre.
    void requiredBoxes_data()
    {
        QTest::addColumn<QString>("skip");
        QTest::addColumn<QString>("focus");
        QTest::newRow("identification code") << u"CODSHENASAE"_s << u"Edit1"_s;
        QTest::newRow("name") << u"NAMDASTGAH"_s << u"Edit2"_s;
        QTest::newRow("serial") << u"SHOMARHSERIAL"_s << u"Edit4"_s;
        QTest::newRow("year") << u"SALRAHANDAZI"_s << u"MaskEdit1"_s;
        QTest::newRow("place") << u"MAHALNASB_D"_s << u"Button2"_s;
        QTest::newRow("asset number") << u"SHOMARHAMVAL"_s << u"Edit9"_s;
        QTest::newRow("centre") << u"MARKAZDARMANI"_s << u"Button3"_s;
        QTest::newRow("state") << u"VAZEATFELIDASTGAH"_s << u"ComboBox2"_s;
        QTest::newRow("place without code") << u"CODMAHAL"_s << u"Button2"_s;
        QTest::newRow("centre without code") << u"CODMARKAZ"_s << u"Button3"_s;
    }
    void requiredBoxes()
    {
        ON_REGISTER_SCREEN();
        QFETCH(QString, skip);
        QFETCH(QString, focus);
        open();
        fillDevice(skip);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(pressKey(Qt::Key_Return)); // on "ثبت مشخصات"
        QCOMPARE(rowCount(DeviceTable), 0);
        QCOMPARE(QApplication::focusWidget()->objectName(), focus);
        QCOMPARE(box("Edit3")->text(), u"M2"_s); // the boxes keep what was typed
        // The refusal says which box, or which button picks what is missing.
        QCOMPARE(m_told, QStringList{missingDeviceBox(skip)});
    }

    void fullSaveListsTheCentre()
    {
        ON_REGISTER_SCREEN();
        saveDevice(fullDevice(u"EQ-OTHER"_s, u"TROLLEY"_s, u"1400/01/01"_s, OtherCentreCode));
        open();
        fillDevice();
        if (QTest::currentTestFailed())
            return;
        QVERIFY(clickReaches(ctl(w, "CheckBox1")));
        QVERIFY(clickReaches(ctl(w, "CheckBox5")));
        QVERIFY(clickReaches(ctl(w, "Button4")));
        QCOMPARE(rowCount(DeviceTable), 2);
        const QSqlRecord row = storedRow(DeviceTable, db::scalar(u"SELECT MAX(\"PRIMAR\") FROM \"clinic_TJ1\""_s).toLongLong());
        const QList<std::pair<const char *, QString>> stored{
            {"CODSHENASAE", u"EQ-100"_s},     {"NAMDASTGAH", u"DEFIB"_s},       {"MODELDASTGAH", u"M2"_s},
            {"SHOMARHSERIAL", u"SN-1"_s},     {"KESHVARSAZANDH", u"DE"_s},      {"SHERKATSAZANDH", u"ACME"_s},
            {"SALRAHANDAZI", u"14020315"_s},  {"MAHALNASB_D", PlaceName},       {"CODMAHAL", PlaceCode},
            {"SHOMARHAMVAL", u"77100"_s},     {"MARKAZDARMANI", CentreName},    {"CODMARKAZ", CentreCode},
            {"TAJHEZATJANBI1", u"ACC1"_s},    {"TAJHEZATJANBI6", u"ACC6"_s},    {"MADAREKFANI", u"DOCS"_s},
            {"LAVAZEMMASRAFI", u"PADS"_s},    {"GARANTI_AS", u"140203"_s},      {"GARANTI_TA", QString()},
            {"SERVISDEHITAVASOT", choiceItems(u"SERVISDEHITAVASOT"_s).at(1)},   {"DORHSERVISDEHI", u"6M"_s},
            {"SHERCATSERVISDAHANDH", u"SERVICE CO"_s}, {"VAZEATFELIDASTGAH", stateActive()},
            {"MOTEVASETBRKARI", choiceItems(u"MOTEVASETBRKARI"_s).at(0)},       {"ELATFAAL", u"-"_s},
            {"SERVISDEHIMONAZAM", Ticked},    {"BEHYAR", NotTicked},            {"KARDAN", NotTicked},
            {"KARSHENAS", NotTicked},         {"PARASTAR", Ticked},             {"DOKTOR", NotTicked}};
        for (const auto &[column, value] : stored)
            QVERIFY2(row.value(column).toString() == value && !row.value(column).isNull(), column);

        // Every box emptied but the centre and the place, so that the next device of the same
        // room needs no new pick; the list holds the centre's devices only.
        for (const char *name : {"Edit1", "Edit2", "Edit4", "Edit9", "Edit14", "Edit19"})
            QVERIFY2(box(name)->text().isEmpty(), name);
        QCOMPARE(box("Edit8")->text(), PlaceName);
        QCOMPARE(box("Edit24")->text(), PlaceCode);
        QVERIFY(m_told.contains(equipment_texts::DeviceSaved.arg(shownName(u"DEFIB"_s))));
        for (const char *name : {"MaskEdit1", "MaskEdit2", "MaskEdit3"})
            QCOMPARE(box(name)->text(), u"//"_s);
        for (const char *name : {"ComboBox1", "ComboBox2", "ComboBox3"})
            QVERIFY2(combo(name)->currentText().isEmpty(), name);
        for (const char *name : {"CheckBox1", "CheckBox5"})
            QVERIFY(!ctl<QCheckBox>(w, name)->isChecked());
        QCOMPARE(box("Edit21")->text(), CentreName);
        QCOMPARE(box("Edit29")->text(), CentreCode);
        QCOMPARE(grid("DBGrid1")->model()->rowCount(), 1);
        QCOMPARE(cell(grid("DBGrid1"), 0, 0), u"EQ-100"_s);
        QCOMPARE(box("Edit20")->text(), u"EQ-100"_s);
        QCOMPARE(grid("DBGrid1")->model()->headerData(0, Qt::Horizontal).toString(),
                 deviceListColumns().first().title);
        // The health-insurance product list of the same original name is not touched.
        QCOMPARE(rowCount(u"TJ1"_s), 0);
        saveScreenshot(u"equipment-register"_s);
    }

    void searchAndShow()
    {
        ON_REGISTER_SCREEN();
        saveDevice(fullDevice(u"EQ-1"_s, u"DEFIB"_s, u"1401/12/01"_s));
        const qint64 second = saveDevice(fullDevice(u"EQ-2"_s, u"SUCTION"_s, u"1402/02/09"_s)).key;
        db::exec(u"UPDATE \"clinic_TJ1\" SET \"BEHYAR\" = '', \"VAZEATFELIDASTGAH\" = ? WHERE \"PRIMAR\" = ?"_s,
                 {stateHalf(), second});
        open();
        // No centre picked: the search lists nothing and says why.
        QVERIFY(clickReaches(ctl(w, "Button10")));
        QCOMPARE(grid("DBGrid1")->model()->rowCount(), 0);
        QCOMPARE(m_told.last(), equipment_texts::SearchNeedsCentre);

        QVERIFY(clickReaches(ctl(w, "Button3")));
        QVERIFY(clickRow(grid("DBGrid3"), 0, true));
        QVERIFY(clickReaches(box("MaskEdit1")));
        QVERIFY(pressKey(Qt::Key_Home));
        QVERIFY(typeText(u"1402"_s));
        QVERIFY(clickReaches(ctl(w, "Button10")));
        QCOMPARE(grid("DBGrid1")->model()->rowCount(), 1);
        QCOMPARE(cell(grid("DBGrid1"), 0, 0), u"EQ-2"_s);

        // "نمايش": the current device goes into the boxes whenever it changes.
        QVERIFY(emptyBox(box("MaskEdit1")));
        QVERIFY(clickReaches(ctl(w, "Button10")));
        QCOMPARE(grid("DBGrid1")->model()->rowCount(), 2);
        QVERIFY(clickReaches(ctl(w, "CheckBox7")));
        QVERIFY(clickRow(grid("DBGrid1"), 1));
        QCOMPARE(box("Edit1")->text(), u"EQ-2"_s);
        QCOMPARE(box("Edit20")->text(), u"EQ-2"_s);
        QCOMPARE(box("MaskEdit1")->displayText(), u"1402/02/09"_s);
        QCOMPARE(box("MaskEdit2")->displayText(), u"1402/03/  "_s);
        QCOMPARE(box("Edit8")->text(), PlaceName);
        QCOMPARE(combo("ComboBox2")->currentText(), stateHalf());
        QVERIFY(ctl<QCheckBox>(w, "CheckBox2")->isChecked()); // stored empty: shown ticked
        QVERIFY(!ctl<QCheckBox>(w, "CheckBox3")->isChecked());
        QVERIFY(ctl<QCheckBox>(w, "CheckBox5")->isChecked());
        QVERIFY(clickRow(grid("DBGrid1"), 0));
        QCOMPARE(box("Edit1")->text(), u"EQ-1"_s);
        QCOMPARE(combo("ComboBox2")->currentText(), stateActive());
        // Saved again as shown, the copy is a device of its own.
        QVERIFY(clickReaches(ctl(w, "Button4")));
        QCOMPARE(rowCount(DeviceTable), 3);

        // The device boxes' "پاک کردن مشخصات" empties the boxes the save empties.
        QVERIFY(clickRow(grid("DBGrid1"), 1));
        QVERIFY(clickReaches(ctl(w, "Button8")));
        QVERIFY(box("Edit1")->text().isEmpty());
        QVERIFY(!box("Edit24")->text().isEmpty());
        QVERIFY(!ctl<QCheckBox>(w, "CheckBox2")->isChecked());
        QCOMPARE(box("Edit29")->text(), CentreCode);
        // With nothing left to empty it waits, and the boxes are ready for the next device.
        QVERIFY(!ctl(w, "Button8")->isEnabled());
        QCOMPARE(QApplication::focusWidget(), box("Edit1"));
        QVERIFY(typeText(u"X"_s));
        QVERIFY(ctl(w, "Button8")->isEnabled());
    }

    void choiceBoxesTakePicksOnly()
    {
        ON_REGISTER_SCREEN();
        open();
        QVERIFY(clickReaches(combo("ComboBox2")));
        QVERIFY(typeText(u"x"_s));
        QTRY_COMPARE(m_told, QStringList{equipment_texts::PickFromList});
        QVERIFY(combo("ComboBox2")->currentText().isEmpty());
        QCOMPARE(combo("ComboBox2")->currentIndex(), -1);
        QVERIFY(clickReaches(combo("ComboBox2")));
        pickChoice(1);
        QCOMPARE(combo("ComboBox2")->currentText(), stateHalf());
        QCOMPARE(m_told.size(), 1);
    }

    void repairs()
    {
        ON_REGISTER_SCREEN();
        const qint64 first = saveDevice(fullDevice(u"EQ-1"_s)).key;
        const qint64 second = saveDevice(fullDevice(u"EQ-2"_s)).key;
        open();
        // No device chosen: nothing is saved and the focus goes to the device's code.
        QVERIFY(clickReaches(box("MaskEdit6")));
        QVERIFY(pressKey(Qt::Key_Home));
        QVERIFY(typeText(u"14020501"_s));
        QVERIFY(clickReaches(ctl(w, "Button5")));
        QCOMPARE(rowCount(RepairTable), 0);
        QCOMPARE(QApplication::focusWidget(), box("Edit20"));
        QCOMPARE(m_told.last(), missingRepairBox(u"CODSHENASAE"_s));

        QVERIFY(clickReaches(ctl(w, "Button3")));
        QVERIFY(clickRow(grid("DBGrid3"), 0, true));
        QVERIFY(clickReaches(ctl(w, "Button10")));
        QVERIFY(clickRow(grid("DBGrid1"), 1));
        QCOMPARE(box("Edit20")->text(), u"EQ-2"_s);
        // By keys along the repair boxes; the next service date is missing first.
        QVERIFY(clickReaches(box("Edit22")));
        QVERIFY(typeText(u"NO POWER"_s));
        QVERIFY(pressKey(Qt::Key_Return));
        QVERIFY(typeText(u"14020503"_s));
        QVERIFY(clickReaches(ctl(w, "Button5")));
        QCOMPARE(QApplication::focusWidget(), box("MaskEdit5"));
        QCOMPARE(m_told.last(), missingRepairBox(u"TAREKHMABADSERVIS"_s));
        QVERIFY(typeText(u"140211"_s));
        for (const QString &text : {u"TECH"_s, u"FUSE"_s, u"F1"_s, u"12000"_s, u"5000"_s}) {
            QVERIFY(pressKey(Qt::Key_Return));
            QVERIFY(typeText(text));
        }
        QCOMPARE(QApplication::focusWidget(), box("Edit23"));
        QVERIFY(clickReaches(ctl(w, "Button5")));
        QCOMPARE(rowCount(RepairTable), 1);
        const QSqlRecord row = storedRow(RepairTable, db::scalar(u"SELECT MAX(\"PRIMAR\") FROM \"TJ2\""_s).toLongLong());
        QCOMPARE(row.value("PRIMAR1").toLongLong(), second);
        QCOMPARE(row.value("CODSHENASAE").toString(), u"EQ-2"_s);
        QCOMPARE(row.value("TAREKHKHARABI").toString(), u"14020501"_s);
        QCOMPARE(row.value("TAREKHMABADSERVIS").toString(), u"140211"_s);
        QCOMPARE(row.value("DASTMOZD").toString(), u"5000"_s);
        QCOMPARE(grid("DBGrid2")->model()->rowCount(), 1);
        QCOMPARE(cell(grid("DBGrid2"), 0, 2), u"NO POWER"_s);
        QVERIFY(box("Edit22")->text().isEmpty());
        QCOMPARE(box("MaskEdit6")->text(), u"//"_s);
        QCOMPARE(box("Edit20")->text(), u"EQ-2"_s);

        // The repair list follows the current device.
        QVERIFY(clickRow(grid("DBGrid1"), 0));
        QCOMPARE(grid("DBGrid2")->model()->rowCount(), 0);
        QCOMPARE(box("Edit20")->text(), u"EQ-1"_s);
        QVERIFY(clickReaches(box("Edit25")));
        QVERIFY(typeText(u"TECH"_s));
        QVERIFY(clickReaches(ctl(w, "Button9")));
        QVERIFY(box("Edit25")->text().isEmpty());
        QCOMPARE(box("Edit20")->text(), u"EQ-1"_s);
        QVERIFY(clickReaches(ctl(w, "DBNavigator1Next")));
        QCOMPARE(grid("DBGrid2")->model()->rowCount(), 1);

        // The navigator deletes only after "yes", and the device's repairs stay.
        m_answers = {false};
        QVERIFY(clickReaches(ctl(w, "DBNavigator1Delete")));
        QCOMPARE(m_told.last(), common_texts::DeleteQuestion);
        QCOMPARE(rowCount(DeviceTable), 2);
        m_answers = {true};
        QVERIFY(clickReaches(ctl(w, "DBNavigator1Delete")));
        QCOMPARE(rowCount(DeviceTable), 1);
        QCOMPARE(rowCount(RepairTable), 1);
        QCOMPARE(grid("DBGrid1")->model()->rowCount(), 1);
        QCOMPARE(box("Edit20")->text(), u"EQ-1"_s);
        QVERIFY(storedRow(DeviceTable, first).count() > 0);
        // Edit, post and cancel find nothing to change: they stay off. With one device left
        // there is no row to move to, and the delete stays on for the current device.
        for (const char *name : {"DBNavigator1Edit", "DBNavigator1Post", "DBNavigator1Cancel", "DBNavigator1First",
                                 "DBNavigator1Prior", "DBNavigator1Next", "DBNavigator1Last"})
            QVERIFY2(!ctl(w, name)->isEnabled(), name);
        QVERIFY(ctl(w, "DBNavigator1Delete")->isEnabled());
        QVERIFY(ctl(w, "DBNavigator1Refresh")->isEnabled());
        QCOMPARE(cell(grid("DBGrid1"), 0, 0), u"EQ-1"_s);
        QCOMPARE(rowCount(u"TJ1"_s), 0);
    }

    void pickerNavigators()
    {
        ON_REGISTER_SCREEN();
        open();
        QVERIFY(clickReaches(ctl(w, "Button2")));
        QTableView *places = grid("DBGrid4");
        QCOMPARE(places->model()->rowCount(), 2);
        QVERIFY(ctl(w, "DBNavigator4")->isHidden());
        // Typing alone changes nothing.
        QVERIFY(clickRow(places, 0));
        QVERIFY(typeText(u"Z"_s));
        QCOMPARE(pickRows(PickList::Places).first().name, PlaceName);

        QVERIFY(clickReaches(ctl(w, "Button6")));
        QVERIFY(!ctl(w, "DBNavigator4")->isHidden());
        QVERIFY(clickReaches(ctl(w, "DBNavigator4Insert")));
        QVERIFY(typeText(u"7"_s));
        QVERIFY(pressKey(Qt::Key_Tab));
        QVERIFY(typeText(u"LAB"_s));
        QVERIFY(pressKey(Qt::Key_Return));
        QVERIFY(clickReaches(ctl(w, "DBNavigator4Post")));
        QCOMPARE(pickRows(PickList::Places).size(), 3);
        QCOMPARE(pickRows(PickList::Places).last().name, u"LAB"_s);

        QVERIFY(clickRow(places, 2));
        QVERIFY(clickReaches(ctl(w, "DBNavigator4Edit")));
        QVERIFY(clickRow(places, 2, true, 2));
        QVERIFY(pressKey(Qt::Key_A, Qt::ControlModifier));
        QVERIFY(typeText(u"LAB 2"_s));
        QVERIFY(pressKey(Qt::Key_Return));
        QVERIFY(clickReaches(ctl(w, "DBNavigator4Post")));
        QCOMPARE(pickRows(PickList::Places).last().name, u"LAB 2"_s);
        QVERIFY(ctl(w, "Panel6")->isVisible()); // a double click while editing picks nothing

        QVERIFY(clickRow(places, 1));
        QVERIFY(clickReaches(ctl(w, "DBNavigator4Delete")));
        QCOMPARE(pickRows(PickList::Places).size(), 2);
        QVERIFY(clickRow(places, 1, true));
        QCOMPARE(box("Edit8")->text(), u"LAB 2"_s);
        QCOMPARE(box("Edit24")->text(), u"7"_s);
        QVERIFY(ctl(w, "Panel6")->isHidden());
        QCOMPARE(QApplication::focusWidget(), box("Edit9"));

        // Centres the same way; the button hides its picker when pressed again.
        QVERIFY(clickReaches(ctl(w, "Button3")));
        QVERIFY(clickReaches(ctl(w, "Button7")));
        QVERIFY(clickReaches(ctl(w, "DBNavigator3Insert")));
        QVERIFY(typeText(u"55"_s));
        QVERIFY(pressKey(Qt::Key_Tab));
        QVERIFY(typeText(u"NORTH"_s));
        QVERIFY(pressKey(Qt::Key_Return));
        QVERIFY(clickReaches(ctl(w, "DBNavigator3Post")));
        QCOMPARE(pickRows(PickList::Centres).last().code, u"55"_s);
        QVERIFY(clickReaches(ctl(w, "Button3")));
        QVERIFY(ctl(w, "Panel7")->isHidden());
        QCOMPARE(rowCount(PlaceTable), 2);
    }

    void printTheListedDevices()
    {
        ON_REGISTER_SCREEN();
        saveDevice(fullDevice(u"EQ-1"_s, u"DEFIB"_s));
        saveDevice(fullDevice(u"EQ-9"_s, u"TROLLEY"_s, u"1400/01/01"_s, OtherCentreCode));
        open();
        // Before any list the report shows no rows.
        QVERIFY(clickReaches(ctl(w, "Button11")));
        QTRY_VERIFY(Form70()->isVisible());
        QVERIFY(Form70()->currentReport());
        QVERIFY(!Form70()->currentReport()->html.contains(u"EQ-"_s));
        QVERIFY(box("Edit30")->text().isEmpty());
        Form70()->close();
        QVERIFY(QTest::qWaitForWindowActive(w));

        QVERIFY(clickReaches(ctl(w, "Button3")));
        QVERIFY(clickRow(grid("DBGrid3"), 0, true));
        QVERIFY(clickReaches(ctl(w, "Button10")));
        QVERIFY(clickReaches(ctl(w, "Button11")));
        QTRY_VERIFY(Form70()->isVisible());
        QCOMPARE(Form70()->currentReport()->templateName, u"TJ\\TJ"_s);
        QVERIFY(Form70()->currentReport()->html.contains(u"DEFIB"_s));
        QVERIFY(!Form70()->currentReport()->html.contains(u"TROLLEY"_s));
        QVERIFY(box("Edit30")->text().isEmpty());
        QVERIFY(m_told.isEmpty());
    }
};

// The main window's clinic button "تجهيزات": the register opens only in site mode.
class EquipmentOpenerTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<DbFixture> m_db;

    QPushButton *button() { return Form1()->findChild<QPushButton *>(u"Button23"_s); }

    void showMain(bool siteMode, const QString &jobCode)
    {
        Settings::setValue(u"site/siteMode"_s, siteMode);
        Session::instance().loadInstallationSettings();
        Session::instance().signIn(u"1"_s, u"M"_s, u"A"_s, u"ma"_s, jobCode);
        Form1()->show();
        Form1()->FormShow();
        Form1()->applyJobCodeRights(rightsForJobCode(jobCode).enabledEntries);
    }

private slots:
    void initTestCase()
    {
        m_db = std::make_unique<DbFixture>(Engine::SQLite);
        Messages::setHandler([](const Messages::Request &) { return true; });
        windows::installOpeners();
    }

    void cleanupTestCase()
    {
        delete Form114();
        delete Form1();
        Session::instance().resetLogin();
        Settings::setValue(u"site/siteMode"_s, false);
        Session::instance().loadInstallationSettings();
    }

    void opensInSiteModeOnly()
    {
        showMain(true, u"21"_s);
        QVERIFY(!button()->isHidden());
        QVERIFY(button()->isEnabled());
        QTest::mouseClick(button(), Qt::LeftButton);
        QTRY_VERIFY(Form114()->isVisible());
        QVERIFY(Form114()->isMaximized());
        Form114()->close();

        showMain(false, u"21"_s);
        QVERIFY(button()->isHidden());
        Form1()->clinicPanel()->Button23Click(); // the handler itself does nothing without the site mode
        QVERIFY(!Form114()->isVisible());
    }
};

TARVAN_TEST(EquipmentWindowTest)
TARVAN_TEST(EquipmentOpenerTest)

#undef ON_REGISTER_SCREEN

} // namespace equipment_window_test
} // namespace

#include "equipment_window_test.moc"
