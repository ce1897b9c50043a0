// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/database.h"
#include "db/schema.h"
#include "db/signin_lock.h"
#include "db_fixture.h"
#include "dispensing/windows/dispensing_window.h"
#include "dispensing/windows/window_handlers.h"
#include "dispensing/windows/function_keys.h"
#include "dispensing/windows/links/outpatient_opener.h"
#include "dispensing/working_lines.h"
#include "platform/computer_name.h"
#include "shell/messages.h"
#include "shell/session.h"
#include "shell/windows/main_window.h"
#include "screen_driver.h"
#include "test_registry.h"

#include <QAction>
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QSet>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace dispensing_window_test {

using namespace tarvan;

const char *const LayoutControls[] = {
        "Button1", "Button2", "Button3", "Button4", "Button5", "Button6", "Button7", "Button8",
        "Button9", "Button10", "Button11", "Button12", "Button13", "Button14", "Button15", "Button17",
        "Button19", "Button20", "Button22", "Button23", "Button26", "Button32", "Button35", "Button41",
        "Button42", "Button43", "Button44", "Button45", "Button57", "Button59", "Button60", "Button62",
        "Button63", "Button66", "Button73", "Button87", "Button90", "Button91", "Button93", "Button97",
        "Button106", "Button107", "Button114", "Button115", "Button126", "Button133", "Button136", "Button141",
        "Button147", "Button162", "CheckBox19", "ComboBox8", "DBEdit37", "DBEdit64", "DBGrid1", "DBGrid2",
        "Edit2", "Edit6", "Edit8", "Edit9", "Edit11", "Edit12", "Edit18", "Edit19",
        "Edit21", "Edit28", "Edit47", "Edit146", "Edit214", "Edit338", "MaskEdit1", "MaskEdit3",
        "Panel1", "Panel2", "Panel3", "Panel4", "Panel5", "Panel6", "Panel7", "Panel8",
        "Panel9", "Panel10", "Panel11", "Panel13", "Panel15", "Panel16", "Panel17", "Panel18",
        "Panel19", "Panel20", "Panel22", "Panel24", "Panel33", "Panel36", "Panel38", "Panel42",
        "Panel47", "Panel48", "Panel49", "Panel51", "Panel52", "Panel54", "Panel59", "Panel61",
        "Panel62", "Panel68", "Panel69", "Panel71", "Panel73", "Panel74", "Panel75",
};

// Panels that cover the window for one task, and buttons that a task shows; all hidden
// before each key case.
const char *const TaskControls[] = {"Panel8", "Panel13", "Panel15", "Panel16", "Panel22", "Panel24",
                                    "Panel36", "Panel38", "Panel47", "Panel48", "Panel49", "Panel52",
                                    "Panel61", "Button3", "Button7", "Button8", "Button12", "Button14",
                                    "Button23"};

qint64 addUser(const QString &family, const QString &name, const QString &userName)
{
    return db::insertReturningKey(
        QStringLiteral("INSERT INTO \"u\" (\"family\", \"name\", \"username\", \"user_type\") VALUES (?, ?, ?, ?)"),
        QStringLiteral("id"), {family, name, userName, QStringLiteral("7")});
}

void addLine(const char *table, const QString &operatorKey)
{
    db::exec(QStringLiteral("INSERT INTO %1 (\"RADEF\", \"NAME1\", \"OPRATO\") VALUES (1, 'X', ?)")
                 .arg(db::quoted(QString::fromLatin1(table))),
             {operatorKey});
}

int linesOf(const char *table, const QString &operatorKey)
{
    return db::scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE \"OPRATO\" = ?")
                          .arg(db::quoted(QString::fromLatin1(table))),
                      {operatorKey})
        .toInt();
}

class DispensingWindowTest : public QObject
{
    Q_OBJECT

    QDateTime m_now = QDateTime(QDate(2025, 3, 20), QTime(9, 30, 5));
    bool m_answer = true;
    QStringList m_asked;

    QWidget *control(const QString &name) { return Form29()->findChild<QWidget *>(name); }

