// SPDX-License-Identifier: GPL-3.0-or-later
#include "cashdesk/card_terminal_settings.h"
#include "cashdesk/windows/terminal_settings_window.h"
#include "db_fixture.h"
#include "geometry_check.h"
#include "platform/settings.h"
#include "screen_driver.h"
#include "shell/messages.h"
#include "shell/guess_delay.h"
#include "test_registry.h"
#include "window_helpers.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QScopeGuard>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace terminal_settings_window_test {

using namespace tarvan;
using namespace tarvan::cashdesk;
using test::child;
using test::QueuedAnswers;
using test::text;

const QString PC1 = QStringLiteral("PC1");
const QString PC2 = QStringLiteral("PC2");

bool checked(QWidget *window, const char *name)
{
    return child<QRadioButton>(window, name)->isChecked();
}

// Every mark of both tables in key order.
QString marks()
{
    QStringList out;
    for (const TerminalCompany &c : allCompanies())
        out << QStringLiteral("%1:%2:%3").arg(c.computer).arg(c.number).arg(c.active);
    out << QStringLiteral("|");
    for (const TerminalBank &b : allBanks())
        out << QStringLiteral("%1:%2:%3:%4").arg(b.computer).arg(b.companyNumber).arg(b.bankNumber).arg(b.active);
    return out.join(QLatin1Char(' '));
}

// Two computers, each with company 1 and banks 1 and 2; PC2's company and bank 2 are active.
void twoComputers()
{
    for (const QString &pc : {PC1, PC2}) {
        registerCompany(pc, QStringLiteral("شرکت ") + pc, 1);
        const TerminalCompany c = companiesOf(pc).first();
        registerBank(c, QStringLiteral("ملت"), QStringLiteral("10.0.0.1"), 1, QStringLiteral("17000"),
                     QStringLiteral("10"));
        registerBank(c, QStringLiteral("صادرات"), QStringLiteral("10.0.0.2"), 2, QStringLiteral("17000"),
                     QStringLiteral("10"));
    }
    chooseCompany(PC2, 1);
    chooseBank(PC2, 2);
}

class TerminalSettingsWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void choicesByClickAndShowForComputer()
    {
        test::DbFixture db;
        Settings::setValue(QStringLiteral("workstation/computerName"), PC1);
        twoComputers();
        const QString pc2Before = marks().split(QLatin1Char(' ')).filter(PC2).join(QLatin1Char(' '));
        TForm142 window;
        window.ShowForComputer(PC1);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QCOMPARE(text(&window, "Edit9"), PC1);
        // No active company yet: every company button is unchecked, a bank click changes nothing.
        QVERIFY(!checked(&window, "RadioButton13"));
        QVERIFY(!checked(&window, "RadioButton14"));
        QVERIFY(!child(&window, "RadioButton14")->isEnabled());
        QVERIFY(test::clickReaches(child(&window, "RadioButton2")));
        QVERIFY(!activeTerminal(PC1));

        QVERIFY(test::clickReaches(child(&window, "RadioButton13")));
        QCOMPARE(text(&window, "DBEdit38"), QStringLiteral("شرکت ") + PC1);
        QCOMPARE(child(&window, "Panel1")->palette().color(QPalette::Window), QColor(0, 174, 174));
        QVERIFY(test::clickReaches(child(&window, "RadioButton1")));
        QVERIFY(test::clickReaches(child(&window, "RadioButton2")));
        QCOMPARE(text(&window, "DBEdit3"), QStringLiteral("10.0.0.2"));
        QCOMPARE(activeTerminal(PC1)->bankNumber, 2);
        QCOMPARE(activeBanks(PC1).size(), 1);

        // Opening again checks the stored choice and changes no mark.
        QVERIFY(test::clickReaches(child(&window, "Button1")));
        QVERIFY(!window.isVisible());
        const QString before = marks();
        window.ShowForComputer(PC1);
        QVERIFY(checked(&window, "RadioButton13"));
        QVERIFY(checked(&window, "RadioButton2"));
        QVERIFY(!checked(&window, "RadioButton1"));
        QCOMPARE(text(&window, "DBEdit39"), QStringLiteral("1"));
        QCOMPARE(text(&window, "DBEdit2"), QStringLiteral("صادرات"));
        QCOMPARE(marks(), before);
        QCOMPARE(marks().split(QLatin1Char(' ')).filter(PC2).join(QLatin1Char(' ')), pc2Before);
    }

    void registrationPanelNeedsTheCodeAndEnter()
    {
        test::DbFixture db;
        // A wrong code and then the right one at once: no wait after the wrong one.
        setGuessClock([now = qint64(0)]() mutable { return now += GuessDelayCapMs; });
        const auto restore = qScopeGuard([] { setGuessClock({}); });
        Settings::setValue(QStringLiteral("workstation/computerName"), PC1);
        TForm142 window;
        window.ShowForComputer(PC1);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto *panel = child(&window, "Panel5");
        QVERIFY(test::clickReaches(child(&window, "Edit3")));
        QVERIFY(test::typeText(QStringLiteral("51846295")));
        QVERIFY(!panel->isVisible());
        QVERIFY(test::pressKey(Qt::Key_Return));
        QVERIFY(panel->isVisible());
        QVERIFY(!test::reachable(child(&window, "Button1")));
        const QStringList offences = test::geometryOffences(&window);
        QVERIFY2(offences.isEmpty(), qPrintable(offences.join(QLatin1Char('\n'))));
        test::saveScreenshot(QStringLiteral("terminal-registration"));
        QVERIFY(test::typeText(QStringLiteral("0")));
        QVERIFY(!panel->isVisible());
        QVERIFY(test::pressKey(Qt::Key_Return));
        QVERIFY(!panel->isVisible());
        QVERIFY(test::pressKey(Qt::Key_Backspace));
        QVERIFY(test::pressKey(Qt::Key_Return));
        QVERIFY(panel->isVisible());
        QVERIFY(test::clickReaches(child(&window, "Button9")));
        QVERIFY(!panel->isVisible());
        QCOMPARE(text(&window, "Edit3"), QStringLiteral("51846295"));
        QVERIFY(test::clickReaches(child(&window, "Button1")));
    }

    // The installation's own code written in the settings file by hand opens the panel and
    // the shared default does not, a comma in the code included; a code line that cannot be
    // read as written opens nothing at all.
    void registrationPanelTakesTheInstallationsCode_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("opens");
        QTest::newRow("comma") << QByteArray("hiddenSettingsCode=4321,9876") << true;
        QTest::newRow("semicolon") << QByteArray("hiddenSettingsCode=4321,9876;") << false;
    }
    void registrationPanelTakesTheInstallationsCode()
    {
        QFETCH(QByteArray, line);
        QFETCH(bool, opens);
        test::DbFixture db;
        setGuessClock([now = qint64(0)]() mutable { return now += GuessDelayCapMs; });
        const auto restore = qScopeGuard([] { setGuessClock({}); });
        Settings::setValue(QStringLiteral("workstation/computerName"), PC1);
        {
            QFile file(Settings::filePath());
            QVERIFY(file.open(QIODevice::Append));
            file.write("\n[security]\n" + line + "\n");
        }
        TForm142 window;
        window.ShowForComputer(PC1);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto *panel = child(&window, "Panel5");
        for (const QString &typed : {QStringLiteral("51846295"), QStringLiteral("4321,9876")}) {
            QVERIFY(test::clickReaches(child(&window, "Edit3")));
            child<QLineEdit>(&window, "Edit3")->selectAll();
            QVERIFY(test::typeText(typed));
            QVERIFY(test::pressKey(Qt::Key_Return));
            QCOMPARE(panel->isVisible(), opens && typed != QLatin1String("51846295"));
        }
    }

    void registrationAndDeletes()
    {
        test::DbFixture db;
        Settings::setValue(QStringLiteral("workstation/computerName"), PC1);
        registerCompany(PC2, QStringLiteral("ديگري"), 1);
        TForm142 window;
        QueuedAnswers messages;
        window.ShowForComputer(PC1);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QVERIFY(test::clickReaches(child(&window, "Edit3")));
        QVERIFY(test::typeText(QStringLiteral("51846295")));
        QVERIFY(test::pressKey(Qt::Key_Return));

        // A company number that is not a whole number stores nothing.
        QVERIFY(test::clickReaches(child(&window, "Edit1")));
        QVERIFY(test::typeText(QStringLiteral("Pasargad")));
        QVERIFY(test::clickReaches(child(&window, "Edit2")));
        QVERIFY(test::typeText(QStringLiteral("x")));
        QVERIFY(test::clickReaches(child(&window, "Button5")));
        QCOMPARE(messages.told.size(), 1);
        QVERIFY(companiesOf(PC1).isEmpty());
        QVERIFY(test::clickReaches(child(&window, "Edit2")));
        QVERIFY(test::pressKey(Qt::Key_Backspace));
        QVERIFY(test::typeText(QStringLiteral("1")));
        QVERIFY(test::clickReaches(child(&window, "Button5")));
        QCOMPARE(companiesOf(PC1).size(), 1);
        QCOMPARE(companiesOf(PC1).first().active, QStringLiteral("0"));
        auto *grid = child<QAbstractItemView>(&window, "DBGrid1");
        QCOMPARE(grid->model()->rowCount(), 1);

        // A new bank of the company row in the grid takes the port and invoice boxes' defaults.
        QVERIFY(test::clickReaches(child(&window, "Edit4")));
        QVERIFY(test::typeText(QStringLiteral("Mellat")));
        QVERIFY(test::clickReaches(child(&window, "Edit5")));
        QVERIFY(test::typeText(QStringLiteral("10.0.0.7")));
        QVERIFY(test::clickReaches(child(&window, "Edit6")));
        QVERIFY(test::typeText(QStringLiteral("2")));
        QVERIFY(test::clickReaches(child(&window, "Button13")));
        QCOMPARE(banksOf(PC1).size(), 1);
        const TerminalBank bank = banksOf(PC1).first();
        QCOMPARE(bank.port, QStringLiteral("17000"));
        QCOMPARE(bank.invoiceNumber, QStringLiteral("10"));
        QCOMPARE(bank.companyName, QStringLiteral("Pasargad"));
        QCOMPARE(bank.bankNumber, 2);
        QCOMPARE(bank.active, 0);

        // The deletes of every computer ask first; "no" keeps everything.
        messages.answers = {false};
        QVERIFY(test::clickReaches(child(&window, "Button8")));
        QCOMPARE(allCompanies().size(), 2);
        messages.answers = {true};
        QVERIFY(test::clickReaches(child(&window, "Button15")));
        QVERIFY(allBanks().isEmpty());
        QVERIFY(test::clickReaches(child(&window, "Button10")));
        QVERIFY(companiesOf(PC1).isEmpty());
        QCOMPARE(companiesOf(PC2).size(), 1);
    }

    void rowsEditedThroughTheGrid()
    {
        test::DbFixture db;
        Settings::setValue(QStringLiteral("workstation/computerName"), PC1);
        twoComputers();
        chooseCompany(PC1, 1);
        chooseBank(PC1, 1);
        TForm142 window;
        QueuedAnswers messages;
        window.ShowForComputer(PC1);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QVERIFY(checked(&window, "RadioButton1"));
        QVERIFY(test::clickReaches(child(&window, "Edit3")));
        QVERIFY(test::typeText(QStringLiteral("51846295")));
        QVERIFY(test::pressKey(Qt::Key_Return));
        QVERIFY(test::clickReaches(child(&window, "Button12")));
        auto *grid = child<QTableView>(&window, "DBGrid2");
        QCOMPARE(grid->model()->rowCount(), 2);
        const auto clickCell = [grid](int row, int column) {
            const QRect cell = grid->visualRect(grid->model()->index(row, column));
            return test::clickAt(grid->viewport(), cell.center()) == grid->viewport();
        };

        // Read-only until the edit button; then a second mark set by hand is stored as typed.
        QVERIFY(clickCell(1, 7));
        QVERIFY(test::typeText(QStringLiteral("5")));
        QCOMPARE(grid->model()->index(1, 7).data().toString(), QStringLiteral("0"));
        QVERIFY(test::clickReaches(child(&window, "Nav2Edit")));
        QVERIFY(clickCell(1, 7));
        QVERIFY(test::typeText(QStringLiteral("1")));
        QVERIFY(test::pressKey(Qt::Key_Return));
        QVERIFY(test::clickReaches(child(&window, "Nav2Post")));
        QCOMPARE(activeBanks(PC1).size(), 2);
        // The save says what it saved.
        QCOMPARE(messages.told.size(), 1);
        QVERIFY2(messages.told.first().startsWith(QStringLiteral("بانک «")) && messages.told.first().contains(QStringLiteral("ثبت شد")),
                 qPrintable(messages.told.first()));

        // A bank number that is not a whole number is refused and the row stays in edit.
        QVERIFY(clickCell(1, 6));
        QVERIFY(test::clickReaches(child(&window, "Nav2Edit")));
        QVERIFY(clickCell(1, 6));
        QVERIFY(test::typeText(QStringLiteral("x")));
        QVERIFY(test::pressKey(Qt::Key_Return));
        QVERIFY(test::clickReaches(child(&window, "Nav2Post")));
        QCOMPARE(messages.told.size(), 2);
        QVERIFY2(!messages.told.last().contains(QStringLiteral("ثبت شد")), qPrintable(messages.told.last()));
        QVERIFY(child(&window, "Nav2Cancel")->isEnabled());
        QVERIFY(test::clickReaches(child(&window, "Nav2Cancel")));
        QCOMPARE(grid->model()->index(1, 6).data().toString(), QStringLiteral("2"));

        // The next bank choice leaves exactly one mark, and the other computer's stay.
        const QString pc2 = bankMarksOf(PC2);
        QVERIFY(test::clickReaches(child(&window, "Button9")));
        QVERIFY(test::clickReaches(child(&window, "RadioButton2")));
        QCOMPARE(activeBanks(PC1).size(), 1);
        QCOMPARE(activeTerminal(PC1)->bankNumber, 2);
        QCOMPARE(bankMarksOf(PC2), pc2);
    }

private:
    static QString bankMarksOf(const QString &computer)
    {
        QStringList out;
        for (const TerminalBank &b : banksOf(computer))
            out << QString::number(b.active);
        return out.join(QLatin1Char(','));
    }
};

TARVAN_TEST(TerminalSettingsWindowTest)

} // namespace terminal_settings_window_test
} // namespace

#include "terminal_settings_window_test.moc"
