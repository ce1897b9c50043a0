// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/windows/window_fit.h"

#include "shell/tariff_rules.h"

#include <QGuiApplication>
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

void bringToFront(QWidget *window)
{
    if (!window || !window->isVisible())
        return;
    window->raise();
    window->activateWindow();
}

} // namespace tarvan::windows
