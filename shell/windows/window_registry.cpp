// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/windows/window_registry.h"

#include <QList>

namespace tarvan::windows {

namespace {
QList<QPointer<QWidget>> &created()
{
    static QList<QPointer<QWidget>> list;
    return list;
}
std::function<void(QWidget *)> &createdHook()
{
    static std::function<void(QWidget *)> hook;
    return hook;
}
} // namespace

void setWindowCreatedHook(std::function<void(QWidget *window)> hook)
{
    createdHook() = std::move(hook);
}

void windowCreated(QWidget *window)
{
    registerForCleanup(window);
    if (createdHook())
        createdHook()(window);
}

void registerForCleanup(QWidget *window)
{
    created().append(window);
}

void destroyAll()
{
    // Last created first, so that a window never outlives one it was made after.
    while (!created().isEmpty()) {
        QPointer<QWidget> w = created().takeLast();
        delete w.data();
    }
}

} // namespace tarvan::windows
