// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/database.h"
#include "db_fixture.h"
#include "hospital/windows/hospital_window.h"
#include "shell/job_rights.h"
#include "shell/messages.h"
#include "shell/persian_calendar.h"
#include "shell/session.h"
#include "shell/windows/main_window.h"
#include "app/windows/openers.h"
#include "screen_driver.h"
#include "test_registry.h"
#include "window_steps.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace hospital_window_test {

using namespace tarvan;

class HospitalWindowTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::DbFixture> m_db;
    QDateTime m_now;
    QStringList m_told;

    template <typename W = QWidget>
    W *control(const char *name) { return Form38()->findChild<W *>(QLatin1String(name)); }
    QString text(const char *name) { return control<QLineEdit>(name)->text(); }
    bool shown(const char *name) { return !control(name)->isHidden(); }

    void signInAs(const QString &job)
    {
        Session::instance().signIn(QStringLiteral("5"), QStringLiteral("Karimi"), QStringLiteral("Sara"),
                                   QStringLiteral("sara"), job);
    }

    void openHospital()
    {
        Form38()->openFromMain();
        // The offscreen platform has no window manager to hand the activation over.
        QVERIFY(QTest::qWaitForWindowExposed(Form38()));
        Form38()->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(Form38()));
    }

    // A key as a person presses it: to whatever has the focus in the active window.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(Form38()));
        QVERIFY(test::pressKey(key, modifiers));
    }

