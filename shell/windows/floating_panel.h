// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A list or search panel shown over the window instead of in its row: it takes no room from
// the rows around it, and closes when a person presses Esc inside it or clicks outside it.
#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;

namespace tarvan::windows {

class FloatingPanel : public QObject
{
public:
    // How a person closed the panel: Esc cancels; a click outside leaves it, which for some
    // lists means taking their current row.
    enum class Closing { Escape, ClickOutside };

    // Takes `panel` out of its layout and lets it float over `window`. `close` runs on Esc
    // with the focus inside the panel, and on a mouse press outside it while it is shown.
    FloatingPanel(QWidget *panel, QWidget *window, std::function<void(Closing)> close);

    // Places the panel under `anchor` (its right edges aligned, in a right-to-left window),
    // `width` wide and at most `height` high, kept inside the window; then raises it.
    void placeUnder(QWidget *anchor, int width, int height);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool inside(QObject *object) const;

    QPointer<QWidget> m_panel;
    QPointer<QWidget> m_window;
    std::function<void(Closing)> m_close;
    bool m_watchingApp = false;
};

} // namespace tarvan::windows
