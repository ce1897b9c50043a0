// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <functional>

namespace tarvan {

// Every refusal, warning and question of the program goes through this service. The
// program installs a handler that shows small message windows; tests install a script.
class Messages
{
public:
    enum class Icon { None, Information, Warning, Error, Question };

    struct Request {
        QString text;
        Icon icon = Icon::Information;
        QString yesText;   // empty for a message with one button
        QString noText;
        bool isQuestion = false;
    };
    // Returns true for "yes" (or the one button of a plain message).
    using Handler = std::function<bool(const Request &)>;

    static void tell(const QString &text, Icon icon = Icon::Information);
    static bool ask(const QString &text, const QString &yesText = QStringLiteral("بلي"),
                    const QString &noText = QStringLiteral("خير"));

    static void setHandler(Handler handler);
    static Handler handler();
};

} // namespace tarvan
