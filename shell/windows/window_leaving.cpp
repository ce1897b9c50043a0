// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/windows/window_leaving.h"

#include "shell/windows/login_window.h"
#include "shell/windows/main_window.h"

#include <QKeyEvent>
#include <QObject>
#include <QWidget>

namespace tarvan::windows {

namespace {

// Watches the window itself: a key event reaches the window only when the control that had
// the focus (and every parent between) left it untaken.
class EscapeToLeave : public QObject
{
public:
    EscapeToLeave(QWidget *window, std::function<void()> leave) : QObject(window), m_window(window), m_leave(std::move(leave)) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier && m_window->isEnabled()) {
                m_leave();
                return true;
            }
        }
        return false;
    }

private:
    QWidget *m_window;
    std::function<void()> m_leave;
};

} // namespace

void returnToMainWindow(QWidget *leaving)
{
    if (leaving && leaving != Form1())
        leaving->hide();
    TForm1 *main = Form1();
    const QWidget *login = Form8();
    if (login && login->isVisible())
        return;
    if (!main->isVisible())
        main->showMaximized();
    main->setEnabled(true);
    main->raise();
    main->activateWindow();
}

void leaveOnEscape(QWidget *window, std::function<void()> leave)
{
    window->installEventFilter(new EscapeToLeave(window, std::move(leave)));
}

} // namespace tarvan::windows
