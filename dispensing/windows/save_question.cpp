// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/windows/save_question.h"

#include "shell/colours.h"
#include "shell/windows/window_fit.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <utility>

namespace tarvan::dispensing {

SaveQuestion::SaveQuestion(const QString &question, int width, QWidget *parent)
    : LineMessageWindow(parent)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, fromBgr(13882311));
    setPalette(p);
    setAutoFillBackground(true);
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
    resize(width, 110);
    auto *grid = new QGridLayout(this);
    Label1 = new QLabel(question, this);
    Label1->setObjectName(QStringLiteral("Label1"));
    BitBtn1 = new QPushButton(QString::fromUtf16(u"بله"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2 = new QPushButton(QString::fromUtf16(u"خير"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    for (QPushButton *b : {BitBtn1, BitBtn2})
        b->setAutoDefault(true);
    grid->addWidget(Label1, 0, 0, 1, 2);
    grid->addWidget(BitBtn1, 1, 0);
    grid->addWidget(BitBtn2, 1, 1);
    connect(BitBtn1, &QPushButton::clicked, this, &SaveQuestion::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &SaveQuestion::BitBtn2Click);
}

void SaveQuestion::ask(std::function<void()> yes, std::function<void()> no)
{
    if (!isVisible()) {
        m_yes = std::move(yes);
        m_no = std::move(no);
    }
    openFor(nullptr, BitBtn1, BitBtn2);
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
