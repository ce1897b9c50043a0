// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The small tool window the paper check loop shows when a line has nothing to deliver: its
// generic code is no valid one. The health-insurance window stays disabled until "بازگشت".
#include <QWidget>
#include <memory>

namespace Ui {
class TForm144;
}

class TForm144 : public QWidget
{
    Q_OBJECT
public:
    explicit TForm144(QWidget *parent = nullptr);
    ~TForm144() override;

    Ui::TForm144 *ui() const { return m_ui.get(); }
    // Shows the window over the health-insurance window with the line's generic code.
    void showFor(const QString &genericCode);
    void Button1Click(); // "بازگشت"

private:
    std::unique_ptr<Ui::TForm144> m_ui;
};

TForm144 *Form144();