    void resetTasks()
    {
        for (const char *name : TaskControls)
            control(QLatin1String(name))->hide();
        for (const char *name : {"Button1", "Button2", "Panel1", "Button9", "Button11", "Button15", "Button19", "Button32"}) {
            control(QLatin1String(name))->setEnabled(true);
            if (QLatin1String(name).startsWith(QLatin1String("Button")))
                control(QLatin1String(name))->show();
        }
        TForm29::setCardTerminalVisible(nullptr);
    }

private slots:
    void initTestCase()
    {
        Messages::setHandler([this](const Messages::Request &r) { m_asked << r.text; return m_answer; });
        Session::instance().setNowFunction([this] { return m_now; });
        Session::instance().refreshDate();
    }

    void cleanupTestCase()
    {
        TForm29::setCardTerminalVisible(nullptr);
        // The session outlives this test object: it takes the real clock back.
        Session::instance().setNowFunction([] { return QDateTime::currentDateTime(); });
    }

    void everyControlOfTheLayoutIsFoundByName()
    {
        for (const char *name : LayoutControls)
            QVERIFY2(control(QLatin1String(name)), name);
        QCOMPARE(Form29()->layoutDirection(), Qt::RightToLeft);
    }

    void everyKeyHasItsAction()
    {
        for (const auto &row : dispensing::functionKeyRoutes()) {
            auto *action = Form29()->findChild<QAction *>(row.action);
            QVERIFY2(action, qPrintable(row.action));
            QCOMPARE(action->shortcut(), QKeySequence(row.key));
        }
        QStringList keys;
        for (const auto &row : dispensing::functionKeyRoutes())
            if (!keys.contains(row.key))
                keys << row.key;
        QCOMPARE(keys.size(), 21);
    }

