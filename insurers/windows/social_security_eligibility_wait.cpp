// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/windows/social_security_eligibility_wait.h"

#include "insurers/windows/social_security_side.h"
#include "insurers/windows/social_security_window.h"
#include "insurers/windows/wait_window.h"
#include "shell/windows/window_registry.h"
#include "ui_social_security_eligibility_wait.h"

#include <QScreen>
#include <QTimer>

TForm146::TForm146(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::CustomizeWindowHint),
      Timer1(new QTimer(this)), m_ui(std::make_unique<Ui::TForm146>())
{
    m_ui->setupUi(this);
    tarvan::insurers::prepareWaitWindow(this, Timer1, 10, &TForm146::Timer1Timer);
}

TForm146::~TForm146() = default;

void TForm146::start()
{
    if (m_running)
        return;
    if (const QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    show();
    Timer1->start();
}

void TForm146::Timer1Timer()
{
    Timer1->stop();
    repaint();
    TForm148 *window = Form148();
    tarvan::insurers::SocialSecuritySide *side = window->side();
    if (!side) {
        close();
        return;
    }
    m_running = true;
    side->hideDoctorSpecialtyPanel();
    window->silentEligibilityCheck(side->nationalCode().left(10).trimmed());
    m_running = false;
    close();
    side->showEligibilityPanel();
    window->update();
}

TForm146 *Form146()
{
    return tarvan::windows::single<TForm146>();
}
