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
} // namespace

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
