// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/windows/negative_payable_dialog.h"

#include "dispensing/prescription_save.h"
#include "shell/windows/window_registry.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace {
const QString Back = QStringLiteral(u"بازگشت");
}

TForm106::TForm106(QWidget *parent)
    : SaveNoticeWindow(parent)
{
    setObjectName(QStringLiteral("TForm106"));
    auto *grid = new QGridLayout(this);
    Label1 = new QLabel(tarvan::dispensing::save_texts::NegativePayable, this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Button1 = new QPushButton(Back, this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setDefault(true);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(Button1, 1, 0, Qt::AlignHCenter);
    connect(Button1, &QPushButton::clicked, this, &TForm106::Button1Click);
}

void TForm106::showFor(QWidget *caller)
{
    openFor(caller, Button1);
}

void TForm106::Button1Click()
{
    finish();
}

TForm106 *Form106()
{
    return tarvan::windows::single<TForm106>();
}
