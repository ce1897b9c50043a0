// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "dispensing/windows/saving/save_notices.h"
#include <memory>

namespace Ui {
class TForm106;
}

class QPushButton;

// A negative payable cannot be saved or printed.
class TForm106 : public tarvan::dispensing::SaveNoticeWindow
{
    Q_OBJECT
public:
    explicit TForm106(QWidget *parent = nullptr);
    ~TForm106() override;
    Ui::TForm106 *ui() const { return m_ui.get(); }
    void showFor(QWidget *caller);

public slots:
    void Button1Click();

private:
    std::unique_ptr<Ui::TForm106> m_ui;
};

TForm106 *Form106();
