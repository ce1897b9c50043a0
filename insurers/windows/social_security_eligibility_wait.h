// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The wait window of the silent eligibility check: Esc in the dispensing window's serial
// box shows it; once it is painted it drives the hidden social-security window (a token
// first when the kept one is stale), then closes and leaves the answer on the dispensing
// window's eligibility panel.
#include <QDialog>
#include <memory>

class QTimer;
namespace Ui {
class TForm146;
}

class TForm146 : public QDialog
{
    Q_OBJECT
public:
    explicit TForm146(QWidget *parent = nullptr);
    ~TForm146() override;

    // Shows the window and starts its one-shot timer; nothing while a check is running.
    void start();
    void Timer1Timer();

    QTimer *Timer1;

private:
    std::unique_ptr<Ui::TForm146> m_ui;
    bool m_running = false;
};

TForm146 *Form146();
