// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The questions asked before a saved purchase invoice (TForm11) or return (TForm20) is
// deleted. They ask through the message service; "خير" is the answer of Enter and Esc.
#include <QWidget>

class DeleteQuestion : public QWidget
{
public:
    explicit DeleteQuestion(QWidget *parent = nullptr);
    // True when the user answered "بله".
    bool ask() const;
};

class TForm11 : public DeleteQuestion
{
public:
    using DeleteQuestion::DeleteQuestion;
};

class TForm20 : public DeleteQuestion
{
public:
    using DeleteQuestion::DeleteQuestion;
};

TForm11 *Form11();
TForm20 *Form20();
