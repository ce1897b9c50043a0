// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/windows/lines/insured_or_free_dialog.h"

#include "ui_insured_or_free_dialog.h"
#include "shell/windows/window_registry.h"

#include <QPushButton>

TForm33::TForm33(QWidget *parent)
    : LineMessageWindow(parent), m_ui(std::make_unique<Ui::TForm33>())
{
    m_ui->setupUi(this);
    setLayoutDirection(Qt::LeftToRight);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0xAD, 0xC4, 0xDC));
    setPalette(p);
    setAutoFillBackground(true);
    resize(733, 147);
    connect(m_ui->BitBtn1, &QPushButton::clicked, this, &TForm33::BitBtn1Click);
    connect(m_ui->BitBtn2, &QPushButton::clicked, this, &TForm33::BitBtn2Click);
}

TForm33::~TForm33() = default;

void TForm33::ask(QWidget *caller, const QString &condition, std::function<void()> insured,
                  std::function<void()> free)
{
    m_insured = std::move(insured);
    m_free = std::move(free);
    openFor(caller, m_ui->BitBtn2);
    m_ui->Label1->setText(condition);
}

void TForm33::showEvent(QShowEvent *event)
{
    LineMessageWindow::showEvent(event);
    m_ui->BitBtn2->setFocus();
}

void TForm33::BitBtn1Click()
{
    finish(std::exchange(m_insured, {}));
}

void TForm33::BitBtn2Click()
{
    finish(std::exchange(m_free, {}));
}

TForm33 *Form33()
{
    return tarvan::windows::single<TForm33>();
}
