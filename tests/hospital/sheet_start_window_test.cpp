// SPDX-License-Identifier: GPL-3.0-or-later
// The start of a hospital sheet on the entry screen, driven by real keys and clicks: the
// three starts with their pickers, the patient strip, the settings panel and the item search.
#include "platform/common_texts.h"
#include "db/database.h"
#include "db_fixture.h"
#include "hospital/name_lists.h"
#include "hospital/windows/hospital_window.h"
#include "platform/keyboard_layout.h"
#include "screen_driver.h"
#include "shell/access_code.h"
#include "shell/messages.h"
#include "shell/session.h"
#include "shell/windows/main_window.h"
#include "app/windows/openers.h"
#include "stay_fixture.h"
#include "test_registry.h"
#include "window_driver.h"
#include "window_steps.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace sheet_start_window_test {

using namespace tarvan;
using namespace tarvan::test::stays;

const QString Me = QStringLiteral("Karimi Sara");

qint64 stay(const QString &caseRecord, const QString &family, const QString &admitted, const QString &ward,
            const QString &bed)
{
    return db::insertReturningKey(
        QStringLiteral("INSERT INTO \"A\" (\"R\", \"NK\", \"N\", \"P\", \"T\", \"B\", \"NB\", \"PZ\", \"TB\", \"SB\", "
                       "\"TT\", \"ST\", \"STAR\") VALUES ('9', ?, 'x', ?, ?, ?, ?, '-', ?, '10:00:00', '-', '-', '*')"),
        QStringLiteral("COD"), {family.isNull() ? QStringLiteral("") : family, caseRecord, bed, ward, u8("آزاد"), admitted});
}

qint64 workingLines(const QString &operatorKey)
{
    return db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"hospital_AA\" WHERE \"OPRATO\" = ?"), {operatorKey})
        .toLongLong();
}

qint64 item(qint64 code, const QString &name)
{
    const qint64 made = test::insertItem(name);
    db::exec(QStringLiteral("UPDATE \"D\" SET \"COD1\" = ? WHERE \"COD1\" = ?"), {code, made});
    return code;
}

class HospitalSheetStartWindowTest : public test::HospitalWindowDriver
{
    Q_OBJECT

    qint64 m_clock = 0;
    qint64 m_inner = 0, m_surgery = 0, m_nameless = 0;

    bool enabled(const char *name) { return control(name)->isEnabled(); }
    int rows(const char *grid) { return control<QAbstractItemView>(grid)->model()->rowCount(); }

    void openWindow()
    {
        Form38()->openFromMain();
        QVERIFY(QTest::qWaitForWindowExposed(Form38()));
        Form38()->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(Form38()));
    }

