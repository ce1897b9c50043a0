// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/windows/notice_window.h"

#include "shell/windows/window_leaving.h"

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace tarvan::windows {

namespace {

QList<QPointer<QWidget>> &shown()
{
    static QList<QPointer<QWidget>> list;
    return list;
}

bool usable(const QWidget *w)
{
    return w && w->isVisible() && w->isEnabled();
}

} // namespace

QString noticeTitle()
{
    return QStringLiteral(u"تاروان");
}

void KeyboardReturn::remember(QWidget *opener)
{
    QWidget *focus = QApplication::focusWidget();
    QWidget *window = opener ? opener->window() : nullptr;
    if (!window)
        window = focus ? focus->window() : QApplication::activeWindow();
    m_window = window;
    // The control inside that window that had (or last had) the keyboard.
    if (focus && window && focus->window() == window)
        m_focus = focus;
    else
        m_focus = window ? window->focusWidget() : nullptr;
}

void KeyboardReturn::giveBack() const
{
    if (!m_window || !m_window->isVisible())
        return;
    m_window->raise();
    m_window->activateWindow();
    // The focus goes back once the answer's own steps have run: a step that moves the focus
    // on keeps its choice, and a control's entry handler never runs ahead of that step.
    QList<QPointer<QWidget>> before;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible())
            before << w;
    const QPointer<QWidget> window = m_window;
    const QPointer<QWidget> focus = m_focus;
    QTimer::singleShot(0, window, [window, focus] {
        QWidget *now = QApplication::focusWidget();
        if (window && window->isVisible() && (!now || now->window() != window) && usable(focus) && focus->window() == window)
            focus->setFocus(Qt::OtherFocusReason);
    });
    // A window manager hands the activation on by itself once the notice is unmapped, and
    // may do so after the request above, to a window that stood behind (one that passes
    // over a tool window as its fallback, say); asked again whenever that happens in the
    // next moment, unless a window opened meanwhile (by what the answer went on to do) has
    // taken it.
    auto *watch = new QObject(window);
    const auto askAgain = [window, before, watch] {
        QWidget *active = QApplication::activeWindow();
        if (!window || !window->isVisible() || active == window)
            return;
        if (active && !before.contains(active)) {
            watch->deleteLater();
            return;
        }
        window->raise();
        window->activateWindow();
    };
    QObject::connect(qApp, &QApplication::focusChanged, watch,
                     [watch, askAgain] { QTimer::singleShot(0, watch, askAgain); });
    QTimer::singleShot(150, watch, askAgain);
    QTimer::singleShot(700, watch, [watch] { watch->deleteLater(); });
}

void NoticeOpening::open(QWidget *notice, QWidget *opener, QPushButton *defaultButton, bool disableOpener,
                         QPushButton *escapeButton)
{
    if (escapeButton && !notice->property("tarvanEscape").isValid()) {
        notice->setProperty("tarvanEscape", true);
        const QPointer<QPushButton> button(escapeButton);
        leaveOnEscape(notice, [button] {
            if (button && button->isVisible() && button->isEnabled())
                button->click();
        });
    }
    // Opened again while shown (a second refusal of the same kind): the first opener keeps
    // what it will get back.
    const bool again = m_notice == notice && notice->isVisible();
    if (!again) {
        m_return.remember(opener);
        m_opener = opener;
        m_disabled = false;
    }
    m_notice = notice;
    if (opener && disableOpener && opener->isEnabled()) {
        opener->setEnabled(false);
        m_disabled = true;
    }
    if (notice->windowTitle().isEmpty())
        notice->setWindowTitle(noticeTitle());
    if (defaultButton) {
        defaultButton->setAutoDefault(true);
        defaultButton->setDefault(true);
    }
    if (!notice->isVisible()) {
        // In the middle of the window that showed it, inside the screen.
        notice->adjustSize();
        const QWidget *over = m_return.window();
        const QScreen *screen = over ? over->screen() : QGuiApplication::primaryScreen();
        QRect area = screen ? screen->availableGeometry() : QRect();
        QPoint centre = over && over->isVisible() ? over->frameGeometry().center() : area.center();
        QRect frame(QPoint(0, 0), notice->frameSize().expandedTo(notice->size()));
        frame.moveCenter(centre);
        if (!area.isEmpty()) {
            frame.moveLeft(qBound(area.left(), frame.left(), qMax(area.left(), area.right() - frame.width())));
            frame.moveTop(qBound(area.top(), frame.top(), qMax(area.top(), area.bottom() - frame.height())));
        }
        notice->move(frame.topLeft());
    }
    notice->show();
    notice->raise();
    notice->activateWindow();
    if (defaultButton)
        defaultButton->setFocus(Qt::OtherFocusReason);
    shown().removeAll(notice);
    shown().append(notice);
}

void NoticeOpening::close()
{
    if (m_notice) {
        shown().removeAll(m_notice.data());
        if (m_notice->isVisible())
            m_notice->hide();
    }
    if (m_disabled && m_opener)
        m_opener->setEnabled(true);
    m_disabled = false;
    m_return.giveBack();
}

QList<QWidget *> shownNotices()
{
    QList<QWidget *> list;
    for (const QPointer<QWidget> &w : shown())
        if (w && w->isVisible())
            list << w;
    return list;
}

} // namespace tarvan::windows
