// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QPointer>
#include <QWidget>
#include <functional>

namespace tarvan::windows {

void registerForCleanup(QWidget *window);
// Destroys every window made through single(); called once as the program ends.
void destroyAll();

// Every window has one instance for the run, reached through a function named after the
// class without its "T" (Form1(), Form29()), which creates it on first use. Start-up creates
// them in the fixed order; closing the program destroys them.
template <typename Window>
Window *single()
{
    static QPointer<Window> instance;
    if (!instance) {
        instance = new Window;
        registerForCleanup(instance);
    }
    return instance;
}

} // namespace tarvan::windows
