// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/windows/window_fit.h"

#include "shell/tariff_rules.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QWindow>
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

// Marks a native window that keepOver() put over another, as against a dialog's own parent.
constexpr const char *KeptOverProperty = "tarvanKeptOver";

// The window `window` is kept over, directly or through the windows in between.
bool keptOver(const QWindow *window, const QWindow *below)
{
    for (const QWindow *w = window ? window->transientParent() : nullptr; w; w = w->transientParent())
        if (w == below)
            return true;
    return false;
}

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
        // The show event comes before the window is mapped: the window manager learns whose
        // window it is before it decides where to stack it and whether it takes the focus.
        if (event->type() != QEvent::Show || event->spontaneous() || !watched->isWidgetType())
            return false;
        auto *window = static_cast<QWidget *>(watched);
        if (!opensAsWindow(window))
            return false;
        QWidget *opener = QApplication::activeWindow();
        if (!opener) {
            if (QWidget *focus = QApplication::focusWidget())
                opener = focus->window();
        }
        // A message is gone in a moment: the window goes over the one it was told over.
        if (auto *message = qobject_cast<QMessageBox *>(opener); message && message->parentWidget())
            opener = message->parentWidget()->window();
        // Only a dialog or a tool window is told to the window manager as kept over another
        // (a plain window is placed in front by it anyway); a tool window is otherwise mapped
        // under the window that has the focus. A plain window kept over another only inside
        // Qt loses the activation handed back to that window when it closes.
        const Qt::WindowType type = window->windowType();
        if (opener && opener != window && opener->isVisible() && (type == Qt::Dialog || type == Qt::Tool))
            keepOver(window, opener);
        cameToFront(window);
        window->raise();
        window->activateWindow();
        return false;
    }
};

} // namespace

void keepOver(QWidget *window, QWidget *opener)
{
    if (!window || !opener || window == opener || !window->isWindow())
        return;
    // The native windows are made now, so that the relation reaches the window manager
    // before the window is mapped.
    (void)window->winId();
    (void)opener->window()->winId();
    QWindow *own = window->windowHandle();
    QWindow *over = opener->window()->windowHandle();
    if (!own || !over || own == over || keptOver(over, own))
        return;
    own->setTransientParent(over);
    own->setProperty(KeptOverProperty, true);
}

void bringToFront(QWidget *window)
{
    if (!window || !window->isVisible())
        return;
    // A window kept over this one (see keepOver) would stay in front of it: it is let go,
    // so that the window asked for comes up on top.
    if (QWindow *own = window->windowHandle()) {
        for (QWindow *other : QGuiApplication::topLevelWindows())
            if (other != own && other->transientParent() == own && other->property(KeptOverProperty).toBool())
                other->setTransientParent(nullptr);
    }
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
