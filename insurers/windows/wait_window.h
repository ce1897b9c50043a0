// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The insurer windows' wait windows: each stands modal over the whole program while its
// service call runs, and its one-shot timer starts the call once the window has been
// painted.
#include <QDialog>
#include <QTimer>

namespace tarvan::insurers {

// How long a window taking the keyboard back after a call waits for the window manager to
// make it active.
inline constexpr qint64 ActivationWaitMs = 1000;

// A small tool window with a title and no buttons of its own.
inline constexpr Qt::WindowFlags WaitWindowFlags{Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint};

// Makes `window` modal and `timer` its start: one shot, `ms` after it is started, calling
// `started`.
template <typename Window>
void prepareWaitWindow(Window *window, QTimer *timer, int ms, void (Window::*started)())
{
    window->setWindowModality(Qt::ApplicationModal);
    timer->setObjectName(QStringLiteral("Timer1"));
    timer->setSingleShot(true);
    timer->setInterval(ms);
    QObject::connect(timer, &QTimer::timeout, window, started);
}

} // namespace tarvan::insurers
