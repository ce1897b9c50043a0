// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The cash windows tell a failed database step in their own words: what was left as it was,
// then the driver's text, so that the cashier knows the queue or the ledger did not change.
// The step itself runs as every window's does (shell/windows/telling_errors.h).
#include "db/database.h"

#include <utility>

namespace tarvan::cashdesk {

// Runs `step`; true when it finished, false when it failed on the database and `tell` has
// told the user.
template <typename Step, typename Tell>
bool tellingFailures(Step &&step, Tell &&tell)
{
    try {
        std::forward<Step>(step)();
        return true;
    } catch (const db::DbError &e) {
        std::forward<Tell>(tell)(e);
        return false;
    }
}

} // namespace tarvan::cashdesk