private slots:
    void initTestCase()
    {
        m_db = std::make_unique<test::DbFixture>(test::Engine::SQLite);
        Messages::setHandler([](const Messages::Request &) { return true; });
        m_now = QDateTime(QDate(2026, 12, 15), QTime(9, 5, 7));
        Session::instance().setNowFunction([this] { return m_now; });
        Session::instance().refreshDate();
        signInAs(QStringLiteral("8"));
        windows::installOpeners();
    }

    // The main window stays on screen under the hospital window, as in the program.
    void init()
    {
        Form1()->show();
        Form1()->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(Form1()));
    }

    void cleanup()
    {
        test::forgetMessages();
        Form38()->hide();
        TForm38::setAccessCodePrompt({});
    }

    void captionAndStartState()
    {
        openHospital();
        QVERIFY(Form38()->windowTitle().startsWith(QStringLiteral("***")));
        QVERIFY(Form38()->windowTitle().endsWith(QStringLiteral("***")));
        QCOMPARE(Form38()->layoutDirection(), Qt::RightToLeft);
        QVERIFY(Form38()->isMaximized());
        for (const char *name : {"Button2", "Button6", "Button9", "Button12"})
            QVERIFY2(control(name)->isVisible(), name);
        for (const char *name : {"Button3", "Button7", "Button8", "Button14", "Button1", "Button78", "Button5", "Button76",
                                 "Panel8", "Panel18", "Panel22", "Panel15", "Panel38", "Panel30", "Panel59", "Panel61"})
            QVERIFY2(control(name)->isHidden(), name);
        QVERIFY(control("Panel45")->isVisible());
        const QString shots = test::screenshotFolder();
        QVERIFY(Form38()->grab().save(shots + QStringLiteral("/hospital-entry-screen.png")));
    }

    void sessionFields()
    {
        openHospital();
        const QString today = GregorianToPersianDate(2026, 12, 15);
        QCOMPARE(text("Edit12"), today);
        QCOMPARE(text("Edit154"), today.left(4) + today.mid(5, 2) + today.mid(8, 2));
        QCOMPARE(text("Edit28"), today.left(4));
        QCOMPARE(text("Edit8"), QStringLiteral("Karimi Sara"));
        QCOMPARE(text("Edit11"), QStringLiteral("09:05:07"));
        m_now = QDateTime(QDate(2026, 12, 15), QTime(9, 5, 8));
        QTRY_COMPARE(text("Edit75"), QStringLiteral("09:05:08"));
        QCOMPARE(text("Edit76"), QStringLiteral("09:05:08"));

        // The change of day moves the sheet date once, shown or hidden.
        QSignalSpy moved(control<QLineEdit>("Edit12"), &QLineEdit::textChanged);
        m_now = QDateTime(QDate(2026, 12, 16), QTime(0, 0, 1));
        Session::instance().refreshDate();
        Session::instance().refreshDate();
        QCOMPARE(moved.size(), 1);
        QCOMPARE(text("Edit12"), GregorianToPersianDate(2026, 12, 16));
        QCOMPARE(text("Edit154").right(2), GregorianToPersianDate(2026, 12, 16).right(2));
        Form38()->hide();
        m_now = QDateTime(QDate(2026, 12, 17), QTime(0, 0, 1));
        Session::instance().refreshDate();
        QCOMPARE(moved.size(), 2);
        QCOMPARE(text("Edit12"), GregorianToPersianDate(2026, 12, 17));

        // The date of a sheet under edit rewrites the eight-digit date.
        control<QLineEdit>("Edit16")->setText(QStringLiteral("1405/01/02"));
        QCOMPARE(text("Edit154"), QStringLiteral("14050102"));
        m_now = QDateTime(QDate(2026, 12, 15), QTime(9, 5, 7));
        Session::instance().refreshDate();
        QVERIFY(Form38()->settings().read);
    }

    // Keys sent to the shown window open and close its panels through their buttons.
    void keysPressTheShownPanelsButtons()
    {
        openHospital();
        press(Qt::Key_F5); // the browser
        QVERIFY(shown("Panel8"));
        QVERIFY(control("Layer8")->isVisible());
        QVERIFY(!control("Layer45")->isVisible());
        QVERIFY(shown("Panel45"));
        press(Qt::Key_F2); // its reports
        QVERIFY(shown("Panel14"));
        press(Qt::Key_F9);
        QVERIFY(!shown("Panel14"));
        QVERIFY(shown("Panel8"));
        control("DBGrid25")->show(); // a picker open
        press(Qt::Key_F9);
        QVERIFY(shown("Panel8"));
        control("DBGrid25")->hide();
        press(Qt::Key_F9);
        QVERIFY(!shown("Panel8"));
        QVERIFY(control("Layer45")->isVisible());

        press(Qt::Key_F4, Qt::ShiftModifier); // admission
        QVERIFY(shown("Panel18"));
        press(Qt::Key_F9);
        QVERIFY(!shown("Panel18"));

        // Over the prescription names F1 reaches nothing below, F9 goes back. The admission
        // screen's reset hid "F1 ثبت ويرايش فاکتور"; it shows again as while a posted sheet is
        // loaded for editing.
        control("Button12")->show();
        QSignalSpy saveEdit(control<QPushButton>("Button12"), &QPushButton::clicked);
        press(Qt::Key_F6);
        QVERIFY(shown("Panel59"));
        press(Qt::Key_F1);
        QCOMPARE(saveEdit.size(), 0);
        press(Qt::Key_F9);
        QVERIFY(!shown("Panel59"));
        QVERIFY(Form38()->isVisible());
        press(Qt::Key_F1);
        QCOMPARE(saveEdit.size(), 1);

        // The place keys wait while a picker of another place is open.
        control("DBGrid6")->show();
        press(Qt::Key_F4, Qt::ShiftModifier);
        QVERIFY(!shown("Panel18"));
        control("DBGrid6")->hide();
    }

    // A place list left open by F9 is given up with the sheet: the window opens again on its
    // entry screen, where the admission key works; before a sheet, the sheet's keys say why.
    void leavingGivesUpThePlaceBeingPicked()
    {
        Form1()->show();
        openHospital();
        m_told.clear();
        test::recordMessages(m_told);
        press(Qt::Key_F12);
        QCOMPARE(m_told.size(), 1);
        QVERIFY(m_told.first().contains(QStringLiteral("Shift+F3")));
        press(Qt::Key_F1, Qt::ShiftModifier);
        QVERIFY(shown("DBGrid16"));
        QVERIFY(!control("Button30")->isEnabled());
        press(Qt::Key_F9);
        QTRY_VERIFY(!Form38()->isVisible());
        openHospital();
        QVERIFY(!shown("DBGrid16"));
        QVERIFY(control("Button30")->isEnabled());
        press(Qt::Key_F4, Qt::ShiftModifier);
        QVERIFY(shown("Panel18"));
        press(Qt::Key_F9);
    }

    void leavesForTheMainWindow()
    {
        Form1()->show();
        openHospital();
        press(Qt::Key_F9);
        QTRY_VERIFY(!Form38()->isVisible());
        QVERIFY(Form1()->isVisible());
    }

    void openedFromTheMainWindow_data()
    {
        QTest::addColumn<QString>("job");
        QTest::addColumn<bool>("opens");
        QTest::newRow("manager") << "1" << true;
        QTest::newRow("hospital dispenser") << "8" << true;
        QTest::newRow("outpatient dispenser") << "2" << false;
    }
    void openedFromTheMainWindow()
    {
        QFETCH(QString, job);
        QFETCH(bool, opens);
        signInAs(job);
        Form1()->applyJobCodeRights(rightsForJobCode(job).enabledEntries);
        Form1()->show();
        Form1()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form1()));
        QTest::keyClick(Form1(), Qt::Key_F9);
        QCOMPARE(Form38()->isVisible(), opens);
        Form38()->hide();
        Form1()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form1()));
        QTest::mouseClick(Form1()->findChild<QPushButton *>(QStringLiteral("StaticText13")), Qt::LeftButton);
        QCOMPARE(Form38()->isVisible(), opens);
        if (opens)
            QCOMPARE(text("Edit8"), QStringLiteral("Karimi Sara"));
        signInAs(QStringLiteral("8"));
    }

    // The hidden work panel's buttons, reached by the keyboard focus.
    void hiddenPanelButtons()
    {
        openHospital();
        db::exec(QStringLiteral("INSERT INTO \"AA2\" (\"NUMFA\") VALUES (1)"));
        db::exec(QStringLiteral("INSERT INTO \"AA22\" (\"NUMFA\", \"RADEF\") VALUES (1, 1)"));
        const auto count = [] { return db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"AA2\"")).toInt()
                                       + db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"AA22\"")).toInt(); };
        int asked = 0;
        TForm38::setAccessCodePrompt([&] { ++asked; return std::optional<QString>(); });
        signInAs(QStringLiteral("2"));
        auto *clear = control<QPushButton>("Button51");
        clear->setFocus();
        QTest::keyClick(clear, Qt::Key_Space);
        QCOMPARE(asked, 1);
        QCOMPARE(count(), 2);
        signInAs(QStringLiteral("1"));
        QTest::keyClick(clear, Qt::Key_Space);
        QCOMPARE(asked, 1);
        QCOMPARE(count(), 0);
        signInAs(QStringLiteral("8"));

        db::exec(QStringLiteral("INSERT INTO \"ATAKHT\" (\"A1\", \"A2\") VALUES ('1', '-'), ('2', '-'), ('3', '*')"));
        auto *next = control<QPushButton>("Button42");
        next->setFocus();
        QTest::keyClick(next, Qt::Key_Space);
        QCOMPARE(Form38()->filePoolRow(), 1);
        QTest::keyClick(next, Qt::Key_Space);
        QTest::keyClick(next, Qt::Key_Space);
        QCOMPARE(Form38()->filePoolRow(), 2);
    }
};

TARVAN_TEST(HospitalWindowTest)

} // namespace hospital_window_test
} // namespace

#include "hospital_window_test.moc"
