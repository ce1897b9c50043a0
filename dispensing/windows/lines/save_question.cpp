// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/windows/lines/save_question.h"
#include "ui_save_question.h"

#include "shell/colours.h"
#include "shell/windows/window_fit.h"

#include <QPushButton>
#include <utility>

namespace tarvan::dispensing {

SaveQuestion::SaveQuestion(const QString &question, int width, QWidget *parent)
    : LineMessageWindow(parent), m_ui(std::make_unique<Ui::SaveQuestion>())
{
    m_ui->setupUi(this);
    QPalette p = palette();
    p.setColor(QPalette::Window, fromBgr(13882311));
    setPalette(p);
    setAutoFillBackground(true);
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
    resize(width, 110);
    m_ui->Label1->setText(question);
    connect(m_ui->BitBtn1, &QPushButton::clicked, this, &SaveQuestion::BitBtn1Click);
    connect(m_ui->BitBtn2, &QPushButton::clicked, this, &SaveQuestion::BitBtn2Click);
}

SaveQuestion::~SaveQuestion() = default;

void SaveQuestion::ask(std::function<void()> yes, std::function<void()> no)
{
    if (!isVisible()) {
        m_yes = std::move(yes);
        m_no = std::move(no);
    }
    openFor(nullptr, m_ui->BitBtn1, m_ui->BitBtn2);
}

void SaveQuestion::BitBtn1Click()
{
    m_no = {};
    finish(std::exchange(m_yes, {}));
}

void SaveQuestion::BitBtn2Click()
{
    m_yes = {};
    finish(std::exchange(m_no, {}));
}

void SaveQuestion::dismiss()
{
    m_yes = {};
    m_no = {};
    finish({});
}

} // namespace tarvan::dispensing
