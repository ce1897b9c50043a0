// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QWidget>
#include <memory>

class QLineEdit;
class QTimer;

namespace Ui {
class TForm133;
}

// The cashier's sales pre-invoice screen: a layout with a running clock; only the clock and
// the way back act.
class TForm133 : public QWidget
{
    Q_OBJECT
public:
    explicit TForm133(QWidget *parent = nullptr);
    ~TForm133() override;

    // The main window's F6 opener in cashier mode: today's date and the operator's name.
    void openFromMain();

public slots:
    void tick();
    void Button1Click(); // back

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    std::unique_ptr<Ui::TForm133> m_ui;
    QTimer *m_timer = nullptr;
};

TForm133 *Form133();
