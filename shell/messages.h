// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QList>
#include <QString>
#include <functional>

namespace tarvan {

// Every refusal, warning and question of the program goes through this service. The
// program installs a handler that shows small message windows; tests install a script.
class Messages
{
public:
    enum class Icon { None, Information, Warning, Error, Question };

    // A read-only value shown under the text with its caption; `after` is the sign printed
    // between it and the next box.
    struct Box {
        QString caption;
        QString value;
        QString after;
    };

    struct Request {
        QString text;
        Icon icon = Icon::Information;
        QString yesText;   // empty for a message with one button; a notice's one button
        QString noText;
        bool isQuestion = false;
        QString window;    // a notice's own window name, for those who script it
        QList<Box> boxes;
        bool noIsDefault = false; // a question whose Enter and Esc both answer no
    };
    // Returns true for "yes" (or the one button of a plain message).
    using Handler = std::function<bool(const Request &)>;

    static void tell(const QString &text, Icon icon = Icon::Information);
    static bool ask(const QString &text, const QString &yesText = QStringLiteral("بلي"),
                    const QString &noText = QStringLiteral("خير"), bool noIsDefault = false);

    // A notice window of its own: text, read-only boxes and one button captioned `button`.
    static void notice(const QString &window, const QString &text, const QString &button,
                       const QList<Box> &boxes = {});

    static void setHandler(Handler handler);
    static Handler handler();
};

} // namespace tarvan
