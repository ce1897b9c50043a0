// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/windows/openers.h"
#include "db/database.h"
#include "db_fixture.h"
#include "log_capture.h"
#include "platform/keyboard_layout.h"
#include "platform/settings.h"
#include "reporting/report_dispatch.h"
#include "shell/access_code.h"
#include "shell/attendance.h"
#include "shell/backup.h"
#include "shell/messages.h"
#include "shell/persian_calendar.h"
#include "shell/phone_book.h"
#include "shell/session.h"
#include "shell/stock_zeroing.h"
#include "shell/users.h"
#include "shell/windows/attendance_window.h"
#include "shell/windows/backup_window.h"
#include "shell/windows/cashier_screen_window.h"
#include "shell/windows/main_window.h"
#include "shell/windows/management_window.h"
#include "shell/windows/phone_book_window.h"
#include "shell/windows/update_window.h"
#include "test_helpers.h"
#include "test_registry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace admin_windows_test {

using namespace tarvan;

template <typename W = QWidget>
W *child(QWidget *window, const char *name)
{
    W *w = window->findChild<W *>(QLatin1String(name));
    if (!w)
        qFatal("no control %s", name);
    return w;
}

void click(QWidget *window, const char *name)
{
    QTest::mouseClick(child<QAbstractButton>(window, name), Qt::LeftButton);
}

void activate(QWidget *window)
{
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
}

void signInManager()
{
    Session::instance().signIn(QStringLiteral("1"), QStringLiteral("F"), QStringLiteral("N"), QStringLiteral("fn"),
                               QStringLiteral("1"));
}

void fixClock(const QDateTime &now)
{
    Session::instance().setNowFunction([now] { return now; });
    Session::instance().refreshDate();
}

QStringList column(const QStandardItemModel *model, int c)
{
    QStringList out;
    for (int r = 0; r < model->rowCount(); ++r)
        out << model->item(r, c)->text();
    return out;
}

const QString Alef = QStringLiteral("ا");

class PhoneBookWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { signInManager(); }
    void filtersNarrowTheGrid_data() { test::addEngineRows(); }
    void filtersNarrowTheGrid()
    {
        test::DbFixture fixture(test::engineFromData());
        test::ScriptedMessages messages;
        addPhoneBookRow({Alef + QStringLiteral("حمد"), QString(), QString(), QString(), QString(), QString(), QString(), QString()});
        addPhoneBookRow({Alef + QStringLiteral("کبر"), QStringLiteral("رضايي"), QStringLiteral("داروپخش"), QStringLiteral("021")});
        addPhoneBookRow({QStringLiteral("مريم"), QStringLiteral("رضايي"), QStringLiteral("داروپخش"), QStringLiteral("022")});
        addPhoneBookRow({QStringLiteral("50%"), QString(), QStringLiteral("x_y")});

        TForm52 window;
        window.openFromMain();
        activate(&window);
        QCOMPARE(window.model()->rowCount(), 0); // empty until a filter changes
        QCOMPARE(window.focusWidget(), window.filter(2));

        window.filter(0)->setText(Alef);
        QCOMPARE(column(window.model(), 0).size(), 2); // empty company and phones stay listed
        window.filter(1)->setText(QStringLiteral("رضا"));
        QCOMPARE(column(window.model(), 0), QStringList{Alef + QStringLiteral("کبر")});
        window.filter(0)->clear();
        QCOMPARE(window.model()->rowCount(), 2);
        // Persian yeh typed finds the stored Arabic yeh.
        window.filter(1)->setText(QStringLiteral("رضای"));
        QCOMPARE(window.model()->rowCount(), 2);
        window.filter(1)->clear();
        // Wildcard characters match themselves only.
        window.filter(0)->setText(QStringLiteral("5%"));
        QCOMPARE(window.model()->rowCount(), 0);
        window.filter(0)->setText(QStringLiteral("50%"));
        QCOMPARE(window.model()->rowCount(), 1);
        window.filter(0)->clear();
        window.filter(2)->setText(QStringLiteral("x_"));
        QCOMPARE(window.model()->rowCount(), 1);

        click(&window, "Button2");
        QCOMPARE(window.model()->rowCount(), 4);

        // Leaving with F9 empties the filters; the grid stays empty when shown again.
        window.filter(3)->setText(QStringLiteral("02"));
        QTest::keyClick(&window, Qt::Key_F9);
        QVERIFY(!window.isVisible());
        for (int i = 0; i < 8; ++i)
            QVERIFY(window.filter(i)->text().isEmpty());
        QVERIFY(messages.shown.isEmpty());
    }

    void navigatorEditsRows_data() { test::addEngineRows(); }
    void navigatorEditsRows()
    {
        test::DbFixture fixture(test::engineFromData());
        test::ScriptedMessages messages;
        TForm52 window;
        window.openFromMain();
        click(&window, "Button2");
        QCOMPARE(window.model()->rowCount(), 0);
        // The grid takes no typing outside insert or edit mode.
        addPhoneBookRow({QStringLiteral("ب")});
        click(&window, "Button2");
        QVERIFY(!(window.model()->item(0, 0)->flags() & Qt::ItemIsEditable));

        click(&window, "NavInsert");
        QCOMPARE(window.model()->rowCount(), 2);
        QVERIFY(window.model()->item(1, 0)->flags() & Qt::ItemIsEditable);
        window.model()->item(1, 0)->setText(QStringLiteral("سارای"));
        window.model()->item(1, 6)->setText(QStringLiteral("0912"));
        click(&window, "NavPost");
        QVERIFY(window.rowKey(1) > 0);
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"TLOFNH\" FROM \"T\" WHERE \"N\" = ?"), {QStringLiteral("ساراي")}).toString(),
                 QStringLiteral("0912"));

        click(&window, "NavLast");
        click(&window, "NavEdit");
        window.model()->item(1, 6)->setText(QStringLiteral("0935"));
        click(&window, "NavCancel");
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"T\" WHERE \"TLOFNH\" = '0935'")).toInt(), 0);

        click(&window, "Button2");
        click(&window, "NavLast");
        messages.answer = false;
        click(&window, "NavDelete");
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"T\"")).toInt(), 2);
        messages.answer = true;
        click(&window, "NavDelete");
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"T\"")).toInt(), 1);
        QCOMPARE(messages.shown.size(), 2); // both deletions asked first
    }

    void persianBoxesSwitchTheKeyboard()
    {
        test::DbFixture fixture;
        TForm52 window;
        window.openFromMain();
        activate(&window);
        window.filter(4)->setFocus();
        KeyboardLayout::instance().clearHistory();
        window.filter(0)->setFocus();
        window.filter(4)->setFocus(); // a phone filter: English again, and no change on entry
        window.filter(1)->setFocus();
        QCOMPARE(KeyboardLayout::instance().requestedHistory(),
                 (QStringList{KeyboardLayout::Persian, KeyboardLayout::English, KeyboardLayout::Persian}));
        QVERIFY(window.filter(1)->styleSheet().contains(QStringLiteral("#F4EF8A")));
        QVERIFY(window.filter(4)->styleSheet().contains(QStringLiteral("#BBE0FB")));
        // Enter moves on, Edit8 wraps to Edit1.
        window.filter(7)->setFocus();
        QTest::keyClick(window.filter(7), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), window.filter(0));
        QTest::keyClick(window.filter(0), Qt::Key_Escape);
        QCOMPARE(QApplication::focusWidget(), child(&window, "Button1"));
    }

    // Typed as a person types: the keys go to the box that has the focus.
    void typingNarrowsTheList()
    {
        test::DbFixture fixture;
        test::ScriptedMessages messages;
        addPhoneBookRow({QStringLiteral("علي"), QStringLiteral("رضايي"), QStringLiteral("Dorosa"), QStringLiteral("021")});
        addPhoneBookRow({QStringLiteral("مريم"), QStringLiteral("احمدي"), QStringLiteral("Pakhsh"), QStringLiteral("031")});
        TForm52 window;
        window.openFromMain();
        activate(&window);
        QCOMPARE(QApplication::focusWidget(), window.filter(2)); // the company filter
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("dor"));
        QCOMPARE(window.model()->rowCount(), 1);
        QCOMPARE(window.model()->item(0, 0)->text(), QStringLiteral("علي"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), window.filter(3));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("03"));
        QCOMPARE(window.model()->rowCount(), 0); // both filters hold
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F9);
        QVERIFY(!window.isVisible());
        QVERIFY(window.filter(2)->text().isEmpty());
        QVERIFY(messages.shown.isEmpty());
    }
};

class BackupWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { signInManager(); }
    void backupThroughTheWindow_data() { test::addEngineRows(); }
    void backupThroughTheWindow()
    {
        test::DbFixture fixture(test::engineFromData());
        test::ScriptedMessages messages;
        QTemporaryDir folder;
        Settings::setValue(QLatin1String(BackupFolderSetting), folder.path());
        // Opened at 23:59:59, pressed after midnight: the name carries the day of the click.
        fixClock(QDateTime(QDate(2023, 8, 8), QTime(23, 59, 59)));
        TForm50 window;
        window.openFromMain();
        QCOMPARE(child<QLineEdit>(&window, "Edit1")->text(), QDir::toNativeSeparators(folder.path()));
        QCOMPARE(child<QLineEdit>(&window, "Edit3")->text(), QStringLiteral("1402/05/17"));
        fixClock(QDateTime(QDate(2023, 8, 9), QTime(0, 0, 5)));

        activate(&window);
        {
            // The worker thread reaches only its own connection.
            test::LogCapture log("default");
            QTest::keyClick(&window, Qt::Key_F1);
            QVERIFY2(!log.all().contains(QStringLiteral("does not belong to the calling thread")), qPrintable(log.all()));
        }
        // The file carries the engine's extension, and the message says where it went.
        const QString extension = test::engineFromData() == test::Engine::SQLite ? QStringLiteral(".sqlite") : QStringLiteral(".dump");
        const QString expected = QDir(folder.path()).absoluteFilePath(QStringLiteral("Backup-1402 05 18-00 00 05") + extension);
        QCOMPARE(messages.shown.size(), 1);
        QVERIFY2(messages.shown.first().startsWith(QStringLiteral("نسخه پشتيباني گرفته شد.")), qPrintable(messages.shown.first()));
        QVERIFY2(messages.shown.first().contains(QDir::toNativeSeparators(expected)), qPrintable(messages.shown.first()));
        QVERIFY(QFileInfo(expected).size() > 0);
        QCOMPARE(window.lastBackupPath(), expected);
        QCOMPARE(child<QLineEdit>(&window, "Edit5")->text(), expected);
        QVERIFY(window.isEnabled());

        // The same second again: refused, the first file is kept as it was.
        const qint64 size = QFileInfo(expected).size();
        messages.shown.clear();
        click(&window, "Button1");
        QCOMPARE(messages.shown.size(), 1);
        QVERIFY(!messages.shown.first().startsWith(QStringLiteral("نسخه پشتيباني گرفته شد.")));
        QCOMPARE(QFileInfo(expected).size(), size);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files).size(), 1);
        QVERIFY(window.isEnabled());

        // A folder that does not exist: a message and no file.
        messages.shown.clear();
        child<QLineEdit>(&window, "Edit1")->setText(folder.filePath(QStringLiteral("missing")));
        click(&window, "Button1");
        QCOMPARE(messages.shown.size(), 1);
        QVERIFY(!QDir(folder.filePath(QStringLiteral("missing"))).exists());
        QTest::keyClick(&window, Qt::Key_F9);
        QVERIFY(!window.isVisible());
    }

    void targetPathFollowsTheFolder()
    {
        test::DbFixture fixture;
        TForm50 window;
        child<QLineEdit>(&window, "Edit1")->setText(QStringLiteral("/srv/backups"));
        QCOMPARE(window.targetPathFor(QStringLiteral("1402/05/17"), QStringLiteral("14:32:08")),
                 QStringLiteral("/srv/backups/Backup-1402 05 17-14 32 08.sqlite"));
        child<QLineEdit>(&window, "Edit1")->setText(QStringLiteral("*.*"));
        QVERIFY(window.targetPathFor(QStringLiteral("1402/05/17"), QStringLiteral("14:32:08")).isEmpty());
    }
};

class AttendanceWindowTest : public QObject
{
    Q_OBJECT

    static int punchRows(const QString &nationalCode)
    {
        return db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"SANDOG\" WHERE \"GHRO3\" = ?"), {nationalCode}).toInt();
    }
    static void lookup(TForm141 &window, const QString &code)
    {
        auto *edit = child<QLineEdit>(&window, "Edit1");
        edit->clear();
        QTest::keyClicks(edit, code);
        QTest::keyClick(edit, Qt::Key_Return);
    }
    static bool shown(TForm141 &window, const char *name) { return !child(&window, name)->isHidden(); }

