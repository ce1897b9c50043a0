// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the card-terminal window tests share: scripted messages and controls by name.
#include "control_steps.h"
#include "shell/messages.h"

#include <QLineEdit>
#include <QList>
#include <QStringList>
#include <QWidget>

namespace tarvan::test {

// Records every message, questions among them; questions take the queued answers, then
// "yes". (Not the shared ScriptedMessages, whose told list leaves the questions out.)
struct QueuedAnswers {
    QStringList told;
    QList<bool> answers;
    QueuedAnswers()
    {
        Messages::setHandler([this](const Messages::Request &r) {
            told << r.text;
            return r.isQuestion && !answers.isEmpty() ? answers.takeFirst() : true;
        });
    }
    ~QueuedAnswers() { Messages::setHandler([](const Messages::Request &) { return true; }); }
    QueuedAnswers(const QueuedAnswers &) = delete;
    QueuedAnswers &operator=(const QueuedAnswers &) = delete;
};

inline QString text(QWidget *window, const char *name)
{
    return child<QLineEdit>(window, name)->text();
}

} // namespace tarvan::test
