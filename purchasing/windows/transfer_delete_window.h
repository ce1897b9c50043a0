// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "shell/windows/notice_window.h"

#include <QDialog>
#include <functional>
#include <memory>

namespace Ui {
class TForm24;
}

// The question before a saved transfer sheet is deleted. "خير" has the focus and answers
// Enter and Esc; only "بله" deletes.
class TForm24 : public QDialog
{
    Q_OBJECT
public:
    explicit TForm24(QWidget *parent = nullptr);
    ~TForm24() override;
    Ui::TForm24 *ui() const { return m_ui.get(); }

    // Shown window-modal over `owner`; one of the two runs after the answer.
    void ask(QWidget *owner, std::function<void()> onYes, std::function<void()> onNo);

public slots:
    void BitBtn1Click(); // "خير"
    void BitBtn2Click(); // "بله"

protected:
    void reject() override;

private:
    tarvan::windows::NoticeOpening m_opening;
    std::unique_ptr<Ui::TForm24> m_ui;
    std::function<void()> m_yes;
    std::function<void()> m_no;
};

TForm24 *Form24();
