// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/messages.h"

#include <QDebug>

namespace tarvan {

namespace {

Messages::Handler &currentHandler()
{
    // Without a handler (a tool run without windows) messages go to the log and questions
    // are answered "no", so that nothing is changed on an unseen question.
    static Messages::Handler handler = [](const Messages::Request &r) {
        qInfo().noquote() << r.text;
        return !r.isQuestion;
    };
    return handler;
}

} // namespace

void Messages::tell(const QString &text, Icon icon)
{
    currentHandler()(Request{text, icon, {}, {}, false});
}

bool Messages::ask(const QString &text, const QString &yesText, const QString &noText)
{
    return currentHandler()(Request{text, Icon::Question, yesText, noText, true});
}

void Messages::setHandler(Handler handler)
{
    currentHandler() = std::move(handler);
}

Messages::Handler Messages::handler()
{
    return currentHandler();
}

} // namespace tarvan
