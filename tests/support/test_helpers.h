// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small helpers that several test programs share: scripted messages, child programs and
// test runs on a screen of another size.
#include "shell/messages.h"
#include "told_path.h"

#include <QObject>
#include <QString>
#include <QStringList>

namespace tarvan::test {

// Scripts the message service for the scope of the object: records every text (`shown`),
// the statements (`told`) and the questions (`asked`) apart, and answers questions with
// `answer`. Afterwards every message is answered yes without a window.
// While it lives, checks of guarded codes never fall within a wait after a wrong code (each
// look at the clock is a minute after the last), for tests of what a right or wrong code
// opens rather than of the waits themselves.
struct NoGuessWaits {
    NoGuessWaits();
    ~NoGuessWaits();
    NoGuessWaits(const NoGuessWaits &) = delete;
    NoGuessWaits &operator=(const NoGuessWaits &) = delete;
};

struct ScriptedMessages {
    QStringList shown;
    QStringList told;
    QStringList asked;
    bool answer = true;
    ScriptedMessages()
    {
        Messages::setHandler([this](const Messages::Request &r) {
            shown << r.text;
            (r.isQuestion ? asked : told) << r.text;
            return r.isQuestion ? answer : true;
        });
    }
    ~ScriptedMessages()
    {
        Messages::setHandler([](const Messages::Request &) { return true; });
    }
    ScriptedMessages(const ScriptedMessages &) = delete;
    ScriptedMessages &operator=(const ScriptedMessages &) = delete;
};

// Runs a program to its end (a minute at most) and returns its standard output; empty when
// it could not be started or did not finish.
QString programOutput(const QString &program, const QStringList &args);

// Writes a description of one screen of the size for the offscreen platform into `folder`
// and returns its path.
QString screenConfig(const QString &folder, int width, int height);

// The screen is fixed when a test program starts: runs `function` (with its data tag, as
// "name:tag") of `testClass` again in a copy of this program on an offscreen screen of the
// size. Returns the copy's exit code, -1 when it did not finish.
int rerunOnScreen(const QString &testClass, const QString &function, int width, int height);
// Whether the primary screen is smaller than width x height.
bool screenSmallerThan(int width, int height);
// The running test function with its data tag ("name:tag"), as rerunOnScreen() takes it.
QString runningTestFunction();

// A file of the source tree by its path from the tree's root. Fixtures are found through
// the tree's absolute path given at build time, not through the test's own file name, which
// a compiler cache may have made relative.
QString sourceFile(const QString &pathFromRoot);

// Writes `bytes` to the file at `path`, making its folders; false when it could not.
bool writeFileMakingFolders(const QString &path, const QByteArray &bytes);

// Deletes a window's parts (its children that are neither widgets, actions nor layouts)
// before the window goes: the parts filter the window's controls, so they must not outlive
// them whatever the order of teardown.
void deleteWindowParts(QObject *window);

} // namespace tarvan::test
