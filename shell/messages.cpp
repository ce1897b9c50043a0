// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/messages.h"

#include <QLoggingCategory>

namespace tarvan {

namespace {

Q_LOGGING_CATEGORY(lcMessages, "tarvan.messages")

Messages::Handler &currentHandler()
{
    // Without a handler (a tool run without windows) messages only reach the log and
    // questions are answered "no", so that nothing is changed on an unseen question.
    static Messages::Handler handler = [](const Messages::Request &r) { return !r.isQuestion; };
    return handler;
}

// Everything the user is told is also written to the log (standard error unless Qt's
// logging rules send it elsewhere), so that a failure can be read back after the window
// is gone, or where no window can be seen at all.
void log(const Messages::Request &r)
{
    switch (r.icon) {
    case Messages::Icon::Error: qCCritical(lcMessages).noquote() << r.text; break;
    case Messages::Icon::Warning: qCWarning(lcMessages).noquote() << r.text; break;
    default: qCInfo(lcMessages).noquote() << r.text; break;
    }
}

} // namespace

void Messages::tell(const QString &text, Icon icon)
{
    const Request request{text, icon, {}, {}, false, {}, {}};
    log(request);
    currentHandler()(request);
}

bool Messages::ask(const QString &text, const QString &yesText, const QString &noText, bool noIsDefault)
{
    const Request request{text, Icon::Question, yesText, noText, true, {}, {}, noIsDefault};
    log(request);
    return currentHandler()(request);
}

void Messages::notice(const QString &window, const QString &text, const QString &button, const QList<Box> &boxes)
{
    Request request{text, Icon::Information, button, {}, false, window, boxes};
    QString logged = text;
    for (const Box &b : boxes)
        logged += QLatin1Char(' ') + b.caption + QLatin1Char(' ') + b.value + QLatin1Char(' ') + b.after;
    log(Request{logged.trimmed(), Icon::Information, {}, {}, false, {}, {}});
    currentHandler()(request);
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