private slots:
    void punchesAtTheClock_data() { test::addEngineRows(); }
    void punchesAtTheClock()
    {
        test::DbFixture fixture(test::engineFromData());
        test::ScriptedMessages messages;
        fixClock(QDateTime(QDate(2023, 8, 8), QTime(8, 1, 2))); // 1402/05/17
        addStaff(QStringLiteral("علي"), QStringLiteral("0012345678"), QStringLiteral("1111"), QStringLiteral("0"));
        addStaff(QStringLiteral("رضا"), QStringLiteral("0087654321"), QStringLiteral("2222"), QStringLiteral("1"));
        TForm141 window;
        window.show();

        lookup(window, QStringLiteral("9999")); // nobody: nothing current
        QVERIFY(!window.currentStaff().isValid());
        QVERIFY(!shown(window, "Button6") && !shown(window, "Button7"));

        lookup(window, QStringLiteral("1111"));
        QCOMPARE(child<QLineEdit>(&window, "DBEdit1")->text(), QStringLiteral("علي"));
        QVERIFY(shown(window, "Button6") && !shown(window, "Button7"));
        click(&window, "Button6");
        QCOMPARE(punchRows(QStringLiteral("0012345678")), 1);
        QVERIFY(!shown(window, "Button6") && !shown(window, "Button7"));
        QVERIFY(child<QLineEdit>(&window, "Edit1")->text().isEmpty());
        QCOMPARE(child<QLineEdit>(&window, "DBEdit4")->text(), QStringLiteral("08:01:02"));
        QCOMPARE(child<QLineEdit>(&window, "DBEdit6")->text(), QString::fromLatin1(EntryMarker));
        QVERIFY(shown(window, "DBEdit3"));

        lookup(window, QStringLiteral("1111"));
        QVERIFY(!shown(window, "Button6") && shown(window, "Button7"));
        click(&window, "Button7");
        QVERIFY(!shown(window, "DBEdit3")); // the name is hidden after an exit
        QCOMPARE(punchRows(QStringLiteral("0012345678")), 2);

        // A night-shift entry closes the day at midnight.
        fixClock(QDateTime(QDate(2023, 8, 8), QTime(20, 0, 0)));
        lookup(window, QStringLiteral("2222"));
        QVERIFY(shown(window, "Button6") && shown(window, "Button7"));
        click(&window, "Button6");
        const QList<Punch> night = punchesOn(QStringLiteral("0087654321"), QStringLiteral("1402/05/17"));
        QCOMPARE(night.size(), 2);
        QCOMPARE(night.at(1).time, QStringLiteral("24:00:00"));
        QCOMPARE(night.at(1).marker, QString::fromLatin1(ExitMarker));

        // Punch buttons do nothing once nobody is current.
        lookup(window, QString());
        click(&window, "Button6");
        QCOMPARE(punchRows(QStringLiteral("0012345678")), 2);
        QVERIFY(messages.shown.isEmpty());
    }

    void managerPanelsNeedTheRight_data() { test::addEngineRows(); }
    void managerPanelsNeedTheRight()
    {
        test::DbFixture fixture(test::engineFromData());
        test::ScriptedMessages messages;
        setManagementAccessCode(QStringLiteral("boss-code"));
        fixClock(QDateTime(QDate(2023, 8, 8), QTime(9, 0, 0)));
        addStaff(QStringLiteral("علي"), QStringLiteral("0012345678"), QStringLiteral("1111"), QStringLiteral("0"));
        TForm141 window;
        window.show();
        QString typed = QStringLiteral("wrong");
        bool asked = false;
        TForm141::setAccessCodePrompt([&] {
            asked = true;
            return std::optional<QString>(typed);
        });

        Session::instance().signIn(QStringLiteral("5"), QStringLiteral("F"), QStringLiteral("N"), QStringLiteral("fn"),
                                   QStringLiteral("7"));
        click(&window, "Button1");
        QVERIFY(asked);
        QVERIFY(!shown(window, "Panel1") && !shown(window, "Panel2") && !shown(window, "Panel3"));
        QTest::qWait(AccessCodeRetryDelayMs + 50);
        typed = QStringLiteral("boss-code");
        click(&window, "Button1");
        QVERIFY(shown(window, "Panel1") && shown(window, "Panel2") && shown(window, "Panel3"));
        QCOMPARE(column(window.registerModel(), 0), QStringList{QStringLiteral("علي")});
        click(&window, "Button13");
        QVERIFY(!shown(window, "Panel1"));

        asked = false;
        Session::instance().signIn(QStringLiteral("1"), QStringLiteral("M"), QStringLiteral("A"), QStringLiteral("ma"),
                                   QStringLiteral("1"));
        click(&window, "Button1");
        QVERIFY(!asked);
        QVERIFY(shown(window, "Panel1"));

        // The register never shows the login code; a new row takes it from its own box.
        QCOMPARE(window.registerModel()->columnCount(), 3);
        click(&window, "RegisterInsert");
        const int r = window.registerModel()->rowCount() - 1;
        window.registerModel()->item(r, 0)->setText(QStringLiteral("مينا"));
        window.registerModel()->item(r, 1)->setText(QStringLiteral("0099999999"));
        child<QLineEdit>(&window, "Edit2")->setText(QStringLiteral("3333"));
        click(&window, "RegisterPost");
        QCOMPARE(findStaffByCode(QStringLiteral("3333")).name, QStringLiteral("مينا"));
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"SANDOG1\" WHERE \"GROH3\" = '3333'")).toInt(), 0);

        // Manual punches and the worked time of the period.
        child<QTableView>(&window, "DBGrid1")->setCurrentIndex(window.registerModel()->index(0, 0));
        QCOMPARE(window.currentStaff().name, QStringLiteral("علي"));
        auto manual = [&](const QString &date, const QString &time, const char *button) {
            auto *d = child<QLineEdit>(&window, "MaskEdit1");
            auto *t = child<QLineEdit>(&window, "MaskEdit2");
            d->clear();
            t->clear();
            QTest::keyClicks(d, date);
            QTest::keyClicks(t, time);
            click(&window, button);
        };
        manual(QStringLiteral("14020517"), QStringLiteral("0800"), "Button11"); // time incomplete: refused
        QCOMPARE(punchRows(QStringLiteral("0012345678")), 0);
        manual(QStringLiteral("14020517"), QStringLiteral("080000"), "Button11");
        manual(QStringLiteral("14020517"), QStringLiteral("163010"), "Button9");
        manual(QStringLiteral("14020518"), QStringLiteral("080000"), "Button11");
        QCOMPARE(punchRows(QStringLiteral("0012345678")), 3);
        child<QLineEdit>(&window, "Edit5")->setText(QStringLiteral("1402/05"));
        click(&window, "Button3");
        QCOMPARE(messages.shown.size(), 1); // the 18th does not pair up
        QVERIFY(messages.shown.first().contains(QStringLiteral("1402/05/18")));
        QCOMPARE(window.punchModel()->rowCount(), 1);
        manual(QStringLiteral("14020518"), QStringLiteral("100000"), "Button9");
        click(&window, "Button3");
        QCOMPARE(child<QLineEdit>(&window, "Edit12")->text(), QStringLiteral("10:30:10"));
        QCOMPARE(window.punchModel()->rowCount(), 4);

        // A punch edited in the grid is saved.
        window.punchModel()->item(0, 1)->setText(QStringLiteral("07:30:00"));
        click(&window, "Button3");
        QCOMPARE(child<QLineEdit>(&window, "Edit12")->text(), QStringLiteral("11:00:10"));

        // A login code another person holds is refused with a message; nothing is stored.
        messages.shown.clear();
        click(&window, "RegisterInsert");
        const int taken = window.registerModel()->rowCount() - 1;
        window.registerModel()->item(taken, 0)->setText(QStringLiteral("سارا"));
        child<QLineEdit>(&window, "Edit2")->setText(QStringLiteral("3333"));
        click(&window, "RegisterPost");
        QCOMPARE(messages.shown, QStringList{attendance_texts::CodeTaken});
        QCOMPARE(listStaff(QStringLiteral("3333")).size(), 1);
        QCOMPARE(findStaffByCode(QStringLiteral("3333")).name, QStringLiteral("مينا"));
        TForm141::setAccessCodePrompt({});
    }
};

