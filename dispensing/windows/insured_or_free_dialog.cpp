// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/windows/insured_or_free_dialog.h"

#include "dispensing/coverage_decision.h"
#include "shell/windows/window_registry.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

using namespace tarvan::dispensing::coverage_texts;

TForm33::TForm33(QWidget *parent)
    : LineMessageWindow(parent)
{
    setObjectName(QStringLiteral("TForm33"));
    setLayoutDirection(Qt::LeftToRight);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0xAD, 0xC4, 0xDC));
    setPalette(p);
    setAutoFillBackground(true);
    resize(733, 147);
    auto *grid = new QGridLayout(this);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label2 = new QLabel(ConfirmCaption, this);
    Label2->setObjectName(QStringLiteral("Label2"));
    BitBtn1 = new QPushButton(ChargeInsured, this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2 = new QPushButton(ChargeFree, this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setDefault(true);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(Label2, 0, 1);
    grid->addWidget(BitBtn2, 1, 0);
    grid->addWidget(BitBtn1, 1, 1);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm33::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TForm33::BitBtn2Click);
}

void TForm33::ask(QWidget *caller, const QString &condition, std::function<void()> insured,
                  std::function<void()> free)
{
    m_insured = std::move(insured);
    m_free = std::move(free);
    openFor(caller, BitBtn2);
    Label1->setText(condition);
}

void TForm33::showEvent(QShowEvent *event)
{
    LineMessageWindow::showEvent(event);
    BitBtn2->setFocus();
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
