// SPDX-License-Identifier: GPL-3.0-or-later
#include "clinic/windows/told_when_active.h"

#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <memory>

namespace tarvan::clinic {

void tellWhenActive(QWidget *window, const QString &text, Messages::Icon icon)
{
    if (window->isActiveWindow()) {
        Messages::tell(text, icon);
        return;
    }
    // Whichever comes first, the window's activation or the time-out, says it; the other
    // finds it said.
    struct Pending {
        QMetaObject::Connection activated;
        bool said = false;
    };
    auto pending = std::make_shared<Pending>();
    const auto say = [pending, text, icon] {
        if (pending->said)
            return;
        pending->said = true;
        QObject::disconnect(pending->activated);
        Messages::tell(text, icon);
    };
    QPointer<QWidget> guarded(window);
    pending->activated = QObject::connect(qApp, &QGuiApplication::focusWindowChanged, window,
                                          [guarded, say](QWindow *focused) {
                                              if (guarded && focused && focused == guarded->windowHandle())
                                                  say();
                                          });
    QTimer::singleShot(1000, window, say);
}

} // namespace tarvan::clinic
