// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small message window of the insurer pages with one "ادامه" button: the caller stays
// disabled until the button is pressed, and only the button ends the message.
#include "shell/windows/notice_window.h"

#include <QDialog>
#include <QPointer>
#include <memory>

namespace Ui {
class ContinueMessage;
}

class ContinueMessage : public QDialog
{
    Q_OBJECT

public:
    ContinueMessage(const QString &objectName, const QString &text, QWidget *parent = nullptr);
    ~ContinueMessage() override;
    Ui::ContinueMessage *ui() const { return m_ui.get(); }
    void showFor(QWidget *caller);

public slots:
    void Button1Click();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    std::unique_ptr<Ui::ContinueMessage> m_ui;
    QPointer<QWidget> m_caller;
    tarvan::windows::NoticeOpening m_opening;
};
