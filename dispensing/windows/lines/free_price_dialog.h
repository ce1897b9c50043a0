// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "dispensing/windows/lines/line_dialogs.h"
#include <memory>

namespace Ui {
class TForm140;
}

// The free price typed over its display: changed for the line at hand or for good.
class TForm140 : public tarvan::dispensing::LineMessageWindow
{
    Q_OBJECT
public:
    explicit TForm140(QWidget *parent = nullptr);
    ~TForm140() override;
    Ui::TForm140 *ui() const { return m_ui.get(); }
    // Disables the caller and shows the window. `permanentAllowed` false leaves the
    // permanent change disabled. `temporary` and `permanent` are the buttons' steps;
    // `closed` runs after either, and when the window is closed otherwise.
    void showFor(QWidget *caller, bool permanentAllowed, std::function<void()> temporary,
                 std::function<void()> permanent, std::function<void()> closed);

public slots:
    void Button1Click();
    void Button2Click();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::unique_ptr<Ui::TForm140> m_ui;
    void end(std::function<void()> step);
    std::function<void()> m_temporary, m_permanent, m_closed;
};

TForm140 *Form140();
