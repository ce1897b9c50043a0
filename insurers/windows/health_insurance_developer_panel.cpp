// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/windows/health_insurance_developer_panel.h"

#include "insurers/windows/developer_access.h"
#include "ui_health_insurance_window.h"

#include <QAbstractButton>

namespace tarvan::insurers {

void HealthDeveloperPanel::toggle()
{
    if (!m_ui->Panel15->isHidden()) {
        close();
        return;
    }
    // A pharmacy never sees the panel without the right.
    if (!allowed())
        return;
    m_right = true;
    m_ui->Panel15->show();
}

void HealthDeveloperPanel::close()
{
    m_ui->Panel15->hide();
    m_right = false;
}

bool HealthDeveloperPanel::allowed()
{
    return developerRightGranted(m_window, m_prompt);
}

void HealthDeveloperPanel::call(const std::function<void()> &operation)
{
    // The right given when the panel opened holds while it stays open.
    if ((m_right && !m_ui->Panel15->isHidden()) || allowed())
        operation();
}

void HealthDeveloperPanel::guard(QAbstractButton *button, QObject *context, std::function<void()> operation)
{
    QObject::connect(button, &QAbstractButton::clicked, context,
                     [this, operation = std::move(operation)] { call(operation); });
}

} // namespace tarvan::insurers
