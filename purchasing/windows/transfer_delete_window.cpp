// SPDX-License-Identifier: GPL-3.0-or-later
#include "purchasing/windows/transfer_delete_window.h"

#include "ui_transfer_delete_window.h"

#include "shell/windows/window_registry.h"

TForm24::TForm24(QWidget *parent) : QDialog(parent), m_ui(std::make_unique<Ui::TForm24>())
{
    m_ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint);
    m_ui->BitBtn1->setAutoDefault(true);
    m_ui->BitBtn2->setAutoDefault(true);
    m_ui->BitBtn1->setDefault(true);
    setTabOrder(m_ui->BitBtn1, m_ui->BitBtn2);
    connect(m_ui->BitBtn1, &QPushButton::clicked, this, &TForm24::BitBtn1Click);
    connect(m_ui->BitBtn2, &QPushButton::clicked, this, &TForm24::BitBtn2Click);
}

TForm24::~TForm24() = default;

void TForm24::ask(QWidget *owner, std::function<void()> onYes, std::function<void()> onNo)
{
    m_yes = std::move(onYes);
    m_no = std::move(onNo);
    if (parentWidget() != owner)
        setParent(owner, windowFlags());
    setWindowModality(Qt::WindowModal);
    m_opening.open(this, owner, m_ui->BitBtn1, false, m_ui->BitBtn1);
}

void TForm24::BitBtn1Click()
{
    m_opening.close();
    m_yes = {};
    if (auto no = std::exchange(m_no, {}))
        no();
}

void TForm24::BitBtn2Click()
{
    m_no = {};
    auto yes = std::exchange(m_yes, {});
    m_opening.close();
    if (yes)
        yes();
}

// Esc answers "خير".
void TForm24::reject()
{
    BitBtn1Click();
}

TForm24 *Form24()
{
    return tarvan::windows::single<TForm24>();
}
