// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/database.h"
#include "db/schema.h"
#include "db/signin_lock.h"
#include "db_fixture.h"
#include "platform/keyboard_layout.h"
#include "platform/settings.h"
#include "shell/job_rights.h"
#include "shell/management_options.h"
#include "shell/messages.h"
#include "shell/options.h"
#include "shell/password_hash.h"
#include "shell/session.h"
#include "shell/users.h"
#include "shell/windows/login_window.h"
#include "shell/windows/main_window.h"
#include "shell/windows/management_window.h"
#include "test_registry.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <cstdio>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace login_test {

using namespace tarvan;
using tarvan::test::DbFixture;


QString addUser(const QString &userName, const QString &password, const QString &jobCode,
                const QString &family = QStringLiteral("Karimi"), const QString &name = QString())
{
    UserRow row;
    row.family = family;
    row.name = name.isEmpty() ? userName + QStringLiteral("-n") : name;
    row.userName = userName;
    row.jobCode = jobCode;
    const UserChange change = registerUser(row, password);
    if (!change.done)
        qWarning("registration refused: %s", qPrintable(change.message));
    return change.id;
}

QSet<QString> names(std::initializer_list<const char *> list)
{
    QSet<QString> s;
    for (const char *n : list)
        s << QString::fromLatin1(n);
    return s;
}

// Frees the sign-in lock while the test's database still exists.
struct SignOutAtEnd {
    ~SignOutAtEnd() { db::SignInLock::release(); }
};

const QString WrongLoginText = QStringLiteral("نام کاربر يا کدعبورصحيح نمي باشد.");

class LoginTest : public QObject
{
    Q_OBJECT

private slots:
    // The main window made here goes with this test class, so later tests make their own.
    void cleanupTestCase() { delete Form1(); }

    void cleanup()
    {
        Session::instance().resetLogin();
        Messages::setHandler({});
    }

