// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QPointer>
#include <QWidget>
#include <functional>

namespace tarvan::windows {

void registerForCleanup(QWidget *window);
// Destroys every window made through single(); called once as the program ends.
void destroyAll();

// Runs for every window as soon as it is made (start-up fits it to the screen there).
void setWindowCreatedHook(std::function<void(QWidget *window)> hook);
// Registers a new window for the end of the run and hands it to the hook.
void windowCreated(QWidget *window);

// Every window has one instance for the run, reached through a function named after the
// class without its "T" (Form1(), Form29()), which creates it on first use: start-up makes
// only the main window, every other window is made when it is first opened or asked for.
// Closing the program destroys them.
template <typename Window>
Window *single()
{
    static QPointer<Window> instance;
    if (!instance) {
        instance = new Window;
        windowCreated(instance);
    }
    return instance;
}

} // namespace tarvan::windows
