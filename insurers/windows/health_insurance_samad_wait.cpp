// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/windows/health_insurance_samad_wait.h"

#include "insurers/windows/health_insurance_registration_part.h"
#include "insurers/windows/health_insurance_window.h"
#include "shell/messages.h"
#include "insurers/windows/wait_window.h"
#include "shell/windows/window_registry.h"
#include "ui_health_insurance_samad_wait.h"
#include "ui_health_insurance_window.h"

#include <QTimer>

using namespace tarvan;

TForm150::TForm150(QWidget *parent)
    : QDialog(parent, tarvan::insurers::WaitWindowFlags), Timer1(new QTimer(this)),
      m_ui(std::make_unique<Ui::TForm150>())
{
    m_ui->setupUi(this);
    tarvan::insurers::prepareWaitWindow(this, Timer1, 20, &TForm150::Timer1Timer);
}

TForm150::~TForm150() = default;

void TForm150::start(const QString &partnerType, std::function<void()> afterwards)
{
    m_partnerType = partnerType;
    m_afterwards = std::move(afterwards);
    show();
    raise();
    // The request starts once the window has been painted.
    Timer1->start();
}

void TForm150::Timer1Timer()
{
    Timer1->stop();
    TForm131 *window = Form131();
    window->registration()->aGeneratePaperSamadCode(m_partnerType);
    hide();
    // The service's message and an empty line, or an empty line and the refusal.
    Messages::tell(window->ui()->Label77->text() + u'\n' + window->ui()->Label35->text());
    if (const std::function<void()> afterwards = std::exchange(m_afterwards, {}))
        afterwards();
}

TForm150 *Form150()
{
    return tarvan::windows::single<TForm150>();
}
