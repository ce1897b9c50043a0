// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "dispensing/windows/lines/line_dialogs.h"
#include <memory>

namespace Ui {
class TForm33;
}

// Asks whether a line whose item carries an insurance condition is charged as insured or
// as free. Opens with the focus on the free button, so Enter charges the line free.
class TForm33 : public tarvan::dispensing::LineMessageWindow
{
    Q_OBJECT
public:
    explicit TForm33(QWidget *parent = nullptr);
    ~TForm33() override;
    Ui::TForm33 *ui() const { return m_ui.get(); }
    void ask(QWidget *caller, const QString &condition, std::function<void()> insured, std::function<void()> free);

public slots:
    void BitBtn1Click();
    void BitBtn2Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    std::unique_ptr<Ui::TForm33> m_ui;
    std::function<void()> m_insured, m_free;
};

TForm33 *Form33();