class ManagementAdminTest : public QObject
{
    Q_OBJECT

    static qint64 stockedItem(const QString &name, const QString &group)
    {
        const qint64 code = test::insertItem(name);
        db::exec(QStringLiteral("UPDATE \"D\" SET \"GROHKA\" = ?, \"SUPDRU\" = 5, \"STO1\" = 1, \"STO2\" = 2, \"STO3\" = 3, "
                                "\"SUPSTO\" = 6, \"STODRU\" = 11, \"SUPPLY\" = 11 WHERE \"COD1\" = ?"),
                 {group, code});
        return code;
    }
    static double supply(qint64 code)
    {
        return db::scalar(QStringLiteral("SELECT \"SUPPLY\" FROM \"D\" WHERE \"COD1\" = ?"), {code}).toDouble();
    }
    static double store1(qint64 code)
    {
        return db::scalar(QStringLiteral("SELECT \"STO1\" FROM \"D\" WHERE \"COD1\" = ?"), {code}).toDouble();
    }

private slots:
    void init()
    {
        // The audit lists show in the report viewer the program's assembly hands over.
        windows::installOpeners();
        Session::instance().signIn(QStringLiteral("1"), QStringLiteral("F"), QStringLiteral("N"), QStringLiteral("fn"),
                                   QStringLiteral("1"));
        fixClock(QDateTime(QDate(2023, 8, 8), QTime(14, 32, 8)));
    }
    // Each row gets a fresh management window and question, on its own engine.
    void cleanup()
    {
        delete Form28();
        delete Form54();
    }