private slots:
    void initTestCase()
    {
        startSession(QTime(9, 5, 7));
        setAccessCodeClock([this] { return m_clock; });
        setManagementAccessCode(QStringLiteral("1234"));
        for (const char *ward : {"بخش داخلي", "بخش جراحي"})
            hospital::addName(hospital::NameList::Wards, u8(ward));
        hospital::addName(hospital::NameList::OperatingRooms, u8("اتاق عمل 1"));
        hospital::addName(hospital::NameList::Consumables, u8("بخش داخلي"));
        hospital::addName(hospital::NameList::Consumables, u8("بخش داخلي 2"));
        m_inner = stay(QStringLiteral("12"), u8("احمدي"), QStringLiteral("1403/03/01"), u8("بخش داخلي"), QStringLiteral("3"));
        m_surgery = stay(QStringLiteral("120"), u8("رضايي"), QStringLiteral("1403/01/01"), u8("بخش جراحي"), QStringLiteral("3"));
        m_nameless = stay(QStringLiteral("7"), QString(), QStringLiteral("1403/02/01"), u8("بخش جراحي"), QStringLiteral("5"));
        for (qint64 n = 1; n <= 3; ++n) {
            Sheet s;
            s.numfa = n;
            s.kind = QStringLiteral("C");
            addSheet(0, s);
        }
        Sheet a;
        a.numfa = 4;
        addSheet(m_surgery, a);
        item(12, QStringLiteral("Amoxicillin"));
        item(120, QStringLiteral("12 Hour Cream"));
        item(1200, QStringLiteral("120 Tabs"));
        item(55, QStringLiteral("Scanned"));
        db::exec(QStringLiteral("UPDATE \"D\" SET \"BARCOD10\" = '6260000000055', \"DR1\" = 7 WHERE \"COD1\" = 55"));
    }

    void init()
    {
        m_told.clear();
        Form1()->show();
        Form1()->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(Form1()));
        openWindow();
    }

    void cleanup() { Form38()->hide(); }

    // Shift+F3, a ward by Enter, a stay by its bed; the bed box writes that stay alone.
    void wardSheetByKeys()
    {
        db::exec(QStringLiteral("INSERT INTO \"hospital_AA\" (\"OPRATO\", \"RADEF\", \"COD1\") VALUES (?, 1, 12), (?, 1, 12)"),
                 {Me, QStringLiteral("Ahmadi Ali")});
        press(Qt::Key_F3, Qt::ShiftModifier);
        QVERIFY(shown("DBGrid6"));
        QCOMPARE(focus(), control("DBGrid6"));
        QCOMPARE(workingLines(Me), qint64(0));
        QCOMPARE(workingLines(QStringLiteral("Ahmadi Ali")), qint64(1));
        QVERIFY(!enabled("Button26"));
        QVERIFY(enabled("Button30")); // the ward start leaves the admission button
        press(Qt::Key_A); // a stray key does nothing
        QVERIFY(shown("DBGrid6"));
        press(Qt::Key_Down);
        press(Qt::Key_Return);
        QVERIFY(!shown("DBGrid6"));
        QCOMPARE(text("Edit29"), u8("بخش جراحي"));
        QCOMPARE(Form38()->sheetKind(), QStringLiteral("A"));
        QVERIFY(enabled("Panel20"));
        QCOMPARE(focus(), control("Edit181"));
        QVERIFY(!enabled("Panel1"));
        QVERIFY(!enabled("Panel3"));
        // Every open stay is listed before anything is typed.
        QCOMPARE(rows("DBGrid7"), int(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"A\" WHERE \"STAR\" = '*'")).toLongLong()));
        QVERIFY(rows("DBGrid7") > 1);

        type(QStringLiteral("3"));
        QCOMPARE(rows("DBGrid7"), 1); // the surgery ward's bed 3 alone
        press(Qt::Key_Return);
        QCOMPARE(Form38()->sheetStay(), m_surgery);
        QCOMPARE(text("Edit63"), QStringLiteral("2"));
        QCOMPARE(text("DBEdit42"), u8("رضايي"));
        QVERIFY(!enabled("Panel20"));
        QVERIFY(enabled("Panel1"));
        QCOMPARE(focus(), control("Edit7")); // the start field with nothing ticked

        test::clickAt(control("DBEdit356"));
        control<QLineEdit>("DBEdit356")->selectAll();
        type(QStringLiteral("14"));
        press(Qt::Key_Tab);
        QCOMPARE(readStayBed(m_surgery), QStringLiteral("14"));
        QCOMPARE(readStayBed(m_inner), QStringLiteral("3"));
        db::exec(QStringLiteral("UPDATE \"A\" SET \"T\" = '3' WHERE \"COD\" = ?"), {m_surgery});

        // A double click chooses as well; a stay without family name is not taken.
        press(Qt::Key_F3, Qt::ShiftModifier);
        QVERIFY(control<QLineEdit>("DBEdit356")->isReadOnly());
        auto *wards = control<QTableView>("DBGrid6");
        test::clickAt(wards->viewport(), QPoint(20, wards->rowViewportPosition(0) + 8), Qt::LeftButton, true);
        QCOMPARE(text("Edit29"), u8("بخش داخلي"));
        QCOMPARE(focus(), control("Edit181"));
        test::clickAt(control("Edit45"));
        type(QStringLiteral("7"));
        QCOMPARE(rows("DBGrid7"), 1);
        press(Qt::Key_Return);
        QVERIFY(enabled("Panel20"));
        QVERIFY(!enabled("Panel1"));
        // Esc goes to the list; Enter there takes the stay and goes to the optional code.
        control<QLineEdit>("Edit45")->clear();
        type(QStringLiteral("12"));
        QCOMPARE(rows("DBGrid7"), 2);
        press(Qt::Key_Escape);
        QCOMPARE(focus(), control("DBGrid7"));
        press(Qt::Key_Return);
        QCOMPARE(Form38()->sheetStay(), m_surgery); // admitted first, listed first
        QCOMPARE(focus(), control("Edit7"));
    }

    void operatingRoomAndConsumables()
    {
        press(Qt::Key_F2, Qt::ShiftModifier);
        QVERIFY(shown("DBGrid13"));
        QVERIFY(!enabled("Button30"));
        // Leaving the picker with a click takes its row and goes on to the case-record box.
        test::clickAt(control("Edit12"));
        QVERIFY(!shown("DBGrid13"));
        QCOMPARE(text("Edit29"), u8("اتاق عمل 1"));
        QCOMPARE(Form38()->sheetKind(), QStringLiteral("B"));
        QCOMPARE(focus(), control("Edit45"));
        // Every open stay, by admission date.
        auto *list = control<QAbstractItemView>("DBGrid7");
        QCOMPARE(list->model()->rowCount(), 3);
        QCOMPARE(list->model()->index(0, 4).data().toString(), QStringLiteral("120"));
        QCOMPARE(list->model()->index(2, 4).data().toString(), QStringLiteral("12"));
        press(Qt::Key_Return);
        QCOMPARE(text("Edit63"), QStringLiteral("1"));
        QCOMPARE(focus(), control("Edit7"));

        // A consumables place with three sheets previews the fourth; line entry at once.
        press(Qt::Key_F1, Qt::ShiftModifier);
        QVERIFY(shown("DBGrid16"));
        QVERIFY(!enabled("Panel1"));
        QVERIFY(control<QLineEdit>("DBEdit356")->isReadOnly());
        press(Qt::Key_Return);
        QCOMPARE(text("Edit29"), u8("بخش داخلي"));
        QCOMPARE(text("Edit63"), QStringLiteral("4"));
        QVERIFY(!enabled("Panel20"));
        QVERIFY(enabled("Panel1"));
        QCOMPARE(focus(), control("Edit2"));
        press(Qt::Key_F1, Qt::ShiftModifier);
        press(Qt::Key_Down);
        press(Qt::Key_Return);
        QCOMPARE(text("Edit63"), QStringLiteral("1"));
        // Enter in the ward box goes on with the same place.
        test::clickAt(control("Edit29"));
        press(Qt::Key_Return);
        QCOMPARE(focus(), control("Edit2"));
    }

    // Nothing enables line entry without a place, or without a stay for a ward sheet.
    void emptyAndStrayCases()
    {
        db::exec(QStringLiteral("DELETE FROM \"AKALAM\""));
        press(Qt::Key_F1, Qt::ShiftModifier);
        QCOMPARE(rows("DBGrid16"), 0);
        press(Qt::Key_Return); // the empty list's empty name
        QCOMPARE(focus(), control("Button33"));
        QVERIFY(!enabled("Panel1"));
        QCOMPARE(text("Edit29"), QString());
        // Enter in the empty ward box.
        test::clickAt(control("Edit29"));
        QCOMPARE(focus(), control("Edit29"));
        press(Qt::Key_Return);
        QCOMPARE(focus(), control("Button33"));
        QVERIFY(!enabled("Panel1"));
        // Another key in the ward box with a ward chosen and no stay.
        press(Qt::Key_F3, Qt::ShiftModifier);
        press(Qt::Key_Return);
        test::clickAt(control("Edit29"));
        press(Qt::Key_B);
        QCOMPARE(focus(), control("Edit29"));
        QVERIFY(!enabled("Panel1"));
        // Another key in the operating-room picker.
        press(Qt::Key_F2, Qt::ShiftModifier);
        press(Qt::Key_X);
        QCOMPARE(focus(), control("DBGrid13"));
        QVERIFY(shown("DBGrid13"));
        QVERIFY(!enabled("Panel1"));
        press(Qt::Key_Return);
        QVERIFY(!shown("DBGrid13"));
        hospital::addName(hospital::NameList::Consumables, u8("بخش داخلي"));
    }

    void settingsPanel()
    {
        // A start locks "#"; the admission screen's opening frees it, and its back button
        // leaves the focus on the ward button, from where "#" opens the panel.
        reopenEntry();
        press(Qt::Key_NumberSign, Qt::ShiftModifier);
        QVERIFY(shown("Panel22"));
        QCOMPARE(focus(), control("Edit53"));
        QVERIFY(!enabled("Button43"));
        type(QStringLiteral("9999"));
        press(Qt::Key_Return);
        QCOMPARE(text("Edit53"), QString());
        QVERIFY(!enabled("Button43"));
        m_clock += 3'600'000; // past the delay a wrong code starts
        type(QStringLiteral("1234"));
        press(Qt::Key_Return);
        QVERIFY(enabled("Button43"));
        QCOMPARE(focus(), control("Edit53"));

        test::clickAt(control("Button43"));
        QVERIFY(shown("Panel28"));
        auto *wards = control<QTableWidget>("DBGrid9");
        QCOMPARE(wards->rowCount(), 2);
        QCOMPARE(KeyboardLayout::instance().current(), KeyboardLayout::Persian);
        // The navigator's edit, a new name, Enter: stored at once.
        test::clickAt(control("DBNavigator4Edit"));
        type(u8("بخش قلب"));
        press(Qt::Key_Return);
        QCOMPARE(hospital::names(hospital::NameList::Wards).first(), u8("بخش قلب"));
        test::clickAt(control("DBNavigator4Insert"));
        type(u8("بخش اطفال"));
        press(Qt::Key_Return);
        QCOMPARE(hospital::names(hospital::NameList::Wards).size(), 3);
        // Delete asks first.
        test::clickAt(control("DBNavigator4Delete"));
        QCOMPARE(m_told.last(), common_texts::DeleteQuestion);
        QCOMPARE(hospital::names(hospital::NameList::Wards).size(), 2);

        // Leaving the editor locks the panel.
        test::clickAt(control("Button45"));
        QVERIFY(!shown("Panel28"));
        QVERIFY(!enabled("Button43"));
        QCOMPARE(focus(), control("Button27"));
        press(Qt::Key_F9);
        QVERIFY(!shown("Panel22"));
        QCOMPARE(focus(), control("Button33"));
        // The renamed ward shows in the next picker.
        press(Qt::Key_F3, Qt::ShiftModifier);
        QCOMPARE(control<QAbstractItemView>("DBGrid6")->model()->index(0, 0).data().toString(), u8("بخش قلب"));
        press(Qt::Key_Return);

        // An empty stored code never unlocks.
        db::exec(QStringLiteral("UPDATE \"ADASTR\" SET \"DASTRE\" = ''"));
        reopenEntry();
        press(Qt::Key_NumberSign, Qt::ShiftModifier);
        QVERIFY(shown("Panel22"));
        press(Qt::Key_Return);
        QVERIFY(!enabled("Button43"));
        type(QStringLiteral("x"));
        press(Qt::Key_Backspace);
        press(Qt::Key_Return);
        QVERIFY(!enabled("Button43"));
        press(Qt::Key_F9);
        setManagementAccessCode(QStringLiteral("1234"));
    }

    void itemSearchByKeys()
    {
        press(Qt::Key_F1, Qt::ShiftModifier);
        press(Qt::Key_Return);
        QCOMPARE(focus(), control("Edit2"));
        auto *grid = control<QTableView>("DBGrid1");
        QCOMPARE(grid->height(), 85);
        type(QStringLiteral("12"));
        QCOMPARE(rows("DBGrid1"), 2);
        QCOMPARE(grid->height(), 180);
        QVERIFY(!enabled("Button6")); // an item is current
        press(Qt::Key_Return);
        QCOMPARE(focus(), control("MaskEdit3"));
        QCOMPARE(grid->height(), 85);

        // Enter and Esc from each box.
        struct Move {
            const char *box;
            const char *typed;
            Qt::Key key;
            const char *to;
        };
        const Move moves[] = {
            {"Edit1", "12", Qt::Key_Return, "MaskEdit3"}, {"Edit1", "", Qt::Key_Escape, "DBGrid1"},
            {"Edit2", "", Qt::Key_Return, "Edit6"},       {"Edit2", "", Qt::Key_Escape, "DBGrid1"},
            {"Edit3", "", Qt::Key_Return, "Edit4"},       {"Edit3", "", Qt::Key_Escape, "DBGrid1"},
            {"Edit4", "", Qt::Key_Return, "MaskEdit3"},   {"Edit4", "", Qt::Key_Escape, "DBGrid1"},
            {"Edit5", "", Qt::Key_Return, "Edit3"},       {"Edit5", "", Qt::Key_Escape, "DBGrid1"},
            {"Edit6", "", Qt::Key_Return, "Edit3"},       {"Edit6", "", Qt::Key_Escape, "DBGrid1"},
            {"Edit7", "", Qt::Key_Return, "Edit2"},       {"Edit7", "X", Qt::Key_Return, "MaskEdit3"},
            {"Edit7", "", Qt::Key_Escape, "Button2"},
        };
        for (const Move &m : moves) {
            test::clickAt(control("Button106")); // the reset empties every box
            QCOMPARE(text("Edit2"), QString());
            test::clickAt(control(m.box));
            type(QString::fromLatin1(m.typed));
            press(m.key);
            QVERIFY2(focus() == control(m.to), qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(m.box)).arg(m.key)));
        }
        // Edit1: the computer code alone.
        test::clickAt(control("Button106"));
        test::clickAt(control("Edit1"));
        type(QStringLiteral("12"));
        QCOMPARE(rows("DBGrid1"), 1);
        QCOMPARE(text("DBEdit2"), QStringLiteral("Amoxicillin"));
        type(QStringLiteral("x")); // letters where a code is asked: nothing
        QCOMPARE(rows("DBGrid1"), 0);
        QVERIFY(enabled("Button6"));
        // Esc in the optional-code box lands on Button12 while it is shown.
        control("Button12")->show();
        test::clickAt(control("Edit7"));
        press(Qt::Key_Escape);
        QCOMPARE(focus(), control("Button12"));
        control("Button12")->hide();

        // F12 shows the barcode panel; a pack code found in the tenth column, Enter to the quantity.
        test::clickAt(control("Edit2"));
        press(Qt::Key_F12);
        QVERIFY(shown("Panel54"));
        QCOMPARE(focus(), control("Edit161"));
        type(QStringLiteral("62600000"));
        QCOMPARE(rows("DBGrid1"), 0);
        type(QStringLiteral("00055"));
        QCOMPARE(text("DBEdit1"), QStringLiteral("55"));
        press(Qt::Key_Return);
        QCOMPARE(focus(), control("MaskEdit3"));
        // The sub-pharmacy counters show under their cover only when asked.
        QVERIFY(!shown("Panel37"));
        test::clickAt(control("Button53"));
        QVERIFY(shown("Panel37"));
        QCOMPARE(text("DBEdit63"), QStringLiteral("7"));
        test::clickAt(control("Button52"));
        QVERIFY(!shown("Panel37"));
        // Ticked, the trade name is the start field once the barcode panel goes. The check
        // boxes are ticked with Space.
        control<QCheckBox>("CheckBox1")->setChecked(true);
        control("CheckBox2")->setFocus(Qt::TabFocusReason);
        QVERIFY(!control<QCheckBox>("CheckBox1")->isChecked()); // entering it clears the automatic print
        press(Qt::Key_Space);
        QVERIFY(control<QCheckBox>("CheckBox2")->isChecked());
        QCOMPARE(focus(), control("Edit6"));
        press(Qt::Key_F12);
        QVERIFY(!shown("Panel54"));
        QCOMPARE(focus(), control("Edit2"));
        control("CheckBox3")->setFocus(Qt::TabFocusReason);
        QVERIFY(!control<QCheckBox>("CheckBox2")->isChecked());
        press(Qt::Key_Space);
        QCOMPARE(focus(), control("Edit2"));
        press(Qt::Key_F12);
        press(Qt::Key_F12);
        QCOMPARE(focus(), control("Edit6")); // the Persian name is the start field now
        control<QCheckBox>("CheckBox3")->setChecked(false);
    }

    // The admission screen's opening resets the entry screen as the starts do.
    void admissionResetsEntry()
    {
        press(Qt::Key_F1, Qt::ShiftModifier);
        press(Qt::Key_Return);
        type(QStringLiteral("12"));
        QVERIFY(enabled("Panel1"));
        press(Qt::Key_F4, Qt::ShiftModifier);
        QVERIFY(shown("Panel18"));
        press(Qt::Key_F9);
        QVERIFY(!shown("Panel18"));
        QVERIFY(!enabled("Panel1"));
        QCOMPARE(text("Edit2"), QString());
        QCOMPARE(text("Edit29"), QString());
        QCOMPARE(text("Edit63"), QString());
        QCOMPARE(rows("DBGrid1"), 0);
        QVERIFY(enabled("Button26"));
        QVERIFY(enabled("Button30"));
    }

private:
    // Shift+F4 and F9: the entry screen reset, the focus on the ward button.
    void reopenEntry()
    {
        press(Qt::Key_F4, Qt::ShiftModifier);
        QVERIFY(shown("Panel18"));
        press(Qt::Key_F9);
        QVERIFY(!shown("Panel18"));
        QCOMPARE(focus(), control("Button33"));
    }

    static QString readStayBed(qint64 cod)
    {
        return db::scalar(QStringLiteral("SELECT \"T\" FROM \"A\" WHERE \"COD\" = ?"), {cod}).toString();
    }
};

TARVAN_TEST(HospitalSheetStartWindowTest)

} // namespace sheet_start_window_test
} // namespace

#include "sheet_start_window_test.moc"
