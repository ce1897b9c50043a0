// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/windows/health_insurance_code_notice.h"

#include "insurers/windows/health_insurance_window.h"
#include "shell/windows/window_leaving.h"
#include "shell/windows/window_registry.h"
#include "ui_health_insurance_code_notice.h"

TForm144::TForm144(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint),
      m_ui(std::make_unique<Ui::TForm144>())
{
    m_ui->setupUi(this);
    connect(m_ui->Button1, &QPushButton::clicked, this, &TForm144::Button1Click);
    tarvan::windows::leaveOnEscape(this, [this] { Button1Click(); });
}

TForm144::~TForm144() = default;

void TForm144::showFor(const QString &genericCode)
{
    m_ui->Label2->setText(genericCode);
    show();
    raise();
    activateWindow();
    m_ui->Button1->setFocus(Qt::OtherFocusReason);
}

void TForm144::Button1Click()
{
    hide();
    Form131()->setEnabled(true);
    // The paper check loop shows this window over the health-insurance window; opened on
    // its own it leaves to the main window as every window does.
    if (Form131()->isVisible()) {
        Form131()->raise();
        Form131()->activateWindow();
    } else {
        tarvan::windows::returnToMainWindow(this);
    }
}

TForm144 *Form144()
{
    return tarvan::windows::single<TForm144>();
}
