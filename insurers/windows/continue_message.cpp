// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/windows/continue_message.h"
#include "ui_continue_message.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QWindow>

ContinueMessage::ContinueMessage(const QString &objectName, const QString &text, QWidget *parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::ContinueMessage>())
{
    setObjectName(objectName);
    m_ui->setupUi(this);
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(false);
    setLayoutDirection(Qt::RightToLeft);
    setWindowTitle(tarvan::windows::noticeTitle());
    m_ui->Label1->setText(text);
    connect(m_ui->Button1, &QPushButton::clicked, this, &ContinueMessage::Button1Click);
}

ContinueMessage::~ContinueMessage() = default;

void ContinueMessage::showFor(QWidget *caller)
{
    m_caller = caller;
    if (m_caller) {
        // Kept above the window it answers for, which a window manager would otherwise raise.
        winId();
        if (QWindow *own = windowHandle())
            own->setTransientParent(m_caller->window()->windowHandle());
    }
    m_opening.open(this, caller, m_ui->Button1, true, m_ui->Button1);
}

void ContinueMessage::Button1Click()
{
    m_opening.close();
}

// Only the button ends the message, so that the caller is enabled again.
void ContinueMessage::closeEvent(QCloseEvent *event)
{
    event->ignore();
}