    // The user boxes: clicked into, each takes the highlight; the name boxes ask for the
    // Persian keyboard and give the English one back when left.
    void userBoxesHighlightAndSwitchTheKeyboard()
    {
        test::DbFixture fixture;
        TForm54 *window = Form54();
        window->openFromMain();
        activate(window);
        auto *family = child<QLineEdit>(window, "Edit4");
        auto *userName = child<QLineEdit>(window, "Edit3");
        const QColor rest(177, 192, 218), highlight(244, 239, 138);
        QCOMPARE(family->palette().color(QPalette::Base), rest);
        KeyboardLayout::instance().switchTo(KeyboardLayout::English);
        QTest::mouseClick(family, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), family);
        QCOMPARE(family->palette().color(QPalette::Base), highlight);
        QCOMPARE(KeyboardLayout::instance().current(), KeyboardLayout::Persian);
        QTest::mouseClick(userName, Qt::LeftButton);
        QCOMPARE(family->palette().color(QPalette::Base), rest);
        QCOMPARE(userName->palette().color(QPalette::Base), highlight);
        QCOMPARE(KeyboardLayout::instance().current(), KeyboardLayout::English);
        window->hide();
    }

    // Typing into the user boxes outside both modes starts a new user; F1 with a required box
    // empty says which, and saves once they are filled.
    void typedUserBoxesStartANewUser()
    {
        test::DbFixture fixture;
        test::ScriptedMessages messages;
        signInManager();
        TForm54 *window = Form54();
        window->openFromMain();
        activate(window);
        QVERIFY(child(window, "Button13")->isHidden());
        QTest::mouseClick(child<QLineEdit>(window, "Edit4"), Qt::LeftButton);
        QTest::keyClicks(child<QLineEdit>(window, "Edit4"), QStringLiteral("Karimi"));
        QVERIFY(!child(window, "Button13")->isHidden());
        QVERIFY(child(window, "Button2")->isHidden());
        QTest::keyClick(window, Qt::Key_F1);
        QCOMPARE(messages.told.size(), 1);
        for (const QString &caption : {QStringLiteral("کد کاربر"), QStringLiteral("کد عبور"), QStringLiteral("کدشغل کاربر")})
            QVERIFY2(messages.told.first().contains(caption), qPrintable(messages.told.first()));
        messages.told.clear();
        child<QLineEdit>(window, "Edit3")->setText(QStringLiteral("karimi"));
        child<QLineEdit>(window, "Edit2")->setText(QStringLiteral("pw"));
        child<QLineEdit>(window, "Edit1")->setText(QStringLiteral("2"));
        QTest::keyClick(window, Qt::Key_F1);
        QCOMPARE(messages.told.size(), 1);
        QVERIFY(!child(window, "Button2")->isHidden());
        QVERIFY(child<QLineEdit>(window, "Edit4")->text().isEmpty());
        window->hide();
    }

    // F6: the list is edited in place, the boxes above it (but the password) take no typing;
    // F1 says what it saved, and the signed-in user's own row renames the session at once.
    void editingUsersSaysWhatItSavedAndRenamesTheSession()
    {
        test::DbFixture fixture;
        test::ScriptedMessages messages;
        const UserChange own = registerUser({{}, QStringLiteral("F"), QStringLiteral("N"), QStringLiteral("fn"),
                                             QStringLiteral("1")}, QStringLiteral("pw"));
        QVERIFY(own.done);
        Session::instance().signIn(own.id, QStringLiteral("F"), QStringLiteral("N"), QStringLiteral("fn"), QStringLiteral("1"));
        TForm54 *window = Form54();
        window->openFromMain();
        activate(window);
        click(window, "Button11");
        for (const char *name : {"Edit1", "Edit3", "Edit4", "Edit5"})
            QVERIFY2(child<QLineEdit>(window, name)->isReadOnly(), name);
        QVERIFY(!child<QLineEdit>(window, "Edit2")->isReadOnly());
        auto *grid = child<QTableView>(window, "DBGrid1");
        // The cell as the in-place editor leaves it.
        grid->setCurrentIndex(grid->model()->index(0, 0));
        QVERIFY(grid->model()->setData(grid->model()->index(0, 0), QStringLiteral("Maryam")));
        QTest::keyClicks(child<QLineEdit>(window, "Edit2"), QStringLiteral("new-pw"));
        grid->setCurrentIndex(grid->model()->index(0, 0));
        click(window, "Button12");
        QCOMPARE(messages.told, QStringList{userEditedText({own.id, QStringLiteral("Maryam"), QStringLiteral("N"),
                                                            QStringLiteral("fn"), QStringLiteral("1")}, true)});
        QCOMPARE(Session::instance().operatorKey(), QStringLiteral("Maryam N"));
        QCOMPARE(Session::instance().jobCode(), QStringLiteral("1"));
        // Another user's row leaves the session as it is.
        Session::instance().userEdited(QStringLiteral("999"), QStringLiteral("X"), QStringLiteral("Y"));
        QCOMPARE(Session::instance().operatorKey(), QStringLiteral("Maryam N"));
        click(window, "Button5");
        QVERIFY(!child<QLineEdit>(window, "Edit4")->isReadOnly());
        window->hide();
        signInManager();
    }

    void zeroingAsksFirst_data() { test::addEngineRows(); }
    void zeroingAsksFirst()
    {
        test::DbFixture fixture(test::engineFromData());
        test::ScriptedMessages messages;
        const qint64 drug = stockedItem(QStringLiteral("A"), zeroingGroup(ZeroingScope::Drugs));
        const qint64 cosmetic = stockedItem(QStringLiteral("B"), zeroingGroup(ZeroingScope::Cosmetics));
        TForm54 *window = Form54();
        window->show();
        click(window, "Button27");
        QVERIFY(!child(window, "Panel4")->isHidden());
        QVERIFY(child(window, "Button2")->isHidden());
        QVERIFY(child<QRadioButton>(window, "RadioButton1")->isChecked());

        child<QRadioButton>(window, "RadioButton2")->setChecked(true);
        click(window, "Button15");
        QVERIFY(Form28()->isVisible());
        QVERIFY(!window->isEnabled());
        click(Form28(), "BitBtn2"); // no
        QVERIFY(window->isEnabled());
        QVERIFY(!Form28()->isVisible());
        QCOMPARE(supply(drug), 11.0);
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"APRIN12\"")).toInt(), 0);

        click(window, "Button15");
        click(Form28(), "BitBtn1"); // yes: the drugs only
        QVERIFY(window->isEnabled());
        QCOMPARE(supply(drug), 0.0);
        QCOMPARE(supply(cosmetic), 11.0);
        auto *log = window->findChild<QTableView *>(QStringLiteral("DBGrid2"));
        QCOMPARE(log->model()->rowCount(), 1);
        QCOMPARE(log->model()->index(0, 0).data().toString(), QStringLiteral("F  N"));
        QCOMPARE(log->model()->index(0, 1).data().toString(), QStringLiteral("1402/05/17"));
        QCOMPARE(log->model()->index(0, 2).data().toString(), QStringLiteral("14:32:08"));

        child<QRadioButton>(window, "RadioButton1")->setChecked(true);
        click(window, "Button15");
        click(Form28(), "Button2"); // the corner button: stores only
        QCOMPARE(store1(cosmetic), 0.0);
        QCOMPARE(supply(cosmetic), 5.0); // totals follow the counters
        QCOMPARE(log->model()->rowCount(), 2);
        QVERIFY(messages.shown.isEmpty());

        click(window, "Button26");
        QVERIFY(child(window, "Panel4")->isHidden());
        QVERIFY(!child(window, "Button2")->isHidden());
    }

    void maintenanceAndAudits()
    {
        test::DbFixture fixture;
        test::ScriptedMessages messages;
        const qint64 empty = test::insertItem(QStringLiteral("E"));
        TForm54 *window = Form54();
        window->show();
        click(window, "Button16");
        auto *code = child<QLineEdit>(window, "Edit8");
        auto *button = child<QPushButton>(window, "Button23");
        QVERIFY(!button->isEnabled());
        // The code is checked on Enter, not while it is typed; a keystroke locks again.
        code->setFocus();
        QTest::keyClicks(code, QStringLiteral("6284k"));
        QVERIFY(!button->isEnabled());
        QTest::keyClick(code, Qt::Key_Return);
        QVERIFY(button->isEnabled());
        QTest::keyClick(code, Qt::Key_X);
        QVERIFY(!button->isEnabled());
        QTest::keyClick(code, Qt::Key_Backspace);
        QTest::keyClick(code, Qt::Key_Return);
        QVERIFY(button->isEnabled());
        click(window, "Button23");
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"USABLE\" FROM \"D\" WHERE \"COD1\" = ?"), {empty}).toString(),
                 QStringLiteral("ندارد"));

        // A reception audit has no report: a message, no other report instead.
        for (const char *name : {"Button24", "Button28", "Button25"}) {
            messages.shown.clear();
            click(window, name);
            QCOMPARE(messages.shown, QStringList{reporting::noReportMessage()});
            QVERIFY(child<QLineEdit>(window, "Edit7")->text().isEmpty());
        }
    }

    void workGroupRegistration_data() { test::addEngineRows(); }
    void workGroupRegistration()
    {
        test::DbFixture fixture(test::engineFromData());
        test::ScriptedMessages messages;
        db::exec(QStringLiteral("INSERT INTO \"ppezeshk\" (\"NAMEPZ\", \"NAMEPZB\", \"GROHKAR\", \"NEZAMPEZESHKI\") "
                                "VALUES ('A', 'B', 'G1', '123'), ('C', 'D', 'G2', '-')"));
        db::exec(QStringLiteral("INSERT INTO \"u\" (\"family\", \"name\", \"username\", \"user_type\") VALUES ('F', 'N', 'fn', '1')"));

        Settings::setValue(QStringLiteral("site/siteMode"), false);
        Session::instance().loadInstallationSettings();
        TForm54 *window = Form54();
        window->openFromMain();
        QVERIFY(child(window, "Button30")->isHidden());
        window->Button30Click(); // no clinic: nothing happens
        QVERIFY(child(window, "Panel6")->isHidden());

        Settings::setValue(QStringLiteral("site/siteMode"), true);
        Session::instance().loadInstallationSettings();
        window->openFromMain();
        click(window, "Button16");
        QVERIFY(!child(window, "Button30")->isHidden());
        click(window, "Button30");
        QVERIFY(child(window, "Panel6")->isVisible()); // inside the window, reachable
        QCOMPARE(child<QLineEdit>(window, "DBEdit1")->text(), QStringLiteral("A"));
        click(window, "Button32");
        click(window, "Button32"); // the same doctor twice is allowed
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"pgroh\" WHERE \"name\" = 'A' AND \"nameb\" = 'B' "
                                           "AND \"grohkari\" = 'G1' AND \"cod1\" = '123'")).toInt(), 2);
        click(window, "DoctorNext");
        QCOMPARE(child<QLineEdit>(window, "DBEdit4")->text(), QStringLiteral("-"));
        click(window, "Button32"); // council number "-": refused
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"pgroh\"")).toInt(), 2);
        QCOMPARE(window->findChild<QTableView *>(QStringLiteral("DBGrid3"))->model()->rowCount(), 2);
        window->back();
        QVERIFY(child(window, "Panel6")->isHidden());
        // Each registration says what it added, the refusal what is missing.
        const QString added = workGroupMemberAddedText({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("G1"),
                                                        QStringLiteral("123")});
        QCOMPARE(messages.shown, (QStringList{added, added, DoctorWithoutCouncilNumber}));
        Settings::setValue(QStringLiteral("site/siteMode"), false);
        Session::instance().loadInstallationSettings();
    }
};

