// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/windows/message_box.h"

#include "shell/messages.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace tarvan::windows {

namespace {

// The active window, else a visible window of the program, so that the box stays with it.
QWidget *ownerWindow()
{
    if (QWidget *active = QApplication::activeWindow())
        return active;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows)
        if (window->isVisible() && !window->isHidden() && window->windowType() != Qt::SplashScreen
            && window->windowType() != Qt::ToolTip && window->windowType() != Qt::Popup)
            return window;
    return nullptr;
}

} // namespace

void installMessageBoxes()
{
    Messages::setHandler([](const Messages::Request &r) {
        // Where no window can be seen (the offscreen and minimal platforms) nobody can press
        // a button: the message is in the log already, a question is answered "no", and a
        // failed start ends instead of waiting for ever.
        const QString platform = QGuiApplication::platformName();
        if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
            return !r.isQuestion;
        QMessageBox box(ownerWindow());
        // The box must never count as the program's last window: closing it while the main
        // window is hidden (during sign-in) would otherwise end the program.
        box.setAttribute(Qt::WA_QuitOnClose, false);
        box.setLayoutDirection(Qt::RightToLeft);
        box.setWindowTitle(QStringLiteral("تاروان"));
        box.setText(r.text);
        switch (r.icon) {
        case Messages::Icon::Warning: box.setIcon(QMessageBox::Warning); break;
        case Messages::Icon::Error: box.setIcon(QMessageBox::Critical); break;
        case Messages::Icon::Question: box.setIcon(QMessageBox::Question); break;
        case Messages::Icon::Information: box.setIcon(QMessageBox::Information); break;
        case Messages::Icon::None: break;
        }
        if (!r.isQuestion) {
            box.addButton(QStringLiteral("تاييد"), QMessageBox::AcceptRole);
            box.exec();
            return true;
        }
        QPushButton *yes = box.addButton(r.yesText, QMessageBox::YesRole);
        box.addButton(r.noText, QMessageBox::NoRole);
        box.setDefaultButton(yes);
        box.exec();
        return box.clickedButton() == yes;
    });
}

} // namespace tarvan::windows
