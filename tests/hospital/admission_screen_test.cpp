// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/database.h"
#include "db_fixture.h"
#include "hospital/stays.h"
#include "hospital/windows/hospital_window.h"
#include "hospital/windows/stay_messages.h"
#include "log_capture.h"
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

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace admission_screen_test {

using namespace tarvan;
using namespace tarvan::test::stays;

class HospitalAdmissionScreenTest : public test::HospitalWindowDriver
{
    Q_OBJECT

    qint64 m_clock = 0;

    qint64 count(const QString &sql) { return db::scalar(sql).toLongLong(); }

    void openAdmission()
    {
        Form38()->openFromMain();
        QVERIFY(QTest::qWaitForWindowExposed(Form38()));
        Form38()->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(Form38()));
        if (shown("Panel18")) {
            press(Qt::Key_F9);
            QVERIFY(!shown("Panel18"));
        }
        press(Qt::Key_F4, Qt::ShiftModifier);
        QVERIFY(shown("Panel18"));
        QTRY_COMPARE(focus(), control("Edit9"));
    }

    // Types a patient by keys from the family-name box and takes the first insurer.
    void typePatient(const QString &family, const QString &first, const QString &caseRecord)
    {
        QCOMPARE(focus(), control("Edit9"));
        type(family);
        press(Qt::Key_Return);
        type(first);
        press(Qt::Key_Return);
        type(caseRecord);
        press(Qt::Key_Return);
        QCOMPARE(focus(), control("Edit82"));
        press(Qt::Key_Return);
        QCOMPARE(focus(), control("Edit83"));
        press(Qt::Key_Return); // empty: the doctor list
        QCOMPARE(focus(), control("DBGrid23"));
        press(Qt::Key_Return);
        QCOMPARE(focus(), control("Edit47"));
        press(Qt::Key_Return); // empty: the insurer list
        QCOMPARE(focus(), control("DBGrid10"));
        press(Qt::Key_Return);
        QCOMPARE(focus(), control("Edit80"));
    }

private slots:
    void initTestCase()
    {
        // 1403/12/10, in a leap year.
        startSession(QTime(9, 5, 7));
        addPool({QStringLiteral("101"), QStringLiteral("102"), QStringLiteral("103")});
        db::exec(QStringLiteral("INSERT INTO \"ABEMEH\" (\"NUMEBE\") VALUES (?)"), {u8("تامين اجتماعي")});
        db::exec(QStringLiteral("INSERT INTO \"hospital_AP\" (\"NUMEPE\") VALUES (?)"), {u8("دکتر احمدي")});
        setAccessCodeClock([this] { return m_clock; });
        setManagementAccessCode(QStringLiteral("1234"));
    }

    void init()
    {
        m_told.clear();
        Form1()->show();
        Form1()->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(Form1()));
    }

    void cleanup()
    {
        Form38()->hide();
    }

    void admitAndDischargeByKeys()
    {
        openAdmission();
        QCOMPARE(Session::instance().persianDate().left(4), QStringLiteral("1403"));
        auto *year = control<QComboBox>("ComboBox5");
        QCOMPARE(year->itemText(0), QStringLiteral("1393"));
        QCOMPARE(year->itemText(year->count() - 1), QStringLiteral("1403"));
        QCOMPARE(text("Edit81"), QStringLiteral("101"));

        // Letters in the case-record number: a message, nothing written.
        typePatient(QStringLiteral(u"رضایی"), u8("علي"), QStringLiteral("5a"));
        press(Qt::Key_F1);
        QCOMPARE(m_told, QStringList{stay_texts_bad()});
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM \"A\"")), qint64(0));

        press(Qt::Key_Insert, Qt::ControlModifier); // clears what was typed
        QCOMPARE(text("Edit83"), QString());
        typePatient(QStringLiteral(u"رضایی"), u8("علي"), QStringLiteral("500"));
        press(Qt::Key_F1);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM \"A\"")), qint64(1));
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"NK\" FROM \"A\"")).toString(), u8("رضايي"));
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"R\" FROM \"A\"")).toString(), QStringLiteral("101"));
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"PZ\" FROM \"A\"")).toString(), u8("دکتر احمدي"));
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"TB\" FROM \"A\"")).toString(), QStringLiteral("1403/12/10"));
        QCOMPARE(poolMark(QStringLiteral("101")), QStringLiteral("*"));
        QCOMPARE(text("Edit81"), QStringLiteral("102"));
        QCOMPARE(text("Edit9"), QString());
        QCOMPARE(focus(), control("Edit9"));
        // The admission is said, with the number the patient got.
        QCOMPARE(m_told.last(), hospital::stay_texts::Admitted.arg(u8("علي رضايي"), QStringLiteral("101")));

        // The same patient again: TForm41, answered by Enter.
        typePatient(u8("رضايي"), u8("علي"), QStringLiteral("500"));
        press(Qt::Key_F1);
        QTRY_VERIFY(Form41()->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(Form41()));
        press(Qt::Key_Return);
        QTRY_VERIFY(!Form41()->isVisible());
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM \"A\"")), qint64(1));

        // A posted sheet with a note, then the discharge by keys with its notes panel.
        const qint64 cod = db::scalar(QStringLiteral("SELECT \"COD\" FROM \"A\"")).toLongLong();
        Sheet s;
        s.numfa = 1;
        s.payable = 1000;
        s.note = u8("يادداشت");
        addSheet(cod, s);
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(Form38()));
        test::clickAt(control<QTableView>("DBGrid8"), QPoint(20, 8));
        QVERIFY(control("Button47")->isEnabled());
        press(Qt::Key_Insert);
        QVERIFY(shown("Button31"));
        QVERIFY(shown("Panel47"));
        QVERIFY(!shown("DBGrid8"));
        QVERIFY(control("Button71")->isEnabled());
        press(Qt::Key_Delete, Qt::ControlModifier);
        QVERIFY(shown("Panel46"));
        QCOMPARE(text("Edit162"), u8("علي") + QLatin1Char(' ') + u8("رضايي"));
        press(Qt::Key_F1);
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"MAHASE\" FROM \"AA2\"")).toString(), u8("محاسبه گرديد"));
        press(Qt::Key_F9);
        QVERIFY(!shown("Panel46"));
        press(Qt::Key_F1);
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"STAR\" FROM \"A\"")).toString(), QStringLiteral("-"));
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"TT\" FROM \"A\"")).toString(), QStringLiteral("1403/12/10"));
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"TOTAL\" FROM \"A\"")).toLongLong(), qint64(1000));
        // The bill's total is said, not only stored.
        QCOMPARE(m_told.last(), hospital::stay_texts::Discharged.arg(u8("علي رضايي"), QStringLiteral("1000")));
        QCOMPARE(poolMark(QStringLiteral("101")), QStringLiteral("-"));
        QVERIFY(shown("Button34"));
        auto *grid = control<QTableView>("DBGrid8");
        QCOMPARE(grid->model()->index(0, 0).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(170, 0, 0));
        QVERIFY(!control("Button47")->isEnabled());

        // The reopen: a wrong code unlocks nothing, the right one the button.
        test::clickAt(grid, QPoint(20, 8));
        control("Edit98")->setFocus();
        type(QStringLiteral("9999"));
        press(Qt::Key_Return);
        QVERIFY(!control("Button36")->isEnabled());
        m_clock += 3'600'000; // past the delay a wrong code starts
        control("Edit98")->setFocus();
        type(QStringLiteral("1234"));
        press(Qt::Key_Return);
        QVERIFY(control("Button36")->isEnabled());
        QCOMPARE(focus(), control("Button36"));
        test::clickAt(control("Button36"));
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"STAR\" FROM \"A\"")).toString(), QStringLiteral("*"));
        QCOMPARE(grid->model()->index(0, 0).data(Qt::ForegroundRole).isValid(), false);
        // The reopening is said, with the file number the stay now has.
        QCOMPARE(m_told.last(), hospital::stay_texts::Reopened.arg(u8("علي رضايي"),
                                                                   db::scalar(QStringLiteral("SELECT \"R\" FROM \"A\"")).toString()));

        // The right code while the current stay is open says why the button stays off.
        test::clickAt(grid, QPoint(20, 8));
        control("Edit98")->setFocus();
        type(QStringLiteral("1234"));
        press(Qt::Key_Return);
        QVERIFY(!control("Button36")->isEnabled());
        QCOMPARE(m_told.last(), hospital::stay_texts::ReopenNeedsDischarged);
    }

    void deleteAsksFirst()
    {
        openAdmission();
        QCOMPARE(text("Edit83"), QString());
        typePatient(u8("احمدي"), u8("حسن"), QStringLiteral("600"));
        press(Qt::Key_F1);
        const qint64 stays = count(QStringLiteral("SELECT COUNT(*) FROM \"A\""));
        auto *grid = control<QTableView>("DBGrid8");
        test::clickAt(grid, QPoint(20, grid->rowViewportPosition(grid->model()->rowCount() - 1) + 8));
        QVERIFY(control("Button41")->isEnabled());
        press(Qt::Key_F3);
        QTRY_VERIFY(Form49()->isVisible());
        QVERIFY(!Form38()->isEnabled() || Form49()->isModal() || Form49()->windowModality() == Qt::WindowModal);
        test::clickAt(Form49()->buttons().at(0)); // "خير"
        QTRY_VERIFY(!Form49()->isVisible());
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM \"A\"")), stays);
        test::clickAt(grid, QPoint(20, grid->rowViewportPosition(grid->model()->rowCount() - 1) + 8));
        press(Qt::Key_F3);
        QTRY_VERIFY(Form49()->isVisible());
        test::clickAt(Form49()->buttons().at(1)); // "بله"
        QTRY_VERIFY(!Form49()->isVisible());
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM \"A\"")), stays - 1);
    }

    // A correction (F7, F1) is saved and said, naming the patient.
    void correctionIsSaid()
    {
        openAdmission();
        typePatient(u8("کريمي"), u8("سارا"), QStringLiteral("700"));
        press(Qt::Key_F1);
        auto *grid = control<QTableView>("DBGrid8");
        test::clickAt(grid, QPoint(20, grid->rowViewportPosition(grid->model()->rowCount() - 1) + 8));
        QVERIFY(control("Button37")->isEnabled());
        press(Qt::Key_F7);
        QVERIFY(shown("Button38"));
        QCOMPARE(focus(), control("DBEdit46"));
        const QString patient = text("DBEdit47") + QLatin1Char(' ') + text("DBEdit46");
        QVERIFY(!patient.trimmed().isEmpty());
        m_told.clear();
        press(Qt::Key_F1);
        QTRY_VERIFY(!shown("Button38"));
        QCOMPARE(m_told, QStringList{hospital::stay_texts::Corrected.arg(patient)});
    }

    // A new installation: no free file number and no insurer or ward yet. F1 says that the
    // pool is empty and what fills it; the empty pickers say where their lists are kept and
    // Esc closes them; nothing is written.
    void emptyPoolAndListsSaySo()
    {
        db::exec(QStringLiteral("UPDATE \"ATAKHT\" SET \"A2\" = '*'"));
        db::exec(QStringLiteral("DELETE FROM \"ABEMEH\""));
        const qint64 stays = count(QStringLiteral("SELECT COUNT(*) FROM \"A\""));
        openAdmission();
        QCOMPARE(text("Edit81"), QString());
        press(Qt::Key_F1);
        QCOMPARE(m_told, QStringList{hospital::stay_texts::PoolEmpty});
        QCOMPARE(focus(), control("Edit9"));

        const auto emptyPicker = [&](const char *box, const char *grid, const QString &hint) {
            control(box)->setFocus();
            press(Qt::Key_Return);
            QCOMPARE(focus(), control(grid));
            QCOMPARE(control<QTableView>(grid)->model()->rowCount(), 0);
            QVERIFY(test::reachable(control("PickerHint")));
            QCOMPARE(control<QLabel>("PickerHint")->text(), hint);
            press(Qt::Key_Escape);
            QVERIFY(!shown(grid));
            QVERIFY(!shown("PickerHint"));
            QCOMPARE(focus(), control(box));
        };
        emptyPicker("Edit47", "DBGrid10", hospital::stay_texts::NoInsurers);
        emptyPicker("Edit80", "DBGrid11", hospital::stay_texts::NoWards);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM \"A\"")), stays);

        // The boxes take no more than the stay's columns hold.
        control("Edit82")->setFocus();
        type(QString(60, QLatin1Char('7')));
        QCOMPARE(text("Edit82").size(), 50);
        control("Edit9")->setFocus();
        type(QString(510, QChar(0x0628)));
        QCOMPARE(text("Edit9").size(), 500);

        db::exec(QStringLiteral("UPDATE \"ATAKHT\" SET \"A2\" = '-' WHERE \"A1\" NOT IN "
                                "(SELECT \"R\" FROM \"A\" WHERE \"STAR\" = '*')"));
        db::exec(QStringLiteral("INSERT INTO \"ABEMEH\" (\"NUMEBE\") VALUES (?)"), {u8("تامين اجتماعي")});
    }

    // An empty doctor list says how a doctor is added; a name typed into the list and ended
    // with Enter is saved and taken into the admission, as Enter on a listed name is, its
    // editor committed and closed once, by the list that opened it.
    void doctorTypedIntoTheListIsPicked()
    {
        const test::LogCapture log("default");
        db::exec(QStringLiteral("DELETE FROM \"hospital_AP\""));
        openAdmission();
        control("Edit83")->setFocus();
        press(Qt::Key_Return);
        QCOMPARE(focus(), control("DBGrid23"));
        QVERIFY(test::reachable(control("PickerHint")));
        QCOMPARE(control<QLabel>("PickerHint")->text(), hospital::stay_texts::NoDoctors);
        QVERIFY(test::clickReaches(control("NavInsert")));
        type(u8("دکتر کريمي"));
        press(Qt::Key_Return);
        QTRY_COMPARE(text("Edit83"), u8("دکتر کريمي"));
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"NUMEPE\" FROM \"hospital_AP\"")).toString(), u8("دکتر کريمي"));
        QVERIFY(!test::reachable(control("DBGrid23")));
        QVERIFY(!test::reachable(control("PickerHint")));
        QCOMPARE(focus(), control("Edit47"));
        test::settle(200);
        QVERIFY2(!log.all().contains(QLatin1String("does not belong to this view")), qPrintable(log.all()));
        db::exec(QStringLiteral("DELETE FROM \"hospital_AP\""));
        db::exec(QStringLiteral("INSERT INTO \"hospital_AP\" (\"NUMEPE\") VALUES (?)"), {u8("دکتر احمدي")});
    }

private:
    static QString stay_texts_bad() { return hospital::stay_texts::BadCaseRecord; }
};

TARVAN_TEST(HospitalAdmissionScreenTest)

} // namespace admission_screen_test
} // namespace

#include "admission_screen_test.moc"
