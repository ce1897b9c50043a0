// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/windows/floating_panel.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLayout>
#include <QWidget>

namespace tarvan::windows {

namespace {

// Removes `w` from whichever layout of its parent holds it.
void takeOutOfLayout(QWidget *w)
{
    QWidget *parent = w->parentWidget();
    if (!parent || !parent->layout())
        return;
    const std::function<bool(QLayout *)> remove = [&](QLayout *layout) {
        for (int i = 0; i < layout->count(); ++i) {
            QLayoutItem *item = layout->itemAt(i);
            if (item->widget() == w) {
                layout->removeWidget(w);
                return true;
            }
            if (item->layout() && remove(item->layout()))
                return true;
        }
        return false;
    };
    remove(parent->layout());
}

} // namespace

FloatingPanel::FloatingPanel(QWidget *panel, QWidget *window, std::function<void(Closing)> close)
    : QObject(panel), m_panel(panel), m_window(window), m_close(std::move(close))
{
    const bool shown = !panel->isHidden();
    takeOutOfLayout(panel);
    panel->setParent(window);
    // The panel is drawn over what lies below it, so it needs a background and a frame.
    panel->setAutoFillBackground(true);
    if (auto *frame = qobject_cast<QFrame *>(panel); frame && frame->frameShape() == QFrame::NoFrame)
        frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    // Marks the panel as one that lies over other controls while it is open, as a drop-down
    // list does (the window checks of the tests read it).
    panel->setProperty("floatsOverWindow", true);
    panel->setVisible(shown);
    panel->installEventFilter(this);
}

void FloatingPanel::placeUnder(QWidget *anchor, int width, int height)
{
    if (!m_panel || !m_window || !anchor)
        return;
    const QRect area = m_window->rect();
    const QPoint below = anchor->mapTo(m_window, QPoint(0, anchor->height()));
    const int w = qMin(width, area.width());
    int x = below.x() + anchor->width() - w;
    x = qBound(area.left(), x, area.right() - w + 1);
    const int h = qMin(height, area.bottom() - below.y());
    m_panel->setGeometry(x, below.y(), w, qMax(h, m_panel->minimumSizeHint().height()));
    m_panel->raise();
}

bool FloatingPanel::inside(QObject *object) const
{
    for (auto *w = qobject_cast<QWidget *>(object); w; w = w->parentWidget())
        if (w == m_panel)
            return true;
    return false;
}

bool FloatingPanel::eventFilter(QObject *watched, QEvent *event)
{
    // The panel's own showing and hiding turn the watch over the whole program on and off.
    // Every other event, the panel's own keys included (a list that is itself the panel has
    // the focus), goes on to the checks below.
    if (watched == m_panel && event->type() == QEvent::Show) {
        if (!m_watchingApp)
            qApp->installEventFilter(this);
        m_watchingApp = true;
        return false;
    }
    if (watched == m_panel && event->type() == QEvent::Hide) {
        if (m_watchingApp)
            qApp->removeEventFilter(this);
        m_watchingApp = false;
        return false;
    }
    if (!m_panel || m_panel->isHidden())
        return false;
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Esc inside the panel is the panel's, not a shortcut of the window behind it.
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape && inside(watched))
            event->accept();
        break;
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape && inside(watched)) {
            m_close(Closing::Escape);
            return true;
        }
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // Only presses on this program's widgets count; the panel's own window must be the
        // one clicked, so a message window over it does not close it.
        if (auto *w = qobject_cast<QWidget *>(watched); w && w->window() == m_window && !inside(w))
            m_close(Closing::ClickOutside);
        break;
    default:
        break;
    }
    return false;
}

} // namespace tarvan::windows
