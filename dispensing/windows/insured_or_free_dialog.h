// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "dispensing/windows/line_dialogs.h"

// Asks whether a line whose item carries an insurance condition is charged as insured or
// as free. Opens with the focus on the free button, so Enter charges the line free.
class TForm33 : public tarvan::dispensing::LineMessageWindow
{
    Q_OBJECT
public:
    explicit TForm33(QWidget *parent = nullptr);
    void ask(QWidget *caller, const QString &condition, std::function<void()> insured, std::function<void()> free);

    QLabel *Label1 = nullptr; // the condition to confirm
    QLabel *Label2 = nullptr;
    QPushButton *BitBtn1 = nullptr; // insured
    QPushButton *BitBtn2 = nullptr; // free

public slots:
    void BitBtn1Click();
    void BitBtn2Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    std::function<void()> m_insured, m_free;
};

TForm33 *Form33();
