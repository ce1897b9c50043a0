// SPDX-License-Identifier: GPL-3.0-or-later
#include "hospital/windows/sheet_messages.h"

#include "ui_ceiling_warning.h"
#include "ui_item_already_listed.h"
#include "ui_return_exceeds.h"
#include "ui_return_not_received.h"
#include "ui_sheet_delete_question.h"
#include "shell/windows/window_registry.h"

#define SHEET_MESSAGE(n)                                                                                       \
    TForm##n::TForm##n(QWidget *parent) : StayMessage(parent), ui(std::make_unique<Ui::TForm##n>())                         \
    {                                                                                                              \
        ui->setupUi(this);                                                                                         \
        connectButtons();                                                                                          \
    }                                                                                                              \
    TForm##n::~TForm##n() = default;                                                                                     \
    QList<QAbstractButton *> TForm##n::buttons() const                                                                \
    {                                                                                                              \
        return {ui->BitBtn1};                                                                                      \
    }                                                                                                              \
    TForm##n *Form##n()                                                                                           \
    {                                                                                                              \
        return tarvan::windows::single<TForm##n>();                                                                   \
    }

SHEET_MESSAGE(40)
SHEET_MESSAGE(43)
SHEET_MESSAGE(44)
SHEET_MESSAGE(61)

TForm45::TForm45(QWidget *parent) : StayMessage(parent), ui(std::make_unique<Ui::TForm45>())
{
    ui->setupUi(this);
    connectButtons();
}
TForm45::~TForm45() = default;
QList<QAbstractButton *> TForm45::buttons() const
{
    return {ui->BitBtn1, ui->BitBtn2};
}
TForm45 *Form45()
{
    return tarvan::windows::single<TForm45>();
}
