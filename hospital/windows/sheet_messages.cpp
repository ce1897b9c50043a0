// SPDX-License-Identifier: GPL-3.0-or-later
#include "hospital/windows/sheet_messages.h"

#include "ui_ceiling_warning.h"
#include "ui_item_already_listed.h"
#include "ui_return_exceeds.h"
#include "ui_return_not_received.h"
#include "ui_sheet_delete_question.h"
#include "shell/windows/window_registry.h"

TARVAN_STAY_MESSAGE_DEFINITION(40, ui->BitBtn1)
TARVAN_STAY_MESSAGE_DEFINITION(43, ui->BitBtn1)
TARVAN_STAY_MESSAGE_DEFINITION(44, ui->BitBtn1)
TARVAN_STAY_MESSAGE_DEFINITION(45, ui->BitBtn1, ui->BitBtn2)
TARVAN_STAY_MESSAGE_DEFINITION(61, ui->BitBtn1)
