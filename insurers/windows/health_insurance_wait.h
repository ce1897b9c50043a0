// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Service calls of the health-insurance window run off the user-interface thread while a
// modal wait window holds the input: the road's own wait window when it shows one, else
// this small one.
#include <QDialog>
#include <functional>
#include <memory>

namespace Ui {
class ServiceWaitDialog;
}

class ServiceWaitDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ServiceWaitDialog(QWidget *parent = nullptr);
    ~ServiceWaitDialog() override;

    Ui::ServiceWaitDialog *ui() const { return m_ui.get(); }

signals:
    // The cancel button, Esc or the window's close.
    void cancelled();

protected:
    void reject() override;

private:
    std::unique_ptr<Ui::ServiceWaitDialog> m_ui;
};

namespace tarvan::insurers {

// Runs `call` on a worker thread; a modal wait window is shown meanwhile unless
// `ownWaitWindowShown` is true. The program's timers and painting go on; the user can only
// give the call up: Esc, or the wait window's cancel button. A call given up, or one still
// running at the service time-out, answers with the Persian reason as its error. The
// keyboard goes back to `caller` afterwards, or to the window active when the call began.
void runBehindWaitWindow(const std::function<void()> &call, bool ownWaitWindowShown, QWidget *caller = nullptr);

// A paced loop's pause: the wait window shows for `ms` milliseconds while the program keeps
// painting and the user's input waits; then the keyboard goes back to `caller`.
void pauseBehindWaitWindow(int ms, QWidget *caller);

} // namespace tarvan::insurers
