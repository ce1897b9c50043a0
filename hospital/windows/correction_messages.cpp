// SPDX-License-Identifier: GPL-3.0-or-later
#include "hospital/windows/correction_messages.h"

#include "ui_code_change_question.h"
#include "ui_item_registered_before.h"
#include "ui_price_change_question.h"
#include "shell/windows/window_registry.h"

TARVAN_STAY_MESSAGE_DEFINITION(60, ui->BitBtn1)
TARVAN_STAY_MESSAGE_DEFINITION(86, ui->Button2, ui->Button1)
TARVAN_STAY_MESSAGE_DEFINITION(89, ui->Button2, ui->Button1)
