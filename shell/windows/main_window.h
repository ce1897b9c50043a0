// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QMainWindow>
#include <memory>

namespace Ui {
class TForm1;
}

// The main window: shows the session (pharmacy, today, clock, operator) and opens the
// work windows.
class TForm1 : public QMainWindow
{
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    Ui::TForm1 *ui() const { return m_ui.get(); }

public slots:
    void FormShow();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void showSession();
    std::unique_ptr<Ui::TForm1> m_ui;
};

// The single main window, created on first use.
TForm1 *Form1();
