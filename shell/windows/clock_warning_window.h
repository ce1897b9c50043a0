// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDialog>
#include <memory>

namespace Ui {
class TForm17;
}

// The warning that the computer's clock is not set to a 24-hour time; its only button ends
// the program.
class TForm17 : public QDialog
{
    Q_OBJECT
public:
    explicit TForm17(QWidget *parent = nullptr);
    ~TForm17() override;

public slots:
    void Button1Click();

private:
    std::unique_ptr<Ui::TForm17> m_ui;
};

TForm17 *Form17();
