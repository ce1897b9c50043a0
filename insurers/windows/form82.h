// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The plan editor's refusal to delete a plan that coverage exceptions or commitments still
// name. The caller stays disabled until "ادامه" is pressed.
#include <QDialog>
#include <QPointer>

class QLabel;
class QPushButton;

class TForm82 : public QDialog
{
    Q_OBJECT

public:
    explicit TForm82(QWidget *parent = nullptr);
    void showFor(QWidget *caller);

    QLabel *Label1 = nullptr;
    QPushButton *Button1 = nullptr; // "ادامه"

public slots:
    void Button1Click();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QPointer<QWidget> m_caller;
};

TForm82 *Form82();