    void keysFollowTheVisiblePanel_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("disabled");
        QTest::addColumn<QString>("pressed");
        const auto row = [](const char *tag, const char *key, QStringList shown, QStringList disabled, const char *pressed) {
            QTest::newRow(tag) << QString::fromLatin1(key) << shown << disabled << QString::fromLatin1(pressed);
        };
        row("F1 quantity move", "F1", {"Panel61", "Panel52"}, {}, "Button114Click");
        row("F1 reception", "F1", {"Panel52", "Panel16"}, {}, "Button93Click");
        row("F1 reports", "F1", {"Panel8", "Panel16"}, {}, "Button42Click");
        row("F1 reports of a closed browser", "F1", {"Panel16", "Button3"}, {}, "Button3Click");
        row("F1 exceptions register", "F1", {"Panel47", "Panel49"}, {}, "Button57Click");
        row("F1 exceptions", "F1", {"Panel49"}, {}, "Button62Click");
        row("F1 row delete", "F1", {"Button7", "Button3"}, {}, "Button7Click");
        row("F1 new save before edit save", "F1", {"Button3", "Button12"}, {}, "Button3Click");
        row("F1 edit save", "F1", {"Button12"}, {}, "Button12Click");
        row("F1 nothing to confirm", "F1", {}, {}, "");
        row("F2 browser opens its reports", "F2", {"Panel8"}, {}, "Button33Click");
        row("F2 elsewhere prints", "F2", {}, {}, "Button162Click");
        row("F3 reports", "F3", {"Panel8", "Panel16"}, {}, "Button45Click");
        row("F3 browser", "F3", {"Panel8"}, {}, "Button11Click");
        row("F3 browser, delete disabled", "F3", {"Panel8"}, {"Button11"}, "");
        row("F3 entry", "F3", {}, {}, "Button6Click");
        row("F4", "F4", {}, {}, "Button9Click");
        row("F5 reception stops", "F5", {"Panel52", "Panel16"}, {}, "Button87Click");
        row("F5 entry opens the browser", "F5", {}, {}, "Button9Click");
        row("F5 browser open", "F5", {"Panel8"}, {}, "");
        row("F5 browser and cancel-delete", "F5", {"Panel8", "Button8"}, {}, "Button9Click");
        row("F5 search disabled", "F5", {}, {"Button9"}, "");
        row("F5 reports only", "F5", {"Panel8", "Panel16"}, {}, "Button90Click");
        row("F6 reports", "F6", {"Panel8", "Panel16"}, {}, "Button91Click");
        row("F6 chart", "F6", {"Panel8", "Panel15"}, {}, "");
        row("F6 claim file", "F6", {"Panel36"}, {}, "");
        row("F6 browser", "F6", {"Panel8"}, {}, "Button44Click");
        row("F6 entry", "F6", {}, {}, "clearStripsForSearch");
        row("F7 browser", "F7", {"Panel8"}, {}, "Button15Click");
        row("F7 browser, edit disabled", "F7", {"Panel8"}, {"Button15"}, "");
        row("F7 entry", "F7", {}, {}, "Button97Click");
        row("F8 exceptions", "F8", {"Panel49", "Panel8"}, {}, "Button59Click");
        row("F8 browser", "F8", {"Panel8"}, {}, "Button13Click");
        row("F8 barcode", "F8", {"Panel13"}, {}, "switchBarcodeSaleMode");
        row("F8 entry", "F8", {}, {}, "");
        row("F9 claim file", "F9", {"Panel36", "Panel8"}, {}, "Button37Click");
        row("F9 quantity move", "F9", {"Panel61", "Panel8"}, {}, "Button107Click");
        row("F9 exceptions review", "F9", {"Panel48", "Panel47", "Panel49"}, {}, "Button66Click");
        row("F9 exceptions register", "F9", {"Panel47", "Panel49"}, {}, "Button60Click");
        row("F9 exceptions", "F9", {"Panel49"}, {}, "Button63Click");
        row("F9 chart", "F9", {"Panel15", "Panel8"}, {}, "Button20Click");
        row("F9 reports", "F9", {"Panel16", "Panel8"}, {}, "Button43Click");
        row("F9 browser", "F9", {"Panel8"}, {}, "Button10Click");
        row("F9 print panel", "F9", {"Panel38"}, {}, "Button41Click");
        row("F9 edit", "F9", {"Button14", "Button8"}, {}, "Button14Click");
        row("F9 cancel delete", "F9", {"Button8"}, {}, "Button8Click");
        row("F9 leave", "F9", {}, {}, "Button2Click");
        row("F10 browser", "F10", {"Panel8"}, {}, "Button19Click");
        row("F10 browser, chart disabled", "F10", {"Panel8"}, {"Button19"}, "");
        row("F10 entry", "F10", {}, {}, "");
        row("F11 browser", "F11", {"Panel8"}, {}, "Button32Click");
        row("F11 browser, sum disabled", "F11", {"Panel8"}, {"Button32"}, "");
        row("F11 entry", "F11", {}, {}, "Button106Click");
        row("F12 barcode", "F12", {"Panel13"}, {}, "Button17Click");
        row("F12 no barcode", "F12", {}, {}, "Button5Click");
        row("F12 search strip disabled", "F12", {"Panel13"}, {"Panel1"}, "explainClosedStrip");
        row("Insert entry", "Ins", {}, {}, "startNewPrescriptionFromKey");
        row("Insert browser", "Ins", {"Panel8"}, {}, "");
        row("Ctrl+Z", "Ctrl+Z", {}, {}, "openFoundItemInProductWindow");
        row("Ctrl+Q", "Ctrl+Q", {}, {}, "Button136Click");
        row("Ctrl+W", "Ctrl+W", {}, {}, "Button126Click");
        row("Ctrl+A", "Ctrl+A", {}, {}, "Button133Click");
        row("Shift+F1", "Shift+F1", {}, {}, "Button141Click");
        row("Ctrl+S", "Ctrl+S", {}, {}, "Button73Click");
        row("Ctrl+D", "Ctrl+D", {}, {}, "Button147Click");
        row("Ctrl+P one", "Ctrl+P", {}, {}, "Button1Click");
        row("Ctrl+P both", "Ctrl+P", {"Button23"}, {}, "Button1Click,Button23Click");
    }
    void keysFollowTheVisiblePanel()
    {
        QFETCH(QString, key);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, disabled);
        QFETCH(QString, pressed);
        resetTasks();
        for (const QString &name : shown)
            control(name)->show();
        for (const QString &name : disabled)
            control(name)->setEnabled(false);
        QCOMPARE(Form29()->pressKey(key).join(QLatin1Char(',')), pressed);
    }

    void shiftF1DoesNothingWhileTheCardTerminalIsOpen()
    {
        resetTasks();
        TForm29::setCardTerminalVisible([] { return true; });
        QVERIFY(Form29()->pressKey(QStringLiteral("Shift+F1")).isEmpty());
        TForm29::setCardTerminalVisible(nullptr);
    }

    void insertStartsANewPrescription()
    {
        resetTasks();
        auto *box = Form29()->findChild<QLineEdit *>(QStringLiteral("Edit214"));
        box->setText(QStringLiteral("5"));
        control(QStringLiteral("Panel33"))->hide();
        Form29()->pressKey(QStringLiteral("Ins"));
        QVERIFY(box->text().isEmpty());
        QVERIFY(!control(QStringLiteral("Panel33"))->isHidden());
        QVERIFY(!control(QStringLiteral("Panel42"))->isHidden());
    }

    void scalesByScreenWidth()
    {
        QCOMPARE(TForm29::scaleRatio(1600, 802), 2.0);
        QCOMPARE(TForm29::scaleRatio(800, 802), 1.0);
        QVERIFY(qAbs(TForm29::scaleRatio(1024, 802) - 1024.0 * 802 / 800 / 802) < 0.01);
    }

    void f1OpenerDeletesOnlyThisOperatorsLines_data() { test::addEngineRows(); }
    void f1OpenerDeletesOnlyThisOperatorsLines()
    {
        test::DbFixture fixture(test::engineFromData());
        const qint64 id = addUser(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("ab"));
        Session::instance().signIn(QString::number(id), QStringLiteral("A"), QStringLiteral("B"),
                                   QStringLiteral("ab"), QStringLiteral("7"));
        addLine("C", QStringLiteral("A B"));
        addLine("C", QStringLiteral("A B"));
        addLine("C", QStringLiteral("X Y"));
        const QString here = ComputerNameOf();
        const QString insert = QStringLiteral("INSERT INTO \"APRIN5\" (\"BHZENF\", \"TADY\", \"TMARJO\", \"TAMAL\", \"TTAK\", \"BNOS\") "
                                              "VALUES (?, ?, ?, ?, ?, ?)");
        db::exec(insert, {QStringLiteral("OTHERPC"), 0, 1, 0, 1, 0});
        db::exec(insert, {here, 1, 0, 1, 0, 1});
        Form29()->findChild<QCheckBox *>(QStringLiteral("CheckBox11"))->setChecked(true);
        Form29()->findChild<QLineEdit *>(QStringLiteral("Edit9"))->setText(QStringLiteral("old"));
        Form1()->findChild<QWidget *>(QStringLiteral("Button21"))->setVisible(false);

        dispensing::openOutpatientDispensing();

        QCOMPARE(linesOf("C", QStringLiteral("A B")), 0);
        QCOMPARE(linesOf("C", QStringLiteral("X Y")), 1);
        const auto box = [](const char *name) { return Form29()->findChild<QCheckBox *>(QLatin1String(name))->isChecked(); };
        QVERIFY(box("CheckBox3"));
        QVERIFY(!box("CheckBox11"));
        QVERIFY(box("CheckBox16"));
        QVERIFY(!box("CheckBox12"));
        QVERIFY(box("CheckBox17"));
        const auto text = [](const char *name) { return Form29()->findChild<QLineEdit *>(QLatin1String(name))->text(); };
        QCOMPARE(text("Edit8"), QStringLiteral("A B"));
        QCOMPARE(text("Edit338"), here);
        QCOMPARE(text("Edit12"), QStringLiteral("1403/12/30"));
        QCOMPARE(text("Edit146"), QStringLiteral("14031230"));
        QCOMPARE(text("Edit28"), QStringLiteral("1403"));
        QCOMPARE(text("Edit21"), QStringLiteral("دارد"));
        QVERIFY(text("Edit9").isEmpty());
        QVERIFY(control(QStringLiteral("Panel2"))->isEnabled());
        QVERIFY(!control(QStringLiteral("Panel1"))->isEnabled());
        QVERIFY(control(QStringLiteral("Button3"))->isHidden());
        QVERIFY(!control(QStringLiteral("Panel33"))->isHidden());
        // Without a digital-prescription site the pictures stay hidden.
        QVERIFY(control(QStringLiteral("Panel62"))->isHidden());
        QVERIFY(control(QStringLiteral("Button115"))->isHidden());

        // A digital-prescription site shows them at every show.
        Form1()->findChild<QWidget *>(QStringLiteral("Button21"))->setVisible(true);
        Form29()->FormShow();
        QVERIFY(!control(QStringLiteral("Panel62"))->isHidden());
        QVERIFY(!control(QStringLiteral("Button115"))->isHidden());
        Form1()->findChild<QWidget *>(QStringLiteral("Button21"))->setVisible(false);
        Form29()->hide();
    }

    void f1OpenerWithoutAWorkstationRowKeepsTheBoxes()
    {
        test::DbFixture fixture(test::Engine::SQLite);
        Form29()->findChild<QCheckBox *>(QStringLiteral("CheckBox12"))->setChecked(true);
        dispensing::openOutpatientDispensing();
        QVERIFY(Form29()->findChild<QCheckBox *>(QStringLiteral("CheckBox12"))->isChecked());
        Form29()->hide();
    }

    void maintenanceKeepsTheEditCopiesOfSignedInOperators_data() { test::addEngineRows(); }
    void maintenanceKeepsTheEditCopiesOfSignedInOperators()
    {
        test::DbFixture fixture(test::engineFromData());
        m_asked.clear(); // the key cases before ran without a database
        addUser(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("ab"));
        addUser(QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("xy"));
        addLine("CC", QStringLiteral("A B"));
        addLine("CC", QStringLiteral("X Y"));
        addLine("CC", QStringLiteral("Nobody Known"));
        QVERIFY(db::SignInLock::acquire(QStringLiteral("ab")));

        m_answer = false;
        Form29()->handlers()->Button16Click();
        QCOMPARE(m_asked.size(), 1);
        QCOMPARE(linesOf("CC", QStringLiteral("X Y")), 1);

        m_answer = true;
        Form29()->handlers()->Button16Click();
        QCOMPARE(linesOf("CC", QStringLiteral("A B")), 1);
        QCOMPARE(linesOf("CC", QStringLiteral("X Y")), 0);
        QCOMPARE(linesOf("CC", QStringLiteral("Nobody Known")), 0);
        db::SignInLock::release();
        m_asked.clear();
    }

    // No key silently does nothing: every route that presses a handler finds the part that
    // answers it installed on the window, and a route that presses nothing runs nothing.
    void everyKeyRouteReachesAnInstalledPart()
    {
        for (const dispensing::KeyRoute &row : dispensing::functionKeyRoutes()) {
            const QString route = row.key + QLatin1Char(' ') + row.press;
            if (row.press.isEmpty()) {
                QVERIFY2(!row.answerer && !row.run, qPrintable(route));
                continue;
            }
            QVERIFY2(row.answerer && row.run, qPrintable(route));
            QVERIFY2(row.answerer(*Form29()), qPrintable(route));
        }
    }

    // The window's picture at the screen size it is used at: drawn (not one flat colour), right
    // to left, and kept under the run's screenshots by its own name for a person to look at.
    void screenshot()
    {
        test::DbFixture fixture(test::Engine::SQLite);
        dispensing::openOutpatientDispensing();
        Form29()->showNormal();
        Form29()->resize(1366, 740);
        QTest::qWait(50);
        QCOMPARE(Form29()->layoutDirection(), Qt::RightToLeft);
        const QImage picture = Form29()->grab().toImage();
        QCOMPARE(picture.size(), QSize(1366, 740));
        QSet<QRgb> colours;
        for (int y = 0; y < picture.height(); y += 16)
            for (int x = 0; x < picture.width(); x += 16)
                colours.insert(picture.pixel(x, y));
        QVERIFY2(colours.size() > 8, qPrintable(QStringLiteral("%1 colours").arg(colours.size())));
        const QString path = test::screenshotFolder() + QStringLiteral("/dispensing-window.png");
        QVERIFY(picture.save(path));
        QVERIFY(QImage(path).size() == picture.size());
        Form29()->hide();
    }
};

TARVAN_TEST(DispensingWindowTest)

} // namespace dispensing_window_test
} // namespace

#include "dispensing_window_test.moc"
