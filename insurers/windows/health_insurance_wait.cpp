// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/windows/health_insurance_wait.h"

#include "insurers/health_insurance_client.h"
#include "ui_health_insurance_wait_dialog.h"

#include <QApplication>
#include <QPointer>

ServiceWaitDialog::ServiceWaitDialog(QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint), m_ui(std::make_unique<Ui::ServiceWaitDialog>())
{
    m_ui->setupUi(this);
    setWindowModality(Qt::ApplicationModal);
}

ServiceWaitDialog::~ServiceWaitDialog() = default;

namespace tarvan::insurers {

void runBehindWaitWindow(const std::function<void()> &call, bool ownWaitWindowShown)
{
    // The window that asked gets the keyboard back afterwards.
    const QPointer<QWidget> caller = QApplication::activeWindow();
    std::unique_ptr<ServiceWaitDialog> wait;
    if (!ownWaitWindowShown) {
        wait = std::make_unique<ServiceWaitDialog>(caller);
        wait->show();
    }
    runOffThread(call);
    if (wait) {
        wait.reset();
        if (caller)
            caller->activateWindow();
    }
}

} // namespace tarvan::insurers
