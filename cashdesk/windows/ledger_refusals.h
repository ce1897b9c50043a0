// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QWidget>

// The finance window's two refusals. Each is a message of the message service with its own
// text and button, modal over the window that asks; the classes keep the texts and take their
// place among the windows created at start-up.
class TForm72 : public QWidget
{
    Q_OBJECT
public:
    static inline const QString Text =
        QStringLiteral("ابتدامبالغ ثبت شده را خذف کنيد .سپس مي توانيد اين فاکتور را حذف کنيد.");
    static inline const QString ButtonText = QStringLiteral("ادامه");
    explicit TForm72(QWidget *parent = nullptr);
    // An invoice with payment parts cannot be deleted; the user goes on with "ادامه".
    void showRefusal();
};

class TForm80 : public QWidget
{
    Q_OBJECT
public:
    static inline const QString Text = QStringLiteral("اين سند قبلا ثبت کرديده امکان ثبت  مجدد نمي باشد.");
    static inline const QString ButtonText = QStringLiteral("بازکشت");
    explicit TForm80(QWidget *parent = nullptr);
    // A cheque already drawn through a bank account cannot be drawn again.
    void showRefusal();
};

TForm72 *Form72();
TForm80 *Form80();
