// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The wait window "توکن" of a paper prescription's Samad code: once painted, its timer
// runs the request of the health-insurance window (which may stay hidden), shows the
// answer and hands the keyboard back to the window that started it.
#include <QDialog>
#include <functional>
#include <memory>

class QTimer;
namespace Ui {
class TForm150;
}

class TForm150 : public QDialog
{
    Q_OBJECT
public:
    explicit TForm150(QWidget *parent = nullptr);
    ~TForm150() override;

    // Shows the window and enables its timer. `partnerType` is the prescriber group the
    // request sends; `afterwards` runs once the answer has been shown.
    void start(const QString &partnerType, std::function<void()> afterwards);
    void Timer1Timer();

    QTimer *Timer1;

private:
    std::unique_ptr<Ui::TForm150> m_ui;
    QString m_partnerType;
    std::function<void()> m_afterwards;
};

TForm150 *Form150();
