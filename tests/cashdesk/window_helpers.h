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

// Records every message; questions take the queued answers, then "yes".
struct ScriptedMessages {
    QStringList told;
    QList<bool> answers;
    ScriptedMessages()
    {
        Messages::setHandler([this](const Messages::Request &r) {
            told << r.text;
            return r.isQuestion && !answers.isEmpty() ? answers.takeFirst() : true;
        });
    }
    ~ScriptedMessages() { Messages::setHandler([](const Messages::Request &) { return true; }); }
    ScriptedMessages(const ScriptedMessages &) = delete;
    ScriptedMessages &operator=(const ScriptedMessages &) = delete;
};

inline QString text(QWidget *window, const char *name)
{
    return child<QLineEdit>(window, name)->text();
}

} // namespace tarvan::test
