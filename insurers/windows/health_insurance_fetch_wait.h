// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The wait window "واکشي الکترونيک" of a fetch by print code: once shown, its timer opens
// the patient's citizen session and imports the prescription into the operator's lines.
#include <QDialog>
#include <memory>

class QTimer;
namespace Ui {
class TForm151;
}

class TForm151 : public QDialog
{
    Q_OBJECT
public:
    explicit TForm151(QWidget *parent = nullptr);
    ~TForm151() override;

    // Shows the window and enables its one-shot timer.
    void start();
    void Timer1Timer();
    void Button1Click(); // shows the health-insurance window

    QTimer *Timer1;

signals:
    // The timer's moment: the road that showed the window fetches the prescription now.
    void due();

private:
    std::unique_ptr<Ui::TForm151> m_ui;
};

TForm151 *Form151();
