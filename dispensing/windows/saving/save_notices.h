// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The small notices of the prescription saves: not modal; the caller is disabled while one
// is shown and its button enables the caller again before the work goes on.
#include "shell/windows/notice_window.h"

#include <QPointer>
#include <QWidget>
#include <functional>

class QPushButton;

namespace tarvan::dispensing {

class SaveNoticeWindow : public QWidget
{
    Q_OBJECT
public:
    explicit SaveNoticeWindow(QWidget *parent = nullptr);

protected:
    // Disables the caller and shows this window in front of it, with the keyboard (and Esc)
    // on `defaultButton`, its one button.
    void openFor(QWidget *caller, QPushButton *defaultButton);
    // Hides this window, enables the caller and gives it back the keyboard.
    void finish();
    QPointer<QWidget> m_caller;

private:
    tarvan::windows::NoticeOpening m_opening;
};

} // namespace tarvan::dispensing
