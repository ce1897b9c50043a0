// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/database.h"
#include "db/signin_lock.h"
#include "db_fixture.h"
#include "platform/settings.h"
#include "shell/access_code.h"
#include "shell/clinic_site.h"
#include "shell/messages.h"
#include "shell/persian_calendar.h"
#include "shell/session.h"
#include "shell/tariff_rules.h"
#include "shell/windows/main_window.h"
#include "shell/windows/message_box.h"
#include "app/windows/openers.h"
#include "shell/windows/phone_book_window.h"
#include "shell/windows/window_fit.h"
#include "test_registry.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace main_window_test {

using namespace tarvan;

class MainWindowTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::DbFixture> m_db;
    QStringList m_told;
    QDateTime m_now;

    template <typename W = QWidget>
    W *control(const char *name) { return Form1()->findChild<W *>(QLatin1String(name)); }
    QString text(const char *name) { return control<QLineEdit>(name)->text(); }

    void activateMain()
    {
        Form1()->show();
        Form1()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form1()));
    }

    void showAt(const QDateTime &now)
    {
        m_now = now;
        Session::instance().refreshDate();
        Form1()->show();
        Form1()->FormShow();
    }

private slots:
    void initTestCase()
    {
        m_db = std::make_unique<test::DbFixture>(test::Engine::SQLite);
        Messages::setHandler([this](const Messages::Request &r) { m_told << r.text; return true; });
        Session::instance().setNowFunction([this] { return m_now; });
        m_now = QDateTime(QDate(2025, 3, 20), QTime(12, 0));
        Session::instance().resetLogin();
    }

    void cleanup() { m_told.clear(); }

    void beforeLoginTheOperatorKeyIsBlank()
    {
        showAt(QDateTime(QDate(2025, 3, 20), QTime(12, 0)));
        Form1()->FormPaint();
        QCOMPARE(text("Edit3"), QStringLiteral(" "));
        QVERIFY(text("DBEdit7").isEmpty());
    }

    void showsTodayAndTheOperator()
    {
        Session::instance().signIn(QStringLiteral("7"), QStringLiteral("F"), QStringLiteral("N"),
                                   QStringLiteral("fn"), QStringLiteral("7"));
        db::exec(QStringLiteral("INSERT INTO \"HESSA1\" (\"CHKI\", \"TARCHK\") VALUES (?, ?)"),
                 {900000, QStringLiteral("1404/01/01")});
        showAt(QDateTime(QDate(2025, 3, 20), QTime(12, 0))); // Thursday, last day of 1403
        Form1()->FormPaint();
        QCOMPARE(text("Edit2"), QStringLiteral("1403/12/30"));
        QCOMPARE(text("Edit10"), QStringLiteral("30"));
        QCOMPARE(text("Edit12"), QStringLiteral("12"));
        QCOMPARE(text("Edit11"), PersianMonthName(12));
        QCOMPARE(text("Edit6"), PersianWeekDayName(4));
        QCOMPARE(text("Edit3"), QStringLiteral("F N"));
        QVERIFY(!control("Memo1")->isHidden()); // cheque due tomorrow, across the year end
        QVERIFY(!control<QCheckBox>("CheckBox1")->isEnabled());
        QVERIFY(!control<QCheckBox>("CheckBox1")->isChecked());
        QCOMPARE(Form1()->layoutDirection(), Qt::RightToLeft);

        QTest::mouseClick(control<QPlainTextEdit>("Memo1")->viewport(), Qt::LeftButton);
        QVERIFY(control("Memo1")->isHidden());
        if (qEnvironmentVariableIsSet("TARVAN_SCREENSHOT"))
            Form1()->grab().save(qEnvironmentVariable("TARVAN_SCREENSHOT"));
    }

    void midnightRollMovesTheDayAndTheFridayFlag()
    {
        showAt(QDateTime(QDate(2025, 3, 20), QTime(23, 59, 59)));
        m_now = QDateTime(QDate(2025, 3, 21), QTime(0, 0, 0)); // Friday, 1404/01/01
        Session::instance().refreshDate();                      // emits dateChanged
        QCOMPARE(text("Edit2"), QStringLiteral("1404/01/01"));
        QCOMPARE(text("Edit11"), PersianMonthName(1));
        QCOMPARE(text("Edit6"), PersianWeekDayName(5));
        QVERIFY(control<QCheckBox>("CheckBox1")->isChecked());
        QVERIFY(Session::instance().nightTariff());
        m_now = QDateTime(QDate(2025, 3, 22), QTime(0, 0, 0)); // Saturday
        Session::instance().refreshDate();
        QCOMPARE(text("Edit6"), PersianWeekDayName(6));
        QVERIFY(!control<QCheckBox>("CheckBox1")->isChecked());
    }

    void tariffFollowsTheHoursEverySecond()
    {
        db::exec(QStringLiteral("UPDATE \"CHAGHF\" SET \"ASSAAT\" = ?, \"TASAAT\" = ?, \"DRGSTO\" = ?"),
                 {QStringLiteral("08:00:00"), QStringLiteral("22:00:00"), PharmacyKindAllHours});
        showAt(QDateTime(QDate(2025, 3, 22), QTime(12, 0)));
        auto *edit4 = control<QLineEdit>("Edit4");
        auto *flag = control<QCheckBox>("CheckBox1");
        edit4->setText(QStringLiteral("07:59:59"));
        QVERIFY(flag->isChecked());
        edit4->setText(QStringLiteral("08:00:00"));
        QVERIFY(!flag->isChecked());
        QTest::mouseClick(control<QCheckBox>("CheckBox4"), Qt::LeftButton);
        QVERIFY(flag->isChecked());
        edit4->setText(QStringLiteral("12:00:01"));
        QVERIFY(flag->isChecked());
        QTest::mouseClick(control<QCheckBox>("CheckBox4"), Qt::LeftButton);
        QVERIFY(!flag->isChecked());
        edit4->setText(QStringLiteral("22:00:01"));
        QVERIFY(flag->isChecked());
        db::exec(QStringLiteral("UPDATE \"CHAGHF\" SET \"DRGSTO\" = NULL"));
    }

    void siteModeShowsThePanelAndTheFlags_data()
    {
        QTest::addColumn<bool>("site");
        QTest::newRow("off") << false;
        QTest::newRow("on") << true;
    }
    void siteModeShowsThePanelAndTheFlags()
    {
        QFETCH(bool, site);
        Settings::setValue(QStringLiteral("site/siteMode"), site);
        Session::instance().loadInstallationSettings();
        showAt(m_now);
        QCOMPARE(!control("Panel3")->isHidden(), site);
        for (const char *name : {"Button16", "Button17", "Button18", "Button21", "Button34"})
            QCOMPARE(!control(name)->isHidden(), site);
        QVERIFY(!control("Button32")->isHidden());
        QVERIFY(!control("Button34")->isEnabled());
        Settings::setValue(QStringLiteral("site/siteMode"), false);
        Session::instance().loadInstallationSettings();
        showAt(m_now);
    }

    // An installation without the health centre beside it turns its button off.
    void healthCentreFlagIsASetting()
    {
        Settings::setValue(QStringLiteral("site/healthCentre"), false);
        showAt(m_now);
        QVERIFY(control("Button32")->isHidden());
        Settings::setValue(QStringLiteral("site/healthCentre"), true);
        showAt(m_now);
        QVERIFY(!control("Button32")->isHidden());
    }

    void edit44NeedsManagementOrTheAccessCode()
    {
        auto *edit44 = control("Edit44");
        auto *panel = control("Panel3");
        setManagementAccessCode(QStringLiteral("secret-code"));
        Session::instance().signIn(QStringLiteral("7"), QStringLiteral("F"), QStringLiteral("N"),
                                   QStringLiteral("fn"), QStringLiteral("7"));
        QString typed = QStringLiteral("wrong");
        TForm1::setAccessCodePrompt([&] { return std::optional<QString>(typed); });
        QTest::mouseDClick(edit44, Qt::LeftButton);
        QVERIFY(panel->isHidden());
        QTest::qWait(AccessCodeRetryDelayMs + 50);
        typed = QStringLiteral("secret-code");
        QTest::mouseDClick(edit44, Qt::LeftButton);
        QVERIFY(!panel->isHidden());
        QTest::mouseDClick(edit44, Qt::LeftButton);
        QVERIFY(panel->isHidden());

        Session::instance().signIn(QStringLiteral("1"), QStringLiteral("M"), QStringLiteral("A"),
                                   QStringLiteral("ma"), QStringLiteral("1"));
        TForm1::setAccessCodePrompt([] { return std::optional<QString>(); });
        QTest::mouseDClick(edit44, Qt::LeftButton);
        QVERIFY(!panel->isHidden());
        QTest::mouseDClick(edit44, Qt::LeftButton);
        TForm1::setAccessCodePrompt({});
    }

    void departmentButtonWarnsAStranger()
    {
        Settings::setValue(QStringLiteral("site/siteMode"), true);
        Session::instance().loadInstallationSettings();
        showAt(m_now);
        int opened = 0;
        windows::setOpener(QStringLiteral("Button25"), [&] { ++opened; });
        Form1()->applyJobCodeRights({QStringLiteral("Button25")});
        QTest::mouseClick(control<QPushButton>("Button25"), Qt::LeftButton);
        QCOMPARE(m_told, QStringList{departmentRefusal(PhysiotherapistNotValidated, Session::instance().firstName(),
                                                       Session::instance().familyName())});
        QCOMPARE(opened, 0);
        db::exec(QStringLiteral("INSERT INTO \"pgroh\" (\"grohkari\", \"name\", \"nameb\", \"cod1\") VALUES (?, ?, ?, ?)"),
                 {QStringLiteral("g"), QStringLiteral("M"), QStringLiteral("A"), QStringLiteral("1234")});
        QCOMPARE(workGroupMemberCode(QStringLiteral("m"), QStringLiteral("a")), std::optional<QString>(QStringLiteral("1234")));
        m_told.clear();
        QTest::mouseClick(control<QPushButton>("Button25"), Qt::LeftButton);
        QCOMPARE(opened, 1);
        // A member of another group only: the counter opens in that group, and says so.
        QCOMPARE(m_told, QStringList{otherGroupNotice(PhysiotherapyGroup, QStringLiteral("g"), Session::instance().firstName(),
                                                      Session::instance().familyName())});
        windows::setOpener(QStringLiteral("Button25"), {});
        Settings::setValue(QStringLiteral("site/siteMode"), false);
        Session::instance().loadInstallationSettings();
        showAt(m_now);
    }

    void functionKeysFollowLoginAndRights()
    {
        int opened = 0;
        windows::setOpener(QStringLiteral("StaticText7"), [&] { ++opened; });
        activateMain();
        Session::instance().resetLogin();
        Form1()->applyJobCodeRights({QStringLiteral("StaticText7")});
        QTest::keyClick(Form1(), Qt::Key_F2);
        QCOMPARE(opened, 0); // login pending
        Session::instance().signIn(QStringLiteral("1"), QStringLiteral("M"), QStringLiteral("A"),
                                   QStringLiteral("ma"), QStringLiteral("1"));
        QTest::keyClick(Form1(), Qt::Key_F2);
        QCOMPARE(opened, 1);
        QTest::mouseClick(control<QPushButton>("Button7"), Qt::LeftButton);
        QCOMPARE(opened, 2);
        Form1()->applyJobCodeRights({});
        QTest::keyClick(Form1(), Qt::Key_F2);
        QCOMPARE(opened, 2);
        QVERIFY(control("StaticText12")->isEnabled());
        QTest::keyClick(Form1(), Qt::Key_F9); // nothing
        windows::setOpener(QStringLiteral("StaticText7"), {});
    }

    // The keys typed in another window of the program belong to it, also right after a
    // message window closed over it.
    void functionKeysStayWithTheActiveWindow()
    {
        int opened = 0;
        windows::setOpener(QStringLiteral("StaticText6"), [&] { ++opened; });
        Session::instance().signIn(QStringLiteral("1"), QStringLiteral("M"), QStringLiteral("A"),
                                   QStringLiteral("ma"), QStringLiteral("1"));
        Form1()->applyJobCodeRights({QStringLiteral("StaticText6")});
        activateMain();

        QWidget other;
        other.setObjectName(QStringLiteral("other"));
        auto *first = new QLineEdit(&other);
        auto *second = new QLineEdit(&other);
        second->move(0, 40);
        connect(second, &QLineEdit::returnPressed, this, [] { Messages::tell(QStringLiteral("پيام")); });
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        second->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), second);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        QCOMPARE(opened, 0);

        // The real message window: its button is pressed with Enter once it is up.
        const Messages::Handler scripted = Messages::handler();
        windows::installMessageBoxes();
        windows::setMessageBoxesOnInvisiblePlatforms(true);
        QWidget *boxParent = nullptr;
        QTimer watcher;
        watcher.setInterval(20);
        connect(&watcher, &QTimer::timeout, this, [&] {
            QWidget *box = QApplication::activeModalWidget();
            if (!box || !box->isVisible())
                return;
            watcher.stop();
            boxParent = box->parentWidget();
            QTest::keyClick(box, Qt::Key_Return);
        });
        watcher.start();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        watcher.stop();
        windows::setMessageBoxesOnInvisiblePlatforms(false);
        Messages::setHandler(scripted);
        QCOMPARE(boxParent, &other);
        QTRY_COMPARE(QApplication::activeWindow(), &other);
        QCOMPARE(QApplication::focusWidget(), second);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        QCOMPARE(opened, 0);
        Q_UNUSED(first);

        other.hide();
        activateMain();
        QTest::keyClick(Form1(), Qt::Key_F1);
        QCOMPARE(opened, 1);
        windows::setOpener(QStringLiteral("StaticText6"), {});
    }

    // A window opened from the menu comes up in front with the keyboard.
    void openedWindowTakesTheKeys()
    {
        Session::instance().signIn(QStringLiteral("1"), QStringLiteral("M"), QStringLiteral("A"),
                                   QStringLiteral("ma"), QStringLiteral("1"));
        Form1()->applyJobCodeRights({QStringLiteral("StaticText10")});
        windows::setOpener(QStringLiteral("StaticText10"), [] {
            Form52()->openFromMain();
            windows::bringToFront(Form52());
        });
        activateMain();
        QTest::keyClick(Form1(), Qt::Key_F11);
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(Form52()));
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Edit3"));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("x"));
        QCOMPARE(Form52()->findChild<QLineEdit *>(QStringLiteral("Edit3"))->text(), QStringLiteral("x"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F9);
        QVERIFY(!Form52()->isVisible());
        windows::setOpener(QStringLiteral("StaticText10"), {});
    }

    void workGroupBrowserStepsAndDeletes()
    {
        Settings::setValue(QStringLiteral("site/siteMode"), true);
        Session::instance().loadInstallationSettings();
        Session::instance().signIn(QStringLiteral("1"), QStringLiteral("M"), QStringLiteral("A"),
                                   QStringLiteral("ma"), QStringLiteral("1"));
        showAt(m_now);
        Form1()->applyJobCodeRights({QStringLiteral("Button24")});
        db::exec(QStringLiteral("DELETE FROM \"pgroh\""));
        for (const char *name : {"a1", "b2", "c3"})
            db::exec(QStringLiteral("INSERT INTO \"pgroh\" (\"grohkari\", \"name\", \"nameb\") VALUES (?, ?, ?)"),
                     {QStringLiteral("g"), QString::fromLatin1(name), QStringLiteral("x")});
        db::exec(QStringLiteral("INSERT INTO \"PGROHCAR\" (\"grohcar\") VALUES (?), (?)"),
                 {QStringLiteral("دندانپزشکي"), QStringLiteral("آزمايشگاه")});
        QTest::mouseClick(control<QPushButton>("Button24"), Qt::LeftButton);
        QVERIFY(!control("Panel4")->isHidden());
        auto *grid = control<QTableView>("DBGrid1");
        QCOMPARE(grid->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("نام"));
        QCOMPARE(grid->currentIndex().row(), 0);
        QCOMPARE(text("DBEdit12"), QStringLiteral("دندانپزشکي"));
        QTest::mouseClick(control<QToolButton>("DBNavigator3Next"), Qt::LeftButton);
        QCOMPARE(text("DBEdit12"), QStringLiteral("آزمايشگاه"));
        QTest::mouseClick(control<QToolButton>("DBNavigator3Next"), Qt::LeftButton); // stays on the last
        QCOMPARE(text("DBEdit12"), QStringLiteral("آزمايشگاه"));

        QTest::mouseClick(control<QToolButton>("DBNavigator2Next"), Qt::LeftButton);
        QCOMPARE(grid->currentIndex().row(), 1);
        bool answer = false;
        Messages::setHandler([&](const Messages::Request &r) { m_told << r.text; return r.isQuestion ? answer : true; });
        QTest::mouseClick(control<QToolButton>("DBNavigator2Delete"), Qt::LeftButton);
        QCOMPARE(m_told, QStringList{DeleteWorkGroupMemberQuestion});
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"pgroh\"")).toInt(), 3);
        answer = true;
        QTest::mouseClick(control<QToolButton>("DBNavigator2Delete"), Qt::LeftButton);
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"pgroh\" WHERE \"name\" = 'b2'")).toInt(), 0);
        QCOMPARE(grid->model()->rowCount(), 2);
        QCOMPARE(grid->currentIndex().row(), 1); // the next member takes the deleted one's place
        QCOMPARE(grid->model()->index(1, 2).data().toString(), QStringLiteral("c3"));
        Messages::setHandler([this](const Messages::Request &r) { m_told << r.text; return true; });

        QTest::mouseClick(control<QPushButton>("Button33"), Qt::LeftButton);
        QVERIFY(control("Panel4")->isHidden());
        Settings::setValue(QStringLiteral("site/siteMode"), false);
        Session::instance().loadInstallationSettings();
        showAt(m_now);
    }

    // Dates on screen are Persian, and every box of the status row carries a caption.
    void statusRowIsPersian()
    {
        showAt(QDateTime(QDate(2025, 3, 20), QTime(12, 0)));
        QVERIFY(control("Edit7")->isHidden());
        for (const char *name : {"LabelPharmacy", "LabelToday", "LabelClock", "LabelOperator"})
            QVERIFY(!control<QLabel>(name)->text().isEmpty());
        QVERIFY(!control<QCheckBox>("CheckBox1")->text().isEmpty());
        QVERIFY(!control<QCheckBox>("CheckBox4")->text().isEmpty());
    }

    void exitReleasesTheSignInLock()
    {
        QVERIFY(db::SignInLock::acquire(QStringLiteral("ma")));
        QCOMPARE(db::SignInLock::heldUserName(), QStringLiteral("ma"));
        QVERIFY(control("StaticText12")->isEnabled());
        QVERIFY(Form1()->isVisible());
        QTest::mouseClick(control<QPushButton>("StaticText12"), Qt::LeftButton);
        QVERIFY(db::SignInLock::heldUserName().isEmpty());
        QVERIFY(!Form1()->isVisible());
        QVERIFY(m_told.isEmpty());
    }

    void cleanupTestCase()
    {
        delete Form1();
        Session::instance().setNowFunction([] { return QDateTime::currentDateTime(); });
        Session::instance().resetLogin();
        Messages::setHandler({});
        m_db.reset();
    }
};

TARVAN_TEST(MainWindowTest)

} // namespace main_window_test
} // namespace

#include "main_window_test.moc"
