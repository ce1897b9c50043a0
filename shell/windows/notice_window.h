// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How every message, refusal, question and notice window of the program comes and goes, in
// one place: it opens titled in Persian, in front of the window that showed it and active,
// with the keyboard on its default button, so that Enter answers it; when it closes, the
// window that showed it is enabled and active again with the keyboard where it was.
#include <QList>
#include <QPointer>
#include <QString>

class QPushButton;
class QWidget;

namespace tarvan::windows {

// The title of every message, question and notice window: the program's Persian name.
QString noticeTitle();

// Where the keyboard was, to be given back later: the window that was active (or the one
// holding `opener`) and the control that had the keyboard in it.
class KeyboardReturn
{
public:
    void remember(QWidget *opener = nullptr);
    // Activates the window again and, once the steps that follow have run and none of them
    // has put the focus in that window, gives it back to the control, when each is still
    // shown and enabled; a window that is gone leaves the keyboard alone.
    void giveBack() const;
    QWidget *window() const { return m_window; }

private:
    QPointer<QWidget> m_window;
    QPointer<QWidget> m_focus;
};

class NoticeOpening
{
public:
    // Shows `notice` over the window of `opener` (or the active window when none is given),
    // titled noticeTitle() unless it has a title of its own, and gives the keyboard to
    // `defaultButton`, which Enter presses. `disableOpener`: `opener` is disabled while the
    // notice is shown, as the notices that stop a window's work do. `escapeButton` is the
    // button Esc presses (a notice's one button, a question's "no"); without one Esc does
    // nothing, for a notice whose choices are all decisions.
    void open(QWidget *notice, QWidget *opener, QPushButton *defaultButton, bool disableOpener = true,
              QPushButton *escapeButton = nullptr);
    // Hides the notice when it is still shown, enables the opener again and gives it back
    // the keyboard. What the notice's button goes on to do may then move the focus on.
    void close();
    QWidget *opener() const { return m_opener; }

private:
    QPointer<QWidget> m_notice;
    QPointer<QWidget> m_opener;
    KeyboardReturn m_return;
    bool m_disabled = false;
};

// The notice windows shown now through NoticeOpening, the newest last.
QList<QWidget *> shownNotices();

} // namespace tarvan::windows
