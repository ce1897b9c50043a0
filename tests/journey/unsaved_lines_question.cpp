// SPDX-License-Identifier: GPL-3.0-or-later
#include "unsaved_lines_question.h"

#include "handed_over_sale_steps.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>

namespace tarvan::test {

bool answerUnsavedLinesQuestion(ProgramRun &run, QWidget *kept, Qt::Key key, bool drop, const QString &step)
{
    // The question is answered here, by the person's keys, not by the journey's answerer.
    run.messages().setAnswering(false);
    const auto answering = qScopeGuard([&run] { run.messages().setAnswering(true); });
    if (!pressKey(key))
        return run.check(false, step + QStringLiteral(": the key cannot be pressed"));
    QPointer<QMessageBox> asked;
    waitFor([&] {
        asked = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        return asked && asked->isVisible();
    }, 5000);
    if (!run.check(asked, step + QStringLiteral(": unsaved lines are dropped without a question")))
        return false;
    if (!run.check(asked->text().contains(QStringLiteral(u"ثبت نشده")),
                   step + QStringLiteral(": the question does not say the work is unsaved: ") + asked->text()))
        return false;
    QString fault;
    if (!run.check(waitInFrontOnX(asked, 3000, &fault), step + QStringLiteral(": the question: ") + fault))
        return false;
    QPushButton *keep = nullptr;
    QPushButton *yes = nullptr;
    for (QAbstractButton *b : asked->buttons()) {
        if (asked->buttonRole(b) == QMessageBox::NoRole)
            keep = qobject_cast<QPushButton *>(b);
        else if (asked->buttonRole(b) == QMessageBox::YesRole)
            yes = qobject_cast<QPushButton *>(b);
    }
    if (!run.check(keep && QApplication::focusWidget() == keep && asked->defaultButton() == keep,
                   step + QStringLiteral(": the question opens off its \"keep\" button")))
        return false;
    run.step(step + QStringLiteral("-question"));
    if (drop) {
        pressKey(Qt::Key_Tab);
        if (!run.check(QApplication::focusWidget() == yes, step + QStringLiteral(": Tab does not reach \"yes\"")))
            return false;
        pressKey(Qt::Key_Space);
    } else {
        pressKey(Qt::Key_Return);
    }
    if (!run.check(waitFor([&] { return !asked || !asked->isVisible(); }, 5000),
                   step + QStringLiteral(": the question does not close")))
        return false;
    if (kept && !run.check(waitInFrontOnX(kept, 3000, &fault), step + QStringLiteral(": after the question: ") + fault))
        return false;
    run.step(step);
    return true;
}

} // namespace tarvan::test
