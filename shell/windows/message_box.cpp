// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/windows/message_box.h"

#include "shell/messages.h"
#include "shell/windows/notice_window.h"
#include "shell/windows/window_fit.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace tarvan::windows {

namespace {

bool &shownOnInvisiblePlatforms()
{
    static bool shown = false;
    return shown;
}

// The window the message belongs to: a modal window on screen, else the window in front
// (the last one shown or activated: a window just opened, or shown again as another closed,
// may not have the keyboard yet when it tells something), else the one holding the focus,
// else the active one, else any window still on screen. A message is never left without a
// live parent window, and never behind the window the person looks at.
QWidget *ownerWindow(QWidget *focus)
{
    if (QWidget *modal = QApplication::activeModalWidget(); modal && modal->isVisible())
        return modal;
    if (QWidget *front = frontWindow())
        return front;
    if (focus && focus->window()->isVisible())
        return focus->window();
    if (QWidget *active = QApplication::activeWindow(); active && active->isVisible())
        return active;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->isWindow() && !(w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip))
            return w;
    return nullptr;
}

bool showMessage(const Messages::Request &r)
{
    // Where no window can be seen (the offscreen and minimal platforms) nobody can press a
    // button: the message is in the log already, a question is answered "no", and a failed
    // start ends instead of waiting for ever.
    const QString platform = QGuiApplication::platformName();
    if ((platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
        && !shownOnInvisiblePlatforms())
        return !r.isQuestion;
    // After the message the user goes on where they were: same window, same box.
    QWidget *owner = ownerWindow(QApplication::focusWidget());
    KeyboardReturn back;
    back.remember(owner);
    QMessageBox box(owner);
    // The box must never count as the program's last window: closing it while the main
    // window is hidden (during sign-in) would otherwise end the program.
    box.setAttribute(Qt::WA_QuitOnClose, false);
    box.setLayoutDirection(Qt::RightToLeft);
    box.setWindowTitle(noticeTitle());
    box.setText(r.text);
    switch (r.icon) {
    case Messages::Icon::Warning: box.setIcon(QMessageBox::Warning); break;
    case Messages::Icon::Error: box.setIcon(QMessageBox::Critical); break;
    case Messages::Icon::Question: box.setIcon(QMessageBox::Question); break;
    case Messages::Icon::Information: box.setIcon(QMessageBox::Information); break;
    case Messages::Icon::None: break;
    }
    if (!r.window.isEmpty())
        box.setObjectName(r.window);
    if (!r.boxes.isEmpty()) {
        // The boxes go in a row under the text, each under its caption.
        auto *row = new QWidget(&box);
        auto *layout = new QHBoxLayout(row);
        for (const Messages::Box &b : r.boxes) {
            auto *column = new QWidget(row);
            auto *columnLayout = new QVBoxLayout(column);
            columnLayout->addWidget(new QLabel(b.caption, column));
            auto *value = new QLineEdit(b.value, column);
            value->setReadOnly(true);
            columnLayout->addWidget(value);
            layout->addWidget(column);
            if (!b.after.isEmpty())
                layout->addWidget(new QLabel(b.after, row));
        }
        if (auto *grid = qobject_cast<QGridLayout *>(box.layout()))
            grid->addWidget(row, grid->rowCount(), 0, 1, grid->columnCount());
    }
    // The box asks for the keyboard once it is mapped: its window may have come to the
    // front only now, before the window manager handed it the focus.
    QTimer::singleShot(0, &box, [&box] {
        box.raise();
        box.activateWindow();
    });
    bool answer = true;
    if (!r.isQuestion) {
        // The one button is the default: Enter (and Esc) answer it.
        QPushButton *ok = box.addButton(r.yesText.isEmpty() ? QStringLiteral("تاييد") : r.yesText, QMessageBox::AcceptRole);
        box.setDefaultButton(ok);
        box.setEscapeButton(ok);
        box.exec();
    } else {
        QPushButton *yes = box.addButton(r.yesText, QMessageBox::YesRole);
        QPushButton *no = box.addButton(r.noText, QMessageBox::NoRole);
        box.setDefaultButton(r.noIsDefault ? no : yes);
        if (r.noIsDefault)
            box.setEscapeButton(no);
        box.exec();
        answer = box.clickedButton() == yes;
    }
    back.giveBack();
    return answer;
}

} // namespace

void setMessageBoxesOnInvisiblePlatforms(bool shown)
{
    shownOnInvisiblePlatforms() = shown;
}

void installMessageBoxes()
{
    Messages::setHandler(showMessage);
}

} // namespace tarvan::windows
