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

// The windows start-up creates, in their fixed order: the first list begins with the main
// window; the splash is repainted before the second list.
QList<WindowCreation> firstCreationList();
QList<WindowCreation> secondCreationList();
// Created after the splash has gone.
QList<WindowCreation> lastCreationList();

// Windows that keep their design size on every screen; all others scale at creation.
bool keepsDesignSize(const QString &className);

} // namespace tarvan::windows