    void jobRights_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QSet<QString>>("enabled");
        const QSet<QString> exit = names({"StaticText12", "Button11"});
        QTest::newRow("1 management") << "1" << rightsControlledEntries();
        QTest::newRow("2") << "2" << (exit | names({"StaticText6", "Button6", "StaticText10", "Button4", "Button22"}));
        QTest::newRow("8 hospital")
            << "8" << (exit | names({"StaticText7", "Button7", "StaticText2", "Button2", "StaticText3", "Button3",
                                     "StaticText5", "Button5", "StaticText9", "Button8", "StaticText8", "Button9",
                                     "StaticText13", "Button37", "StaticText1", "Button1", "StaticText10", "Button4",
                                     "Button22"}));
        QTest::newRow("4 cashier") << "4" << (exit | names({"StaticText9", "Button8", "StaticText10", "Button4", "Button22"}));
        QTest::newRow("10 finance")
            << "10" << (exit | names({"StaticText8", "Button9", "StaticText10", "Button4", "StaticText11", "Button13", "Button22"}));
        QTest::newRow("19") << "19" << (exit | names({"StaticText10", "Button4", "Button14", "Button20"}));
        QTest::newRow("20 monitor") << "20" << (exit | names({"Button22"}));
        QTest::newRow("22 groups")
            << "22" << (exit | names({"StaticText10", "Button4", "Button14", "Button25", "Button26", "Button27", "Button28"}));
        QTest::newRow("25") << "25"
                            << (exit | names({"StaticText6", "Button6", "StaticText1", "Button1", "StaticText10", "Button4", "Button22"}));
        QTest::newRow("26") << "26" << (exit | names({"StaticText10", "Button4", "Button24"}));
        // Unknown codes open nothing but the exit.
        QTest::newRow("empty") << "" << exit;
        QTest::newRow("01") << "01" << exit;
        QTest::newRow("blank 1") << " 1" << exit;
        QTest::newRow("27") << "27" << exit;
    }
    void jobRights()
    {
        QFETCH(QString, code);
        QFETCH(QSet<QString>, enabled);
        const JobRights rights = rightsForJobCode(code);
        QCOMPARE(rights.enabledEntries, enabled);
        QVERIFY(rightsControlledEntries().contains(rights.enabledEntries));
        QCOMPARE(rights.known, rights.message.isEmpty());
        QCOMPARE(rights.known, code != QLatin1String("") && code.toInt() >= 1 && code.toInt() <= 26 && !code.startsWith(QLatin1Char('0')) && !code.startsWith(QLatin1Char(' ')));
    }

    void onlyManagementKeepsF7()
    {
        for (const auto &[code, title] : jobTitles())
            QCOMPARE(rightsForJobCode(code).enabledEntries.contains(QStringLiteral("StaticText4")), code == QLatin1String("1"));
        QCOMPARE(jobTitles().size(), 26);
    }

    void signInCountsFailuresAndTakesIdFromTheVerifiedRow_data() { test::addEngineRows(); }
    void signInCountsFailuresAndTakesIdFromTheVerifiedRow()
    {
        DbFixture fixture(test::engineFromData());
        SignOutAtEnd signOut;
        addUser(QStringLiteral("other"), QStringLiteral("x"), QStringLiteral("1"));
        const QString id = addUser(QStringLiteral("Ahmadi"), QStringLiteral("p'ass"), QStringLiteral("4"),
                                   QStringLiteral("Ahmadi F"), QStringLiteral("Ali"));
        const QString stored = db::scalar(QStringLiteral("SELECT \"password\" FROM \"u\" WHERE \"id\" = ?"),
                                          {id.toLongLong()}).toString();
        QVERIFY(looksHashed(stored));
        QVERIFY(!stored.contains(QStringLiteral("p'ass")));

        SignIn signIn;
        QCOMPARE(signIn.attempt(QString(), QStringLiteral("x")).status, SignInStatus::EmptyUserName);
        QCOMPARE(signIn.attempt(QStringLiteral("Ahmadi"), QString()).status, SignInStatus::EmptyPassword);
        QCOMPARE(signIn.failures(), 0);
        // Another user's password does not open this name.
        SignInResult r = signIn.attempt(QStringLiteral("Ahmadi"), QStringLiteral("x"));
        QCOMPARE(r.status, SignInStatus::Wrong);
        QCOMPARE(r.message, WrongLoginText);
        QCOMPARE(signIn.attempt(QStringLiteral("nobody"), QStringLiteral("x")).status, SignInStatus::Wrong);
        QCOMPARE(signIn.failures(), 2);

        r = signIn.attempt(QStringLiteral("aHMADI"), QStringLiteral("p'ass"));
        QCOMPARE(r.status, SignInStatus::SignedIn);
        QCOMPARE(signIn.failures(), 0);
        QCOMPARE(r.user.id, id);
        QCOMPARE(r.user.userName, QStringLiteral("Ahmadi")); // the stored spelling
        QCOMPARE(r.user.family, QStringLiteral("Ahmadi F"));
        QCOMPARE(r.user.name, QStringLiteral("Ali"));
        QCOMPARE(r.user.jobCode, QStringLiteral("4"));
        QVERIFY(r.rights.known);
        QCOMPARE(db::SignInLock::heldUserName(), QStringLiteral("Ahmadi"));

        for (int i = 1; i <= 2; ++i)
            QCOMPARE(signIn.attempt(QStringLiteral("Ahmadi"), QStringLiteral("bad")).status, SignInStatus::Wrong);
        QCOMPARE(signIn.attempt(QStringLiteral("Ahmadi"), QStringLiteral("bad")).status, SignInStatus::WrongThirdTime);
    }

    void unknownJobCodeSignsInWithOnlyTheExit()
    {
        DbFixture fixture;
        SignOutAtEnd signOut;
        addUser(QStringLiteral("odd"), QStringLiteral("pw"), QStringLiteral("01"));
        SignIn signIn;
        const SignInResult r = signIn.attempt(QStringLiteral("odd"), QStringLiteral("pw"));
        QCOMPARE(r.status, SignInStatus::SignedIn);
        QVERIFY(!r.rights.known);
        QVERIFY(!r.message.isEmpty());
        QCOMPARE(r.rights.enabledEntries, names({"StaticText12", "Button11"}));
    }

    void secondSessionUnderOneNameRefused_data() { test::addEngineRows(); }
    void secondSessionUnderOneNameRefused()
    {
        DbFixture fixture(test::engineFromData());
        SignOutAtEnd signOut;
        addUser(QStringLiteral("Ahmadi"), QStringLiteral("pw"), QStringLiteral("2"));
        QProcess other;
        other.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        other.start(QCoreApplication::applicationFilePath(),
                    QStringList{QStringLiteral("--child"), QStringLiteral("hold-signin")} + fixture.childArguments()
                        + QStringList{QStringLiteral("ahmadi")});
        QVERIFY(other.waitForReadyRead(30000));
        QCOMPARE(other.readLine().trimmed(), QByteArray("signed-in"));

        SignIn signIn;
        const SignInResult r = signIn.attempt(QStringLiteral("Ahmadi"), QStringLiteral("pw"));
        QCOMPARE(r.status, SignInStatus::AlreadySignedIn);
        QVERIFY(!r.message.isEmpty());
        QVERIFY(r.user.id.isEmpty());
        QCOMPARE(signIn.failures(), 0); // a refused session is no wrong password
        other.kill();
        QVERIFY(other.waitForFinished(10000));
    }

    void registrationAndEditRefusals_data() { test::addEngineRows(); }
    void registrationAndEditRefusals()
    {
        DbFixture fixture(test::engineFromData());
        SignOutAtEnd signOut;
        const QString first = addUser(QStringLiteral("ahmadi"), QStringLiteral("pw"), QStringLiteral("1"),
                                      QStringLiteral("Ahmadi"), QStringLiteral("Ali"));
        UserRow row{QString(), QStringLiteral("Rezaei"), QStringLiteral("Reza"), QStringLiteral("rezaei"), QStringLiteral("2")};
        // Required boxes: refused, the empty ones named by their captions.
        UserRow noCode = row;
        noCode.userName.clear();
        UserRow noJob = row;
        noJob.jobCode.clear();
        const std::pair<UserChange, QString> refusals[] = {
            {registerUser(noCode, QStringLiteral("pw2")), QStringLiteral("کد کاربر")},
            {registerUser(noJob, QStringLiteral("pw2")), QStringLiteral("کدشغل کاربر")},
            {registerUser(row, QString()), QStringLiteral("کد عبور")},
        };
        for (const auto &[c, caption] : refusals) {
            QVERIFY(!c.done);
            QVERIFY2(c.message.contains(caption) && c.message.contains(QStringLiteral("ثبت نشد")), qPrintable(c.message));
        }
        QVERIFY(!refusals[0].first.message.contains(QStringLiteral("کدشغل")));
        // Same user name in other letter case, or same first name: refused with the message.
        UserRow clash = row;
        clash.userName = QStringLiteral("AHMADI");
        UserChange c = registerUser(clash, QStringLiteral("pw2"));
        QVERIFY(!c.done);
        QVERIFY(c.message.startsWith(QStringLiteral("نام يا نام خانوادگي")));
        clash = row;
        clash.name = QStringLiteral("Ali");
        QVERIFY(!registerUser(clash, QStringLiteral("pw2")).done);
        // Another user's password is no reason to refuse (it would tell whose it is).
        const UserChange added = registerUser(row, QStringLiteral("pw"));
        QVERIFY(added.done);
        QCOMPARE(listUsers().size(), 2);

        // Edits pass the same checks, the row itself excepted.
        UserRow edit = listUsers().at(1);
        edit.userName = QStringLiteral("Ahmadi");
        QVERIFY(!updateUser(edit).done);
        edit = listUsers().at(1);
        edit.jobCode = QStringLiteral("5");
        QVERIFY(updateUser(edit).done);
        QCOMPARE(listUsers().at(1).jobCode, QStringLiteral("5"));

        // The signed-in user stays.
        UserChange d = deleteUser(first, first);
        QVERIFY(!d.done);
        QVERIFY(!d.message.isEmpty());
        QVERIFY(deleteUser(added.id, first).done);
        QCOMPARE(listUsers().size(), 1);
    }

    void passwordChangeNeedsTheCurrentPassword()
    {
        DbFixture fixture;
        SignOutAtEnd signOut;
        addUser(QStringLiteral("ahmadi"), QStringLiteral("old"), QStringLiteral("2"));
        QVERIFY(!changePassword(QStringLiteral("ahmadi"), QStringLiteral("wrong"), QStringLiteral("new")).done);
        QVERIFY(!changePassword(QStringLiteral("ahmadi"), QStringLiteral("old"), QString()).done);
        QVERIFY(changePassword(QStringLiteral("ahmadi"), QStringLiteral("old"), QStringLiteral("new")).done);
        SignIn signIn;
        QCOMPARE(signIn.attempt(QStringLiteral("ahmadi"), QStringLiteral("old")).status, SignInStatus::Wrong);
        QCOMPARE(signIn.attempt(QStringLiteral("ahmadi"), QStringLiteral("new")).status, SignInStatus::SignedIn);
    }

    void optionBoxesFollowTheLoadRule_data() { test::addEngineRows(); }
    void optionBoxesFollowTheLoadRule()
    {
        DbFixture fixture(test::engineFromData());
        SignOutAtEnd signOut;
        db::exec(QStringLiteral("UPDATE \"APRIN1\" SET \"NK\" = 'True', \"N\" = 'true', \"NB\" = NULL"));
        db::exec(QStringLiteral("UPDATE \"AP\" SET \"NUMEPE\" = 'true'"));
        db::exec(QStringLiteral("DELETE FROM \"APRIN10\""));
        TForm54 window;
        window.loadOptions();
        auto box = [&](const char *n) { return window.findChild<QCheckBox *>(QString::fromLatin1(n)); };
        QVERIFY(box("CheckBox1")->isChecked());
        QVERIFY(!box("CheckBox2")->isChecked()); // empty table
        QVERIFY(!box("CheckBox5")->isChecked()); // "True" is not "true"
        QVERIFY(box("CheckBox6")->isChecked());
        QVERIFY(!box("CheckBox7")->isChecked());
        // Loading wrote nothing.
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"NK\" FROM \"APRIN1\"")).toString(), QStringLiteral("True"));
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"APRIN10\"")).toInt(), 0);

        box("CheckBox2")->setChecked(true); // creates the row
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"OPRATO\" FROM \"APRIN10\"")).toString(), QStringLiteral("true"));
        box("CheckBox5")->setChecked(true);
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"NK\" FROM \"APRIN1\"")).toString(), QStringLiteral("true"));
        box("CheckBox6")->setChecked(false);
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"N\" FROM \"APRIN1\"")).toString(), QStringLiteral("false"));
        QVERIFY(Options::instance().isSet(QStringLiteral("APRIN1"), QStringLiteral("NK")));
    }

    void loginWindowDrivenByControlNames()
    {
        DbFixture fixture;
        SignOutAtEnd signOut;
        addUser(QStringLiteral("ahmadi"), QStringLiteral("pw"), QStringLiteral("20"), QStringLiteral("Ahmadi"),
                QStringLiteral("Ali"));
        QStringList told;
        Messages::setHandler([&](const Messages::Request &r) { told << r.text; return true; });

        TForm8 login;
        login.show();
        auto edit = [&](const char *n) { return login.findChild<QLineEdit *>(QString::fromLatin1(n)); };
        auto button = [&](const char *n) { return login.findChild<QPushButton *>(QString::fromLatin1(n)); };
        QVERIFY(!button("Button3")->isEnabled());
        QCOMPARE(edit("Edit2")->echoMode(), QLineEdit::Password);

        QTest::mouseClick(button("Button1"), Qt::LeftButton); // empty name: nothing told
        QVERIFY(told.isEmpty());
        edit("Edit1")->setText(QStringLiteral("ahmadi"));
        edit("Edit2")->setText(QStringLiteral("bad"));
        QTest::mouseClick(button("Button1"), Qt::LeftButton);
        QCOMPARE(told, QStringList{WrongLoginText});
        QCOMPARE(login.failedAttempts(), 1);
        QCOMPARE(edit("Edit1")->text(), QStringLiteral("ahmadi")); // the typed texts stay

        edit("Edit2")->setText(QStringLiteral("pw"));
        QTest::keyClick(edit("Edit2"), Qt::Key_Return);
        QCOMPARE(told.size(), 1);
        QVERIFY(!login.isVisible());
        QCOMPARE(Session::instance().operatorKey(), QStringLiteral("Ahmadi Ali"));
        QCOMPARE(Session::instance().jobCode(), QStringLiteral("20"));
        QVERIFY(!Session::instance().userId().isEmpty());
        QVERIFY(Form1()->isVisible());
        // Code 20 leaves the main window only its exit among the menu entries.
        QVERIFY(!Form1()->findChild<QWidget *>(QStringLiteral("StaticText10"))->isEnabled());
        QVERIFY(!Form1()->findChild<QWidget *>(QStringLiteral("Button10"))->isEnabled());
        QVERIFY(Form1()->findChild<QWidget *>(QStringLiteral("StaticText12"))->isEnabled());
        Form1()->hide();
    }

    // The three spare department buttons of the clinic panel are on for the manager and off
    // for every other job code, as the other department buttons; clicked, they do nothing.
    void spareDepartmentButtonsFollowTheJobCode_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("1 manager") << "1" << true;
        QTest::newRow("20 monitor") << "20" << false;
        QTest::newRow("22 groups") << "22" << false;
    }
    void spareDepartmentButtonsFollowTheJobCode()
    {
        QFETCH(QString, code);
        QFETCH(bool, enabled);
        DbFixture fixture;
        SignOutAtEnd signOut;
        Settings::setValue(QStringLiteral("site/siteMode"), true);
        Session::instance().loadInstallationSettings();
        addUser(QStringLiteral("ahmadi"), QStringLiteral("pw"), code, QStringLiteral("Ahmadi"), QStringLiteral("Ali"));
        QStringList told;
        Messages::setHandler([&](const Messages::Request &r) { told << r.text; return true; });

        TForm8 login;
        login.show();
        login.findChild<QLineEdit *>(QStringLiteral("Edit1"))->setText(QStringLiteral("ahmadi"));
        auto *password = login.findChild<QLineEdit *>(QStringLiteral("Edit2"));
        password->setText(QStringLiteral("pw"));
        QTest::keyClick(password, Qt::Key_Return);
        QVERIFY(!login.isVisible());
        QVERIFY(Form1()->isVisible());
        QVERIFY(!Form1()->findChild<QWidget *>(QStringLiteral("Panel3"))->isHidden());
        for (const char *name : {"Button29", "Button30", "Button31"}) {
            auto *button = Form1()->findChild<QPushButton *>(QLatin1String(name));
            QVERIFY2(!button->isHidden(), name);
            QVERIFY2(button->isEnabled() == enabled, name);
            const QWidgetList before = QApplication::topLevelWidgets();
            QTest::mouseClick(button, Qt::LeftButton);
            QCOMPARE(QApplication::topLevelWidgets(), before);
        }
        // The other department buttons are set by the same code.
        QCOMPARE(Form1()->findChild<QPushButton *>(QStringLiteral("Button25"))->isEnabled(), code != QLatin1String("20"));
        QVERIFY(told.isEmpty());
        Form1()->hide();
        Settings::setValue(QStringLiteral("site/siteMode"), false);
        Session::instance().loadInstallationSettings();
    }

    // Typing a user name and a password: the keys move the focus, each box asks for the
    // Latin keyboard and shows the entry highlight only while it has the focus.
    void boxesSwitchTheKeyboardAndHighlight()
    {
        DbFixture fixture;
        TForm8 login;
        login.show();
        login.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&login));
        auto *name = login.findChild<QLineEdit *>(QStringLiteral("Edit1"));
        auto *password = login.findChild<QLineEdit *>(QStringLiteral("Edit2"));
        const QColor own = password->palette().color(QPalette::Base);
        const QColor highlight(244, 239, 138);
        KeyboardLayout::instance().switchTo(KeyboardLayout::Persian);
        KeyboardLayout::instance().clearHistory();

        QTRY_COMPARE(QApplication::focusWidget(), name);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("ahmadi"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), password);
        QCOMPARE(password->palette().color(QPalette::Base), highlight);
        QCOMPARE(name->palette().color(QPalette::Base), own);
        QCOMPARE(KeyboardLayout::instance().current(), KeyboardLayout::English);
        QVERIFY(KeyboardLayout::instance().requestedHistory().contains(KeyboardLayout::English));

        QTest::mouseClick(name, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), name);
        QCOMPARE(name->palette().color(QPalette::Base), highlight);
        QCOMPARE(password->palette().color(QPalette::Base), own);
        login.hide();
    }

    void thirdFailureEndsTheProgram()
    {
        DbFixture fixture;
        SignOutAtEnd signOut;
        addUser(QStringLiteral("ahmadi"), QStringLiteral("pw"), QStringLiteral("1"));
        int messages = 0;
        Messages::setHandler([&](const Messages::Request &) { ++messages; return true; });
        TForm8 login;
        login.show();
        login.findChild<QLineEdit *>(QStringLiteral("Edit1"))->setText(QStringLiteral("ahmadi"));
        login.findChild<QLineEdit *>(QStringLiteral("Edit2"))->setText(QStringLiteral("bad"));
        login.Button1Click();
        login.Button1Click();
        QVERIFY(login.isVisible());
        login.Button1Click();
        QCOMPARE(messages, 3);
        QVERIFY(!login.isVisible());
        QVERIFY(!Form1()->isVisible());
        QVERIFY(Session::instance().userId().isEmpty());
    }

    void firstStartRegistersTheManager()
    {
        DbFixture fixture;
        SignOutAtEnd signOut;
        QStringList told;
        Messages::setHandler([&](const Messages::Request &r) {
            told << r.text;
            return true;
        });
        TForm8 login;
        login.show();
        login.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&login));
        auto edit = [&](const char *name) { return login.findChild<QLineEdit *>(QLatin1String(name)); };
        // A fresh database asks for the manager's names too.
        QVERIFY(edit("Edit3")->isVisible() && edit("Edit4")->isVisible());
        QTest::keyClicks(edit("Edit1"), QStringLiteral("admin"));
        QTest::keyClick(edit("Edit1"), Qt::Key_Return);
        QTest::keyClicks(edit("Edit2"), QStringLiteral("secret"));
        QTest::keyClick(edit("Edit2"), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), edit("Edit3")); // Enter goes on to the names
        QVERIFY(told.isEmpty());
        // Without them the registration says why and registers nobody.
        edit("Edit3")->setText(QStringLiteral("Maryam"));
        login.Button1Click();
        QCOMPARE(told.size(), 1);
        QVERIFY(listUsers().isEmpty());
        QCOMPARE(QApplication::focusWidget(), edit("Edit4"));
        QTest::keyClicks(edit("Edit4"), QStringLiteral("Ahmadi"));
        QTest::keyClick(edit("Edit4"), Qt::Key_Return);
        QCOMPARE(Session::instance().jobCode(), QStringLiteral("1"));
        QCOMPARE(listUsers().size(), 1);
        // The first session's operator is named from the start.
        QCOMPARE(Session::instance().operatorKey(), QStringLiteral("Maryam Ahmadi"));
        QCOMPARE(listUsers().first().family, QStringLiteral("Maryam"));
        Form1()->hide();
    }

    void lastManagerCannotBeDeletedOrDemoted_data() { test::addEngineRows(); }
    void lastManagerCannotBeDeletedOrDemoted()
    {
        DbFixture fixture(test::engineFromData());
        const QString a = addUser(QStringLiteral("a"), QStringLiteral("pw"), QStringLiteral("1"));
        const QString b = addUser(QStringLiteral("b"), QStringLiteral("pw"), QStringLiteral("1"));
        const QString c = addUser(QStringLiteral("c"), QStringLiteral("pw"), QStringLiteral("2"));
        auto row = [](const QString &id) {
            for (const UserRow &r : listUsers())
                if (r.id == id)
                    return r;
            return UserRow();
        };
        QVERIFY(deleteUser(b, a).done); // one of two managers may go
        UserChange refused = deleteUser(a, c);
        QVERIFY(!refused.done);
        QVERIFY(refused.message.contains(QStringLiteral("1")));
        UserRow demoted = row(a);
        demoted.jobCode = QStringLiteral("5");
        QVERIFY(!updateUser(demoted).done);
        QCOMPARE(row(a).jobCode, QStringLiteral("1"));
        // Once another user is a manager the first may change or go.
        UserRow promoted = row(c);
        promoted.jobCode = QStringLiteral("1");
        QVERIFY(updateUser(promoted).done);
        QVERIFY(updateUser(demoted).done);
        QVERIFY(deleteUser(a, c).done);
        QCOMPARE(listUsers().size(), 1);
    }

    void emptiedUserTableOffersNoRegistration_data() { test::addEngineRows(); }
    void emptiedUserTableOffersNoRegistration()
    {
        DbFixture fixture(test::engineFromData());
        SignOutAtEnd signOut;
        QVERIFY(firstStartPending());
        QVERIFY(registerFirstManager(QStringLiteral("admin"), QStringLiteral("secret")).done);
        QVERIFY(!firstStartPending());
        const UserChange second = registerFirstManager(QStringLiteral("other"), QStringLiteral("secret"));
        QVERIFY(!second.done);
        QVERIFY(!second.message.isEmpty());

        // However the table was emptied, the login only refuses the typed name.
        db::exec(QStringLiteral("DELETE FROM \"u\""));
        QVERIFY(!firstStartPending());
        QStringList told;
        Messages::setHandler([&](const Messages::Request &r) { told << r.text; return true; });
        TForm8 login;
        login.show();
        login.findChild<QLineEdit *>(QStringLiteral("Edit1"))->setText(QStringLiteral("intruder"));
        login.findChild<QLineEdit *>(QStringLiteral("Edit2"))->setText(QStringLiteral("pw"));
        QTest::mouseClick(login.findChild<QPushButton *>(QStringLiteral("Button1")), Qt::LeftButton);
        QCOMPARE(told, QStringList{WrongLoginText});
        QVERIFY(listUsers().isEmpty());
        QVERIFY(Session::instance().userId().isEmpty());
    }

    void signInClosesTheFirstStartOfAnOlderDatabase()
    {
        // Users that came with the database (not through the first registration) sign in;
        // from then on an emptied table is no first start either.
        DbFixture fixture;
        SignOutAtEnd signOut;
        addUser(QStringLiteral("ahmadi"), QStringLiteral("pw"), QStringLiteral("1"));
        QVERIFY(db::hasDatabaseMark(QString::fromLatin1(db::FirstStartMark)));
        QVERIFY(!firstStartPending());
        SignIn signIn;
        QCOMPARE(signIn.attempt(QStringLiteral("ahmadi"), QStringLiteral("pw")).status, SignInStatus::SignedIn);
        db::exec(QStringLiteral("DELETE FROM \"u\""));
        QVERIFY(!firstStartPending());
    }

    void userNamesAreFolded_data() { test::addEngineRows(); }
    void userNamesAreFolded()
    {
        DbFixture fixture(test::engineFromData());
        SignOutAtEnd signOut;
        // Registered with the Persian yeh, stored with the Arabic one, found typed either way.
        addUser(QStringLiteral("علی"), QStringLiteral("pw"), QStringLiteral("1"));
        QCOMPARE(listUsers().first().userName, QStringLiteral("علي"));
        UserRow clash{QString(), QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("علي"), QStringLiteral("2")};
        QVERIFY(!registerUser(clash, QStringLiteral("pw")).done);
        SignIn signIn;
        QCOMPARE(signIn.attempt(QStringLiteral("علی"), QStringLiteral("pw")).status, SignInStatus::SignedIn);
        QVERIFY(changePassword(QStringLiteral("علی"), QStringLiteral("pw"), QStringLiteral("pw2")).done);
    }

    void wrongSignInsDelayTheNameAcrossRuns_data() { test::addEngineRows(); }
    void wrongSignInsDelayTheNameAcrossRuns()
    {
        DbFixture fixture(test::engineFromData());
        SignOutAtEnd signOut;
        addUser(QStringLiteral("علي"), QStringLiteral("pw"), QStringLiteral("1"));
        QCOMPARE(SignIn::delayAfter(2), qint64(0));
        QCOMPARE(SignIn::delayAfter(3), qint64(1000));
        QCOMPARE(SignIn::delayAfter(4), qint64(2000));
        QCOMPARE(SignIn::delayAfter(40), SignIn::MaxDelayMs);
        {
            SignIn firstRun;
            for (int i = 0; i < 3; ++i)
                QVERIFY(firstRun.attempt(QStringLiteral("علي"), QStringLiteral("bad")).status != SignInStatus::SignedIn);
        }
        // A restarted program (a new count) still waits, even with the right password and
        // with the name typed in another spelling.
        SignIn secondRun;
        const SignInResult waited = secondRun.attempt(QStringLiteral("علی"), QStringLiteral("pw"));
        QCOMPARE(waited.status, SignInStatus::Delayed);
        QVERIFY(!waited.message.isEmpty());
        QCOMPARE(secondRun.failures(), 0);
        QVERIFY(Session::instance().userId().isEmpty());

        // Once the wait is over the right password signs in and clears the record.
        db::exec(QStringLiteral("UPDATE \"signin_delay\" SET \"wait_until\" = 0"));
        QCOMPARE(secondRun.attempt(QStringLiteral("علي"), QStringLiteral("pw")).status, SignInStatus::SignedIn);
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"signin_delay\"")).toInt(), 0);
    }
};

TARVAN_TEST(LoginTest)

} // namespace login_test
} // namespace

#include "login_test.moc"
