// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QWidget>
#include <memory>

namespace Ui {
class TForm68;
}

// Never shown: callers write an amount into MaskEdit1, click Button1 and read the words
// from Edit10.
class TForm68 : public QWidget
{
    Q_OBJECT
public:
    explicit TForm68(QWidget *parent = nullptr);
    ~TForm68() override;
    Ui::TForm68 *ui() const { return m_ui.get(); }

    // The calling steps in one: an empty amount or one of 10^12 or more gives nothing.
    QString wordsFor(const QString &amount);

public slots:
    void Button1Click();

private:
    std::unique_ptr<Ui::TForm68> m_ui;
};

TForm68 *Form68();
