// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The reader's side: one function per format, run only inside the reader process. Each
// returns the table or a refusal without a message (the program words the message).
#include "platform/outside_file.h"

namespace tarvan::outside::formats {

Reading readWorkbook(const Request &request);
Reading readParadox(const Request &request);
Reading readAccess(const Request &request);
Reading readSqlite(const Request &request);

// A refusal with nothing read.
inline Reading refused(Refusal why)
{
    Reading r;
    r.refusal = why;
    return r;
}

} // namespace tarvan::outside::formats