class CashierScreenTest : public QObject
{
    Q_OBJECT
private slots:
    void showsDateOperatorAndClock()
    {
        test::DbFixture fixture;
        Session::instance().signIn(QStringLiteral("3"), QStringLiteral("Karimi"), QStringLiteral("Sara"),
                                   QStringLiteral("ks"), QStringLiteral("3"));
        QDateTime now(QDate(2023, 8, 8), QTime(10, 0, 0));
        Session::instance().setNowFunction([&now] { return now; });
        Session::instance().refreshDate();
        TForm133 window;
        window.openFromMain();
        QCOMPARE(child<QLineEdit>(&window, "MaskEdit1")->text(), QStringLiteral("1402/05/17"));
        QCOMPARE(child<QLineEdit>(&window, "Edit1")->text(), QStringLiteral("Karimi Sara"));
        QCOMPARE(child<QLineEdit>(&window, "Edit2")->text(), QStringLiteral("10:00:00"));
        now = now.addSecs(1);
        QTRY_COMPARE_WITH_TIMEOUT(child<QLineEdit>(&window, "Edit2")->text(), QStringLiteral("10:00:01"), 3000);
        click(&window, "Button1");
        QVERIFY(!window.isVisible());
        Session::instance().setNowFunction([] { return QDateTime::currentDateTime(); });
    }
};

