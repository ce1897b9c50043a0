// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/windows/window_fit.h"

#include "shell/tariff_rules.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace tarvan::windows {

void scaleToScreen(QWidget *window)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen || window->width() <= 0)
        return;
    const QRect area = screen->availableGeometry();
    const QSize least = window->minimumSizeHint().expandedTo(window->minimumSize());
    // The frame is part of what must fit: the window manager's own once the window has been
    // shown with one, else the usual room for it.
    const QRect frame = window->frameGeometry();
    const bool framed = window->isVisible() && frame != window->geometry();
    const int roomWidth = area.width() - (framed ? frame.width() - window->width() : FrameSidesAllowance);
    const int roomHeight = area.height() - (framed ? frame.height() - window->height() : FrameAllowance);

    int width = scaledDesignWidth(screen->geometry().width(), window->width());
    int height = int(qint64(window->height()) * width / window->width());
    width = std::min(std::max(width, least.width()), roomWidth);
    height = std::min(std::max(height, least.height()), roomHeight);
    window->resize(width, height);

    const int x = area.x() + std::max(0, (roomWidth - width) / 2);
    const int y = area.y() + std::max(0, (roomHeight - height) / 2);
    window->move(x, y);
}

namespace {

// Windows that come and go with another one, or that the program shows without the
// keyboard, are left as they are.
bool opensAsWindow(const QWidget *widget)
{
    if (!widget->isWindow() || widget->parentWidget() || widget->testAttribute(Qt::WA_ShowWithoutActivating)
        || widget->testAttribute(Qt::WA_DontShowOnScreen))
        return false;
    const Qt::WindowType type = widget->windowType();
    return type == Qt::Window || type == Qt::Dialog || type == Qt::Tool;
}

// The windows in the order they came to the front, the latest last.
QList<QPointer<QWidget>> &frontOrder()
{
    static QList<QPointer<QWidget>> order;
    return order;
}

void cameToFront(QWidget *window)
{
    QList<QPointer<QWidget>> &order = frontOrder();
    order.removeIf([window](const QPointer<QWidget> &w) { return !w || w == window; });
    order << window;
}

class FrontKeeper : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::WindowActivate && watched->isWidgetType()) {
            auto *window = static_cast<QWidget *>(watched);
            if (window->isWindow() && opensAsWindow(window))
                cameToFront(window);
            return false;
        }
        // The show event comes before the window is mapped: the raise and the activation
        // asked here go out with the mapping.
        if (event->type() != QEvent::Show || event->spontaneous() || !watched->isWidgetType())
            return false;
        auto *window = static_cast<QWidget *>(watched);
        if (!opensAsWindow(window))
            return false;
        cameToFront(window);
        window->raise();
        window->activateWindow();
        return false;
    }
};

} // namespace

void bringToFront(QWidget *window)
{
    if (!window || !window->isVisible())
        return;
    if (opensAsWindow(window))
        cameToFront(window);
    window->raise();
    window->activateWindow();
}

QWidget *frontWindow()
{
    const QList<QPointer<QWidget>> &order = frontOrder();
    for (auto it = order.crbegin(); it != order.crend(); ++it)
        if (*it && (*it)->isVisible() && !(*it)->isMinimized())
            return *it;
    return nullptr;
}

void keepShownWindowsInFront()
{
    static FrontKeeper *keeper = nullptr;
    if (keeper)
        return;
    keeper = new FrontKeeper(qApp);
    qApp->installEventFilter(keeper);
}

} // namespace tarvan::windows
