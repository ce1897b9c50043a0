// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/windows/form82.h"

#include "shell/windows/window_registry.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TForm82::TForm82(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm82"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(false);
    setLayoutDirection(Qt::RightToLeft);
    Label1 = new QLabel(QStringLiteral("ابتدا خارج از تعهد هاي ثبت شده مربوط به اين بيمه را حذف کنيد."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Button1 = new QPushButton(QStringLiteral("ادامه"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(Button1);
    connect(Button1, &QPushButton::clicked, this, &TForm82::Button1Click);
}

void TForm82::showFor(QWidget *caller)
{
    m_caller = caller;
    if (m_caller)
        m_caller->setEnabled(false);
    show();
    raise();
    Button1->setFocus(Qt::OtherFocusReason);
}

void TForm82::Button1Click()
{
    hide();
    if (m_caller) {
        m_caller->setEnabled(true);
        m_caller->activateWindow();
    }
}

// Only the button ends the message, so that the caller is enabled again.
void TForm82::closeEvent(QCloseEvent *event)
{
    event->ignore();
}

TForm82 *Form82()
{
    return tarvan::windows::single<TForm82>();
}
