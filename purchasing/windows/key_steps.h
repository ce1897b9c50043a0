// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the purchasing windows' key parts take their window's events. A key pressed in a
// control goes through the part's table of steps in order, and the first step that takes it
// ends it; a click on the panel of who last saved an edit closes that panel; a key released
// and the focus entering or leaving a control are the part's own to answer.
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QWidget>
#include <cstddef>

namespace tarvan::purchasing {

template <class Part, class Context>
using KeyStepOf = bool (Part::*)(const Context &);

template <class Part, class Context, std::size_t N>
bool firstStepTakes(Part *part, const KeyStepOf<Part, Context> (&steps)[N], const Context &e)
{
    for (const KeyStepOf<Part, Context> step : steps)
        if ((part->*step)(e))
            return true;
    return false;
}

// `pressed(key)` and `released(key)` say whether they took the key; `entered()` and
// `left(reason)` follow the focus of `w`, the control the event is for.
template <class Pressed, class Released, class Entered, class Left>
bool takeKeyPartEvent(QEvent *event, QWidget *w, QWidget *lastEditPanel, Pressed pressed, Released released,
                      Entered entered, Left left)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        return pressed(static_cast<const QKeyEvent *>(event));
    case QEvent::MouseButtonPress:
        if (w == lastEditPanel || lastEditPanel->isAncestorOf(w))
            lastEditPanel->hide();
        return false;
    case QEvent::KeyRelease:
        return released(static_cast<const QKeyEvent *>(event));
    case QEvent::FocusIn:
        entered();
        return false;
    case QEvent::FocusOut:
        left(static_cast<const QFocusEvent *>(event)->reason());
        return false;
    default:
        return false;
    }
}

// Moves the focus as a step of the window, not of the user: the handlers that follow the
// focus see `moving` set meanwhile.
inline void focusWhileMoving(QWidget *w, bool &moving)
{
    if (!w)
        return;
    const bool was = moving;
    moving = true;
    w->setFocus(Qt::OtherFocusReason);
    moving = was;
}

} // namespace tarvan::purchasing
