// SPDX-License-Identifier: GPL-3.0-or-later
#include "card_terminal_steps.h"

#include "screen_driver.h"

namespace tarvan::test {

bool registerAndChooseTerminal(ProgramRun &run, QWidget *settings)
{
    run.step(QStringLiteral("terminal-settings"));
    const bool company = clickAndType(control(settings, QStringLiteral("Edit3")), QStringLiteral("51846295"))
        && pressKey(Qt::Key_Return) && clickAndType(control(settings, QStringLiteral("Edit1")), TerminalCompany)
        && clickAndType(control(settings, QStringLiteral("Edit2")), QStringLiteral("1"))
        && clickReaches(control(settings, QStringLiteral("Button5")));
    const QStringList companySaid = told(run);
    if (!run.check(company, QStringLiteral("the terminal's company cannot be registered: ") + companySaid.join(u'|')))
        return false;
    if (!run.check(companySaid.size() == 1 && companySaid.first().contains(TerminalCompany),
                   QStringLiteral("the company's save does not say what it saved: ") + companySaid.join(u'|')))
        return false;
    const bool bank = clickAndType(control(settings, QStringLiteral("Edit4")), TerminalBank)
        && clickAndType(control(settings, QStringLiteral("Edit5")), TerminalAddress)
        && clickAndType(control(settings, QStringLiteral("Edit6")), QStringLiteral("1"))
        && clickReaches(control(settings, QStringLiteral("Button13")));
    const QStringList bankSaid = told(run);
    if (!run.check(bank, QStringLiteral("the terminal's bank cannot be registered: ") + bankSaid.join(u'|')))
        return false;
    if (!run.check(bankSaid.size() == 1 && bankSaid.first().contains(TerminalBank) && bankSaid.first().contains(TerminalCompany)
                       && bankSaid.first().contains(TerminalAddress),
                   QStringLiteral("the bank's save does not say what it saved: ") + bankSaid.join(u'|')))
        return false;
    run.step(QStringLiteral("terminal-registered"));
    const bool chosen = clickReaches(control(settings, QStringLiteral("Button9")))
        && clickReaches(control(settings, QStringLiteral("RadioButton13")))
        && clickReaches(control(settings, QStringLiteral("RadioButton1")));
    if (!run.check(chosen, QStringLiteral("the company and bank cannot be chosen")))
        return false;
    run.step(QStringLiteral("terminal-chosen"));
    return run.check(clickReaches(control(settings, QStringLiteral("Button1"))), QStringLiteral("\"بازگشت\" is out of reach"));
}

} // namespace tarvan::test
