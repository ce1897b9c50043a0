// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "dispensing/windows/saving/save_notices.h"
#include <memory>

namespace Ui {
class TForm85;
}

class TForm29;
class QPushButton;

// Every line of an insurer prescription is non-insured: it cannot be saved on the insurer's
// list. "Continue" keeps the lines and the payable and switches the prescription to the
// free-prescription plan.
class TForm85 : public tarvan::dispensing::SaveNoticeWindow
{
    Q_OBJECT
public:
    explicit TForm85(QWidget *parent = nullptr);
    ~TForm85() override;
    Ui::TForm85 *ui() const { return m_ui.get(); }
    // `dispensing` is the dispensing window, disabled while this is shown.
    void showFor(TForm29 *dispensing);

public slots:
    void BitBtn1Click();

private:
    std::unique_ptr<Ui::TForm85> m_ui;
};

TForm85 *Form85();
