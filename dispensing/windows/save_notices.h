// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The small notices of the prescription saves: not modal; the caller is disabled while one
// is shown and its button enables the caller again before the work goes on.
#include <QPointer>
#include <QWidget>
#include <functional>

namespace tarvan::dispensing {

class SaveNoticeWindow : public QWidget
{
    Q_OBJECT
public:
    explicit SaveNoticeWindow(QWidget *parent = nullptr);

protected:
    // Disables the caller and shows this window, centred on the main window.
    void openFor(QWidget *caller);
    // Enables the caller and closes this window.
    void finish();
    QPointer<QWidget> m_caller;
};

} // namespace tarvan::dispensing
