// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/windows/item_already_listed_dialog.h"

#include "dispensing/coverage_decision.h"
#include "shell/windows/window_registry.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

using namespace tarvan::dispensing::coverage_texts;

TForm34::TForm34(QWidget *parent)
    : LineMessageWindow(parent)
{
    setObjectName(QStringLiteral("TForm34"));
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0xC7, 0xD3, 0xD3));
    setPalette(p);
    setAutoFillBackground(true);
    resize(216, 108);
    auto *grid = new QGridLayout(this);
    Label1 = new QLabel(AlreadyOnPrescription, this);
    Label1->setObjectName(QStringLiteral("Label1"));
    BitBtn1 = new QPushButton(Continue, this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setDefault(true);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(BitBtn1, 1, 0);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm34::BitBtn1Click);
}

void TForm34::showFor(QWidget *caller, std::function<void()> next)
{
    m_next = std::move(next);
    openFor(caller, BitBtn1, BitBtn1);
}

void TForm34::BitBtn1Click()
{
    finish(std::exchange(m_next, {}));
}

TForm34 *Form34()
{
    return tarvan::windows::single<TForm34>();
}
