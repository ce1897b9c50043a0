// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one way a window runs a step of its logic: a database failure is told to the user in
// Persian, as an error, and the step reports that it did not finish; any other failure is
// not the window's to answer and goes on up.
#include "db/database.h"
#include "shell/messages.h"

#include <concepts>
#include <utility>

namespace tarvan {

// Tells the user a database failure, in Persian; an error unless the step says a warning
// is enough (a list that could not be read, a look-up that found nothing to show).
inline void tellDbError(const db::DbError &e, Messages::Icon icon = Messages::Icon::Error)
{
    Messages::tell(e.persianMessage(), icon);
}

// Runs `step`; true when it finished, false when it failed on the database (told).
template <typename Step>
bool tellingErrors(Step &&step, Messages::Icon icon = Messages::Icon::Error)
{
    try {
        std::forward<Step>(step)();
        return true;
    } catch (const db::DbError &e) {
        tellDbError(e, icon);
        return false;
    }
}

// As above; on a failure `beforeTelling` runs first, so that what the window shows (a list
// closed, a box emptied) is already put right while the message is read.
template <typename Step, typename BeforeTelling>
bool tellingErrors(Step &&step, Messages::Icon icon, BeforeTelling &&beforeTelling)
{
    try {
        std::forward<Step>(step)();
        return true;
    } catch (const db::DbError &e) {
        std::forward<BeforeTelling>(beforeTelling)();
        tellDbError(e, icon);
        return false;
    }
}

// As the first; the failure is told by `tell` in the window's own words (what was left as it
// was, which document was not saved) rather than as the bare database failure.
template <typename Step, typename Tell>
    requires std::invocable<Tell &, const db::DbError &>
bool tellingErrors(Step &&step, Tell &&tell)
{
    try {
        std::forward<Step>(step)();
        return true;
    } catch (const db::DbError &e) {
        tell(e);
        return false;
    }
}

// The teller of a document's save, edit or deletion that failed: the user reads that
// `document` was not saved and what to do (press save again, or look first when the
// outcome of the commit could not be learnt).
inline auto documentFailureTeller(QString document)
{
    return [document = std::move(document)](const db::DbError &e) {
        Messages::tell(db::documentFailureMessage(document, e), Messages::Icon::Error);
    };
}

} // namespace tarvan
