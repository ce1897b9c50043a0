// SPDX-License-Identifier: GPL-3.0-or-later
#include "hospital/windows/correction_messages.h"

#include "ui_code_change_question.h"
#include "ui_item_registered_before.h"
#include "ui_price_change_question.h"
#include "shell/windows/window_registry.h"

#define CORRECTION_MESSAGE(n, ...)                                                                                 \
    TForm##n::TForm##n(QWidget *parent) : StayMessage(parent), ui(std::make_unique<Ui::TForm##n>())                \
    {                                                                                                              \
        ui->setupUi(this);                                                                                         \
        connectButtons();                                                                                          \
    }                                                                                                              \
    TForm##n::~TForm##n() = default;                                                                               \
    QList<QAbstractButton *> TForm##n::buttons() const                                                             \
    {                                                                                                              \
        return {__VA_ARGS__};                                                                                      \
    }                                                                                                              \
    TForm##n *Form##n()                                                                                            \
    {                                                                                                              \
        return tarvan::windows::single<TForm##n>();                                                                \
    }

CORRECTION_MESSAGE(60, ui->BitBtn1)
CORRECTION_MESSAGE(86, ui->Button2, ui->Button1)
CORRECTION_MESSAGE(89, ui->Button2, ui->Button1)