// The list of the last price changes: a read that fails is told, not shown as an empty list.
class PriceNoticeWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void failedReadIsTold()
    {
        test::DbFixture fixture;
        test::ScriptedMessages messages;
        TForm130 window;
        window.show();
        db::exec(QStringLiteral("INSERT INTO \"momo\" (\"Field1\", \"Field2\", \"Field6\") VALUES ('123', 'X', '9000')"));
        click(&window, "Button4");
        auto *grid = child<QTableView>(&window, "DBGrid1");
        QVERIFY(grid->isVisible());
        QCOMPARE(grid->model()->index(0, 5).data().toString(), QStringLiteral("9000"));
        click(&window, "Button5");
        QVERIFY(!grid->isVisible());

        db::exec(QStringLiteral("DROP TABLE \"momo\""));
        click(&window, "Button4");
        QCOMPARE(messages.shown.size(), 1);
        QVERIFY(!grid->isVisible());
        QCOMPARE(grid->model()->rowCount(), 0);
    }
};

TARVAN_TEST(PhoneBookWindowTest)
TARVAN_TEST(BackupWindowTest)
TARVAN_TEST(AttendanceWindowTest)
TARVAN_TEST(ManagementAdminTest)
TARVAN_TEST(CashierScreenTest)
TARVAN_TEST(PriceNoticeWindowTest)

} // namespace admin_windows_test
} // namespace

#include "admin_windows_test.moc"
