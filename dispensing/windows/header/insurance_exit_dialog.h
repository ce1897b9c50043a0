// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Warning of the eligibility look-up: the family left the insured population for a reason
// that does not keep the right to care. The dispensing window stays disabled until the
// dispenser cancels the take-over or goes on with it.
#include "shell/windows/notice_window.h"

#include <QDialog>
#include <QPointer>
#include <functional>
#include <memory>

namespace Ui {
class TForm103;
}

namespace tarvan::dispensing {

class TForm103 : public QDialog
{
    Q_OBJECT
public:
    explicit TForm103(QWidget *parent = nullptr);
    ~TForm103() override;

    Ui::TForm103 *ui() const { return m_ui.get(); }

    // Shows the exit reason over `caller`, which stays disabled until a button is pressed;
    // "ادامه" then runs `goOn`.
    void warn(QWidget *caller, const QString &exitReason, std::function<void()> goOn);

public slots:
    void Button1Click();
    void Button2Click();

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void release();

    std::unique_ptr<Ui::TForm103> m_ui;
    QPointer<QWidget> m_caller;
    tarvan::windows::NoticeOpening m_opening;
    std::function<void()> m_goOn;
};

TForm103 *Form103();

} // namespace tarvan::dispensing
