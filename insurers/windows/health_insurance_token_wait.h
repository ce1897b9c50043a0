// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The wait window "توکن" through which the dispensing window opens the token, the user
// session and the patient's citizen session while the health-insurance window stays hidden.
#include <QDialog>
#include <memory>

class QTimer;
namespace Ui {
class TForm149;
}

class TForm149 : public QDialog
{
    Q_OBJECT
public:
    explicit TForm149(QWidget *parent = nullptr);
    ~TForm149() override;

    // Shows the window and enables its one-shot timer.
    void start();
    void Timer1Timer();

    QTimer *Timer1;

private:
    std::unique_ptr<Ui::TForm149> m_ui;
};

TForm149 *Form149();
