// SPDX-License-Identifier: GPL-3.0-or-later
#include "unsaved_lines_question.h"

#include "handed_over_sale_steps.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>

namespace tarvan::test {

namespace {

// What the person finds in the question, and the answer typed into it. Runs inside the
// question's own event loop.
QString answerQuestion(ProgramRun &run, QMessageBox *asked, bool drop, const QString &step, const QString &says)
{
    if (!asked->text().contains(says))
        return QStringLiteral("the question does not say \"") + says + QStringLiteral("\": ") + asked->text();
    QString fault;
    if (!waitInFrontOnX(asked, 3000, &fault))
        return QStringLiteral("the question: ") + fault;
    QPushButton *keep = nullptr;
    QPushButton *yes = nullptr;
    for (QAbstractButton *b : asked->buttons()) {
        if (asked->buttonRole(b) == QMessageBox::NoRole)
            keep = qobject_cast<QPushButton *>(b);
        else if (asked->buttonRole(b) == QMessageBox::YesRole)
            yes = qobject_cast<QPushButton *>(b);
    }
    if (!keep || QApplication::focusWidget() != keep || asked->defaultButton() != keep)
        return QStringLiteral("the question opens off its \"keep\" button");
    run.step(step + QStringLiteral("-question"));
    if (drop) {
        pressKey(Qt::Key_Tab);
        if (QApplication::focusWidget() != yes)
            return QStringLiteral("Tab does not reach \"yes\"");
        pressKey(Qt::Key_Space);
    } else {
        pressKey(Qt::Key_Return);
    }
    return {};
}

} // namespace

bool answerUnsavedLinesQuestion(ProgramRun &run, QWidget *kept, Qt::Key key, bool drop, const QString &step,
                                const QString &says)
{
    // The question is answered here, by the person's keys, not by the journey's answerer. It
    // runs its own event loop while the key is handled, so it is looked for from a timer.
    run.messages().setAnswering(false);
    const auto answering = qScopeGuard([&run] { run.messages().setAnswering(true); });
    bool seen = false;
    QString fault;
    QTimer poll;
    poll.setInterval(100);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *asked = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!asked || !asked->isVisible())
            return;
        poll.stop();
        seen = true;
        fault = answerQuestion(run, asked, drop, step, says);
        // What the answer brings (a message saying what was done) is the answerer's again.
        run.messages().setAnswering(true);
        // A question the keys could not answer is closed on its "keep" button, so that the
        // journey can say what went wrong.
        if (!fault.isEmpty() && asked->isVisible())
            asked->reject();
    });
    poll.start();
    if (!pressKey(key))
        return run.check(false, step + QStringLiteral(": the key cannot be pressed"));
    waitFor([&] { return seen; }, 5000);
    poll.stop();
    if (!run.check(seen, step + QStringLiteral(": unsaved lines are dropped without a question")))
        return false;
    if (!run.check(fault.isEmpty(), step + QStringLiteral(": ") + fault))
        return false;
    if (!run.check(waitFor([] { return !qobject_cast<QMessageBox *>(QApplication::activeModalWidget()); }, 5000),
                   step + QStringLiteral(": the question does not close")))
        return false;
    if (kept && !run.check(waitInFrontOnX(kept, 3000, &fault), step + QStringLiteral(": after the question: ") + fault))
        return false;
    run.step(step);
    return true;
}

} // namespace tarvan::test
