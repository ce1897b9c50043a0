// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/windows/no_sale_price_dialog.h"

#include "dispensing/coverage_decision.h"
#include "shell/windows/window_registry.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

using namespace tarvan::dispensing::coverage_texts;

TForm92::TForm92(QWidget *parent)
    : LineMessageWindow(parent)
{
    setObjectName(QStringLiteral("TForm92"));
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0xC7, 0xD3, 0xD3));
    setPalette(p);
    setAutoFillBackground(true);
    resize(475, 152);
    auto *grid = new QGridLayout(this);
    Label1 = new QLabel(NoSalePrice, this);
    Label1->setObjectName(QStringLiteral("Label1"));
    BitBtn1 = new QPushButton(GoBack, this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setDefault(true);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(BitBtn1, 1, 0);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm92::BitBtn1Click);
}

void TForm92::showFor(QWidget *caller, std::function<void()> back)
{
    m_back = std::move(back);
    openFor(caller, BitBtn1, BitBtn1);
}

void TForm92::BitBtn1Click()
{
    finish(std::exchange(m_back, {}));
}

TForm92 *Form92()
{
    return tarvan::windows::single<TForm92>();
}
