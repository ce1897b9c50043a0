// SPDX-License-Identifier: GPL-3.0-or-later
#include "hospital/windows/stay_messages.h"

#include "ui_already_admitted.h"
#include "ui_case_record_taken.h"
#include "ui_sheet_count_warning.h"
#include "ui_stay_delete_question.h"
#include "ui_stay_has_sheets.h"
#include "shell/windows/notice_window.h"
#include "shell/windows/window_registry.h"

StayMessage::StayMessage(QWidget *parent) : QDialog(parent)
{
    setWindowModality(Qt::WindowModal);
}

void StayMessage::connectButtons()
{
    // A tool window without title-bar buttons or caption.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint);
    const QList<QAbstractButton *> all = buttons();
    for (int i = 0; i < all.size(); ++i)
        connect(all.at(i), &QAbstractButton::clicked, this, [this, i] { answer(i); });
    if (auto *first = qobject_cast<QPushButton *>(all.first())) {
        first->setDefault(true);
        first->setFocus();
    }
}

void StayMessage::showOver(QWidget *over, std::function<void(int)> answered)
{
    m_answered = std::move(answered);
    if (parentWidget() != over) {
        setParent(over, windowFlags());
        setWindowModality(Qt::WindowModal);
    }
    adjustSize();
    if (over)
        move(over->geometry().center() - rect().center());
    open();
    buttons().first()->setFocus();
}

void StayMessage::reject()
{
    answer(0);
}

void StayMessage::answer(int index)
{
    hide();
    setResult(index);
    // The callback may show this message again.
    std::function<void(int)> answered = std::move(m_answered);
    m_answered = nullptr;
    if (answered)
        answered(index);
    if (isVisible())
        return;
    // The keyboard goes back to the window the message stood over, to the control the
    // answer's steps chose there, also when the window manager hands the activation to a
    // window behind once the message is unmapped.
    if (QWidget *over = parentWidget())
        m_return.remember(over);
    m_return.giveBack();
}

TARVAN_STAY_MESSAGE_DEFINITION(13, ui->BitBtn1)
TARVAN_STAY_MESSAGE_DEFINITION(41, ui->BitBtn4)
TARVAN_STAY_MESSAGE_DEFINITION(47, ui->BitBtn1, ui->BitBtn2)
TARVAN_STAY_MESSAGE_DEFINITION(48, ui->BitBtn1)
TARVAN_STAY_MESSAGE_DEFINITION(49, ui->BitBtn1, ui->BitBtn2)
