// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "shell/windows/notice_window.h"

#include <QDialog>
#include <functional>
#include <memory>

namespace Ui {
class TForm22;
}

// The message that the item is on the sheet already; "ادامه" returns to the search.
class TForm22 : public QDialog
{
    Q_OBJECT
public:
    explicit TForm22(QWidget *parent = nullptr);
    ~TForm22() override;
    Ui::TForm22 *ui() const { return m_ui.get(); }

    // Shown window-modal over `owner`; `onContinue` runs after "ادامه".
    void showOver(QWidget *owner, std::function<void()> onContinue);

public slots:
    void BitBtn1Click();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    tarvan::windows::NoticeOpening m_opening;
    std::unique_ptr<Ui::TForm22> m_ui;
    std::function<void()> m_continue;
};

TForm22 *Form22();
