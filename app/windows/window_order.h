// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QList>
#include <QString>
#include <QWidget>
#include <functional>

namespace tarvan::windows {

struct WindowCreation {
    QString className;
    std::function<QWidget *()> create;
};

// Every window of the program with its accessor, in the program's fixed order: the first
// list begins with the main window. Start-up makes only the main window; each other window
// is made on its first use, by its accessor.
QList<WindowCreation> firstCreationList();
QList<WindowCreation> secondCreationList();

// Windows that keep their design size on every screen; all others scale at creation.
bool keepsDesignSize(const QString &className);
// Whether a window of this class is scaled to the screen when it is made.
bool scalesAtCreation(const QString &className);
// What every window gets as it is made (the window-created hook of start-up): its scaling,
// and the links to other windows it needs.
void fitNewWindow(QWidget *window);

} // namespace tarvan::windows
