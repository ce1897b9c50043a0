// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A posted sheet's save, edit or deletion that fails on the database: the user is told that
// the sheet ("فاکتور") was not saved and what to do, rather than the bare database failure.
#include "db/database.h"
#include "shell/messages.h"

#include <utility>

namespace tarvan::hospital {

// Runs `step`; true when it finished, false when it failed on the database (told).
template <typename Step>
bool tellingSheetErrors(Step &&step)
{
    try {
        std::forward<Step>(step)();
        return true;
    } catch (const db::DbError &e) {
        Messages::tell(db::documentFailureMessage(QStringLiteral(u"فاکتور"), e), Messages::Icon::Error);
        return false;
    }
}

} // namespace tarvan::hospital
