// SPDX-License-Identifier: GPL-3.0-or-later
#include "purchasing/windows/delete_question.h"

#include "platform/common_texts.h"
#include "shell/messages.h"
#include "shell/windows/notice_window.h"
#include "shell/windows/window_registry.h"

DeleteQuestion::DeleteQuestion(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(tarvan::windows::noticeTitle());
}

bool DeleteQuestion::ask() const
{
    return tarvan::Messages::ask(tarvan::common_texts::DeleteQuestion, QStringLiteral("بله"),
                                 QStringLiteral("خير"), true);
}

TForm11 *Form11()
{
    return tarvan::windows::single<TForm11>();
}

TForm20 *Form20()
{
    return tarvan::windows::single<TForm20>();
}
