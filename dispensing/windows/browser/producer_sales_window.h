// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sales by producer: for one producer (or distributor) and a range of days, how much of each
// of its items went out on saved prescription lines, and in total. It only reads.
#include <QPointer>
#include <QWidget>
#include <memory>

namespace Ui {
class TForm134;
}

class TForm134 : public QWidget
{
    Q_OBJECT
public:
    explicit TForm134(QWidget *parent = nullptr);
    ~TForm134() override;

    Ui::TForm134 *ui() const { return m_ui.get(); }

    // Made visible from the goods-in-prescriptions window, which "بازگشت" shows again.
    void showFrom(QWidget *caller);

public slots:
    void Button1Click(); // back
    void Button2Click(); // calculation
    void Button3Click(); // the producers list
    void pickProducer();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void loadProducers();

    std::unique_ptr<Ui::TForm134> m_ui;
    QPointer<QWidget> m_caller;
};

TForm134 *Form134();
