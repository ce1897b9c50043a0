// SPDX-License-Identifier: GPL-3.0-or-later
#include "fresh_clinic_steps.h"

#include "clinic/doctor_desk.h"
#include "geometry_check.h"
#include "test_helpers.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

namespace tarvan::test {

namespace {

// The management window from the main window's F7, active.
QWidget *openManagement(ProgramRun &run)
{
    QWidget *main = topWindow("TForm1");
    if (!run.activate(main, QStringLiteral("the main window does not have the keyboard")) || !pressKey(Qt::Key_F7))
        return nullptr;
    QWidget *management = topWindow("TForm54");
    return management && run.activate(management, QStringLiteral("F7 does not open the management window"))
               ? management
               : nullptr;
}

bool backToMain(ProgramRun &run, QWidget *from)
{
    for (int i = 0; i < 3 && from->isVisible(); ++i)
        pressKey(Qt::Key_F9);
    return run.check(!from->isVisible(), QStringLiteral("F9 does not leave the window"))
           && run.activate(topWindow("TForm1"), QStringLiteral("the main window does not come back"));
}

// Types into the cell of an unlocked list: a click chooses it, typing opens it, Enter stores it.
bool typeCell(QTableView *grid, int row, int column, const QString &text)
{
    if (text.isEmpty())
        return true;
    return clickCell(grid, row, column) && typeText(text) && pressKey(Qt::Key_Return);
}

} // namespace

bool clickCell(QTableView *grid, int row, int column, bool twice)
{
    if (!grid || row < 0 || row >= grid->model()->rowCount())
        return false;
    const QModelIndex index = grid->model()->index(row, column);
    grid->scrollTo(index);
    settle();
    QWidget *viewport = grid->viewport();
    QWidget *took = clickAt(viewport, grid->visualRect(index).center(), Qt::LeftButton, twice);
    settle();
    return took == viewport || viewport->isAncestorOf(took);
}

QWidget *signInAtNextStart(ProgramRun &run, const QString &user, const QString &password)
{
    if (!run.check(run.restart() && waitActive(topWindow("TForm8")), QStringLiteral("the sign-in does not come up")))
        return nullptr;
    if (!typeText(user) || !pressKey(Qt::Key_Return) || !typeText(password) || !pressKey(Qt::Key_Return))
        return nullptr;
    QWidget *main = topWindow("TForm1");
    return run.activate(main, QStringLiteral("%1's sign-in does not reach the main window").arg(user)) ? main : nullptr;
}

QWidget *openFromMain(ProgramRun &run, const QString &button, const QString &caption, const char *windowClass)
{
    QWidget *main = topWindow("TForm1");
    if (!main)
        return nullptr;
    main->raise();
    main->activateWindow();
    if (!run.activate(main, QStringLiteral("the main window does not come back to the front")))
        return nullptr;
    QWidget *opener = control(main, button);
    if (!run.check(reachable(opener), QStringLiteral("the main window's \"%1\" cannot be reached").arg(caption))
        || !clickReaches(opener))
        return nullptr;
    QWidget *window = topWindow(windowClass);
    const QString what = QString::fromLatin1(windowClass);
    if (!run.check(window != nullptr, QStringLiteral("\"%1\" opens no window").arg(caption))
        || !run.activate(window, QStringLiteral("%1 is not activated when opened").arg(what))
        || !run.fitsOnScreen(window, QStringLiteral("%1 is larger than the screen").arg(what)))
        return nullptr;
    return window;
}

bool monitorShowsCall(ProgramRun &run, const QString &queueNumber)
{
    QWidget *monitor = openFromMain(run, QStringLiteral("Button22"), QStringLiteral(u"مانيتور"), "TForm111");
    if (!monitor)
        return false;
    auto *rows = qobject_cast<QTableView *>(control(monitor, QStringLiteral("DBGrid1")));
    QDeadlineTimer refresh(15000);
    while (rows->model()->rowCount() != 1 && !refresh.hasExpired())
        QTest::qWait(100);
    const bool shown = rows->model()->rowCount() == 1 && rows->model()->index(0, 4).data().toString() == queueNumber
                       && rows->model()->index(0, 3).data().toString() == clinic::desk::Calling;
    run.step(QStringLiteral("monitor-shows-call"));
    return run.check(shown, QStringLiteral("the monitor does not show the call of number %1").arg(queueNumber));
}

QString toldContaining(ProgramRun &run, const QString &part)
{
    const QStringList texts = run.messages().texts();
    for (auto it = texts.crbegin(); it != texts.crend(); ++it)
        if (it->contains(part))
            return *it;
    return {};
}

bool setAccessCodeByKeys(ProgramRun &run, const QString &code)
{
    QWidget *management = openManagement(run);
    if (!management || !pressKey(Qt::Key_F4))
        return false;
    QWidget *entry = control(management, QStringLiteral("Edit6"));
    if (!run.check(waitFocus(entry), QStringLiteral("F4 does not put the keyboard in the access-code box")))
        return false;
    run.step(QStringLiteral("access-code-panel"));
    if (!typeText(code) || !pressKey(Qt::Key_F1))
        return false;
    const QString said = qobject_cast<QLabel *>(control(management, QStringLiteral("Label10")))->text();
    if (!run.check(!said.isEmpty() && box(management, "Edit6")->text().isEmpty(),
                   QStringLiteral("F1 does not store the access code")))
        return false;
    run.step(QStringLiteral("access-code-set"));
    return backToMain(run, management);
}

bool registerUserByKeys(ProgramRun &run, const QString &family, const QString &name, const QString &userName,
                        const QString &password, const QString &jobCode)
{
    QWidget *management = openManagement(run);
    if (!management || !pressKey(Qt::Key_F7))
        return false;
    const std::pair<const char *, QString> boxes[] = {
        {"Edit4", family}, {"Edit5", name}, {"Edit3", userName}, {"Edit2", password}, {"Edit1", jobCode}};
    for (const auto &[name, text] : boxes)
        if (!run.check(clickAndType(control(management, QString::fromLatin1(name)), text),
                       QStringLiteral("the user's box %1 cannot be typed into").arg(QLatin1String(name))))
            return false;
    run.step(QStringLiteral("user-typed"));
    if (!pressKey(Qt::Key_F1) || !run.check(box(management, "Edit3")->text().isEmpty(),
                                            QStringLiteral("F1 does not register the user")))
        return false;
    return backToMain(run, management);
}

QWidget *openReceptionByClick(ProgramRun &run)
{
    QWidget *main = topWindow("TForm1");
    QWidget *button = control(main, QStringLiteral("Button12"));
    if (!run.check(reachable(button) && button->isEnabled() && clickReaches(button),
                   QStringLiteral("the main window's \"درمانگاهي\" cannot be clicked")))
        return nullptr;
    QWidget *reception = topWindow("TForm97");
    if (!reception || !run.activate(reception, QStringLiteral("the reception is not activated when opened"))
        || !run.fitsOnScreen(reception, QStringLiteral("the reception is larger than the screen")))
        return nullptr;
    return reception;
}

bool addStaffByKeys(ProgramRun &run, QWidget *r, const QString &code, const QList<StaffEntry> &rows,
                    const QString &workGroup)
{
    if (!pressKey(Qt::Key_F2))
        return false;
    auto *staff = qobject_cast<QTableView *>(control(r, QStringLiteral("DBGrid3")));
    if (!run.check(staff && reachable(staff), QStringLiteral("F2 does not show the staff list")))
        return false;
    if (!run.check(clickAndType(control(r, QStringLiteral("Edit21")), code) && pressKey(Qt::Key_Return),
                   QStringLiteral("the access code cannot be typed into the staff list")))
        return false;
    QWidget *addStaff = control(r, QStringLiteral("DBNavigator2Insert"));
    QWidget *addGroup = control(r, QStringLiteral("DBNavigator4Insert"));
    auto *groups = qobject_cast<QTableView *>(control(r, QStringLiteral("DBGrid5")));
    if (!run.check(reachable(addStaff) && reachable(addGroup) && reachable(groups),
                   QStringLiteral("the access code does not unlock the staff list")))
        return false;
    run.step(QStringLiteral("staff-list-unlocked"));

    // The work group: "+", its name typed, Enter.
    if (!run.check(clickReaches(addGroup) && typeText(workGroup) && pressKey(Qt::Key_Return),
                   QStringLiteral("no work group can be added")))
        return false;
    const int group = groups->model()->rowCount() - 1;
    for (const StaffEntry &e : rows) {
        if (!run.check(clickReaches(addStaff), QStringLiteral("no staff row can be added")))
            return false;
        const int row = staff->model()->rowCount() - 1;
        // Specialty, tariff, last name, first name and personal code, in the grid's columns.
        if (!run.check(typeCell(staff, row, 1, e.specialty) && typeCell(staff, row, 2, e.tariff)
                           && typeCell(staff, row, 3, e.lastName) && typeCell(staff, row, 4, e.firstName)
                           && typeCell(staff, row, 5, e.code) && typeCell(staff, row, 7, e.council),
                       QStringLiteral("the staff row's cells cannot be typed into")))
            return false;
        // The group given to the row by a double click in the groups list.
        if (!run.check(clickCell(staff, row, 3) && clickCell(groups, group, 0, true),
                       QStringLiteral("the work group cannot be given to the staff row")))
            return false;
        if (!run.check(staff->model()->index(row, 0).data().toString() == workGroup
                           && staff->model()->index(row, 3).data().toString() == e.lastName,
                       QStringLiteral("the staff row does not show what was typed")))
            return false;
    }
    run.step(QStringLiteral("staff-added"));
    return run.check(clickReaches(control(r, QStringLiteral("Button3"))) && !reachable(staff),
                     QStringLiteral("\"F9 بازگشت\" does not close the staff list"));
}

bool admitByKeys(ProgramRun &run, QWidget *r, const QString &doctorCode, const QString &amount, int queueNumber,
                 const QString &doctorLastName)
{
    QWidget *file = control(r, QStringLiteral("Edit19"));
    if (!run.check(clickReaches(file) && pressKey(Qt::Key_A, Qt::ControlModifier) && typeText(QStringLiteral("12")),
                   QStringLiteral("the file number cannot be typed")))
        return false;
    for (const QString &value : {QStringLiteral("778899"), PatientName, PatientLastName, QStringLiteral(u"ه")})
        if (!pressKey(Qt::Key_Return) || !typeText(value))
            return false;
    if (!pressKey(Qt::Key_Return) || !run.check(QApplication::focusWidget() == control(r, QStringLiteral("Edit29")),
                                                QStringLiteral("Enter does not reach the plan code")))
        return false;
    // The plan from the list F11 shows.
    if (!pressKey(Qt::Key_F11) || !run.check(reachable(control(r, QStringLiteral("DBGrid8"))),
                                             QStringLiteral("F11 does not show the plans")))
        return false;
    run.step(QStringLiteral("plan-list"));
    if (!pressKey(Qt::Key_Return)
        || !run.check(!box(r, "Edit28")->text().isEmpty(), QStringLiteral("Enter in the plan list takes no plan")))
        return false;
    // The doctor by personal code, then the amount over the "0" the choice put.
    if (!run.check(clickAndType(control(r, QStringLiteral("Edit34")), doctorCode) && pressKey(Qt::Key_Return)
                       && box(r, "Edit23")->text() == doctorLastName,
                   QStringLiteral("the doctor's code does not bring the doctor")))
        return false;
    QWidget *fee = control(r, QStringLiteral("Edit15"));
    if (!run.check(clickReaches(fee) && pressKey(Qt::Key_A, Qt::ControlModifier) && typeText(amount),
                   QStringLiteral("the amount cannot be typed")))
        return false;
    run.step(QStringLiteral("admission-typed"));
    if (!pressKey(Qt::Key_F1))
        return false;
    return run.check(QTest::qWaitFor([&] { return !toldContaining(run, QStringLiteral(u"شماره نوبت %1 ثبت شد").arg(queueNumber)).isEmpty(); }, 5000),
                     QStringLiteral("F1 does not confirm the admission with its queue number: ")
                         + run.messages().texts().join(QLatin1String(" | ")));
}

QString readmePoolStatement(Engine engine)
{
    QFile readme(sourceFile(QStringLiteral("README.md")));
    if (!readme.open(QIODevice::ReadOnly))
        return {};
    const QString marker = engine == Engine::SQLite ? QStringLiteral("RECURSIVE") : QStringLiteral("generate_series");
    for (const QString &line : QString::fromUtf8(readme.readAll()).split(QLatin1Char('\n')))
        if (line.contains(QStringLiteral("INSERT INTO \"ATAKHT\"")) && line.contains(marker))
            return line.trimmed();
    return {};
}

} // namespace tarvan::test
