// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/windows/continue_message.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWindow>

ContinueMessage::ContinueMessage(const QString &objectName, const QString &text, QWidget *parent) : QDialog(parent)
{
    setObjectName(objectName);
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(false);
    setLayoutDirection(Qt::RightToLeft);
    setWindowTitle(tarvan::windows::noticeTitle());
    Label1 = new QLabel(text, this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Button1 = new QPushButton(QStringLiteral("ادامه"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(Button1);
    connect(Button1, &QPushButton::clicked, this, &ContinueMessage::Button1Click);
}

void ContinueMessage::showFor(QWidget *caller)
{
    m_caller = caller;
    if (m_caller) {
        // Kept above the window it answers for, which a window manager would otherwise raise.
        winId();
        if (QWindow *own = windowHandle())
            own->setTransientParent(m_caller->window()->windowHandle());
    }
    m_opening.open(this, caller, Button1, true, Button1);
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
