// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small message window of the insurer pages with one "ادامه" button: the caller stays
// disabled until the button is pressed, and only the button ends the message.
#include "shell/windows/notice_window.h"

#include <QDialog>
#include <QPointer>

class QLabel;
class QPushButton;

class ContinueMessage : public QDialog
{
    Q_OBJECT

public:
    ContinueMessage(const QString &objectName, const QString &text, QWidget *parent = nullptr);
    void showFor(QWidget *caller);

    QLabel *Label1 = nullptr;
    QPushButton *Button1 = nullptr; // "ادامه"

public slots:
    void Button1Click();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QPointer<QWidget> m_caller;
    tarvan::windows::NoticeOpening m_opening;
};
