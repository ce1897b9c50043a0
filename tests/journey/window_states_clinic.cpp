// SPDX-License-Identifier: GPL-3.0-or-later
// The panels, lists and modes of the clinic's windows in site mode: the reception with its
// staff list, fee panel, lists and report panel, the triage window it opens with its groups,
// a result, the search and the symptom tables, the doctor's desk's search, the equipment
// register's pickers, and the main window's work-group browser.
#include "window_states.h"

#include "journey_support.h"
#include "screen_driver.h"

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace window_states_clinic {

using namespace tarvan::test;

// Time for a message window to be answered before the next step.
const QString Answered = QStringLiteral("wait:1500");

// A click on a control of the triage window, which the reception opens over itself (the
// reception has controls of the same names).
std::function<bool(QWidget *, QString *)> inTriage(const QStringList &controls)
{
    return [controls](QWidget *, QString *fault) {
        QWidget *triage = topWindow("TForm117");
        // The window keeps what an earlier state opened: the search panel and the symptom
        // tables are left by their "بازگشت", an open group by F9.
        for (const char *back : {"Button44", "Button39"})
            if (reachable(control(triage, QLatin1String(back)))) {
                clickReaches(control(triage, QLatin1String(back)));
                settle(200);
            }
        if (reachable(control(triage, QStringLiteral("Button8")))) {
            pressKey(Qt::Key_F9);
            settle(200);
        }
        for (const QString &name : controls) {
            QWidget *target = control(triage, name);
            if (!clickReaches(target)) {
                *fault = QStringLiteral("the triage window's %1 cannot be clicked").arg(name);
                return false;
            }
            settle(200);
        }
        return true;
    };
}

// The equipment register keeps its pickers as they were left: a picker is brought on
// screen, with its navigator shown or not, by the clicks that need taking from where it is.
std::function<bool(QWidget *, QString *)> picker(const char *button, const char *grid, const char *toggle,
                                                const char *navigator, bool withNavigator)
{
    return [=](QWidget *window, QString *fault) {
        const auto clickOn = [&](const char *name) {
            if (clickReaches(control(window, QString::fromLatin1(name)))) {
                settle(200);
                return true;
            }
            *fault = QStringLiteral("%1 cannot be clicked").arg(QLatin1String(name));
            return false;
        };
        if (!control(window, QString::fromLatin1(grid))->isVisible() && !clickOn(button))
            return false;
        if (control(window, QString::fromLatin1(navigator))->isVisible() != withNavigator && !clickOn(toggle))
            return false;
        return true;
    };
}

TARVAN_WINDOW_STATES(clinicStates)
{
    QList<WindowState> states = {
        {"TForm1", "work groups", {"Button24"}},
        {"TForm97", "staff list", {"key:F2"}},
        {"TForm97", "staff list unlocked", {"key:F2", "Edit21", "type:" + ClinicStatesAccessCode, "key:Return"}},
        {"TForm97", "fee panel", {"key:F7"}},
        {"TForm97", "work groups", {"key:F6"}},
        {"TForm97", "plan list", {"key:F11"}},
        {"TForm97", "report panel", {"key:F8"}},
        {"TForm97", "notes box", {"key:F3"}},
        {"TForm97", "receptionist code", {"key:F5"}},
        {"TForm97", "booklet notes", {"Button28"}},
        // The triage window opens with a word on the texts a new installation lacks, which
        // is answered first.
        {"TForm97", "triage window", {"Button34", Answered}},
        {"TForm97", "triage group 1", {"Button34", Answered, "key:F9"}, inTriage({"Button1"})},
        {"TForm97", "triage search", {"Button34", Answered, "key:F9"}, inTriage({"Button29"})},
        {"TForm97", "triage symptom tables", {"Button34", Answered, "key:F9"}, inTriage({"Button21"})},
        {"TForm97", "triage outcome editor", {"Button34", Answered, "key:F9"}, inTriage({"Button21", "Button20"})},
        {"TForm110", "search panel", {"Button18"}},
        {"TForm114", "place picker", {}, picker("Button2", "DBGrid4", "Button6", "DBNavigator4", false)},
        {"TForm114", "place editing", {}, picker("Button2", "DBGrid4", "Button6", "DBNavigator4", true)},
        {"TForm114", "centre picker", {}, picker("Button3", "DBGrid3", "Button7", "DBNavigator3", false)},
        {"TForm114", "centre editing", {}, picker("Button3", "DBGrid3", "Button7", "DBNavigator3", true)},
    };
    for (int group = 2; group <= 7; ++group)
        // F9 first closes a group an earlier state left open.
        states.append({"TForm97", QStringLiteral("triage group %1").arg(group),
                       {"Button34", Answered, "key:F9", QStringLiteral("key:F%1").arg(group)}});
    // Last: a result panel stays on show until its own back button hides it.
    states.append({"TForm97", "triage result", {"Button34", Answered, "key:F9", "key:F7", "key:Return"}});
    for (WindowState &state : states)
        state.site = Site::Clinic;
    return states;
}

} // namespace window_states_clinic
} // namespace
