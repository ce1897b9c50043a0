// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The wait window "توکن" through which the social-security window fetches a token once
// the window has been painted, then starts the token clock whatever the outcome.
#include <QDialog>
#include <memory>

class QTimer;
namespace Ui {
class TForm147;
}

class TForm147 : public QDialog
{
    Q_OBJECT
public:
    explicit TForm147(QWidget *parent = nullptr);
    ~TForm147() override;

    // Shows the window and starts its one-shot timer; nothing while a fetch is running.
    void start();
    void Timer1Timer();

    QTimer *Timer1;

private:
    std::unique_ptr<Ui::TForm147> m_ui;
    bool m_fetching = false;
};

TForm147 *Form147();
