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

private:
    std::unique_ptr<Ui::ServiceWaitDialog> m_ui;
};

namespace tarvan::insurers {

// Runs `call` on a worker thread; a modal wait window is shown meanwhile unless
// `ownWaitWindowShown` is true.
void runBehindWaitWindow(const std::function<void()> &call, bool ownWaitWindowShown);

} // namespace tarvan::insurers
